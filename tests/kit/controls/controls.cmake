# The progress bar's state and fill, natively.
add_executable(kit_controls_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgressFillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressStateTest.cpp
)
target_link_libraries(kit_controls_logic_tests PRIVATE nestorel_kit_controls_logic GTest::gtest_main)
nestorel_discover_tests(kit_controls_logic_tests)
