#!/usr/bin/env bash
# Installs what Nolv needs, builds it and starts it on the current X11 session.
# Without a display it says how to run it under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${NOLV_SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh
fi
cmake -S . -B build -G Ninja -DNOLV_BUILD_TESTS=OFF -DNOLV_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target nolv
if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
No X11 display (DISPLAY is not set). Nolv needs an X11 session. To try it without one:
  Xvfb :5 -noreset -screen 0 1440x900x24 &  DISPLAY=:5 ./build/src/nolv
MSG
  exit 1
fi
exec ./build/src/nolv "$@"
