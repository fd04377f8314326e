# The grid: its window-free model (every build) and its windows (Windows only).
include_guard(GLOBAL)
add_library(nestorel_kit_grid_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CaseFold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CellText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridRowStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridSort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridRow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GridRowInbox.cpp
)
target_include_directories(nestorel_kit_grid_model PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/visual.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/tooltips.cmake)
  add_library(nestorel_kit_grid STATIC
    ${CMAKE_CURRENT_LIST_DIR}/GridFilterEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridFilterBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridCtrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridCtrlRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridPaint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridView.cpp
  )
  target_link_libraries(nestorel_kit_grid PUBLIC nestorel_kit_grid_model nestorel_kit_visual nestorel_kit_tooltips nestorel_fw
    comctl32 gdi32 user32)
endif()
