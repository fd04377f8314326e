# The ribbon bar: its layout builds everywhere, its window only for Windows.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/visual.cmake)

add_library(nestorel_ribbon_layout STATIC ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonLayout.cpp ${CMAKE_SOURCE_DIR}/kit/ribbon/MenuStripLayout.cpp)
target_include_directories(nestorel_ribbon_layout PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/docking.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/tooltips.cmake)
  add_library(nestorel_kit_ribbon STATIC
    ${CMAKE_SOURCE_DIR}/kit/look/BackBuffer.cpp
    ${CMAKE_SOURCE_DIR}/kit/look/MemoryBitmap.cpp
    ${CMAKE_SOURCE_DIR}/kit/look/ImageDecode.cpp
    ${CMAKE_SOURCE_DIR}/kit/look/ToolBarImages.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonElements.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonPainter.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonPanelPopup.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonFrameHook.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/RibbonBarMenu.cpp
    ${CMAKE_SOURCE_DIR}/kit/ribbon/MenuStrip.cpp
  )
  target_link_libraries(nestorel_kit_ribbon PUBLIC
    nestorel_ribbon_layout nestorel_kit_docking nestorel_kit_visual nestorel_kit_tooltips nestorel_fw
    windowscodecs ole32 comctl32 gdi32 user32)
endif()
