# The ribbon's images under Wine (its layout: tests/kit/ribbon). The program's
# ribbon in the real main window is tested in tests/app.
if(WIN32)
  include(${CMAKE_SOURCE_DIR}/frame/ribbon.cmake)

  # The ribbon's images, and the kit's ribbon in a bare frame without them.
  add_executable(ribbon_gui_tests ${CMAKE_CURRENT_LIST_DIR}/RibbonImagesTest.cpp)
  target_link_libraries(ribbon_gui_tests PRIVATE nestorel_frame_ribbon nestorel_kit_frame nestorel_res GTest::gtest_main)
  nestorel_discover_tests(ribbon_gui_tests PROPERTIES RUN_SERIAL TRUE)
endif()
