# SPDX-License-Identifier: MIT
# A private X display for the scripts that run the real program: sourced, not
# run, by every script and test that needs one. xvfb_temp_dir gives the
# display its lifetime: everything started on it ends with the script.
#
#   xvfb_temp_dir [HOOK]  makes a temporary directory in xvfb_dir, and on exit
#                         runs HOOK (a command, if given), stops what was
#                         started and removes the directory (the caller's own
#                         EXIT trap, if any, is replaced)
#   xvfb_start TMP [DPI]  starts Xvfb (1024x768x24, DPI default 96) on a free
#                         display; exports DISPLAY, QT_QPA_PLATFORM=xcb and an
#                         XDG_RUNTIME_DIR of mode 0700 under TMP
#   xvfb_start_wm TMP     starts openbox with its own defaults (Alt+F4 closes a
#                         window); returns 2 when openbox is not installed
#   xvfb_track PID        ends PID (a program shown on the display) with the
#                         display, before the window manager and Xvfb
#   xvfb_stop             ends what was started or tracked, the last first
# Both start functions print what went wrong and return 1 when it fails.

xvfb_pids=()

xvfb_start() {
  local tmp=$1 dpi=${2:-96} _
  # -displayfd lets Xvfb take a free display number and say which once it is ready.
  # -noreset: by default the server resets when its last client leaves, and a
  # client that connects meanwhile (openbox, while xprop polls) is refused.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi "$dpi" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb_pids+=($!)
  for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    if ! kill -0 "${xvfb_pids[-1]}" 2>/dev/null; then
      cat "$tmp/xvfb.log" >&2
      echo "Xvfb did not start" >&2
      return 1
    fi
    sleep 0.1
  done
  [ -s "$tmp/display" ] || { echo "Xvfb gave no display number" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$tmp/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

xvfb_start_wm() {
  local tmp=$1 _
  command -v openbox >/dev/null || return 2
  XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  xvfb_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  cat "$tmp/openbox.log" >&2
  echo "openbox did not start" >&2
  return 1
}

xvfb_temp_dir() {
  xvfb_dir=$(mktemp -d)
  xvfb_hook=${1:-}
  xvfb_owner=$BASHPID
  trap xvfb_end EXIT
}

xvfb_end() {
  # A child forked for a background command may run the trap before its exec.
  [ "$BASHPID" = "$xvfb_owner" ] || return 0
  [ -z "$xvfb_hook" ] || $xvfb_hook || true
  xvfb_stop
  rm -rf "$xvfb_dir"
}

xvfb_track() { xvfb_pids+=("$1"); }

xvfb_stop() {
  local i
  for ((i = ${#xvfb_pids[@]} - 1; i >= 0; i--)); do
    kill "${xvfb_pids[i]}" 2>/dev/null || true
    wait "${xvfb_pids[i]}" 2>/dev/null || true
  done
  xvfb_pids=()
}
