# The splash screen: its window-free logic (every build) and its window.
add_library(nestorel_splash_logic STATIC
  ${CMAKE_SOURCE_DIR}/dialogs/SplashRegion.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/SplashPlacement.cpp
)
target_include_directories(nestorel_splash_logic PUBLIC ${CMAKE_SOURCE_DIR})

if(WIN32)
  add_library(nestorel_splash STATIC ${CMAKE_SOURCE_DIR}/dialogs/SplashScreenEx.cpp
                                     ${CMAKE_SOURCE_DIR}/dialogs/SplashKeepOnTop.cpp)
  target_link_libraries(nestorel_splash PUBLIC nestorel_splash_logic nestorel_fw gdi32 user32)
endif()
