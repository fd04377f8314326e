add_executable(scan_tests ${CMAKE_CURRENT_LIST_DIR}/ScanWorkerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FrameLogicTest.cpp)
target_link_libraries(scan_tests PRIVATE nestorel_test_support GTest::gtest_main)
nestorel_discover_tests(scan_tests)
