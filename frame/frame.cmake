# The main window and its commands (Windows only); the portable parts of
# frame/ are in the core.
include(${CMAKE_SOURCE_DIR}/frame/ribbon.cmake)

if(WIN32)
  add_library(nestorel_frame STATIC
    ${CMAKE_SOURCE_DIR}/frame/MainFrame.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameScan.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameLook.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameExit.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameExport.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameSave.cpp
    ${CMAKE_SOURCE_DIR}/frame/MainFrameBusy.cpp
    ${CMAKE_SOURCE_DIR}/frame/ExportFolder.cpp
    ${CMAKE_SOURCE_DIR}/frame/RibbonStatusBarCls.cpp
    ${CMAKE_SOURCE_DIR}/dialogs/BrisoltAboutDlg.cpp
    ${CMAKE_SOURCE_DIR}/dialogs/SaveFileDlg.cpp
  )
  target_link_libraries(nestorel_frame PUBLIC nestorel_frame_ribbon nestorel_panes nestorel_results nestorel_kit_workspace uuid
    nestorel_splash)
endif()
