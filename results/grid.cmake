# The result grid, on the kit's grid control.
if(WIN32)
  target_sources(nestorel_results PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BrisoltGridCtrl.cpp)
  target_link_libraries(nestorel_results PUBLIC nestorel_kit_grid)
endif()
