#!/usr/bin/env bash
# The program under a Wayland compositor (weston, headless): it starts with the
# wayland platform, its window is configured and drawn (a buffer attached to its
# surface, seen in the client's protocol log), and SIGTERM ends it with status 0.
# The compositor places the window itself; the designed position does not apply.
# Usage: wayland_test.sh PROGRAM TITLE, TITLE being the main window's title.
# Exit status 77 (skipped) without weston or Qt's wayland platform plugin.
set -euo pipefail
program=$1
title=$2
command -v weston >/dev/null || { echo "no weston: skipped"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "no Qt wayland platform plugin: skipped"; exit 77; }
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

private_display_start --wayland || fail "no Wayland display"

# Under LeakSanitizer: the wayland client library's own allocations outlive
# the program (Qt's plugin does not tear its connection down at exit).
printf 'leak:libwayland-client.so\n' >"$work/leaks.supp"
LSAN_OPTIONS="suppressions=$work/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" WAYLAND_DEBUG=client \
  "$program" 2>"$work/protocol" &
app=$!
drawn() {
  grep -qF ".set_title(\"$title\")" "$work/protocol" &&
    grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/protocol" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/protocol"
}
for _ in $(seq 300); do drawn && break; kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
drawn || fail "the window was not drawn: $(grep -v '^\[' "$work/protocol" | tail -5)"

kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM: $(grep -v '^\[' "$work/protocol" | tail -5)"
echo "PASS"
