#!/usr/bin/env bash
# Figures of the real Nestorel.exe under Wine (not a test: scripts/bench runs
# it and it asserts nothing about time), each timed by the driver from OK in
# the real dialog to the program's next box, in rounds:
# - the scan of 20,000 realistic entries and of one entry, in turn, five
#   rounds: medians, and the cost a row beyond the 1-entry scan. No ratio: its
#   floor (one cross-thread send a row) cannot be taken in the program's own
#   process; app_scan_timing gives that ratio in process.
# - Save of 2,000 entries against its floor, five rounds: in each a fresh
#   folder, where the in-process timing tool (E2E_TIMING_EXE) creates the same
#   files with bare CreateFileW/WriteFile/CloseHandle and deletes them, and the
#   program saves, the two taking turns at going first; the median of the
#   rounds' ratios.
# The driver polls for the box every 5 ms, so each program figure includes up
# to 5 ms of polling and the OK's own handling, which the floor does not: a
# ratio errs against the program.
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
  e2e_command $ID_CMD_SAVE
  timed_ok "$1/entries.csv" "Saving process completed."
}

# save_floor UNIX_DIR: the floor of the Save of $saving into the empty folder
# (read from a copy: the program keeps the file it scanned open to itself),
# from the in-process tool in the same prefix, on the same CPU, while the
# program waits; prints its ms and files.
save_floor() {
  local out="$E2E_CASE_DIR/floor.out" line
  NESTOREL_SAVE_FLOOR_FILE="$(e2e_winpath "$saving_copy")" NESTOREL_SAVE_FLOOR_DIR="$(e2e_winpath "$1")" _e2e_wine "$E2E_TIMING_EXE" \
    --gtest_filter='SaveTiming.FloorOfAGivenFile' >"$out" 2>&1 </dev/null ||
    e2e_fail "the timing tool failed: $(tail -n 5 "$out")"
  line=$(tr -d '\r' <"$out" | sed -n 's/^save floor of \([0-9]*\) files: \([0-9.]*\) ms$/\2 \1/p')
  [ -n "$line" ] || e2e_fail "no floor in: $(tail -n 5 "$out")"
  echo "$line"
}

files_in() { find "$1" -maxdepth 1 -type f | wc -l; }

# must_ms WHAT VALUE: a figure from a subshell, which cannot end the case
# itself when its box was not the expected one.
must_ms() {
  [[ "$2" =~ ^[0-9]+(\.[0-9]+)?$ ]] || e2e_fail "$1 was not timed (got '$2')"
  echo "$2"
}

nestorel_times_scan_and_save() {
  local one big
  one=$(nestorel_sample one.nk2 1)
  big=$(nestorel_sample big.nk2 20000)
  saving=$(nestorel_sample save.nk2 2000)
  saving_copy="$E2E_CASE_DIR/save-copy.nk2"
  cp "$saving" "$saving_copy"

  nestorel_start
  timed_scan "$one" >/dev/null  # warm-up
  timed_scan "$big" >/dev/null
  local ones=() bigs=() i ms
  for i in 1 2 3 4 5; do
    ms=$(timed_scan "$one")
    must_ms "the 1-entry scan" "$ms" >/dev/null
    ones+=("$ms")
    ms=$(timed_scan "$big")
    must_ms "the big scan" "$ms" >/dev/null
    bigs+=("$ms")
  done
  python3 -c '
import statistics, sys
rows = 20000
ones = [float(s) for s in sys.argv[1].split()]
bigs = [float(s) for s in sys.argv[2].split()]
per_row = [(b - o) * 1000 / rows for o, b in zip(ones, bigs)]
print("real exe scan of %d entries: OK to notice %.0f ms (median of 5, %.0f to %.0f); 1-entry scan %.0f ms (median); "
      "beyond it %.0f us a row (median of the rounds); no ratio to a floor (see app_scan_timing)"
      % (rows, statistics.median(bigs), min(bigs), max(bigs), statistics.median(ones), statistics.median(per_row)))
' "${ones[*]}" "${bigs[*]}"

  timed_scan "$saving" >/dev/null
  mkdir -p "$E2E_CASE_DIR/saved-0"
  must_ms "the warm-up Save" "$(timed_save "$E2E_CASE_DIR/saved-0")" >/dev/null
  local saved_files floor_files save_ms floor_ms dir
  saved_files=$(files_in "$E2E_CASE_DIR/saved-0")
  local saves=() floors=()
  for i in 1 2 3 4 5; do
    dir="$E2E_CASE_DIR/saved-$i"
    mkdir -p "$dir"
    if (( i % 2 )); then
      read -r floor_ms floor_files < <(save_floor "$dir")
      save_ms=$(timed_save "$dir")
      must_ms "Save" "$save_ms" >/dev/null
    else
      save_ms=$(timed_save "$dir")
      must_ms "Save" "$save_ms" >/dev/null
      e2e_expect_eq "$(files_in "$dir")" "$saved_files" "files Save wrote in round $i"
      find "$dir" -maxdepth 1 -type f -delete
      read -r floor_ms floor_files < <(save_floor "$dir")
    fi
    must_ms "the floor" "$floor_ms" >/dev/null
    e2e_expect_eq "$floor_files" "$saved_files" "files the floor wrote against those Save wrote"
    saves+=("$save_ms")
    floors+=("$floor_ms")
  done
  python3 -c '
import statistics, sys
files = int(sys.argv[1])
saves = [float(s) for s in sys.argv[2].split()]
floors = [float(s) for s in sys.argv[3].split()]
ratios = [s / f for s, f in zip(saves, floors)]
print("real exe save of 2000 entries (%d files): OK to closing box %.0f ms, floor %.0f ms in the same folder "
      "(medians of 5 rounds); ratio to the floor %.2f (median of the paired rounds, %.2f to %.2f)"
      % (files, statistics.median(saves), statistics.median(floors), statistics.median(ratios), min(ratios), max(ratios)))
' "$saved_files" "${saves[*]}" "${floors[*]}"
  echo "(real exe figures timed from the driver's process, polling every $POLL_MS ms)"
  nestorel_close
}

e2e_run "$@"
