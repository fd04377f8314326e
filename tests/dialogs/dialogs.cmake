# The splash screen: its logic natively (and under Wine), its window under Wine.
add_executable(splash_logic_tests dialogs/SplashLogicTest.cpp)
target_link_libraries(splash_logic_tests PRIVATE nestorel_splash_logic GTest::gtest_main)
nestorel_discover_tests(splash_logic_tests)

if(WIN32)
  add_executable(splash_gui_tests dialogs/SplashWindowTest.cpp)
  target_link_libraries(splash_gui_tests PRIVATE nestorel_splash nestorel_res nestorel_test_support GTest::gtest_main)
  nestorel_discover_tests(splash_gui_tests)
endif()
