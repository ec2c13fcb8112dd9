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
# Not exec: this shell stays to run the EXIT trap (set by nolv_start_xvfb) that stops the server.
python3 "$here/e2e.py" "$@"
