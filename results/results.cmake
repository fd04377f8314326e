# The document, the view and the result grid: Windows only. Other parts of
# this folder add their sources from a results/<part>.cmake of their own.
if(WIN32)
  add_library(nestorel_results STATIC
    ${CMAKE_CURRENT_LIST_DIR}/QuillarnDoc.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuillarnView.cpp
  )
  target_include_directories(nestorel_results PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(nestorel_results PUBLIC nestorel_fw)
endif()

file(GLOB _results_parts ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM _results_parts ${CMAKE_CURRENT_LIST_FILE})
list(SORT _results_parts)
foreach(_results_part ${_results_parts})
  include(${_results_part})
endforeach()
