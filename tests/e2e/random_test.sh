#!/usr/bin/env bash
# Random command sequences in the real Nestorel.exe: from a seed, the driver
# works the program as an impatient user would (commands only while the main
# window is enabled, every dialog and box answered at random) and checks after
# each step that it lives, answers within 5 s and leaves its cache files alone;
# a close answered Yes must end it with 16, and the run starts it again.
#
#   NESTOREL_RANDOM_SEED     the seed (a fresh one when unset)
#   NESTOREL_RANDOM_SECONDS  how long (60 when unset)
# Each run writes out/<case>/steps.log, one line a step.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

E2E_MAKE_NK2="$(dirname "${BASH_SOURCE[0]}")/make_nk2.py"

# The cache files of a run, chosen by the seed: realistic ones (one with a
# non-Latin name, one without entries) and damaged ones.
random_cache_files() {
  local dir=$1 seed=$2 kinds=(truncated flipped huge-count huge-props huge-length empty garbage)
  RANDOM=$seed
  mkdir -p "$dir"
  python3 "$E2E_MAKE_NK2" "$dir/contacts.nk2" $((20 + RANDOM % 400))
  python3 "$E2E_MAKE_NK2" "$dir/адреса.nk2" $((600 + RANDOM % 1400))
  python3 "$E2E_MAKE_NK2" "$dir/none.nk2" 0
  python3 "$E2E_MAKE_NK2" "$dir/damaged-1.nk2" $((10 + RANDOM % 300)) --damage "${kinds[RANDOM % 7]}" --seed $RANDOM
  python3 "$E2E_MAKE_NK2" "$dir/damaged-2.nk2" $((10 + RANDOM % 300)) --damage "${kinds[RANDOM % 7]}" --seed $RANDOM
}

# random_run SEED SECONDS: one run; fails with the driver's fault and the last steps.
random_run() {
  local seed=$1 seconds=$2 cache="$E2E_CASE_DIR/cache" saved="$E2E_CASE_DIR/saved" rc=0 file
  echo "random commands: seed $seed for $seconds s (again: scripts/random-commands --seed $seed --seconds $seconds)"
  random_cache_files "$cache" "$seed"
  mkdir -p "$saved"
  (cd "$cache" && sha256sum ./*.nk2) >"$E2E_CASE_DIR/cache.sha256"
  for file in "$cache"/*.nk2; do e2e_winpath "$file"; done >"$E2E_CASE_DIR/cache-list.txt"
  local start
  start=$(date +%s%N)
  (cd "$E2E_CASE_DIR" &&
    env NESTOREL_URL_RECORD="$(e2e_winpath "$E2E_CASE_DIR/urls.txt")" \
      taskset -c "$NESTOREL_WINE_CPU" wine "$E2E_DRIVER" random-run --exe "$(e2e_winpath "$E2E_EXE")" \
      --seed "$seed" --seconds "$seconds" --cache-list "$(e2e_winpath "$E2E_CASE_DIR/cache-list.txt")" \
      --save-dir "$(e2e_winpath "$saved")" --log "$(e2e_winpath "$E2E_CASE_DIR/steps.log")" \
      --pid-file "$(e2e_winpath "$E2E_CASE_DIR/program.pid")" \
      >"$E2E_CASE_DIR/driver.out" 2>"$E2E_CASE_DIR/driver.err" </dev/null) || rc=$?
  printf '%6d ms rc=%d random-run --seed %s --seconds %s\n' $(( ($(date +%s%N) - start) / 1000000 )) "$rc" \
    "$seed" "$seconds" >>"$E2E_CASE_DIR/driver.log"
  tr -d '\r' <"$E2E_CASE_DIR/driver.out"
  if [ "$rc" -ne 0 ]; then
    e2e_screenshot fault >/dev/null || true
    random_backtrace
    random_end_program
    {
      echo "last steps:"
      tail -n 25 "$E2E_CASE_DIR/steps.log"
      # Wine's file dialogs write a line for every look at drive Z:.
      grep -v 'FS volume label and serial are not available' "$E2E_CASE_DIR/driver.err"
    } >&2 || true
    e2e_fail "seed $seed: the random run found a fault (steps in $E2E_CASE_DIR/steps.log)"
  fi
  (cd "$cache" && sha256sum -c --quiet "$E2E_CASE_DIR/cache.sha256") || e2e_fail "seed $seed: a cache file changed"
}

# Every thread's stack of the program left running at a fault (a hang shows
# where it waits), into backtrace.txt. winedbg's "bt all" walks every process
# of the prefix: only the program's threads are kept.
random_backtrace() {
  local pid try
  pid=$(tr -d '\r\n' <"$E2E_CASE_DIR/program.pid" 2>/dev/null) || return 0
  [ -n "$pid" ] || return 0
  for try in 1 2; do
    printf 'bt all\ndetach\nquit\n' | timeout 60 taskset -c "$NESTOREL_WINE_CPU" wine winedbg "$pid" 2>&1 |
      awk '/^Backtracing for thread/ { keep = /Nestorel\.exe/ } keep || /attach/' >"$E2E_CASE_DIR/backtrace.txt" ||
      true
    grep -q '^Backtracing' "$E2E_CASE_DIR/backtrace.txt" && break
    sleep 2
  done
  random_name_frames "$E2E_CASE_DIR/backtrace.txt"
  return 0
}

# winedbg reads no symbols of a MinGW exe: names its frames ("in nestorel
# (+0x28eb3)") with addr2line, the exe loaded at its preferred base.
random_name_frames() {
  command -v i686-w64-mingw32-addr2line >/dev/null || return 0
  python3 - "$1" "$E2E_EXE" <<'PY' || true
import re, subprocess, sys
path, exe = sys.argv[1], sys.argv[2]
lines = open(path, encoding="utf-8", errors="replace").read().splitlines()
frame = re.compile(r"in nestorel \(\+0x([0-9a-f]+)\)", re.I)
wanted = sorted({hex(0x400000 + int(m.group(1), 16)) for m in map(frame.search, lines) if m})
named = {}
if wanted:
    out = subprocess.run(["i686-w64-mingw32-addr2line", "-f", "-e", exe] + wanted,
                         capture_output=True, text=True).stdout.splitlines()
    # i686 names lose their leading underscore on the way: give it back to demangle.
    names = subprocess.run(["c++filt"], input="\n".join("_" + n if n.startswith("Z") else n for n in out[0::2]),
                           capture_output=True, text=True).stdout.splitlines()
    for i, address in enumerate(wanted):
        if i < len(names) and 2 * i + 1 < len(out):
            named[address] = "%s %s" % (names[i], out[2 * i + 1].rsplit("/", 1)[-1])
with open(path, "w", encoding="utf-8") as f:
    for line in lines:
        m = frame.search(line)
        f.write(line + ("  " + named.get(hex(0x400000 + int(m.group(1), 16)), "") if m else "") + "\n")
PY
}

# The program the driver started and left running at a fault, by its id.
random_end_program() {
  local pid
  pid=$(tr -d '\r\n' <"$E2E_CASE_DIR/program.pid" 2>/dev/null) || return 0
  if [ -n "$pid" ]; then e2e_drv terminate --pid "$pid" >/dev/null 2>&1 || true; fi
}

nestorel_random_commands() {
  local seed=${NESTOREL_RANDOM_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
  random_run "$seed" "${NESTOREL_RANDOM_SECONDS:-60}"
}

# Seeds that found a fault, run again briefly. Timing can lead a repeat
# elsewhere, so each is a second net under the fault's own test.
# File > Open, then File > Save wrote the opened cache file down to 0 bytes.
nestorel_random_seed_27() { random_run 27 20; }
# The worker's notice, answered while File > Open's dialog was open, enabled
# the main window under that dialog.
nestorel_random_seed_11() { random_run 11 20; }
# Save of some 1,500 entries over an earlier table held the window for more than 5 s.
nestorel_random_seed_3() { random_run 3 50; }

e2e_run "$@"
