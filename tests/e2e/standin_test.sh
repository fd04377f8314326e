#!/usr/bin/env bash
# End-to-end cases of the driver and the library against e2e_standin.exe, a
# window shaped like the program's. Run one: bash standin_test.sh CASE.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# The stand-in's command ids.
ID_MESSAGE=101
ID_OPEN=102
ID_QUIT=103
ID_WEB_PAGE=104
ID_HELP=105
WEB_PAGE=https://www.example.com/recovery/pellwyn.html

standin_start() {
  e2e_start "$@"
  e2e_wait_main --class NestorelStandin --title Nestorel
}

log_lines() { e2e_drv listview-texts --hwnd "$(e2e_child SysListView32)"; }

standin_reads_list_and_tree() {
  standin_start
  e2e_expect_eq "$(log_lines)" $'Plain ASCII line\nПривет, мир\n日本語のテキスト 中文' "log list"
  e2e_expect_eq "$(e2e_drv treeview-texts --hwnd "$(e2e_child SysTreeView32)")" \
    $'Папка\n  文件夹 1\n  Ελληνικά\n    deep\nSecond root' "tree"
  e2e_expect_eq "$(e2e_drv window-info --hwnd "$E2E_MAIN" | e2e_json 'd["maximized"]')" true "maximised"
  e2e_screenshot main >/dev/null
  e2e_command $ID_QUIT
  e2e_expect_exit 16
}

standin_answers_message_box() {
  standin_start
  e2e_drv click --hwnd "$E2E_MAIN" --id $ID_MESSAGE
  local box
  box=$(e2e_drv dialogs --pid "$E2E_PID" --caption Nestorel --timeout 5000)
  e2e_expect_eq "$(e2e_json 'd[0]["controls"][1]["text"]' <<<"$box")" OK "the box's button"
  e2e_screenshot message_box >/dev/null
  e2e_expect_eq "$(e2e_answer 1)" Hello "message text"
  e2e_expect_eq "$(e2e_drv dialogs --pid "$E2E_PID")" "[]" "dialogs after the answer"
  e2e_command $ID_QUIT
  e2e_expect_exit 16
}

standin_drives_open_dialog() {
  standin_start
  local sample="$E2E_CASE_DIR/Образец.nk2"
  printf 'x' >"$sample"
  e2e_drv click --hwnd "$E2E_MAIN" --id $ID_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed "typed path of a file that exists"
  e2e_expect_eq "$(log_lines | tail -n 1)" "$(e2e_winpath "$sample")" "path the program got"

  e2e_drv click --hwnd "$E2E_MAIN" --id $ID_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$E2E_CASE_DIR/missing.nk2")" "prompt File does not exist" "missing file"
  e2e_screenshot missing_file >/dev/null
  e2e_expect_eq "$(e2e_drv answer-box --pid "$E2E_PID" --button 1)" "File does not exist"
  e2e_expect_eq "$(e2e_file_dialog --cancel)" closed "cancel"
  e2e_expect_eq "$(log_lines | tail -n 1)" "(cancelled)" "after cancel"
  e2e_command $ID_QUIT
  e2e_expect_exit 16
}

standin_close_exits_16_and_opens_web_page() {
  standin_start
  e2e_drv post --hwnd "$E2E_MAIN" --msg 0x10 # WM_CLOSE
  e2e_expect_eq "$(e2e_answer 7)" "Do you want to close the application?" "close question"
  e2e_running || e2e_fail "ended after No"
  e2e_drv post --hwnd "$E2E_MAIN" --msg 0x10
  e2e_answer 6 >/dev/null
  e2e_expect_exit 16
  e2e_expect_eq "$(e2e_urls 1)" "$WEB_PAGE" "pages opened"
}

standin_holds_mutex_and_writes_registry() {
  local mutex='Global\{NESTOREL_E2E_STANDIN_RUNNING}'
  standin_start
  e2e_expect_eq "$(e2e_drv mutex --name "$mutex")" exists "mutex while running"
  e2e_expect_eq "$(e2e_reg_query 'HKCU\Software\NestorelE2E\Standin' Started)" 0x1 "registry value"
  e2e_command $ID_QUIT
  e2e_expect_exit 16
  e2e_expect_eq "$(e2e_drv mutex --name "$mutex" || true)" absent "mutex after exit"
}

standin_records_help_file() {
  local help="$E2E_CASE_DIR/Nestorel.chm"
  : >"$help"
  e2e_use_copy "$help"
  help=$E2E_CASE_DIR/bin/Nestorel.chm
  standin_start "$(e2e_winpath "$help")"
  e2e_command $ID_HELP
  e2e_command $ID_WEB_PAGE
  e2e_expect_eq "$(e2e_urls 2)" "$(e2e_winpath "$help")"$'\n'"$WEB_PAGE" "help file, then web page"
  e2e_command $ID_QUIT
  e2e_expect_exit 16
}

e2e_run "$@"
