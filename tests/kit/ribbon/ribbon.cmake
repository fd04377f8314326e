# The ribbon's and the menu strip's layout, natively and under Wine.
add_executable(kit_ribbon_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/RibbonLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuStripLayoutTest.cpp
)
target_link_libraries(kit_ribbon_logic_tests PRIVATE nestorel_kit_ribbon_logic GTest::gtest_main)
nestorel_discover_tests(kit_ribbon_logic_tests)
