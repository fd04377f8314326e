# The kit's tests, one folder for each part of the kit (tests/kit/<part>/<part>.cmake).
foreach(_kit_test_part docking frame ribbon grid controls)
  include(${CMAKE_CURRENT_LIST_DIR}/${_kit_test_part}/${_kit_test_part}.cmake)
endforeach()
