# The kit's frame with docked panes, its bars and the visual manager. The
# layout arithmetic builds everywhere; the windows only for Windows.
include_guard(GLOBAL)

add_library(nestorel_kit_docking_logic STATIC
  ${CMAKE_SOURCE_DIR}/kit/docking/DockLayout.cpp
  ${CMAKE_SOURCE_DIR}/kit/frame/FrameMinimum.cpp
  ${CMAKE_SOURCE_DIR}/kit/docking/DockGuides.cpp
  ${CMAKE_SOURCE_DIR}/kit/docking/DockDrop.cpp
  ${CMAKE_SOURCE_DIR}/kit/docking/FloatPlacement.cpp
  ${CMAKE_SOURCE_DIR}/kit/docking/DockingMode.cpp
  ${CMAKE_SOURCE_DIR}/kit/controls/ProgressFill.cpp
  ${CMAKE_SOURCE_DIR}/kit/controls/ProgressState.cpp
)
target_include_directories(nestorel_kit_docking_logic PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  include(${CMAKE_SOURCE_DIR}/kit/visual.cmake)
  add_library(nestorel_kit_docking STATIC
    ${CMAKE_SOURCE_DIR}/kit/frame/ControlBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/FrameWnd.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/FrameMinTrack.cpp
    ${CMAKE_SOURCE_DIR}/kit/docking/DockingControlBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/docking/DockGuideWnd.cpp
    ${CMAKE_SOURCE_DIR}/kit/docking/FloatingFrame.cpp
    ${CMAKE_SOURCE_DIR}/kit/docking/PaneDrag.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/EscapeHook.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/CaptionBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/RibbonStatusBar.cpp
    ${CMAKE_SOURCE_DIR}/kit/controls/ProgressCtrl.cpp
    ${CMAKE_SOURCE_DIR}/kit/controls/ListCtrl.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/VisualLook.cpp
    ${CMAKE_SOURCE_DIR}/kit/frame/MessageBox.cpp
  )
  target_link_libraries(nestorel_kit_docking PUBLIC nestorel_kit_docking_logic nestorel_kit_visual nestorel_fw)
endif()
