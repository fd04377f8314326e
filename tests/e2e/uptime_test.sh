#!/usr/bin/env bash
# The scan's rows drawn in the result grid of the real Nestorel.exe: on this
# machine's clock, and with the boot clock moved on by 25 days, where the tick
# count is past 2^31 (a time namespace: its own display, wine server and
# program, in a copy of the prefix).
source "$(dirname "${BASH_SOURCE[0]}")/nestorel_lib.sh"

GRID_CLASS=NestorelGridCtrl
UPTIME_DAYS=25

# Scans a realistic file and checks that the grid draws its rows: every line
# of the view holds a row, and the first row shows its texts.
nestorel_draws_the_rows_in_the_grid() {
  local ticks
  ticks=$(e2e_drv tick-count)
  echo "tick count at start: $ticks"
  if [ -n "${NESTOREL_E2E_MIN_TICKS:-}" ] && [ "$ticks" -lt "$NESTOREL_E2E_MIN_TICKS" ]; then
    e2e_fail "the tick count is $ticks, not past $NESTOREL_E2E_MIN_TICKS"
  fi
  local sample
  sample=$(nestorel_sample contacts.nk2 300)
  nestorel_start
  local grid area empty
  grid=$(e2e_child $GRID_CLASS)
  area=$(e2e_drv window-info --hwnd "$grid" |
    e2e_json '"%d %d %d %d" % (d["rect"][0], d["rect"][1], d["client"][2], d["client"][3])')
  empty=$(e2e_screenshot empty_grid)
  e2e_command $ID_CMD_OPEN
  e2e_expect_eq "$(e2e_file_dialog "$sample")" closed
  e2e_expect_eq "$(e2e_answer 1)" "Scanning completed for selected file."
  e2e_expect_contains "$(e2e_drv listview-texts --hwnd "$(e2e_child SysListView32)")" "Total records found: [301]"
  # The rows show as they come; wait for the screen with a deadline.
  local rows="" i
  for ((i = 0; i < 25; i++)); do
    # shellcheck disable=SC2086
    rows=$(python3 "$(dirname "${BASH_SOURCE[0]}")/grid_rows.py" "$empty" "$(e2e_screenshot rows)" $area)
    [ "$(e2e_json 'd["full"] and d["first_ink"] > 20' <<<"$rows")" = true ] && break
    sleep 0.2
  done
  echo "grid: $(e2e_json '"%d rows drawn, %d pixels apart, first row ink %d" % (len(d["lines"]), d["step"], d["first_ink"])' <<<"$rows")"
  [ "$(e2e_json 'len(d["lines"])' <<<"$rows")" -gt 0 ] || e2e_fail "the grid shows no row after the scan"
  e2e_expect_eq "$(e2e_json 'd["even"] and d["full"]' <<<"$rows")" true "rows down to the grid's bottom, evenly"
  [ "$(e2e_json 'd["first_ink"]' <<<"$rows")" -gt 20 ] || e2e_fail "the first row shows no text"
  nestorel_close
}

# The same in a time namespace whose boot clock reads 25 days. Needs root
# and a kernel with time namespaces; skipped (77) without them.
nestorel_draws_the_rows_after_25_days_up() {
  [ "$(id -u)" -eq 0 ] || e2e_skip "moving the boot clock needs root (unshare --time)"
  unshare --time --monotonic 1 --boottime 1 true 2>/dev/null ||
    e2e_skip "no time namespaces here (unshare --time failed)"
  # Offsets that put both clocks at 25 days, whatever this machine's uptime.
  local target=$((UPTIME_DAYS * 86400)) monotonic boottime
  read -r monotonic boottime < <(python3 -c 'import time
print(int(time.clock_gettime(time.CLOCK_MONOTONIC)), int(time.clock_gettime(time.CLOCK_BOOTTIME)))')
  # Wine's programs read the tick count that their wine server keeps: the
  # namespace gets a prefix of its own, whose server starts inside.
  local prefix="$E2E_CASE_DIR/prefix"
  cp -a "$WINEPREFIX" "$prefix"
  local rc=0
  unshare --time --monotonic $((target - monotonic)) --boottime $((target - boottime)) \
    env -u DISPLAY WINEPREFIX_OVERRIDE="$prefix" E2E_OUT_DIR="$E2E_CASE_DIR" NESTOREL_E2E_MIN_TICKS=2147483648 \
    bash "${BASH_SOURCE[0]}" nestorel_draws_the_rows_in_the_grid || rc=$?
  rm -rf "$prefix"
  [ $rc -eq 0 ] || e2e_fail "inside the namespace (files in $E2E_CASE_DIR/nestorel_draws_the_rows_in_the_grid)"
}

e2e_run "$@"
