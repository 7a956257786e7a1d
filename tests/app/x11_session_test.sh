#!/usr/bin/env bash
# The program as a user meets it under a real X server (Xvfb, no window
# manager): its title, window class, taskbar name, icon and place; "&Megold" on the
# empty "K&agylók" page opens the error box over the window; OK returns to the
# window; Alt+K ends the program with status 0.
# Usage: x11_session_test.sh PROGRAM DESCRIPTION, DESCRIPTION being the window
# description the build wrote. Exit status 77 (skipped) without Xvfb.
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/session.sh"
session_read_description "$2"
read -r left top _ <<<"$outer"
session_needs Xvfb xdotool xprop
session_start

session_launch
main=$(x_window_named "$title") || fail "the main window did not open"
[ "$(x_property "$main" _NET_WM_NAME)" = "\"$title\"" ] ||
  fail "title: $(x_property "$main" _NET_WM_NAME)"
[ "$(x_property "$main" WM_CLASS)" = "\"kelbrin\", \"$application_title\"" ] ||
  fail "window class: $(x_property "$main" WM_CLASS)"
[ "$(x_property "$main" _NET_WM_ICON_NAME)" = "\"$application_title\"" ] ||
  fail "icon name: $(x_property "$main" _NET_WM_ICON_NAME)"
[[ $(xprop -id "$main" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "no 32 x 32 icon"
# Without a window manager there is no frame: the window stands where it was designed.
at_design_place() { [[ $(xdotool getwindowgeometry "$main") == *"Position: $left,$top "* ]]; }
session_poll at_design_place || fail "not at $left,$top: $(xdotool getwindowgeometry "$main")"

xdotool windowfocus --sync "$main"
session_check_error_box "$main"

xdotool key alt+k
session_expect_exit "Alt+K"
echo "PASS"
