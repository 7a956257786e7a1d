#!/usr/bin/env bash
# The program on a desktop with a decorating window manager: Xvfb and openbox.
# From outside: the outer frame is the stored 538 x 371 at 192,96, at a font
# density of 144 too; the error box is transient for the window and modal, and
# OK gives the focus back; Alt+K ends the program with status 0. Then
# WINDOW_TEST (wm_window_test) checks the frame, colours, the hidden selection
# and the keys with scroll bars showing from inside, on the same desktop, and
# the frame and the controls again at other densities, and GROUPBOX_TEST
# (wm_groupbox_test) the group boxes as the screen shows them. Nothing of all
# that may make the window manager start a program.
# Usage: wm_session_test.sh PROGRAM WINDOW_TEST TITLE GROUPBOX_TEST, TITLE being
# the main window's title. Exit status 77 (skipped) without Xvfb, openbox or xdotool.
set -euo pipefail
program=$1
window_test=$2
title=$3
groupbox_test=$4
for tool in Xvfb openbox xdotool xprop xwininfo; do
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

private_display_start --window-manager || fail "no desktop"

# "X Y WIDTH HEIGHT" of a window, from xwininfo.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}'
}
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'; }

# The frame the window manager drew is the stored outer geometry, and the client
# area is that less the frame's edges.
check_frame() {
  local main=$1 frame extents left right top bottom
  frame=$(frame_of "$main")
  for _ in $(seq 50); do [ "$(geometry "$frame")" = "192 96 538 371" ] && break; sleep 0.1; done
  [ "$(geometry "$frame")" = "192 96 538 371" ] || fail "frame $(geometry "$frame"), not 192 96 538 371 ($2)"
  extents=$(x_property "$main" _NET_FRAME_EXTENTS)
  IFS=', ' read -r left right top bottom <<<"$extents"
  [ "$(geometry "$main")" = "$((192 + left)) $((96 + top)) $((538 - left - right)) $((371 - top - bottom))" ] ||
    fail "client $(geometry "$main") inside a frame of $extents ($2)"
}

end_with_alt_k() {
  xdotool windowactivate --sync "$1" key alt+k
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "exit status $status after Alt+K: $(cat "$work/stderr")"
}

"$program" 2>"$work/stderr" &
app=$!
main=$(x_window_named "$title") || fail "the main window did not open"
check_frame "$main" "96 dpi"

xdotool windowactivate --sync "$main"
xdotool key alt+m
box=$(x_window_named VUvevavav) || fail "no error box after Alt+M"
[[ $(x_property "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$main")" ]] || fail "the box does not belong to the window"
[[ $(x_property "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the box is not modal"
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^VUvevavav$' >/dev/null || break; sleep 0.1; done
! xdotool search --onlyvisible --name '^VUvevavav$' >/dev/null || fail "OK did not close the box"
for _ in $(seq 50); do [ "$(xdotool getwindowfocus)" = "$main" ] && break; sleep 0.1; done
[ "$(xdotool getwindowfocus)" = "$main" ] || fail "the window did not get the focus back"
end_with_alt_k "$main"

# A font density of 144 at a device pixel ratio of 1: the controls grow, the
# window does not.
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 "$program" 2>"$work/stderr" &
app=$!
main=$(x_window_named "$title") || fail "the main window did not open at 144 dpi"
check_frame "$main" "144 dpi"
end_with_alt_k "$main"

"$window_test"
QT_SCALE_FACTOR=1.5 "$window_test" outerFrameIsTheStoredGeometry
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 "$window_test" densityScalesTheControlsNotTheWindow

# The group boxes as the screen shows them, at both densities.
"$groupbox_test"
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 "$groupbox_test"

# No key or click of the session may have made the window manager start a program.
started=$(private_display_wm_children)
[ -z "$started" ] || fail "openbox started: $started"
