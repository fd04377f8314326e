# The kit, one folder for each of its parts. Each folder builds its
# window-free logic for every target and its windows for Windows only.
# The uses between parts point one way (docs/layers.md):
#   base < look < docking < frame < ribbon;  look < grid, controls, workspace.
foreach(_kit_part base look docking frame ribbon grid controls workspace)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/${_kit_part} ${CMAKE_BINARY_DIR}/kit/${_kit_part})
endforeach()
