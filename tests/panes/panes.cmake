# The kit's docking frame and bars, and the program's two panes.
add_executable(panes_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/DockLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockingModeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFillTest.cpp
)
target_link_libraries(panes_logic_tests PRIVATE nestorel_kit_docking_logic GTest::gtest_main)
gtest_discover_tests(panes_logic_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
