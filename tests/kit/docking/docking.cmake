# The docking arithmetic, natively. The docking windows are tested as the
# real main window builds them (tests/app).
add_executable(kit_docking_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/DockLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockGuidesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatPlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DockingModeTest.cpp
)
target_link_libraries(kit_docking_logic_tests PRIVATE nestorel_kit_docking_logic GTest::gtest_main)
nestorel_discover_tests(kit_docking_logic_tests)
