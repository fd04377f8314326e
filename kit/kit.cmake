# Each part of the kit keeps its targets in a file of its own (kit/<part>.cmake),
# so that parts written side by side never edit the same file.
file(GLOB _kit_parts ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM _kit_parts ${CMAKE_CURRENT_LIST_FILE})
list(SORT _kit_parts)
foreach(_kit_part ${_kit_parts})
  include(${_kit_part})
endforeach()
