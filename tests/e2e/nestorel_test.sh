#!/usr/bin/env bash
# End-to-end cases of the real Nestorel.exe under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/nestorel_lib.sh"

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
  # While its box is up, the second instance has made no window of its own.
  e2e_drv wait-window --pid "$E2E_PID" --class '#32770' --timeout 15000 >/dev/null ||
    e2e_fail "no box from the second instance"
  e2e_expect_eq "$(e2e_drv wait-window --pid "$E2E_PID" --not-class '#32770' --timeout 500 || echo none)" none \
    "no window of the second instance"
  e2e_expect_eq "$(e2e_answer 1)" "Another instance of application is already running"
  e2e_expect_exit 0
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
  e2e_wait_eq 0xd2 "look stored" 10 e2e_reg_query "$KEY\\BCGWorkspace" ApplicationLook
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
  e2e_expect_eq "$(e2e_answer 1 --timeout 120000)" "Scanning completed for selected file."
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

# Save through the real save dialog: the cards and the table land in the chosen
# folder while the window shows the progress, and the cache file is unchanged.
nestorel_saves_the_entries_through_the_real_dialog() {
  local sample out
  sample=$(nestorel_sample contacts.nk2 3000)
  out="$E2E_CASE_DIR/saved"
  mkdir -p "$out"
  local before
  before=$(sha256sum "$sample")
  nestorel_start
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  e2e_expect_eq "$(e2e_answer 1 --timeout 120000)" "Scanning completed for selected file."
  e2e_command $ID_CMD_SAVE
  e2e_drv wait-window --pid "$E2E_PID" --class '#32770' --timeout 10000 >/dev/null
  e2e_screenshot save_dialog >/dev/null
  e2e_expect_eq "$(e2e_file_dialog "$out/entries.csv")" closed
  sleep 0.8
  e2e_screenshot saving >/dev/null
  e2e_expect_eq "$(e2e_answer 1 --timeout 120000)" "Saving process completed."
  local cards
  cards=$(find "$out" -name '*.vcf' | wc -l)
  [ "$cards" -gt 2900 ] || e2e_fail "only $cards cards"
  e2e_expect_eq "$(head -c 13 "$out/entries.csv")" "Search String"
  e2e_expect_contains "$(e2e_drv listview-texts --hwnd "$(e2e_child SysListView32)")" \
    "Saving completed: $(e2e_winpath "$out/entries.csv")"
  nestorel_close
  e2e_expect_eq "$(sha256sum "$sample")" "$before" "the cache file is unchanged"
}

# The menu strip beside the ribbon's tab, with real input. Items at their
# places in the ribbon under Wine's 8-point Tahoma: View 214, Help 252, in the
# tab row 40 pixels down.
# A field of a window's info: _window_field HWND NAME.
_window_field() { e2e_drv window-info --hwnd "$1" | e2e_json "d[\"$2\"]"; }

nestorel_menu_strip_by_mouse_and_keyboard() {
  nestorel_start
  local ribbon status
  ribbon=$(e2e_drv find-child --parent "$E2E_MAIN" --id $IDW_RIBBON --timeout 5000 | head -n 1)
  status=$(e2e_drv find-child --parent "$E2E_MAIN" --id $IDW_STATUS_BAR --timeout 5000 | head -n 1)
  local state
  for state in maximised restored; do
    if [ $state = restored ]; then
      e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_SYSCOMMAND --wparam $SC_RESTORE
      e2e_wait_eq false "restored" 10 _window_field "$E2E_MAIN" maximized
    fi
    local main_top x y
    main_top=$(e2e_drv window-info --hwnd "$E2E_MAIN" | e2e_json 'd["rect"][1]')
    read -r x y < <(e2e_drv window-info --hwnd "$ribbon" | e2e_json '"%d %d" % (d["rect"][0], d["rect"][1])')
    # Nothing between the frame's border and the ribbon: no menu bar above it.
    [ $((y - main_top)) -le 8 ] || e2e_fail "$state: the ribbon starts $((y - main_top)) px below the window's top"

    # A click opens View's pop-up; the pointer over Help moves to Help's.
    xdotool mousemove $((x + 214)) $((y + 40)) click 1
    e2e_drv wait-window --pid "$E2E_PID" --class '#32768' --timeout 5000 >/dev/null
    sleep 0.3
    e2e_screenshot "view_open_$state" >/dev/null
    xdotool mousemove $((x + 252)) $((y + 40))
    sleep 0.5
    e2e_screenshot "help_open_$state" >/dev/null
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    e2e_drv wait-window --pid "$E2E_PID" --class '#32768' --gone --timeout 5000 >/dev/null

    # Alt goes to File; Right, Right to View; Down opens it with Status Bar
    # selected; Enter runs it.
    local visible
    visible=$(e2e_drv window-info --hwnd "$status" | e2e_json 'd["visible"]')
    xdotool key alt
    sleep 0.3
    xdotool key Right Right Down
    e2e_drv wait-window --pid "$E2E_PID" --class '#32768' --timeout 5000 >/dev/null
    sleep 0.3
    e2e_screenshot "keyboard_view_$state" >/dev/null
    xdotool key Return
    e2e_wait_eq "$([ "$visible" = true ] && echo false || echo true)" "$state: Status Bar from the keyboard" 10 \
      _window_field "$status" visible
  done
  xdotool mousemove 600 600
  nestorel_close
}

# The dialogs of the program now, as JSON.
nestorel_dialogs() { e2e_drv dialogs --pid "$E2E_PID"; }

# Waits until the program shows a box with this text; prints its handle.
nestorel_wait_box() {
  local text=$1 i hwnd
  for ((i = 0; i < ${2:-60} * 4; i++)); do
    hwnd=$(nestorel_dialogs | python3 -c 'import json,sys; t=sys.argv[1]
print(next((d["hwnd"] for d in json.load(sys.stdin) if d["text"] == t), ""))' "$text")
    [ -n "$hwnd" ] && { echo "$hwnd"; return 0; }
    sleep 0.25
  done
  e2e_fail "no box \"$text\""
}

# Waits until no box of the program shows this text.
nestorel_wait_box_gone() {
  local text=$1 i
  for ((i = 0; i < 20; i++)); do
    nestorel_dialogs | python3 -c 'import json,sys; t=sys.argv[1]
sys.exit(any(d["text"] == t for d in json.load(sys.stdin)))' "$text" && return 0
    sleep 0.25
  done
  e2e_fail "the box \"$text\" is still open"
}

nestorel_main_enabled() { e2e_drv window-info --hwnd "$E2E_MAIN" | e2e_json 'd["enabled"]'; }

# Real keys to whatever the desktop has active, as a user types them.
nestorel_keys() { xdotool key --delay 50 "$@"; }

nestorel_classic_save_after_open_keeps_the_cache_file() {
  local sample before
  sample=$(nestorel_sample contacts.nk2 50)
  before=$(sha256sum "$sample")
  nestorel_start
  sleep 1
  nestorel_keys ctrl+o
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed "File > Open"
  sleep 0.5
  nestorel_keys ctrl+s
  # Save asks for a name; naming the opened file and confirming is refused.
  e2e_expect_contains "$(e2e_file_dialog "$sample")" "prompt " "the overwrite question"
  e2e_drv answer-box --pid "$E2E_PID" --button 6 >/dev/null
  e2e_expect_eq "$(e2e_answer 1)" "Failed to save document."
  e2e_expect_eq "$(sha256sum "$sample")" "$before" "the cache file after Save named it"
  nestorel_keys ctrl+s
  e2e_expect_eq "$(e2e_file_dialog --cancel)" closed "Save asks again"
  e2e_screenshot after_save >/dev/null
  nestorel_close
  e2e_expect_eq "$(sha256sum "$sample")" "$before" "the cache file is unchanged"
}

nestorel_notice_under_an_open_stop_question() {
  local sample
  sample=$(nestorel_sample many.nk2 8000)
  nestorel_start
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  local bar
  bar=$(e2e_child msctls_progress32)
  # The bar shows while the scan runs: Stop is asked for then, and the
  # question is left open while the scan ends behind it.
  e2e_wait_eq true "the scan running" 10 _window_field "$bar" visible
  e2e_command $ID_CMD_STOP
  nestorel_wait_box "Are you sure to stop the running process?" 10 >/dev/null
  nestorel_wait_box "Scanning completed for selected file." 90 >/dev/null
  e2e_expect_eq "$(nestorel_main_enabled)" false "main window under the notice"
  e2e_screenshot notice_over_question >/dev/null
  # Enter reaches the notice: it is the active window.
  nestorel_keys Return
  nestorel_wait_box_gone "Scanning completed for selected file."
  local texts
  texts=$(nestorel_dialogs | e2e_json '"|".join(x["text"] for x in d)')
  e2e_expect_eq "$texts" "Are you sure to stop the running process?" "boxes left after Enter"
  e2e_expect_eq "$(nestorel_main_enabled)" false "main window under the question"
  e2e_screenshot question_after_notice >/dev/null
  # The question is the active box above the main window: Enter answers it (Yes).
  nestorel_keys Return
  nestorel_wait_box_gone "Are you sure to stop the running process?"
  e2e_expect_eq "$(nestorel_dialogs)" "[]" "no box left"
  e2e_expect_eq "$(nestorel_main_enabled)" true "main window after the question"
  e2e_expect_contains "$(e2e_drv listview-texts --hwnd "$(e2e_child SysListView32)")" "Total records found: [8001]"

  # The close refusal left open while the next scan ends: the same.
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  e2e_wait_eq true "the next scan running" 10 _window_field "$bar" visible
  e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_CLOSE
  nestorel_wait_box "Please stop the running process to close the application." 10 >/dev/null
  nestorel_wait_box "Scanning completed for selected file." 90 >/dev/null
  nestorel_keys Return
  nestorel_wait_box_gone "Scanning completed for selected file."
  texts=$(nestorel_dialogs | e2e_json '"|".join(x["text"] for x in d)')
  e2e_expect_eq "$texts" "Please stop the running process to close the application." "boxes left after Enter"
  e2e_expect_eq "$(nestorel_main_enabled)" false "main window under the close refusal"
  nestorel_keys Return
  nestorel_wait_box_gone "Please stop the running process to close the application."
  e2e_expect_eq "$(nestorel_main_enabled)" true "main window after the refusal"
  nestorel_close
}

# The "Folder List" dragged with real mouse input (xdotool): the guides and the
# floating pane mid-drag, a drop on the left marker, a drop elsewhere that
# floats it, a double-click that docks it back, and Escape.
# The centre cross's window: the top-most guide three markers square.
_cross_rect() {
  e2e_drv windows --pid "$E2E_PID" | python3 -c '
import json, sys
for w in json.load(sys.stdin):
    r = w["rect"]
    if w["exstyle"] & 0x8 and w["visible"] and r[2] - r[0] == 96 and r[3] - r[1] == 96:
        print(*r)'
}

# Crops the cross's right and bottom arms out of a screenshot into $2_right.png
# and $2_bottom.png.
_cross_arms() {
  local shot=$1 out=$2
  convert "$shot" -crop "32x32+$((CROSS_L + 64))+$((CROSS_T + 32))" +repage "${out}_right.png"
  convert "$shot" -crop "32x32+$((CROSS_L + 32))+$((CROSS_T + 64))" +repage "${out}_bottom.png"
}

# "drawn" once a screenshot shows the cross's right and bottom arms as they
# look with nothing under the pointer's pane, else how many pixels differ.
_cross_arms_as_alone() {
  local shot differ=0 arm n
  shot=$(e2e_screenshot cross_over_pane) || return
  _cross_arms "$shot" "$E2E_CASE_DIR/over"
  for arm in right bottom; do
    n=$(compare -metric AE -fuzz 3% "$E2E_CASE_DIR/over_$arm.png" "$E2E_CASE_DIR/alone_$arm.png" null: 2>&1 >/dev/null)
    differ=$((differ + ${n%% *}))
  done
  if [ "$differ" -le 8 ]; then echo drawn; else echo "$differ pixels differ"; fi
}

# With the button held over the dock area: the floating pane that lies over
# the centre cross must not hide its arms. First the arms beside the pane as
# reference, then the pointer on the cross's middle, where the pane under it
# covers the right and bottom arms unless the guides stay above it.
_guides_drawn_over_the_pane() {
  local cross
  cross=$(_cross_rect)
  [ -n "$cross" ] || e2e_fail "no centre cross shown"
  read -r CROSS_L CROSS_T CROSS_R CROSS_B <<<"$cross"
  local my=$(((CROSS_T + CROSS_B) / 2))
  _pane_beside_cross() {
    local left
    left=$(e2e_drv windows --pid "$E2E_PID" --title "Folder List" | e2e_json 'd[0]["rect"][0]')
    [ "$left" -gt "$CROSS_R" ] && echo beside || echo "at $left"
  }
  xdotool mousemove $((CROSS_R + 60)) "$my"
  e2e_wait_eq beside "the pane beside the cross" 10 _pane_beside_cross
  local shot
  shot=$(e2e_screenshot cross_beside_pane) || e2e_fail "no screenshot"
  _cross_arms "$shot" "$E2E_CASE_DIR/alone"
  xdotool mousemove $(((CROSS_L + CROSS_R) / 2)) "$my"
  e2e_wait_eq drawn "the cross's right and bottom arms drawn over the pane" 10 _cross_arms_as_alone
}

nestorel_drags_the_folder_list() {
  nestorel_start
  local pane rect left top right bottom cx cy mx my info
  pane=$(e2e_drv find-child --parent "$E2E_MAIN" --id 311 --timeout 5000 | head -n 1)
  rect=$(e2e_json 'd["rect"]' <<<"$(e2e_drv window-info --hwnd "$pane")")
  read -r left top right bottom < <(python3 -c "r=$rect; print(*r)")
  # The caption strip, and the left marker in the middle of the frame's left edge.
  cx=$((left + 40)) cy=$((top + 10))
  mx=$((left + 24)) my=$(((top + bottom) / 2))
  _drag_to() {
    local x=$1 y=$2 i
    xdotool mousemove "$cx" "$cy" mousedown 1
    for i in 1 2 3 4 5 6; do
      xdotool mousemove $((cx + (x - cx) * i / 6)) $((cy + (y - cy) * i / 6))
      sleep 0.1
    done
  }
  _guides() {
    e2e_drv windows --pid "$E2E_PID" | python3 -c \
      'import json,sys; print(sum(1 for w in json.load(sys.stdin) if w["exstyle"] & 0x8 and w["visible"]))'
  }
  _pane_rect() { e2e_json 'd["rect"]' <<<"$(e2e_drv window-info --hwnd "$pane")"; }

  _drag_to 640 400
  e2e_wait_eq 5 "edge markers and the cross shown" 10 _guides
  _guides_drawn_over_the_pane
  e2e_screenshot drag_guides >/dev/null
  info=$(e2e_drv windows --pid "$E2E_PID" --title "Folder List")
  e2e_expect_contains "$info" '"visible":true' "floating pane"
  xdotool mousemove "$mx" "$my"
  e2e_wait_eq 6 "the preview over the left marker" 10 _guides
  e2e_screenshot drag_preview >/dev/null
  xdotool mouseup 1
  e2e_wait_eq "$rect" "docked back on the left at its width" 10 _pane_rect
  e2e_wait_eq 0 "guides gone" 10 _guides

  _drag_to 700 300
  xdotool mouseup 1
  _parent_title() { _window_field "$(_window_field "$pane" parent)" title; }
  e2e_wait_eq "Folder List" "the floating window's caption" 10 _parent_title
  local floating frect
  floating=$(_window_field "$pane" parent)
  info=$(e2e_drv window-info --hwnd "$floating")
  e2e_screenshot floating >/dev/null
  frect=$(e2e_json 'd["rect"]' <<<"$info")
  read -r left top right bottom < <(python3 -c "r=$frect; print(*r)")
  xdotool mousemove $((left + 30)) $((top + 8))
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
  e2e_wait_eq "$rect" "a double-click docks it back" 10 _pane_rect

  _drag_to 700 300
  xdotool key Escape
  sleep 0.2
  xdotool mouseup 1
  e2e_wait_eq "$rect" "Escape puts it back" 10 _pane_rect
  e2e_wait_eq 0 "no guides after Escape" 10 _guides
  e2e_screenshot after_drags >/dev/null
  nestorel_close
}

# The splitters with real input (xdotool). Escape typed with the focus in a
# filter box puts the Folder List's size back and leaves the filter's text.
# Each splitter dragged to its limit while maximised, then restored and
# maximised again: the window (maximised: its client area) and the status bar
# stay on the screen (Wine's desktop has no taskbar: the work area is the screen).
nestorel_splitters_keep_the_window_on_the_screen() {
  nestorel_start
  local sw sh folder log box status ribbon view l t r b
  sw=$(e2e_drv metric --index 0)
  sh=$(e2e_drv metric --index 1)
  folder=$(e2e_drv find-child --parent "$E2E_MAIN" --id 311 --timeout 5000 | head -n 1)
  log=$(e2e_drv find-child --parent "$E2E_MAIN" --id 324 --timeout 5000 | head -n 1)
  status=$(e2e_drv find-child --parent "$E2E_MAIN" --id $IDW_STATUS_BAR --timeout 5000 | head -n 1)
  ribbon=$(e2e_drv find-child --parent "$E2E_MAIN" --id $IDW_RIBBON --timeout 5000 | head -n 1)
  view=$(e2e_drv find-child --parent "$E2E_MAIN" --id 59648 --timeout 5000 | head -n 1)
  box=$(e2e_drv find-child --parent "$E2E_MAIN" --id 256 --timeout 5000 | head -n 1)
  _rect() { _window_field "$1" rect; }
  _view_width() { e2e_drv window-info --hwnd "$view" | e2e_json 'd["rect"][2] - d["rect"][0]'; }
  _view_height() { e2e_drv window-info --hwnd "$view" | e2e_json 'd["rect"][3] - d["rect"][1]'; }
  _on_screen() { python3 -c "import sys; r=$1; sys.exit(0 if r[0] >= 0 and r[1] >= 0 and r[2] <= $sw and r[3] <= $sh else 1)"; }
  _splitter() {  # the middle of a pane's splitter: right of the Folder List, above the log pane
    read -r l t r b < <(python3 -c "r=$(_rect "$1"); print(*r)")
    if [ "$1" == "$folder" ]; then echo "$((r + 2)) $(((t + b) / 2))"; else echo "$(((l + r) / 2)) $((t - 3))"; fi
  }
  _drag() {  # pane, then where to; the button stays down
    local x y i
    read -r x y < <(_splitter "$1")
    xdotool mousemove "$x" "$y" mousedown 1
    for i in 1 2 3 4 5 6; do xdotool mousemove $((x + ($2 - x) * i / 6)) $((y + ($3 - y) * i / 6)); done
  }
  _fits() {  # what, maximised or restored
    # Maximised, the borders may hang over the edges; the client area may not:
    # the ribbon (caption buttons included) and the status bar span it.
    local part
    [ "$2" == maximised ] || _on_screen "$(_rect "$E2E_MAIN")" ||
      e2e_fail "$1: the window $(_rect "$E2E_MAIN") is off the ${sw}x$sh screen"
    for part in "$ribbon" "$status"; do
      _on_screen "$(_rect "$part")" || e2e_fail "$1: a bar at $(_rect "$part") is off the ${sw}x$sh screen"
    done
  }
  _state() {  # SC_RESTORE or SC_MAXIMIZE, then whether the window is maximised after it
    e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_SYSCOMMAND --wparam "$1"
    e2e_wait_eq "$2" "maximised" 10 _window_field "$E2E_MAIN" maximized
  }

  local before
  read -r l t r b < <(python3 -c "r=$(_rect "$box"); print(*r)")
  xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
  xdotool type --delay 50 abc
  e2e_wait_eq abc "the filter box's text" 10 e2e_drv get-text --hwnd "$box"
  before=$(_rect "$folder")
  read -r l t r b < <(python3 -c "r=$before; print(*r)")
  _drag "$folder" 500 400
  e2e_wait_eq "[$l, $t, 498, $b]" "the Folder List during the drag" 10 _rect "$folder"
  xdotool key Escape
  e2e_wait_eq "$before" "the Folder List after Escape" 10 _rect "$folder"
  xdotool mousemove 600 400 mouseup 1
  sleep 0.3  # nothing may change: the move and the release have to arrive first
  e2e_expect_eq "$(_rect "$folder")" "$before" "the Folder List after the release"
  e2e_expect_eq "$(e2e_drv get-text --hwnd "$box")" abc "the filter's text after Escape"

  local pane name
  for pane in "$folder" "$log"; do
    if [ "$pane" == "$folder" ]; then
      name=folder_list
      _drag "$pane" $((sw - 1)) 400
      e2e_wait_eq 120 "the view's width at the limit" 10 _view_width
    else
      name=log_pane
      _drag "$pane" 600 0
      e2e_wait_eq 96 "the view's height at the limit" 10 _view_height
    fi
    xdotool mouseup 1
    _fits "$name dragged to the limit" maximised
    e2e_screenshot "limit_$name" >/dev/null
    _state $SC_RESTORE false
    _fits "$name restored" restored
    e2e_screenshot "restored_$name" >/dev/null
    _state $SC_MAXIMIZE true
    _fits "$name maximised again" maximised
  done
  nestorel_close
}

# How many pixels of the screenshot's part at (x, y) differ from the splash
# picture: a few for the splash itself, most where another window covers it.
_splash_pixels_differing() {
  local crop="$E2E_CASE_DIR/splash_crop.png" out
  convert "$1" -crop "500x280+$2+$3" +repage "$crop"
  out=$(compare -metric AE -fuzz 3% "$crop" "$SPLASH_BMP" null: 2>&1 >/dev/null)
  echo "${out%% *}"
}

nestorel_shows_the_splash_at_start() {
  local started shown gone info
  [ -f "$SPLASH_BMP" ] || e2e_fail "no splash picture at $SPLASH_BMP"
  local cx cy
  cx=$(e2e_drv metric --index 16)
  cy=$(e2e_drv metric --index 17)
  local x=$(( (cx - 500) / 2 )) y=$(( (cy - 280) / 2 ))
  started=$(date +%s%N)
  e2e_start
  e2e_drv wait-window --pid "$E2E_PID" --class "$SPLASH_CLASS" --timeout 15000 >/dev/null
  shown=$(date +%s%N)
  e2e_wait_main --title Nestorel --timeout 15000
  echo "start to the main window: $(( ($(date +%s%N) - started) / 1000000 )) ms (driver calls included)" >&2
  e2e_wait_eq true "main window maximised" 10 _window_field "$E2E_MAIN" maximized
  # On the screen itself, above the shown and maximised main window: each
  # screenshot counts when the splash is still shown after it was taken.
  local shots=() first= i
  for ((i = 0; i < 8; i++)); do
    import -window root "$E2E_CASE_DIR/start_$i.png" 2>/dev/null || continue
    info=$(e2e_drv windows --pid "$E2E_PID" --class "$SPLASH_CLASS")
    [ "$(e2e_json 'len(d)' <<<"$info")" = 1 ] || break
    [ -n "$first" ] || first=$info
    shots+=("$E2E_CASE_DIR/start_$i.png")
  done
  [ "${#shots[@]}" -ge 2 ] || e2e_fail "only ${#shots[@]} screenshots while the splash was shown"
  e2e_expect_eq "$(e2e_json 'd[0]["rect"]' <<<"$first")" "[$x, $y, $((x + 500)), $((y + 280))]" "centred, 500 x 280"
  e2e_expect_eq "$(e2e_json 'hex(d[0]["exstyle"])' <<<"$first")" 0x88 "top-most tool window"
  e2e_expect_eq "$(e2e_json 'd[0]["owner"]' <<<"$first")" "$E2E_MAIN" "owned by the main window"
  e2e_expect_eq "$(e2e_json 'd[0]["title"]' <<<"$first")" "" "no title"
  local shot differing hidden=()
  for shot in "${shots[@]}"; do
    differing=$(_splash_pixels_differing "$shot" "$x" "$y")
    echo "$(basename "$shot"): $differing of 140000 splash pixels differ" >&2
    [ "$differing" -lt 1400 ] || hidden+=("$(basename "$shot")")
  done
  [ "${#hidden[@]}" -eq 0 ] || e2e_fail "the splash is not on top in ${hidden[*]} of ${#shots[@]} screenshots"
  cp "${shots[-1]}" "$E2E_CASE_DIR/splash.png"
  e2e_drv wait-window --pid "$E2E_PID" --class "$SPLASH_CLASS" --hidden --gone --timeout 8000
  gone=$(date +%s%N)
  local ms=$(( (gone - shown) / 1000000 ))
  echo "splash on screen for about $ms ms" >&2
  [ "$ms" -ge 1500 ] || e2e_fail "the splash went after $ms ms"
  e2e_expect_eq "$(e2e_json 'd["visible"]' <<<"$(e2e_drv window-info --hwnd "$E2E_MAIN")")" true "main window left"
  nestorel_close
}

nestorel_ribbon_tool_tip_in_the_look() {
  nestorel_start
  # Hover the ribbon's Open button: the tool tip comes from the kit's control.
  xdotool mousemove 26 85
  sleep 0.1
  xdotool mousemove 27 86
  local tip
  tip=$(e2e_drv wait-window --pid "$E2E_PID" --class tooltips_class32 --timeout 5000)
  e2e_expect_eq "$(e2e_drv get-text --hwnd "$tip")" "Select file to recover."
  sleep 0.2
  e2e_screenshot ribbon_tool_tip >/dev/null
  xdotool mousemove 600 500
  nestorel_close
}

# The ribbon's panel row in a screenshot (the caption and tab rows change with
# the window's activation): "WxH+X+Y".
ribbon_panel_row() {
  e2e_drv window-info --hwnd "$1" |
    e2e_json '"%dx%d+%d+%d" % (d["rect"][2] - d["rect"][0], 96, d["rect"][0], d["rect"][3] - 96)'
}

# Pixels that differ between two screenshots within a region.
pixels_differing() {
  compare -metric AE -extract "$3" "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Whether a window is visible: true or false.
window_visible() { e2e_drv window-info --hwnd "$1" | e2e_json 'd["visible"]'; }

# A screenshot NAME now: "same" or "differs" from REFERENCE within REGION.
region_now() {
  local reference=$1 region=$2 shot
  shot=$(e2e_screenshot "$3")
  [ "$(pixels_differing "$reference" "$shot" "$region")" = 0 ] && echo same || echo differs
}

# A screenshot NAME once the region is as in the shot before (the drawing has
# settled); prints its file.
settled_shot() {
  local name=$1 region=$2 previous="$E2E_CASE_DIR/$1.previous.png" shot i
  e2e_screenshot "$name" >/dev/null && mv "$E2E_CASE_DIR/$name.png" "$previous"
  for ((i = 0; i < 50; i++)); do
    shot=$(e2e_screenshot "$name")
    [ "$(pixels_differing "$previous" "$shot" "$region")" = 0 ] && { rm -f "$previous"; echo "$shot"; return 0; }
    mv "$shot" "$previous"
    sleep 0.1
  done
  e2e_fail "the screen did not settle for $name"
}

# Stop during Log's ownerless save dialog, with real clicks (xdotool): the main
# window clicked comes over the dialog, Stop shows enabled, a click on it asks,
# Yes clears the flag and Stop shows grey again; Log then ends as usual.
nestorel_stop_clickable_during_logs_dialog() {
  local sample
  sample=$(nestorel_sample contacts.nk2 50)
  nestorel_start
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  e2e_expect_eq "$(e2e_answer 1)" "Scanning completed for selected file."
  local ribbon row left top right bottom
  ribbon=$(e2e_drv find-child --parent "$E2E_MAIN" --id $IDW_RIBBON --timeout 5000 | head -n 1)
  row=$(ribbon_panel_row "$ribbon")
  read -r left top right bottom < <(e2e_drv window-info --hwnd "$E2E_MAIN" | e2e_json '"%d %d %d %d" % tuple(d["rect"])')
  # The pointer rests on the status bar, away from the ribbon's hover.
  local x=$((left + 20)) y=$((bottom - 12))
  xdotool mousemove "$x" "$y"
  local before during
  before=$(settled_shot stop_grey_before_log "$row")

  e2e_command $ID_CMD_LOG
  local dialog dl dt dr db
  dialog=$(e2e_drv wait-window --pid "$E2E_PID" --class '#32770' --timeout 10000)
  e2e_wait_eq true "Log's dialog shown" 10 window_visible "$dialog"
  # A click on the main window beside the dialog brings the window over it.
  read -r dl dt dr db < <(e2e_drv window-info --hwnd "$dialog" | e2e_json '"%d %d %d %d" % tuple(d["rect"])')
  if [ "$x" -ge "$dl" ] && [ "$x" -lt "$dr" ] && [ "$y" -ge "$dt" ] && [ "$y" -lt "$db" ]; then x=$((right - 20)); fi
  xdotool mousemove "$x" "$y" click 1
  e2e_wait_eq differs "Stop shown enabled while Log's dialog is open" 10 \
    region_now "$before" "$row" stop_during_logs_dialog
  during=$(settled_shot stop_during_logs_dialog "$row")

  # Stop is where the panel row changed.
  local box bw bh bx by rx ry
  box=$(convert "$before" "$during" -compose difference -composite -crop "$row" +repage \
        -threshold 0 -trim -format '%w %h %X %Y' info: 2>/dev/null)
  read -r bw bh bx by <<<"$box"
  read -r rx ry <<<"$(sed 's/.*+\([0-9]*\)+\([0-9]*\)$/\1 \2/' <<<"$row")"
  xdotool mousemove $((rx + bx + bw / 2)) $((ry + by + bh / 2)) click 1
  nestorel_wait_box "Are you sure to stop the running process?" 10 >/dev/null
  e2e_expect_eq "$(e2e_answer 6)" "Are you sure to stop the running process?"
  xdotool mousemove "$x" "$y"
  e2e_wait_eq same "Stop grey again after Yes" 10 region_now "$before" "$row" stop_grey_after_yes
  e2e_expect_eq "$(window_visible "$dialog")" true "Log's dialog still open"

  e2e_expect_eq "$(e2e_file_dialog --cancel)" closed
  e2e_expect_eq "$(e2e_answer 1)" "Please select valid path to save log file."
  # The flag is clear: closing asks instead of refusing.
  nestorel_close
}

# Copies of system libraries planted beside the program and in its current
# folder are never loaded: the override makes Wine search the program's folder
# first, as Windows does for a library that is not a known system one. Each
# planted copy leaves a marker when it is loaded.
nestorel_ignores_libraries_beside_it() {
  local planted=$E2E_BIN_DIR/planted sample
  e2e_use_copy "$planted/RICHED20.DLL" "$planted/MSIMG32.DLL"
  cp "$planted/RICHED20.DLL" "$planted/MSIMG32.DLL" "$E2E_CASE_DIR/"
  sample=$(nestorel_sample contacts.nk2 20)
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};riched20,msimg32=n,b"
  nestorel_start
  # What loads later: the file dialogs and the scan.
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  e2e_expect_eq "$(e2e_answer 1)" "Scanning completed for selected file."
  e2e_command $ID_CMD_SAVE
  e2e_expect_eq "$(e2e_file_dialog --cancel)" closed
  e2e_screenshot started >/dev/null
  nestorel_close
  local markers
  markers=$(cd "$E2E_CASE_DIR" && ls -- *.loaded bin/*.loaded 2>/dev/null || true)
  e2e_expect_eq "$markers" "" "planted libraries that were loaded"
}

e2e_run "$@"
