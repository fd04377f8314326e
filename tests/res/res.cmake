# The compiled resources, loaded from a test executable that links them.
if(WIN32)
  add_executable(res_tests
    res/ResourceMenuTest.cpp
    res/ResourceStringTest.cpp
    res/ResourceImageTest.cpp
    res/ResourceDialogTest.cpp
    res/ResourceManifestTest.cpp
    res/ResourceData.cpp
  )
  target_link_libraries(res_tests PRIVATE nestorel_res GTest::gtest_main windowscodecs ole32 version)
  nestorel_discover_tests(res_tests)

  # The program imports only libraries that Windows never looks for beside it.
  if(TARGET Nestorel)
    add_test(NAME res.ProgramImportsOnlySystemLibraries
      COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:Nestorel>
              -P ${CMAKE_CURRENT_LIST_DIR}/CheckImports.cmake)
  endif()

  if(TARGET nestorel_help)
    add_test(NAME res.HelpFileHoldsEveryPage
      COMMAND ${CMAKE_COMMAND} -DCHM=${NESTOREL_HELP_FILE} -DHELP_DIR=${CMAKE_SOURCE_DIR}/res/help
              -P ${CMAKE_CURRENT_LIST_DIR}/CheckHelpFile.cmake)
  endif()
endif()
