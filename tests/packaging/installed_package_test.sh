#!/usr/bin/env bash
# Runs as root on a freshly made Debian 12 (scripts/test-package puts it there):
# installs the .deb with apt, checks what it pulled in and that the installed
# programs, desktop files and manual pages work, then purges it and checks that
# nothing of it is left.
# Usage: installed_package_test.sh DIR, where DIR holds the .deb,
# expected-transcript (solve_transcript.sh of the source build's kelbrin-solve)
# and FormDescription.json (the window description, as the source build wrote it).
set -euo pipefail
dir=$1
here=$(cd "$(dirname "$0")" && pwd)
deb=$(ls "$dir"/kelbrin_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -qq "$@"; }
installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }

step "apt-get install $(basename "$deb")"
apt_get update
installed_packages >/tmp/before
apt_get install "$deb" >/dev/null
installed_packages >/tmp/after
pulled=$(comm -13 /tmp/before /tmp/after)
echo "pulled in $(echo "$pulled" | wc -l) packages:"
echo $pulled | fold -s -w 100
# Building tools are in the devel and libdevel sections; nothing of them may come.
build_tools=$(for p in $pulled; do
  section=$(dpkg-query -W -f='${Section}' "$p")
  case "$section:$p" in devel:* | libdevel:* | *-dev) echo "$p ($section)" ;; esac
done)
[ -z "$build_tools" ] || fail "the package pulled in building tools: $build_tools"

step "kelbrin-solve prints what the source build prints"
diff -u "$dir/expected-transcript" <("$here/solve_transcript.sh" kelbrin-solve) ||
  fail "the installed kelbrin-solve prints something else"

step "the window starts offscreen and exits 0 on SIGTERM"
QT_QPA_PLATFORM=offscreen kelbrin 2>/tmp/kelbrin.err &
pid=$!
# Wait until its SIGTERM handler is in place (bit 15 of SigCgt), however slowly
# a loaded machine starts it; then give it a moment to reach its event loop.
for _ in $(seq 600); do
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
  (( (0x${caught:-0} >> 14) & 1 )) && break
  sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "kelbrin ended by itself: $(cat /tmp/kelbrin.err)"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "kelbrin exit status $status on SIGTERM: $(cat /tmp/kelbrin.err)"

step "the desktop files validate and the manual pages show"
apt_get install --no-install-recommends desktop-file-utils appstream man-db >/dev/null
# The package's one desktop entry names the application id and the product name.
entry=$(dpkg -L kelbrin | grep '^/usr/share/applications/[^/]*\.desktop$') || fail "the package has no desktop entry"
[ "$(wc -l <<<"$entry")" -eq 1 ] || fail "the package has more than one desktop entry: $entry"
metainfo=/usr/share/metainfo/$(basename "$entry" .desktop).metainfo.xml
product_name=$(sed -n 's/^Name=//p' "$entry")
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null ||
  fail "$(appstreamcli validate --no-net --pedantic "$metainfo")"
# Each page as man shows it must hold its own NAME line.
expect_page() {
  local text
  text=$(MANWIDTH=80 man -P cat "${@:2}" 2>&1) || fail "man ${*:2}: $text"
  grep -q "$1" <<<"$text" || fail "man ${*:2} shows no \"$1\": $(head -n 5 <<<"$text")"
}
expect_page "^ *kelbrin-solve - solve the Kelbrin puzzles" kelbrin-solve
expect_page "^ *kelbrin - solve three numeric puzzles" kelbrin
expect_page "^ *kelbrin-solve - a Kelbrin-feladványok" -L hu kelbrin-solve
expect_page "^ *kelbrin - három számfeladvány" -L hu kelbrin

step "the window on an X screen, in the fonts the package brought"
# No window manager: the window's client area is placed where the form says.
apt_get install --no-install-recommends xvfb xdotool x11-apps >/dev/null
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
server=$!
for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
[ -s /tmp/display ] || fail "Xvfb did not start: $(cat /tmp/xvfb.log)"
export DISPLAY=":$(cat /tmp/display)"
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 kelbrin 2>/tmp/kelbrin.err &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "^$product_name") ||
  fail "the window did not show: $(cat /tmp/kelbrin.err)"
xdotool windowfocus --sync "${main%%$'\n'*}"
for page in s v a; do
  xdotool key "alt+$page"
  sleep 1
  xwd -root -silent >"/tmp/page-$page.xwd"
done
kill "$pid" "$server"
wait "$pid" "$server" || true
unset DISPLAY
python3 "$here/window_on_screen.py" "$dir/FormDescription.json" /tmp/page-s.xwd /tmp/page-v.xwd /tmp/page-a.xwd ||
  fail "the window does not show as designed"

step "apt-get purge kelbrin leaves nothing behind"
dpkg-query -L kelbrin >/tmp/files
apt_get purge kelbrin >/dev/null
# Purged: dpkg has forgotten it, or knows it only as not installed (no conffiles).
status=$(dpkg-query -W -f='${db:Status-Abbrev}' kelbrin 2>/dev/null || true)
[[ -z $status || ${status:1:1} == n ]] || fail "dpkg status after purge: $status"
left=$(while read -r path; do
  [ -e "$path" ] || continue
  # A directory may stay when another package owns it too.
  [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  echo "$path"
done </tmp/files)
[ -z "$left" ] || fail "left behind: $left"
echo "PASS"
