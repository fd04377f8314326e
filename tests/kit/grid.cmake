# The grid's window-free model, natively and under Wine.
add_executable(kit_grid_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/CaseFoldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridModelTest.cpp
)
target_link_libraries(kit_grid_model_tests PRIVATE nestorel_kit_grid_model GTest::gtest_main)
gtest_discover_tests(kit_grid_model_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
