# Each part of the kit keeps its tests in a file of its own (tests/kit/<part>.cmake),
# so that parts written side by side never edit the same file.
file(GLOB _kit_test_parts ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM _kit_test_parts ${CMAKE_CURRENT_LIST_FILE})
list(SORT _kit_test_parts)
foreach(_kit_test_part ${_kit_test_parts})
  include(${_kit_test_part})
endforeach()
