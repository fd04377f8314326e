# The application and the program itself (Windows only).
if(WIN32)
  add_library(nestorel_app STATIC
    ${CMAKE_SOURCE_DIR}/app/QuillarnApp.cpp
    ${CMAKE_SOURCE_DIR}/app/InstanceMutex.cpp
  )
  target_link_libraries(nestorel_app PUBLIC nestorel_frame)

  add_executable(Nestorel WIN32 ${CMAKE_SOURCE_DIR}/app/AppMain.cpp)
  target_link_options(Nestorel PRIVATE -municode)
  target_link_libraries(Nestorel PRIVATE nestorel_app nestorel_res)
  set_target_properties(Nestorel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(TARGET nestorel_help)
    add_dependencies(Nestorel nestorel_help)
  endif()
endif()
