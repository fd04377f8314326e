# The one visual manager: palette, fonts and shared painting steps.
include_guard(GLOBAL)

if(WIN32)
  add_library(nestorel_kit_visual STATIC ${CMAKE_SOURCE_DIR}/kit/look/VisualManager.cpp
            ${CMAKE_SOURCE_DIR}/kit/look/VisualManagerDocking.cpp)
  target_include_directories(nestorel_kit_visual PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(nestorel_kit_visual PUBLIC gdi32 user32)
endif()
