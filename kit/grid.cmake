# The grid: its window-free model (every build) and its windows (Windows only).
include_guard(GLOBAL)
add_library(nestorel_kit_grid_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CaseFold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridRowStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridSort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridModel.cpp
)
target_include_directories(nestorel_kit_grid_model PUBLIC ${CMAKE_SOURCE_DIR})
