# The document and the view under Wine, in a test frame.
if(WIN32)
  add_executable(results_gui_tests
    results/QuillarnDocTest.cpp
    results/QuillarnViewTest.cpp
    fw/FwTest.rc
  )
  target_include_directories(results_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fw)
  target_link_libraries(results_gui_tests PRIVATE nestorel_results nestorel_fw_testing nestorel_test_support GTest::gtest_main)
  gtest_discover_tests(results_gui_tests DISCOVERY_MODE PRE_TEST)
endif()
