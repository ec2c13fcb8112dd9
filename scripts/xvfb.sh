# Sourced by the scripts: starts a private X server when no DISPLAY is given, and stops it when the
# script ends, whether it passes, fails or is interrupted.
# -noreset keeps the server (keymap, gamma, selections) alive when its last client leaves.

nolv_start_xvfb() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  nolv_start_private_xvfb
}

# Starts a server of the script's own even when a display is given. Xvfb picks a free display
# number itself and writes it to fd 3 once it accepts clients (-displayfd), so runs that start at
# the same time never race for one number.
nolv_start_private_xvfb() {
  NOLV_XVFB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/nolv-xvfb.XXXXXX")
  Xvfb -displayfd 3 -noreset -screen 0 1440x900x24 +extension RANDR \
    3>"$NOLV_XVFB_DIR/display" >"$NOLV_XVFB_DIR/log" 2>&1 &
  NOLV_XVFB_PID=$!
  trap nolv_stop_xvfb EXIT
  # Without these an interrupted script would end without running its EXIT trap.
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  local i number
  for i in $(seq 1 200); do
    number=$(cat "$NOLV_XVFB_DIR/display" 2>/dev/null || true)
    if [ -n "$number" ]; then
      export DISPLAY=":$number"
      return 0
    fi
    if ! kill -0 "$NOLV_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.05
  done
  echo "Xvfb did not start:" >&2
  cat "$NOLV_XVFB_DIR/log" >&2
  return 1
}

nolv_stop_xvfb() {
  if [ -n "${NOLV_XVFB_PID:-}" ]; then
    kill "$NOLV_XVFB_PID" 2>/dev/null || true
    wait "$NOLV_XVFB_PID" 2>/dev/null || true
    NOLV_XVFB_PID=
  fi
  if [ -n "${NOLV_XVFB_DIR:-}" ]; then
    rm -rf "$NOLV_XVFB_DIR"
    NOLV_XVFB_DIR=
  fi
}
