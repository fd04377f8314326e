# The main window's ribbon bar and its set-up (Windows only).
include_guard(GLOBAL)

if(WIN32)
  add_library(nestorel_frame_ribbon STATIC
    ${CMAKE_SOURCE_DIR}/frame/RibbonBarCls.cpp
    ${CMAKE_SOURCE_DIR}/frame/RibbonSetup.cpp
  )
  target_link_libraries(nestorel_frame_ribbon PUBLIC nestorel_kit_ribbon)
endif()
