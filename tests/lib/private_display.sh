# A private display for the test scripts, sourced by them (bash); the Python
# scripts have the same in private_display.py.
#
#   private_display_start [--window-manager | --wayland]
#     Starts Xvfb (1024x768, 24 bits) on a display number it picks itself
#     (-displayfd: parallel runs never race for one) and exports DISPLAY and
#     QT_QPA_PLATFORM=xcb. With --window-manager, openbox runs on it with this
#     folder's openbox/rc.xml. With --wayland, headless weston instead of Xvfb,
#     exporting WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland. Either way a private
#     XDG_RUNTIME_DIR is exported and the other kind of display is unset.
#     Returns 1, saying why on stderr, when something does not come up.
#   private_display_stop
#     Stops what private_display_start started, by pid, and removes its files.
#     Call it from the script's EXIT trap.
#   private_display_wm_children
#     The command lines of the processes the window manager has started: none
#     unless its configuration lets a key or a click start a program.
#   x_window_named TITLE
#     The id of a visible window titled exactly TITLE, waiting up to 10 s.
#   x_property WINDOW PROPERTY
#     The value of a window property as xprop prints it.

private_display_dir=""
private_display_pids=()
private_display_wm=""
private_display_config=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

private_display_start() {
  private_display_dir=$(mktemp -d)
  chmod 700 "$private_display_dir"
  export XDG_RUNTIME_DIR=$private_display_dir
  if [ "${1:-}" = --wayland ]; then
    private_display_start_weston
  else
    private_display_start_xvfb && { [ "${1:-}" != --window-manager ] || private_display_start_openbox; }
  fi
}

# Polls COMMAND... every 0.1 s for up to 10 s while process PID runs.
private_display_wait() {
  local pid=$1 _
  shift
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

private_display_start_xvfb() {
  local log=$private_display_dir/xvfb.log number=$private_display_dir/display
  # -noreset: by default the server resets when its last client leaves, and
  # refuses connections meanwhile; the poll for the window manager is often
  # that last client, and openbox, connecting just then, failed to start.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" 2>"$log" &
  private_display_pids+=($!)
  private_display_wait $! test -s "$number" || { echo "Xvfb did not start: $(cat "$log")" >&2; return 1; }
  export DISPLAY=":$(cat "$number")" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}

private_display_has_wm() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }

private_display_start_openbox() {
  local log=$private_display_dir/openbox.log
  # openbox reads its menus, and without --config-file its rc.xml, from the XDG
  # configuration folders: pointed here, nothing of the user's or the system's
  # configuration is read.
  XDG_CONFIG_HOME=$private_display_config XDG_CONFIG_DIRS=$private_display_config \
    XDG_CACHE_HOME=$private_display_dir \
    openbox --sm-disable --config-file "$private_display_config/openbox/rc.xml" >"$log" 2>&1 &
  private_display_wm=$!
  private_display_pids+=($!)
  private_display_wait $! private_display_has_wm || { echo "openbox did not start: $(cat "$log")" >&2; return 1; }
}

private_display_start_weston() {
  local log=$private_display_dir/weston.log
  export WAYLAND_DISPLAY=kelbrin-test QT_QPA_PLATFORM=wayland
  unset DISPLAY
  weston --no-config --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$log" 2>&1 &
  private_display_pids+=($!)
  private_display_wait $! test -S "$private_display_dir/$WAYLAND_DISPLAY" ||
    { echo "weston did not start: $(tail -5 "$log")" >&2; return 1; }
}

private_display_stop() {
  local i
  # The window manager first, then the server it runs on.
  for ((i = ${#private_display_pids[@]} - 1; i >= 0; i--)); do
    kill "${private_display_pids[i]}" 2>/dev/null || true
    wait "${private_display_pids[i]}" 2>/dev/null || true
  done
  private_display_pids=()
  private_display_wm=""
  [ -z "$private_display_dir" ] || rm -rf "$private_display_dir"
  private_display_dir=""
}

private_display_wm_children() {
  [ -z "$private_display_wm" ] || ps -o args= --ppid "$private_display_wm" || true
}

x_window_named() {
  local pattern found
  # xdotool takes a regular expression: the title's own characters are escaped.
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$pattern") || return 1
  echo "${found%%$'\n'*}"
}

x_property() { xprop -id "$1" "$2" | cut -d= -f2- | sed 's/^ //'; }
