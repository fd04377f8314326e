# Sourced by the scripts that drive the real Nestorel.exe: its command and
# window ids, and starting, closing and feeding it.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

ID_CMD_OPEN=313
ID_CMD_STOP=314
ID_CMD_SAVE=315
ID_CMD_LOG=317
ID_CMD_HELP=322
ID_LOOK_WIN_2000=210
WM_CLOSE=0x10
WM_SYSCOMMAND=0x112
SC_RESTORE=0xF120
SC_MAXIMIZE=0xF030
IDW_RIBBON=59398
IDW_STATUS_BAR=59393
KEY='HKCU\Software\Veskarinv1.0\Nestorel'
SPLASH_CLASS=SplashScreenExClass
# The splash picture as the build drew it (bitmap 347).
SPLASH_BMP=${E2E_SPLASH_BMP:-$E2E_BIN_DIR/../../res/images/splash.bmp}

# Starts the program and waits for its main window, and for the splash to go
# (it lies top-most over the middle of the screen for about 2 s, in the way of
# real input). A second instance shows none.
nestorel_start() {
  e2e_start "$@"
  e2e_wait_main --title Nestorel --timeout 15000
  e2e_drv wait-window --pid "$E2E_PID" --class "$SPLASH_CLASS" --hidden --gone --timeout 8000 >/dev/null
}

nestorel_close() {
  e2e_drv post --hwnd "$E2E_MAIN" --msg $WM_CLOSE
  e2e_expect_eq "$(e2e_answer 6)" "Do you want to close the application?"
  e2e_expect_exit 16
}

# Writes a realistic cache file of N entries into the case's folder; prints its path.
nestorel_sample() {
  local path="$E2E_CASE_DIR/$1"
  python3 "$(dirname "${BASH_SOURCE[0]}")/make_nk2.py" "$path" "$2"
  echo "$path"
}
