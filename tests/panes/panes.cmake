# The kit's docking frame and bars, and the program's two panes.
add_executable(panes_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/DockLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockingModeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressStateTest.cpp
)
target_link_libraries(panes_logic_tests PRIVATE nestorel_kit_docking_logic GTest::gtest_main)
gtest_discover_tests(panes_logic_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

if(WIN32)
  # The frame, its bars and both panes as real windows under Wine.
  add_library(panes_test_frame STATIC ${CMAKE_CURRENT_LIST_DIR}/TestFrame.cpp)
  target_link_libraries(panes_test_frame PUBLIC nestorel_panes)
  target_include_directories(panes_test_frame PUBLIC ${CMAKE_CURRENT_LIST_DIR})

  add_executable(panes_gui_tests
    ${CMAKE_CURRENT_LIST_DIR}/KitFrameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PanesTest.cpp
  )
  target_link_libraries(panes_gui_tests PRIVATE panes_test_frame nestorel_fw_testing GTest::gtest_main)
  if(TARGET nestorel_res)
    target_link_libraries(panes_gui_tests PRIVATE nestorel_res)
    target_compile_definitions(panes_gui_tests PRIVATE PANES_TEST_HAS_RESOURCES)
  endif()
  gtest_discover_tests(panes_gui_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

  # Shows the frame for a while, for screenshots: panes_showcase [seconds]
  add_executable(panes_showcase WIN32 ${CMAKE_CURRENT_LIST_DIR}/PanesShowcase.cpp)
  target_link_libraries(panes_showcase PRIVATE panes_test_frame)
  if(TARGET nestorel_res)
    target_link_libraries(panes_showcase PRIVATE nestorel_res)
  endif()
  target_link_options(panes_showcase PRIVATE -municode)
endif()
