# The ribbon's tests: its layout natively, its window under Wine.
include(${CMAKE_SOURCE_DIR}/kit/ribbon.cmake)

add_executable(ribbon_layout_tests ${CMAKE_CURRENT_LIST_DIR}/RibbonLayoutTest.cpp)
target_link_libraries(ribbon_layout_tests PRIVATE nestorel_ribbon_layout GTest::gtest_main)
gtest_discover_tests(ribbon_layout_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
