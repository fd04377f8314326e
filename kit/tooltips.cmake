# The kit's tool tips: the control drawn in the visual manager's look and the
# manager that says which kind of tool tip gets which control and look.
include_guard(GLOBAL)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/visual.cmake)
  add_library(nestorel_kit_tooltips STATIC
    ${CMAKE_SOURCE_DIR}/kit/look/ToolTipCtrl.cpp
    ${CMAKE_SOURCE_DIR}/kit/look/ToolTipManager.cpp
  )
  target_link_libraries(nestorel_kit_tooltips PUBLIC nestorel_kit_visual nestorel_fw comctl32 gdi32 user32)
endif()
