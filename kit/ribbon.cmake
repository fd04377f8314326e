# The ribbon bar: its layout builds everywhere, its window only for Windows.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/visual.cmake)

add_library(nestorel_ribbon_layout STATIC ${CMAKE_SOURCE_DIR}/kit/RibbonLayout.cpp ${CMAKE_SOURCE_DIR}/kit/MenuStripLayout.cpp)
target_include_directories(nestorel_ribbon_layout PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/docking.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/tooltips.cmake)
  add_library(nestorel_kit_ribbon STATIC
    ${CMAKE_SOURCE_DIR}/kit/BackBuffer.cpp
    ${CMAKE_SOURCE_DIR}/kit/MemoryBitmap.cpp
    ${CMAKE_SOURCE_DIR}/kit/ImageDecode.cpp
    ${CMAKE_SOURCE_DIR}/kit/ToolBarImages.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonElements.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonPainter.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonPanelPopup.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonFrameHook.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonBarMenu.cpp
    ${CMAKE_SOURCE_DIR}/kit/MenuStrip.cpp
  )
  target_link_libraries(nestorel_kit_ribbon PUBLIC
    nestorel_ribbon_layout nestorel_kit_docking nestorel_kit_visual nestorel_kit_tooltips nestorel_fw
    windowscodecs ole32 comctl32 gdi32 user32)
endif()
