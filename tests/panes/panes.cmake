# The kit's docking arithmetic, natively. The frame, its bars and the two
# panes are tested as the real main window builds them (tests/app).
add_executable(panes_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/DockLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameMinimumTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockGuidesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatPlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockingModeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressStateTest.cpp
)
target_link_libraries(panes_logic_tests PRIVATE nestorel_kit_docking_logic GTest::gtest_main)
nestorel_discover_tests(panes_logic_tests)
