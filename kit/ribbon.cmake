# The ribbon bar: its layout builds everywhere, its window only for Windows.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/visual.cmake)

add_library(nestorel_ribbon_layout STATIC ${CMAKE_SOURCE_DIR}/kit/RibbonLayout.cpp)
target_include_directories(nestorel_ribbon_layout PUBLIC ${CMAKE_SOURCE_DIR})
