# End-to-end tooling: a driver that works other processes' windows, a recorder
# that stands in for the browser and help viewer, and a stand-in window to test
# them with. The tests are bash scripts run directly (not through the emulator).
if(WIN32)
  set(E2E_DIR ${CMAKE_CURRENT_LIST_DIR})
  set(E2E_BIN_DIR ${CMAKE_BINARY_DIR}/tests/e2e)

  add_executable(nestorel_driver
    ${E2E_DIR}/driver/main.cpp
    ${E2E_DIR}/driver/Args.cpp
    ${E2E_DIR}/driver/Json.cpp
    ${E2E_DIR}/driver/ProcessWindows.cpp
    ${E2E_DIR}/driver/RemoteBuffer.cpp
    ${E2E_DIR}/driver/RemoteListView.cpp
    ${E2E_DIR}/driver/RemoteTreeView.cpp
    ${E2E_DIR}/driver/Dialogs.cpp
    ${E2E_DIR}/driver/WindowCommands.cpp
    ${E2E_DIR}/driver/DialogCommands.cpp
    ${E2E_DIR}/driver/ControlCommands.cpp
    ${E2E_DIR}/driver/CacheFiles.cpp
    ${E2E_DIR}/driver/DialogAnswers.cpp
    ${E2E_DIR}/driver/KeyInput.cpp
    ${E2E_DIR}/driver/ProgramProcess.cpp
    ${E2E_DIR}/driver/RandomRun.cpp
    ${E2E_DIR}/driver/UserActions.cpp
  )
  target_link_options(nestorel_driver PRIVATE -municode)
  target_link_libraries(nestorel_driver PRIVATE comctl32)

  add_executable(url_recorder WIN32 ${E2E_DIR}/recorder/UrlRecorder.cpp)
  target_link_options(url_recorder PRIVATE -municode)
  target_link_libraries(url_recorder PRIVATE shell32)

  add_executable(e2e_standin WIN32 ${E2E_DIR}/standin/StandinMain.cpp)
  target_link_options(e2e_standin PRIVATE -municode)
  target_link_libraries(e2e_standin PRIVATE comctl32 comdlg32 shell32 ole32)

  set_target_properties(nestorel_driver url_recorder e2e_standin PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${E2E_BIN_DIR})

  # Libraries named like system ones, to be planted beside a copy of the program.
  foreach(name RICHED20 MSIMG32)
    set(target planted_${name})
    add_library(${target} SHARED ${E2E_DIR}/planted/PlantedDll.cpp)
    target_link_options(${target} PRIVATE -static)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX "" SUFFIX ".DLL"
      RUNTIME_OUTPUT_DIRECTORY ${E2E_BIN_DIR}/planted)
  endforeach()
  target_sources(planted_MSIMG32 PRIVATE ${E2E_DIR}/planted/msimg32.def)

  # One ctest test a case of a script: bash SCRIPT CASE, with the tools found
  # through the environment. RESOURCE_LOCK keeps the cases of one prefix apart:
  # they share the single-instance mutex, the registry and the screen.
  function(nestorel_e2e_tests script exe)
    foreach(case ${ARGN})
      add_test(NAME e2e.${case} COMMAND bash ${script} ${case})
      set_tests_properties(e2e.${case} PROPERTIES
        ENVIRONMENT "E2E_BIN_DIR=${E2E_BIN_DIR};E2E_EXE=${exe};E2E_OUT_DIR=${E2E_BIN_DIR}/out"
        RESOURCE_LOCK nestorel_e2e
        TIMEOUT 120)
    endforeach()
  endfunction()

  nestorel_e2e_tests(${E2E_DIR}/standin_test.sh ${E2E_BIN_DIR}/e2e_standin.exe
    standin_reads_list_and_tree
    standin_answers_message_box
    standin_drives_open_dialog
    standin_close_exits_16_and_opens_web_page
    standin_holds_mutex_and_writes_registry
    standin_records_help_file)
  if(TARGET Nestorel)
    nestorel_e2e_tests(${E2E_DIR}/nestorel_test.sh ${CMAKE_BINARY_DIR}/Nestorel.exe
      nestorel_starts_maximised_and_keeps_its_settings
      nestorel_second_instance_is_refused
      nestorel_close_no_then_yes_exits_16_and_opens_the_page
      nestorel_look_survives_a_restart
      nestorel_drags_the_folder_list
      nestorel_splitters_keep_the_window_on_the_screen
      nestorel_help_opens_the_help_file_or_says_it_is_missing
      nestorel_scans_a_realistic_file
      nestorel_menu_strip_by_mouse_and_keyboard
      nestorel_classic_save_after_open_keeps_the_cache_file
      nestorel_notice_under_an_open_stop_question
      nestorel_saves_the_entries_through_the_real_dialog
      nestorel_shows_the_splash_at_start
      nestorel_ribbon_tool_tip_in_the_look
      nestorel_stop_clickable_during_logs_dialog
      nestorel_ignores_libraries_beside_it)
    # The scan's rows on the screen, on this clock and with the boot clock
    # moved on by 25 days (skipped without root or time namespaces).
    nestorel_e2e_tests(${E2E_DIR}/uptime_test.sh ${CMAKE_BINARY_DIR}/Nestorel.exe
      nestorel_draws_the_rows_in_the_grid
      nestorel_draws_the_rows_after_25_days_up)
    set_tests_properties(e2e.nestorel_draws_the_rows_after_25_days_up PROPERTIES SKIP_RETURN_CODE 77)
    # A minute of random commands with a fresh seed (NESTOREL_RANDOM_SEED
    # chooses one), then short runs of seeds that once found a fault.
    nestorel_e2e_tests(${E2E_DIR}/random_test.sh ${CMAKE_BINARY_DIR}/Nestorel.exe
      nestorel_random_commands
      nestorel_random_seed_27
      nestorel_random_seed_11
      nestorel_random_seed_3)
    set_tests_properties(e2e.nestorel_random_commands PROPERTIES TIMEOUT 300)
  endif()
endif()
