# The kit's frame with docked panes, its bars and the visual manager. The
# layout arithmetic builds everywhere; the windows only for Windows.
include_guard(GLOBAL)

add_library(nestorel_kit_docking_logic STATIC
  ${CMAKE_SOURCE_DIR}/kit/DockLayout.cpp
  ${CMAKE_SOURCE_DIR}/kit/DockingMode.cpp
  ${CMAKE_SOURCE_DIR}/kit/ProgressFill.cpp
)
target_include_directories(nestorel_kit_docking_logic PUBLIC ${CMAKE_SOURCE_DIR})
