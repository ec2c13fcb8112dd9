#!/usr/bin/env bash
# End-to-end tests of the real nolv binary: ctest runs this with the binary's path. Needs an X server
# (DISPLAY; scripts/test.sh starts Xvfb) and xclip, xdotool, xrandr and xmodmap; starts a private Xvfb
# when no display is given, and stops it when the tests end, pass or fail.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  # shellcheck source=scripts/xvfb.sh
  source "$here/../../scripts/xvfb.sh"
  nolv_start_xvfb
fi
# Not exec: this shell stays to run the EXIT trap that stops the server. The tests run as a child
# that the shell waits for, so that a signal to the shell reaches the trap at once and ends them too.
e2e_pid=
stop_e2e() {
  if [ -n "$e2e_pid" ]; then kill "$e2e_pid" 2>/dev/null || true; fi
  if declare -F nolv_stop_xvfb >/dev/null; then nolv_stop_xvfb; fi
}
trap stop_e2e EXIT
python3 "$here/e2e.py" "$@" &
e2e_pid=$!
status=0
wait "$e2e_pid" || status=$?
e2e_pid=
exit "$status"
