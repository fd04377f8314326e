# Resources: images drawn at build time, the resource script compiled by
# windres, and the help file compiled by chmcmd. Windows build only.
if(WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)

  set(NESTOREL_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVu fonts used for the text in the images")
  set(_res_images_dir ${CMAKE_BINARY_DIR}/res/images)
  set(_res_image_scripts
    ${CMAKE_SOURCE_DIR}/res/images/make_images.py
    ${CMAKE_SOURCE_DIR}/res/images/raster.py
    ${CMAKE_SOURCE_DIR}/res/images/font.py
    ${CMAKE_SOURCE_DIR}/res/images/formats.py
    ${CMAKE_SOURCE_DIR}/res/images/symbols.py
    ${CMAKE_SOURCE_DIR}/res/images/artwork.py
  )
  set(_res_images)
  foreach(f app.ico log_pane.ico log_pane_low.ico panel_images.bmp ribbon_small.bmp
            splash.bmp about.bmp tree_images.bmp app_button.png ribbon_large.png)
    list(APPEND _res_images ${_res_images_dir}/${f})
  endforeach()
  add_custom_command(
    OUTPUT ${_res_images}
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/res/images/make_images.py ${_res_images_dir}
            --font-dir ${NESTOREL_FONT_DIR}
    DEPENDS ${_res_image_scripts} ${NESTOREL_FONT_DIR}/DejaVuSans.ttf ${NESTOREL_FONT_DIR}/DejaVuSans-Bold.ttf
    COMMENT "Drawing the image resources"
    VERBATIM)
  add_custom_target(nestorel_res_images DEPENDS ${_res_images})

  # Link this target directly into an executable: its one object holds every resource.
  add_library(nestorel_res OBJECT ${CMAKE_SOURCE_DIR}/res/Nestorel.rc)
  target_include_directories(nestorel_res PRIVATE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR} ${_res_images_dir})
  target_include_directories(nestorel_res INTERFACE ${CMAKE_SOURCE_DIR})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/res/Nestorel.rc PROPERTIES
    OBJECT_DEPENDS "${_res_images};${CMAKE_SOURCE_DIR}/res/resource.h;${CMAKE_SOURCE_DIR}/res/Nestorel.manifest")
  add_dependencies(nestorel_res nestorel_res_images)

  # The help file, beside the executable.
  find_program(NESTOREL_CHMCMD chmcmd)
  file(GLOB _res_help_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/help/*)
  set(NESTOREL_HELP_FILE ${CMAKE_BINARY_DIR}/Nestorel.chm)
  if(NESTOREL_CHMCMD)
    # chmcmd writes its output beside the project file: compile a copy.
    set(_res_help_dir ${CMAKE_BINARY_DIR}/res/help)
    file(MAKE_DIRECTORY ${_res_help_dir})
    add_custom_command(
      OUTPUT ${NESTOREL_HELP_FILE}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/res/help ${_res_help_dir}
      COMMAND ${NESTOREL_CHMCMD} --verbosity 0 Nestorel.hhp
      COMMAND ${CMAKE_COMMAND} -E copy ${_res_help_dir}/Nestorel.chm ${NESTOREL_HELP_FILE}
      WORKING_DIRECTORY ${_res_help_dir}
      DEPENDS ${_res_help_sources}
      COMMENT "Compiling the help file"
      VERBATIM)
    add_custom_target(nestorel_help ALL DEPENDS ${NESTOREL_HELP_FILE})
  else()
    message(WARNING "chmcmd not found (Debian package fp-utils): Nestorel.chm is not built")
  endif()
endif()
