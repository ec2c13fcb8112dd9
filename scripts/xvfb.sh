# Sourced by the scripts: starts a private X server when no DISPLAY is given, and stops it on exit.
# -noreset keeps the server (keymap, gamma, selections) alive when its last client leaves.
nolv_start_xvfb() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local n
  for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
  done
  Xvfb ":$n" -noreset -screen 0 1440x900x24 +extension RANDR >/tmp/nolv-xvfb-$n.log 2>&1 &
  NOLV_XVFB_PID=$!
  export DISPLAY=":$n"
  trap 'kill "$NOLV_XVFB_PID" 2>/dev/null || true' EXIT
  local i
  for i in $(seq 1 100); do
    if xdpyinfo >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}
