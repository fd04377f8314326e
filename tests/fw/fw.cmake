# Message-map dispatch and command routing, without windows: native and Wine.
add_executable(fw_tests
  fw/MessageMapTest.cpp
  fw/CmdRouteTest.cpp
  fw/RuntimeClassTest.cpp
  fw/PathPartsTest.cpp
)
target_link_libraries(fw_tests PRIVATE nestorel_fw GTest::gtest_main)
nestorel_discover_tests(fw_tests)

if(WIN32)
  # Real windows under Wine, driven in-process.
  add_executable(fw_gui_tests
    fw/WndTest.cpp
    fw/AppTest.cpp
    fw/DocViewTest.cpp
    fw/ControlsTest.cpp
    fw/ControlViewTest.cpp
    fw/NestedBoxTest.cpp
    fw/GuiResourcesTest.cpp
    fw/FwTest.rc
  )
  target_include_directories(fw_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fw)
  target_link_libraries(fw_gui_tests PRIVATE nestorel_fw_testing nestorel_test_support GTest::gtest_main)
  nestorel_discover_tests(fw_gui_tests)
endif()
