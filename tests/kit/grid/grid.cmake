# The grid's window-free model, natively and under Wine.
add_executable(kit_grid_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/CaseFoldTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridModelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridRowInboxTest.cpp
)
target_link_libraries(kit_grid_model_tests PRIVATE nestorel_kit_grid_model GTest::gtest_main)
nestorel_discover_tests(kit_grid_model_tests)

if(WIN32)
  # The grid window and the result grid, driven in-process under Wine.
  add_executable(kit_grid_gui_tests
    ${CMAKE_CURRENT_LIST_DIR}/GridTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridCtrlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResultGridTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridClockTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/fw/FwTest.rc
  )
  target_include_directories(kit_grid_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fw ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(kit_grid_gui_tests PRIVATE nestorel_results nestorel_test_support GTest::gtest_main)
  nestorel_discover_tests(kit_grid_gui_tests)

  # Shows the result grid with cache-like rows, for screenshots.
  add_executable(grid_demo WIN32 ${CMAKE_CURRENT_LIST_DIR}/GridDemo.cpp ${CMAKE_CURRENT_LIST_DIR}/GridTestSupport.cpp)
  target_include_directories(grid_demo PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(grid_demo PRIVATE nestorel_results shell32)
  target_link_options(grid_demo PRIVATE -municode)
endif()

if(WIN32)
  # Prints the grid's timings under Wine (not a test: nothing is asserted).
  add_executable(grid_timing ${CMAKE_CURRENT_LIST_DIR}/GridTiming.cpp ${CMAKE_CURRENT_LIST_DIR}/GridTestSupport.cpp)
  target_include_directories(grid_timing PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(grid_timing PRIVATE nestorel_results)
endif()
