# The framework: message maps and command routing build everywhere; windows,
# the application object, documents and dialogs only for Windows.
add_library(nestorel_fw STATIC
  ${CMAKE_SOURCE_DIR}/fw/CmdTarget.cpp
  ${CMAKE_SOURCE_DIR}/fw/CmdUI.cpp
)
target_include_directories(nestorel_fw PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(nestorel_fw PUBLIC nestorel_core)

if(WIN32)
  target_sources(nestorel_fw PRIVATE
    ${CMAKE_SOURCE_DIR}/fw/Module.cpp
    ${CMAKE_SOURCE_DIR}/fw/Wnd.cpp
  )
  target_link_libraries(nestorel_fw PUBLIC comctl32 comdlg32 shell32 ole32 oleaut32 advapi32 gdi32 user32)
endif()
