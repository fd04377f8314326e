# The program's two docked panes. They rest on the kit's docking frame and bars.
if(WIN32)
  add_library(nestorel_panes STATIC
    ${CMAKE_SOURCE_DIR}/panes/BrisoltTreeCtrl.cpp
    ${CMAKE_SOURCE_DIR}/panes/FileView.cpp
    ${CMAKE_SOURCE_DIR}/panes/BrisoltListCtrl.cpp
    ${CMAKE_SOURCE_DIR}/panes/OutputWnd.cpp
  )
  target_link_libraries(nestorel_panes PUBLIC nestorel_kit_frame nestorel_kit_docking nestorel_kit_controls)
endif()
