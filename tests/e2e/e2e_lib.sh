# Sourced by end-to-end test scripts: runs a Windows program under Wine in the
# test prefix and drives it from outside with nestorel_driver.exe.
#
# A script defines one function a case and ends with `e2e_run "$@"`;
# `bash script.sh CASE` runs that case. Environment (ctest sets it):
#   E2E_BIN_DIR  folder of nestorel_driver.exe and url_recorder.exe
#   E2E_EXE      the program under test
#   E2E_OUT_DIR  where each case keeps its files (screenshots, logs, urls)
# and the usual WINEPREFIX_OVERRIDE, NESTOREL_WINE_CPU, DISPLAY of scripts/wine-env.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_BIN_DIR=${E2E_BIN_DIR:-$E2E_ROOT/build/win32/tests/e2e}
E2E_EXE=${E2E_EXE:-}
E2E_OUT_DIR=${E2E_OUT_DIR:-$E2E_BIN_DIR/out}
E2E_DRIVER=$E2E_BIN_DIR/nestorel_driver.exe
E2E_RECORDER=$E2E_BIN_DIR/url_recorder.exe
E2E_CASE=
E2E_CASE_DIR=
E2E_PID=          # Windows process id of the program started last
E2E_UNIX_PID=     # its Unix process id (the wine process), for wait
E2E_MAIN=         # its main window, once e2e_wait_main found it
E2E_EXIT_CODE=    # set by e2e_wait_exit
E2E_PIDS=()
E2E_UNIX_PIDS=()
E2E_OWNS_ENV=

# ---- paths and Wine ---------------------------------------------------------

# A Unix path as the Windows program sees it (drive Z: is /).
e2e_winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s\n' "${path//\//\\}"
}

_e2e_wine() { taskset -c "$NESTOREL_WINE_CPU" wine "$@"; }

# Runs the driver. Output through files: Wine's helpers may hold a pipe open.
# Its arguments are decoded as UTF-8, whatever the caller's locale.
e2e_drv() {
  local out err rc start
  out=$(mktemp) err=$(mktemp)
  start=$(date +%s%N)
  LC_ALL=C.UTF-8 taskset -c "$NESTOREL_WINE_CPU" wine "$E2E_DRIVER" "$@" >"$out" 2>"$err" </dev/null
  rc=$?
  cat "$out"
  cat "$err" >&2
  if [ -n "$E2E_CASE_DIR" ]; then
    printf '%6d ms rc=%d %s\n' $(( ($(date +%s%N) - start) / 1000000 )) "$rc" "$*" >>"$E2E_CASE_DIR/driver.log"
  fi
  rm -f "$out" "$err"
  return $rc
}

# One field of the JSON on stdin, by a Python expression over d:
#   e2e_drv window-info --hwnd "$E2E_MAIN" | e2e_json 'd["maximized"]'   -> true
e2e_json() {
  python3 -c '
import json, sys
d = json.load(sys.stdin)
v = eval(sys.argv[1])
print(json.dumps(v, ensure_ascii=False) if not isinstance(v, str) else v)
' "$1"
}

# Data of one registry value as `wine reg query` shows it, or nothing.
e2e_reg_query() {
  _e2e_wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}

# Browser (http, https) and help viewer (.chm) go to url_recorder.exe, which
# appends its arguments to %NESTOREL_URL_RECORD%, one line a call.
e2e_install_recorder() {
  local command key
  command="\"$(e2e_winpath "$E2E_RECORDER")\" \"%1\""
  if _e2e_wine reg query 'HKCR\https\shell\open\command' /ve 2>/dev/null | tr -d '\r' | grep -qF "$command"; then
    return 0
  fi
  for key in https http chm.file; do
    _e2e_wine reg add "HKCR\\$key\\shell\\open\\command" /ve /t REG_SZ /d "$command" /f >/dev/null 2>&1
  done
}

# ---- the program under test -------------------------------------------------

# Runs a private copy of E2E_EXE from the case's folder, with the given files
# beside it (a help file, say), so that what lies next to the exe is the case's.
e2e_use_copy() {
  mkdir -p "$E2E_CASE_DIR/bin"
  cp "$E2E_EXE" "$@" "$E2E_CASE_DIR/bin/"
  E2E_START_EXE=$E2E_CASE_DIR/bin/$(basename "$E2E_EXE")
}

# Starts E2E_EXE (or E2E_START_EXE when set) with the given arguments, in the
# case's folder, and finds its Windows process id. Call it directly, not in $(...).
e2e_start() {
  local exe=${E2E_START_EXE:-$E2E_EXE} name before n
  [ -f "$exe" ] || e2e_fail "no program at $exe"
  name=$(basename "$exe")
  before=$(e2e_drv find-process --name "$name" | paste -sd, -)
  n=${#E2E_UNIX_PIDS[@]}
  (cd "$E2E_CASE_DIR" &&
    exec env NESTOREL_URL_RECORD="$(e2e_winpath "$E2E_CASE_DIR/urls.txt")" \
      taskset -c "$NESTOREL_WINE_CPU" wine "$exe" "$@" \
      >"$E2E_CASE_DIR/app$n.out" 2>"$E2E_CASE_DIR/app$n.err" </dev/null) &
  E2E_UNIX_PID=$!
  E2E_UNIX_PIDS+=("$E2E_UNIX_PID")
  E2E_PID=$(e2e_drv find-process --name "$name" --exclude "$before" --timeout 15000 | tail -n 1)
  [ -n "$E2E_PID" ] || e2e_fail "$name did not start"
  E2E_PIDS+=("$E2E_PID")
  E2E_MAIN=
}

# Waits for the program's main window: e2e_wait_main [--class C] [--title T] [--timeout MS].
# Dialogs never count: the program's message boxes carry its title too.
e2e_wait_main() {
  E2E_MAIN=$(e2e_drv wait-window --pid "$E2E_PID" --not-class '#32770' "$@") || e2e_fail "no main window ($*)"
}

# The first descendant of the main window of a class (and id): e2e_child SysTreeView32 [ID].
e2e_child() {
  local id=()
  [ $# -ge 2 ] && id=(--id "$2")
  local found
  found=$(e2e_drv find-child --parent "$E2E_MAIN" --class "$1" "${id[@]}" --timeout 5000) ||
    e2e_fail "no $1 ${2:-} under the main window"
  echo "${found%%$'\n'*}"
}

# Posts WM_COMMAND ID to the main window.
e2e_command() { e2e_drv command --hwnd "$E2E_MAIN" --id "$1"; }

# Answers the program's next message box with a button (1 OK, 2 Cancel, 6 Yes,
# 7 No) and prints its text. Caption "Nestorel" unless --caption is given.
e2e_answer() {
  local button=$1
  shift
  local caption=(--caption Nestorel)
  [[ " $* " == *" --caption "* ]] && caption=()
  e2e_drv answer-box --pid "$E2E_PID" "${caption[@]}" --button "$button" "$@"
}

# Drives the program's open or save dialog: e2e_file_dialog UNIX_PATH | --cancel.
# Prints "closed", or "prompt TEXT" when the dialog asks something back.
e2e_file_dialog() {
  if [ "$1" = --cancel ]; then
    e2e_drv file-dialog --pid "$E2E_PID" --cancel
  else
    e2e_drv file-dialog --pid "$E2E_PID" --path "$(e2e_winpath "$1")"
  fi
}

# Waits for the program started last to end and sets E2E_EXIT_CODE. Call it
# directly, not in $(...): only this shell can wait for its own job.
e2e_wait_exit() {
  local seconds=${1:-15} i
  for ((i = 0; i < seconds * 20; i++)); do
    kill -0 "$E2E_UNIX_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$E2E_UNIX_PID" 2>/dev/null && e2e_fail "the program did not exit within $seconds s"
  E2E_EXIT_CODE=0
  wait "$E2E_UNIX_PID" || E2E_EXIT_CODE=$?
  local crash
  if crash=$(_e2e_crashes); then e2e_fail "a program crashed: $crash"; fi
}

# The first crash that Wine reported for a program of the case: Wine has
# ended crashed processes with 0, so their exit codes alone do not tell.
_e2e_crashes() {
  [ -n "$E2E_CASE_DIR" ] && grep -H -m 1 -i "unhandled" "$E2E_CASE_DIR"/app*.err 2>/dev/null | head -n 1 | grep .
}

# e2e_expect_exit CODE [SECONDS]: the program started last ends with CODE.
e2e_expect_exit() {
  e2e_wait_exit "${2:-15}"
  e2e_expect_eq "$E2E_EXIT_CODE" "$1" "exit code"
}

# True while the program started last still runs.
e2e_running() { kill -0 "$E2E_UNIX_PID" 2>/dev/null; }

# Screenshot of the whole display into the case's folder; prints its path.
e2e_screenshot() {
  local file="$E2E_CASE_DIR/$1.png"
  import -window root "$file" 2>/dev/null && echo "$file"
}

# What the program opened through the shell, one line a call. The recorder runs
# after ShellExecuteW returns, so wait for the lines expected.
e2e_urls() {
  local count=${1:-1} i
  for ((i = 0; i < 100; i++)); do
    [ -f "$E2E_CASE_DIR/urls.txt" ] && [ "$(wc -l <"$E2E_CASE_DIR/urls.txt")" -ge "$count" ] && break
    sleep 0.05
  done
  [ -f "$E2E_CASE_DIR/urls.txt" ] && tr -d '\r' <"$E2E_CASE_DIR/urls.txt"
  return 0
}

# ---- checks -----------------------------------------------------------------

e2e_fail() {
  echo "FAIL [$E2E_CASE]: $*" >&2
  exit 1
}

# Ends the case as skipped (ctest's SKIP_RETURN_CODE 77): what it needs is not here.
e2e_skip() {
  echo "SKIP [$E2E_CASE]: $*" >&2
  exit 77
}

# e2e_expect_eq ACTUAL EXPECTED [WHAT]: multi-line values are shown as a diff.
e2e_expect_eq() {
  [ "$1" == "$2" ] && return 0
  echo "FAIL [$E2E_CASE]: ${3:-value} differs (- expected, + actual):" >&2
  diff -u <(printf '%s\n' "$2") <(printf '%s\n' "$1") | tail -n +3 >&2
  exit 1
}

# e2e_wait_eq EXPECTED WHAT SECONDS CMD...: runs CMD until it prints EXPECTED;
# after SECONDS, fails with what it printed last.
e2e_wait_eq() {
  local expected=$1 what=$2 seconds=$3 out i
  shift 3
  for ((i = 0; i < seconds * 20; i++)); do
    out=$("$@" 2>/dev/null)
    [ "$out" == "$expected" ] && return 0
    sleep 0.05
  done
  e2e_expect_eq "$out" "$expected" "$what (after $seconds s)"
}

e2e_expect_contains() {
  [[ "$1" == *"$2"* ]] && return 0
  e2e_fail "${3:-value} does not contain \"$2\": \"$1\""
}

# ---- running a case ---------------------------------------------------------

_e2e_teardown() {
  local rc=$? i crash
  set +e
  if [ $rc -ne 0 ] && [ $rc -ne 77 ] && [ -n "$E2E_CASE_DIR" ]; then
    e2e_screenshot failure >/dev/null
    echo "e2e: $E2E_CASE failed; files in $E2E_CASE_DIR" >&2
  fi
  # End whatever the case left running, by its own ids.
  for i in "${!E2E_UNIX_PIDS[@]}"; do
    if kill -0 "${E2E_UNIX_PIDS[$i]}" 2>/dev/null; then
      e2e_drv terminate --pid "${E2E_PIDS[$i]:-0}" >/dev/null 2>&1
      kill -9 "${E2E_UNIX_PIDS[$i]}" 2>/dev/null
      wait "${E2E_UNIX_PIDS[$i]}" 2>/dev/null
    fi
  done
  if [ $rc -eq 0 ] && crash=$(_e2e_crashes); then
    echo "FAIL [$E2E_CASE]: a program crashed: $crash" >&2
    rc=1
  fi
  [ -n "$E2E_OWNS_ENV" ] && wine_env_down
  [ $rc -eq 0 ] && echo "e2e: $E2E_CASE passed in $(( ($(date +%s%N) - _e2e_started) / 1000000 )) ms"
  exit $rc
}

# e2e_run CASE: sets up the display and prefix when nobody did, runs the case.
e2e_run() {
  E2E_CASE=${1:?usage: $0 CASE}
  declare -F "$E2E_CASE" >/dev/null || { echo "e2e: no case $E2E_CASE" >&2; exit 2; }
  _e2e_started=$(date +%s%N)
  E2E_CASE_DIR=$E2E_OUT_DIR/$E2E_CASE
  rm -rf "$E2E_CASE_DIR"
  mkdir -p "$E2E_CASE_DIR"
  # shellcheck source=../../scripts/wine-env
  source "$E2E_ROOT/scripts/wine-env"
  if [ -z "${DISPLAY:-}" ] || [ ! -f "$WINEPREFIX/.nestorel-ready" ]; then
    E2E_OWNS_ENV=1
    wine_env_up
  fi
  trap _e2e_teardown EXIT
  [ -f "$E2E_DRIVER" ] || e2e_fail "no driver at $E2E_DRIVER"
  e2e_install_recorder
  set -euo pipefail
  "$E2E_CASE"
}
