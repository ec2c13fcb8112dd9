#!/usr/bin/env bash
# End-to-end tests of the real nolv binary: ctest runs this with the binary's path. Needs an X server
# (DISPLAY; scripts/test.sh starts Xvfb) and xclip, xdotool, xrandr and xmodmap; starts a private Xvfb
# when no display is given.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  # shellcheck source=scripts/xvfb.sh
  source "$here/../../scripts/xvfb.sh"
  nolv_start_xvfb
fi
exec python3 "$here/e2e.py" "$@"
