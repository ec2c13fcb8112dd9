#!/usr/bin/env bash
# Installs what Nolv needs, builds it and starts it on the current X11 session. Arguments go to nolv
# (--preferences opens the settings window, also of a Nolv that runs already). Without a display it
# says how to run it under Xvfb.
#
#   NOLV_BUILD_DIR    build folder (default: build-app, apart from the test build)
#   NOLV_SKIP_INSTALL set to 1 to skip the package installation
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${NOLV_SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh
fi
build_dir=${NOLV_BUILD_DIR:-build-app}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_BUILD_QT=ON \
  -DNOLV_BUILD_TESTS=OFF -DNOLV_BUILD_BENCH=OFF
cmake --build "$build_dir" -j "$(nproc)" --target nolv
if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<MSG
No X11 display (DISPLAY is not set). Nolv needs an X11 session (on Wayland it runs through XWayland
and sees the hotkey only while an X11 window has the focus). To try it without a display, under Xvfb:
  Xvfb :5 -noreset -screen 0 1440x900x24 &
  DISPLAY=:5 $build_dir/src/nolv &
  printf 'Cafe\xcc\x81' | DISPLAY=:5 xclip -selection clipboard
  DISPLAY=:5 xdotool key super+XF86Launch5      # Super+F14: XKB gives the F14 key that keysym
  DISPLAY=:5 xclip -selection clipboard -o      # Café, composed
MSG
  exit 1
fi
exec "./$build_dir/src/nolv" "$@"
