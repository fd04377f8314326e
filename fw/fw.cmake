# The framework: message maps and command routing build everywhere; windows,
# the application object, documents and dialogs only for Windows.
add_library(nestorel_fw STATIC
  ${CMAKE_SOURCE_DIR}/fw/CmdTarget.cpp
  ${CMAKE_SOURCE_DIR}/fw/CmdUI.cpp
  ${CMAKE_SOURCE_DIR}/fw/PathParts.cpp
)
target_include_directories(nestorel_fw PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(nestorel_fw PUBLIC nestorel_core)

if(WIN32)
  target_sources(nestorel_fw PRIVATE
    ${CMAKE_SOURCE_DIR}/fw/AppMessageBox.cpp
    ${CMAKE_SOURCE_DIR}/fw/ControlView.cpp
    ${CMAKE_SOURCE_DIR}/fw/Dialog.cpp
    ${CMAKE_SOURCE_DIR}/fw/DocTemplate.cpp
    ${CMAKE_SOURCE_DIR}/fw/Document.cpp
    ${CMAKE_SOURCE_DIR}/fw/FileDialog.cpp
    ${CMAKE_SOURCE_DIR}/fw/FileIdentity.cpp
    ${CMAKE_SOURCE_DIR}/fw/FrameWnd.cpp
    ${CMAKE_SOURCE_DIR}/fw/ImageList.cpp
    ${CMAKE_SOURCE_DIR}/fw/ListCtrl.cpp
    ${CMAKE_SOURCE_DIR}/fw/MenuCmdUI.cpp
    ${CMAKE_SOURCE_DIR}/fw/NestedBoxGuard.cpp
    ${CMAKE_SOURCE_DIR}/fw/Module.cpp
    ${CMAKE_SOURCE_DIR}/fw/Profile.cpp
    ${CMAKE_SOURCE_DIR}/fw/ProgressCtrl.cpp
    ${CMAKE_SOURCE_DIR}/fw/Prompts.cpp
    ${CMAKE_SOURCE_DIR}/fw/StdioFile.cpp
    ${CMAKE_SOURCE_DIR}/fw/StreamFile.cpp
    ${CMAKE_SOURCE_DIR}/fw/SystemLibrary.cpp
    ${CMAKE_SOURCE_DIR}/fw/Thread.cpp
    ${CMAKE_SOURCE_DIR}/fw/TreeCtrl.cpp
    ${CMAKE_SOURCE_DIR}/fw/View.cpp
    ${CMAKE_SOURCE_DIR}/fw/WinApp.cpp
    ${CMAKE_SOURCE_DIR}/fw/Wnd.cpp
  )
  target_link_libraries(nestorel_fw PUBLIC comctl32 comdlg32 shell32 ole32 oleaut32 advapi32 gdi32 user32)

  # Tests script the prompts through this; the program never links it.
  add_library(nestorel_fw_testing STATIC ${CMAKE_SOURCE_DIR}/fw/ScriptedPrompts.cpp)
  target_link_libraries(nestorel_fw_testing PUBLIC nestorel_fw)
endif()
