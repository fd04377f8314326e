#!/usr/bin/env bash
# End-to-end cases of the real Nestorel.exe under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

ID_CMD_OPEN=313
ID_CMD_HELP=322
ID_LOOK_WIN_2000=210
WM_CLOSE=0x10
KEY='HKCU\Software\Veskarinv1.0\Nestorel'

nestorel_start() {
  e2e_start "$@"
  e2e_wait_main --title Nestorel --timeout 15000
}

nestorel_close() {
  e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_CLOSE
  e2e_expect_eq "$(e2e_answer 6)" "Do you want to close the application?"
  e2e_expect_exit 16
}

nestorel_clear_settings() {
  _e2e_wine reg delete 'HKCU\Software\Veskarinv1.0' /f >/dev/null 2>&1 || true
}

nestorel_starts_maximised_and_keeps_its_settings() {
  nestorel_clear_settings
  nestorel_start
  local info
  info=$(e2e_drv window-info --hwnd "$E2E_MAIN")
  e2e_expect_eq "$(e2e_json 'd["title"]' <<<"$info")" Nestorel "title"
  e2e_expect_eq "$(e2e_json 'd["maximized"]' <<<"$info")" true "maximised"
  e2e_expect_eq "$(e2e_reg_query "$KEY\\BCGWorkspace" ApplicationLook)" 0xd7 "look written at start"
  _e2e_wine reg query "$KEY\\Settings" >/dev/null 2>&1 || e2e_fail "no Settings key"
  e2e_screenshot main_window >/dev/null
  nestorel_close
}

nestorel_second_instance_is_refused() {
  nestorel_start
  local first=$E2E_PID first_main=$E2E_MAIN
  e2e_start
  e2e_expect_eq "$(e2e_answer 1)" "Another instance of application is already running"
  e2e_wait_exit
  e2e_expect_eq "$(e2e_drv wait-window --pid "$E2E_PID" --not-class '#32770' --timeout 500 || echo none)" none \
    "no window of the second instance"
  E2E_PID=$first E2E_MAIN=$first_main
  e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_CLOSE
  e2e_expect_eq "$(e2e_answer 6)" "Do you want to close the application?"
}

nestorel_close_no_then_yes_exits_16_and_opens_the_page() {
  nestorel_start
  e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_CLOSE
  e2e_expect_eq "$(e2e_answer 7)" "Do you want to close the application?"
  e2e_running || e2e_fail "No ended the program"
  nestorel_close
  e2e_expect_contains "$(e2e_urls 1)" "/recovery/pellwyn.html"
}

nestorel_look_survives_a_restart() {
  nestorel_clear_settings
  nestorel_start
  e2e_command $ID_LOOK_WIN_2000
  sleep 0.5
  e2e_expect_eq "$(e2e_reg_query "$KEY\\BCGWorkspace" ApplicationLook)" 0xd2 "look stored"
  nestorel_close
  nestorel_start
  e2e_expect_eq "$(e2e_reg_query "$KEY\\BCGWorkspace" ApplicationLook)" 0xd2 "look kept"
  nestorel_close
}

nestorel_help_opens_the_help_file_or_says_it_is_missing() {
  e2e_use_copy "$(dirname "$E2E_EXE")/Nestorel.chm"
  nestorel_start
  e2e_command $ID_CMD_HELP
  e2e_expect_contains "$(e2e_urls 1)" "Nestorel.chm"
  nestorel_close
  rm -f "$E2E_CASE_DIR/bin/Nestorel.chm"
  nestorel_start
  e2e_command $ID_CMD_HELP
  e2e_expect_eq "$(e2e_answer 1)" "Nestorel help file not found, please re-install the software. "
  nestorel_close
}

nestorel_scans_a_realistic_file() {
  local sample="$E2E_CASE_DIR/contacts.nk2"
  python3 "$(dirname "${BASH_SOURCE[0]}")/make_nk2.py" "$sample" 2000
  local before
  before=$(sha256sum "$sample")
  nestorel_start
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  local start end
  start=$(date +%s.%N)
  e2e_expect_eq "$(e2e_answer 1)" "Scanning completed for selected file."
  end=$(date +%s.%N)
  echo "scan of 2000 entries, dialog OK to notice answered: $(python3 -c "print(round($end - $start, 2))") s"
  e2e_expect_eq "$(e2e_drv treeview-texts --hwnd "$(e2e_child SysTreeView32)")" "$(e2e_winpath "$sample")"
  local log
  log=$(e2e_drv listview-texts --hwnd "$(e2e_child SysListView32)")
  e2e_expect_contains "$log" "Total records found: [2001]"
  e2e_expect_contains "$log" "Scanning completed for selected file."
  e2e_screenshot after_scan >/dev/null
  nestorel_close
  e2e_expect_eq "$(sha256sum "$sample")" "$before" "the cache file is unchanged"
}

e2e_run "$@"
