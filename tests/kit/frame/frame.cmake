# The frame's minimum size, natively. The frame window and its bars are
# tested as the real main window builds them (tests/app).
add_executable(kit_frame_logic_tests ${CMAKE_CURRENT_LIST_DIR}/FrameMinimumTest.cpp)
target_link_libraries(kit_frame_logic_tests PRIVATE nestorel_kit_frame_logic GTest::gtest_main)
nestorel_discover_tests(kit_frame_logic_tests)
