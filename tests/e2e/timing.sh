#!/usr/bin/env bash
# Figures of the real Nestorel.exe under Wine (not a test: scripts/bench runs
# it and it asserts nothing about time). The scan of 20,000 realistic entries
# and Save of 2,000, each timed from OK in the real dialog to the program's
# next box, against floors measured in the same run by the in-process timing
# tool (E2E_TIMING_EXE): one cross-thread send per row plus a 1-entry scan,
# and creating the same files with bare CreateFileW/WriteFile/CloseHandle in
# fresh folders beside the ones Save writes into.
# The driver times from another process: it polls for the box every 5 ms, so
# each figure includes up to 5 ms of polling, and the OK's own handling.
source "$(dirname "${BASH_SOURCE[0]}")/nestorel_lib.sh"

E2E_TIMING_EXE=${E2E_TIMING_EXE:-$E2E_BIN_DIR/../app_scan_timing.exe}
POLL_MS=5

# timed_ok UNIX_PATH EXPECTED_BOX: answers the open or save dialog with the
# path, prints the ms from OK to the box, and closes the box.
timed_ok() {
  local line
  line=$(e2e_drv file-dialog --pid "$E2E_PID" --path "$(e2e_winpath "$1")" --time-box --poll $POLL_MS --timeout 600000)
  e2e_expect_eq "${line#box * }" "$2" "the box after OK"
  e2e_answer 1 >/dev/null
  line=${line#box }
  echo "${line%% *}"
}

timed_scan() {
  e2e_command $ID_CMD_OPEN
  timed_ok "$1" "Scanning completed for selected file."
}

timed_save() {
  mkdir -p "$1"
  e2e_command $ID_CMD_SAVE
  timed_ok "$1/entries.csv" "Saving process completed."
}

# The floors, from the in-process tool in the same prefix and on the same CPU.
floor_figures() {
  local out="$E2E_CASE_DIR/floors.out"
  NESTOREL_SAVE_FLOOR_FILE="$(e2e_winpath "$1")" NESTOREL_SAVE_FLOOR_DIR="$(e2e_winpath "$E2E_CASE_DIR")" _e2e_wine "$E2E_TIMING_EXE" \
    --gtest_filter='ScanFloor.CrossThreadSend:SaveTiming.FloorOfAGivenFile' >"$out" 2>&1 </dev/null ||
    e2e_fail "the timing tool failed: $(tail -n 5 "$out")"
  tr -d '\r' <"$out" | grep -E '^(cross-thread send|save floor of)'
}

best_of() { printf '%s\n' "$@" | sort -g | head -n 1; }

nestorel_times_scan_and_save() {
  local one big saving
  one=$(nestorel_sample one.nk2 1)
  big=$(nestorel_sample big.nk2 20000)
  saving=$(nestorel_sample save.nk2 2000)
  local floors send save_floor save_files
  floors=$(floor_figures "$saving")
  send=$(sed -n 's/^cross-thread send: \([0-9.]*\) us$/\1/p' <<<"$floors")
  read -r save_files save_floor < <(sed -n 's/^save floor of \([0-9]*\) files: \([0-9.]*\) ms$/\1 \2/p' <<<"$floors")
  [ -n "$send" ] && [ -n "$save_floor" ] || e2e_fail "no floors in: $floors"

  nestorel_start
  timed_scan "$one" >/dev/null  # warm-up
  local ones=() i
  for i in 1 2 3 4 5; do ones+=("$(timed_scan "$one")"); done
  local one_ms big_ms
  one_ms=$(best_of "${ones[@]}")
  big_ms=$(timed_scan "$big")
  python3 -c '
import sys
rows, send, one, big = 20000, float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
floor = rows * send / 1000 + one
print("real exe scan of %d entries: OK to notice %.0f ms (%.0f us a row); floor %.0f ms "
      "(%d x one cross-thread send %.1f us + 1-entry scan %.1f ms, best of 5); ratio to the floor %.2f"
      % (rows, big, big * 1000 / rows, floor, rows, send, one, big / floor))
' "$send" "$one_ms" "$big_ms"

  timed_scan "$saving" >/dev/null
  local saves=()
  for i in 1 2 3; do saves+=("$(timed_save "$E2E_CASE_DIR/saved-$i")"); done
  local cards
  cards=$(find "$E2E_CASE_DIR/saved-1" -type f | wc -l)
  e2e_expect_eq "$cards" "$save_files" "files Save wrote"
  python3 -c '
import sys
files, floor, saves = int(sys.argv[1]), float(sys.argv[2]), [float(s) for s in sys.argv[3:]]
print("real exe save of 2000 entries (%d files): OK to closing box %.0f ms (best of %s); floor %.0f ms "
      "(bare CreateFileW/WriteFile/CloseHandle, best of 3); ratio to the floor %.2f"
      % (files, min(saves), " ".join("%.0f" % s for s in saves), floor, min(saves) / floor))
' "$save_files" "$save_floor" "${saves[@]}"
  echo "(real exe figures timed from the driver's process, polling every $POLL_MS ms)"
  nestorel_close
}

e2e_run "$@"
