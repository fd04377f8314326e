# The ribbon's tests: its layout natively, its window in a real frame under Wine.
include(${CMAKE_SOURCE_DIR}/kit/ribbon.cmake)

add_executable(ribbon_layout_tests ${CMAKE_CURRENT_LIST_DIR}/RibbonLayoutTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MenuStripLayoutTest.cpp)
target_link_libraries(ribbon_layout_tests PRIVATE nestorel_ribbon_layout GTest::gtest_main)
nestorel_discover_tests(ribbon_layout_tests)

if(WIN32)
  include(${CMAKE_SOURCE_DIR}/frame/ribbon.cmake)

  # A frame like the main window, holding the program's ribbon.
  add_library(ribbon_test_frame STATIC ${CMAKE_CURRENT_LIST_DIR}/RibbonTestFrame.cpp)
  target_link_libraries(ribbon_test_frame PUBLIC nestorel_frame_ribbon nestorel_kit_docking nestorel_test_support)

  add_executable(ribbon_gui_tests
    ${CMAKE_CURRENT_LIST_DIR}/RibbonBarTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RibbonImagesTest.cpp
  )
  target_link_libraries(ribbon_gui_tests PRIVATE ribbon_test_frame nestorel_res GTest::gtest_main)
  nestorel_discover_tests(ribbon_gui_tests PROPERTIES RUN_SERIAL TRUE)

  # Real mouse and keyboard input goes to whatever is in front: run alone.
  add_executable(ribbon_input_tests ${CMAKE_CURRENT_LIST_DIR}/RibbonInputTest.cpp)
  target_link_libraries(ribbon_input_tests PRIVATE ribbon_test_frame nestorel_res GTest::gtest_main)
  nestorel_discover_tests(ribbon_input_tests PROPERTIES RUN_SERIAL TRUE)

  # Shows the ribbon for screenshots and prints its figures (not a test).
  add_executable(ribbon_demo ${CMAKE_CURRENT_LIST_DIR}/RibbonDemo.cpp)
  target_link_libraries(ribbon_demo PRIVATE ribbon_test_frame nestorel_res shell32)
endif()
