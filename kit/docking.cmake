# The kit's frame with docked panes, its bars and the visual manager. The
# layout arithmetic builds everywhere; the windows only for Windows.
include_guard(GLOBAL)

add_library(nestorel_kit_docking_logic STATIC
  ${CMAKE_SOURCE_DIR}/kit/DockLayout.cpp
  ${CMAKE_SOURCE_DIR}/kit/FrameMinimum.cpp
  ${CMAKE_SOURCE_DIR}/kit/DockGuides.cpp
  ${CMAKE_SOURCE_DIR}/kit/DockDrop.cpp
  ${CMAKE_SOURCE_DIR}/kit/FloatPlacement.cpp
  ${CMAKE_SOURCE_DIR}/kit/DockingMode.cpp
  ${CMAKE_SOURCE_DIR}/kit/ProgressFill.cpp
  ${CMAKE_SOURCE_DIR}/kit/ProgressState.cpp
)
target_include_directories(nestorel_kit_docking_logic PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  include(${CMAKE_SOURCE_DIR}/kit/visual.cmake)
  add_library(nestorel_kit_docking STATIC
    ${CMAKE_SOURCE_DIR}/kit/ControlBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/FrameWnd.cpp
    ${CMAKE_SOURCE_DIR}/kit/FrameMinTrack.cpp
    ${CMAKE_SOURCE_DIR}/kit/DockingControlBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/DockGuideWnd.cpp
    ${CMAKE_SOURCE_DIR}/kit/FloatingFrame.cpp
    ${CMAKE_SOURCE_DIR}/kit/PaneDrag.cpp
    ${CMAKE_SOURCE_DIR}/kit/EscapeHook.cpp
    ${CMAKE_SOURCE_DIR}/kit/CaptionBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/RibbonStatusBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/ProgressCtrl.cpp
    ${CMAKE_SOURCE_DIR}/kit/ListCtrl.cpp
    ${CMAKE_SOURCE_DIR}/kit/VisualLook.cpp
    ${CMAKE_SOURCE_DIR}/kit/MessageBox.cpp
  )
  target_link_libraries(nestorel_kit_docking PUBLIC nestorel_kit_docking_logic nestorel_kit_visual nestorel_fw)
endif()
