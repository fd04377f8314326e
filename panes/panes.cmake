# The program's two docked panes. They rest on the kit's docking frame and bars.
include(${CMAKE_SOURCE_DIR}/kit/docking.cmake)
