#!/usr/bin/env bash
# The program on a desktop with a decorating window manager: Xvfb and openbox.
# From outside: the outer frame is the stored place and size, at a font
# density of 144 too; the error box is transient for the window and modal, and
# OK gives the focus back; Alt+K ends the program with status 0. Then
# WINDOW_TEST (wm_window_test) checks the frame, colours, the hidden selection
# and the keys with scroll bars showing from inside, on the same desktop, and
# the frame and the controls again at other densities, and GROUPBOX_TEST
# (wm_groupbox_test) the group boxes as the screen shows them. Nothing of all
# that may make the window manager start a program.
# Usage: wm_session_test.sh PROGRAM WINDOW_TEST DESCRIPTION GROUPBOX_TEST,
# DESCRIPTION being the window description the build wrote. Exit status 77
# (skipped) without Xvfb, openbox or xdotool.
set -euo pipefail
program=$1
window_test=$2
groupbox_test=$4
source "$(dirname "$0")/../lib/session.sh"
session_read_description "$3"
read -r left top width height <<<"$outer"
session_needs Xvfb openbox xdotool xprop xwininfo
session_start --window-manager

# "X Y WIDTH HEIGHT" of a window, from xwininfo.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}'
}
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'; }
test_geometry() { [ "$(geometry "$1")" = "$2" ]; }

# The frame the window manager drew is the stored outer geometry, and the client
# area is that less the frame's edges.
check_frame() {
  local main=$1 frame extents edge_left edge_right edge_top edge_bottom
  frame=$(frame_of "$main")
  session_poll test_geometry "$frame" "$outer" || fail "frame $(geometry "$frame"), not $outer ($2)"
  extents=$(x_property "$main" _NET_FRAME_EXTENTS)
  IFS=', ' read -r edge_left edge_right edge_top edge_bottom <<<"$extents"
  [ "$(geometry "$main")" = "$((left + edge_left)) $((top + edge_top)) $((width - edge_left - edge_right)) $((height - edge_top - edge_bottom))" ] ||
    fail "client $(geometry "$main") inside a frame of $extents ($2)"
}

end_with_alt_k() {
  xdotool windowactivate --sync "$1" key alt+k
  session_expect_exit "Alt+K"
}

session_launch
main=$(x_window_named "$title") || fail "the main window did not open"
check_frame "$main" "96 dpi"

xdotool windowactivate --sync "$main"
session_check_error_box "$main"
end_with_alt_k "$main"

# A font density of 144 at a device pixel ratio of 1: the controls grow, the
# window does not.
session_launch QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144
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
