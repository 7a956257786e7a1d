#!/usr/bin/env bash
# The program under a Wayland compositor (weston, headless): it starts with the
# wayland platform, its window is configured and drawn (a buffer attached to its
# surface, seen in the client's protocol log), and SIGTERM ends it with status 0.
# The compositor places the window itself; the designed position does not apply.
# Usage: wayland_test.sh PROGRAM DESCRIPTION, DESCRIPTION being the window
# description the build wrote. Exit status 77 (skipped) without weston or Qt's
# wayland platform plugin.
set -euo pipefail
program=$1
source "$(dirname "$0")/../lib/session.sh"
session_read_description "$2"
session_needs weston
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "no Qt wayland platform plugin: skipped"; exit 77; }
session_start --wayland

# Under LeakSanitizer: the wayland client library's own allocations outlive
# the program (Qt's plugin does not tear its connection down at exit), and so
# do those Mesa's EGL makes through the driver it loads, the software renderer
# included: the driver is unloaded at exit, so its frames have no name, and
# only a full unwind reaches libEGL_mesa's, which the suppression matches.
printf 'leak:libwayland-client.so\nleak:libEGL_mesa.so\n' >"$work/leaks.supp"
# The client's protocol log goes to stderr, where the window's drawing shows.
session_launch LSAN_OPTIONS="suppressions=$work/leaks.supp:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  WAYLAND_DEBUG=client
drawn() {
  grep -qF ".set_title(\"$title\")" "$work/stderr" &&
    grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/stderr" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/stderr"
}
for _ in $(seq 300); do drawn && break; kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
drawn || fail "the window was not drawn: $(session_said | tail -5)"

kill -TERM "$app"
session_expect_exit "SIGTERM"
echo "PASS"
