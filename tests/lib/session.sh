# The set-up that the window's session scripts (tests/app/*_test.sh) share,
# sourced (bash) once they have read their arguments into $program:
#
#   session_read_description FILE
#     Sets $title (the main window's caption), $application_title (the error
#     boxes' caption, the name the taskbar shows) and $outer ("LEFT TOP WIDTH
#     HEIGHT" of the window's outer frame) from the window description the build
#     wrote (form/FormDescription.json), so that no script types them again.
#   session_needs TOOL...
#     Exits 77 (skipped), naming the first TOOL that is not installed.
#   session_start [--window-manager | --wayland]
#     Starts a private display (private_display.sh) and makes a folder $work;
#     at exit the program still running in $app is killed, the display stopped
#     and $work removed. Fails when the display does not come up.
#   session_launch [NAME=VALUE]...
#     Starts $program in the background with those variables set, its stderr
#     in $work/stderr, and keeps its pid in $app.
#   session_expect_exit AFTER
#     Waits for the program in $app to end; fails unless it ends with status 0,
#     saying after what and what the program said last.
#   session_check_error_box WINDOW
#     With the focus in WINDOW, Alt+M opens the error box, transient for WINDOW
#     and modal; Return closes it and gives WINDOW the focus back.
#   fail MESSAGE...
#     Says FAIL: MESSAGE on stderr and exits 1.

source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"

work=""
app=""

fail() { echo "FAIL: $*" >&2; exit 1; }

session_read_description() {
  local facts
  facts=$(python3 -c '
import json, sys
description = json.load(open(sys.argv[1], encoding="utf-8"))
outer = description["window"]["outer"]
print(description["window"]["caption"])
print(description["applicationTitle"])
print(outer["left"], outer["top"], outer["width"], outer["height"])' "$1") || fail "cannot read the window description $1"
  { read -r title; read -r application_title; read -r outer; } <<<"$facts"
}

session_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
  done
}

session_stop() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  private_display_stop
  [ -z "$work" ] || rm -rf "$work"
}

session_start() {
  work=$(mktemp -d)
  trap session_stop EXIT
  private_display_start "$@" || fail "the private display did not come up"
}

session_launch() {
  env "$@" "$program" 2>"$work/stderr" &
  app=$!
}

# The end of what the program wrote on stderr; a Wayland protocol log's lines,
# which start with "[", left out.
session_said() { grep -v '^\[' "$work/stderr" | tail -n 40; }

session_expect_exit() {
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "exit status $status after $1: $(session_said)"
}

# Polls COMMAND... every 0.1 s for up to 5 s; its last status.
session_poll() {
  local _
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  "$@"
}

session_box_closed() { ! xdotool search --onlyvisible --name "^$application_title\$" >/dev/null; }
session_has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

session_check_error_box() {
  local main=$1 box
  xdotool key alt+m
  box=$(x_window_named "$application_title") || fail "no error box after Alt+M"
  [[ $(x_property "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$main")" ]] ||
    fail "the box does not belong to the window"
  [[ $(x_property "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the box is not modal"
  xdotool key Return
  session_poll session_box_closed || fail "OK did not close the box"
  session_poll session_has_focus "$main" || fail "the window did not get the focus back"
}
