# The real main window, in process under Wine; the document and the view in it.
if(WIN32)
  add_executable(app_gui_tests
    app/MainFrameFixture.cpp
    app/MainWindowTest.cpp
    app/MainWindowLayoutTest.cpp
    app/MainWindowPanesTest.cpp
    app/NoContextMenuTest.cpp
    app/ClassicMenuTest.cpp
    app/ScanCommandTest.cpp
    app/ExportCommandTest.cpp
    app/ScanOwnershipTest.cpp
    app/DockDragTest.cpp
    app/SplitterTest.cpp
    app/RealInputTest.cpp
    app/StartupTest.cpp
    app/AboutBoxTest.cpp
    app/CommandStateTest.cpp
    app/MinimisedFrameTest.cpp
    app/RibbonBarTest.cpp
    app/RibbonInputTest.cpp
    results/QuillarnDocTest.cpp
    results/QuillarnViewTest.cpp
  )
  target_include_directories(app_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app)
  target_link_libraries(app_gui_tests PRIVATE nestorel_app nestorel_res nestorel_fw_testing nestorel_test_support GTest::gtest)
  target_sources(app_gui_tests PRIVATE app/GuiTestMain.cpp)
  nestorel_discover_tests(app_gui_tests PROPERTIES RESOURCE_LOCK nestorel_app_gui)
endif()

# Figures of a scan in the real window; run by scripts/bench, not by ctest.
if(WIN32)
  add_executable(app_scan_timing app/MainFrameFixture.cpp app/ScanTiming.cpp app/SaveTiming.cpp app/GuiTestMain.cpp)
  target_link_libraries(app_scan_timing PRIVATE nestorel_app nestorel_res nestorel_fw_testing nestorel_test_support
                        GTest::gtest psapi)
endif()

# Commands that fail in the real main window: its own global new and delete.
if(WIN32)
  add_executable(app_failure_tests app/MainFrameFixture.cpp app/AllocationRefusal.cpp app/CommandFailureTest.cpp
                 app/GuiTestMain.cpp)
  target_link_libraries(app_failure_tests PRIVATE nestorel_app nestorel_res nestorel_fw_testing nestorel_test_support
                        GTest::gtest)
  nestorel_discover_tests(app_failure_tests PROPERTIES RESOURCE_LOCK nestorel_app_gui)
endif()
