#!/usr/bin/env bash
# The program on a desktop with a decorating window manager: Xvfb and openbox.
# From outside: the outer frame is the stored 538 x 371 at 192,96, at a font
# density of 144 too; the error box is transient for the window and modal, and
# OK gives the focus back; Alt+K ends the program with status 0. Then
# WINDOW_TEST (wm_window_test) checks the frame, colours, the hidden selection
# and the keys with scroll bars showing from inside, on the same desktop, and
# the frame and the controls again at other densities.
# Usage: wm_session_test.sh PROGRAM WINDOW_TEST GROUPBOX_TEST. Exit status 77 (skipped)
# without Xvfb, openbox or xdotool.
set -euo pipefail
program=$1
window_test=$2
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
server=""
wm=""
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

window_named() {
  local found
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1") || return 1
  echo "${found%%$'\n'*}"
}
property() { xprop -id "$1" "$2" | cut -d= -f2- | sed 's/^ //'; }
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
  extents=$(property "$main" _NET_FRAME_EXTENTS)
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
main=$(window_named '^Kelbrin feladvány megoldó 0\.3$') || fail "the main window did not open"
check_frame "$main" "96 dpi"

xdotool windowactivate --sync "$main"
xdotool key alt+m
box=$(window_named '^VUvevavav$') || fail "no error box after Alt+M"
[[ $(property "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$main")" ]] || fail "the box does not belong to the window"
[[ $(property "$box" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "the box is not modal"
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
main=$(window_named '^Kelbrin feladvány megoldó 0\.3$') || fail "the main window did not open at 144 dpi"
check_frame "$main" "144 dpi"
end_with_alt_k "$main"

"$window_test"
QT_SCALE_FACTOR=1.5 "$window_test" outerFrameIsTheStoredGeometry
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 "$window_test" densityScalesTheControlsNotTheWindow

# The group boxes as the screen shows them (GROUPBOX_TEST, wm_groupbox_test), at both densities.
"$3"
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144 "$3"
