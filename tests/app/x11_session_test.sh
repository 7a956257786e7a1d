#!/usr/bin/env bash
# The program as a user meets it under a real X server (Xvfb, no window
# manager): its title, window class, taskbar name, icon and place; "&Megold" on the
# empty "K&agylók" page opens the error box over the window; OK returns to the
# window; Alt+K ends the program with status 0.
# Usage: x11_session_test.sh PROGRAM TITLE, TITLE being the main window's
# title. Exit status 77 (skipped) without Xvfb.
set -euo pipefail
program=$1
title=$2
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
source "$(dirname "$0")/../lib/private_display.sh"

work=$(mktemp -d)
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  private_display_stop
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

private_display_start || fail "no X display"

"$program" 2>"$work/stderr" &
app=$!

main=$(x_window_named "$title") || fail "the main window did not open"
[ "$(x_property "$main" _NET_WM_NAME)" = "\"$title\"" ] ||
  fail "title: $(x_property "$main" _NET_WM_NAME)"
[ "$(x_property "$main" WM_CLASS)" = '"kelbrin", "VUvevavav"' ] ||
  fail "window class: $(x_property "$main" WM_CLASS)"
[ "$(x_property "$main" _NET_WM_ICON_NAME)" = '"VUvevavav"' ] ||
  fail "icon name: $(x_property "$main" _NET_WM_ICON_NAME)"
[[ $(xprop -id "$main" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "no 32 x 32 icon"
# Without a window manager there is no frame: the window stands where it was designed.
at_design_place() { [[ $(xdotool getwindowgeometry "$main") == *"Position: 192,96 "* ]]; }
for _ in $(seq 50); do at_design_place && break; sleep 0.1; done
at_design_place || fail "not at 192,96: $(xdotool getwindowgeometry "$main")"

xdotool windowfocus --sync "$main"
xdotool key alt+m
box=$(x_window_named VUvevavav) || fail "no error box after Alt+M"
[[ $(x_property "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$main")" ]] ||
  fail "the box does not belong to the window"
[[ $(x_property "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the box is not modal"

xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^VUvevavav$' >/dev/null || break; sleep 0.1; done
! xdotool search --onlyvisible --name '^VUvevavav$' >/dev/null || fail "OK did not close the box"
for _ in $(seq 50); do [ "$(xdotool getwindowfocus)" = "$main" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the window did not get the focus back"

xdotool key alt+k
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status after Alt+K: $(cat "$work/stderr")"
echo "PASS"
