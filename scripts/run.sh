#!/usr/bin/env bash
# Installs what building and running Nolv need, builds it and starts it on the current X11 session.
# Run it as your desktop user: it asks for sudo only to install missing packages, and Nolv runs as
# you. Arguments go to nolv (--preferences opens the settings window, also of a Nolv that runs
# already). Without a display it installs Xvfb and its tools too and prints how to try Nolv there.
#
#   NOLV_BUILD_DIR    build folder (default: build-app, apart from the test build)
#   NOLV_SKIP_INSTALL set to 1 to skip the package installation
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
  cat >&2 <<MSG
Please run this as your desktop user, without sudo:
  bash $(printf '%q' "$PWD/scripts/run.sh")
It asks for sudo itself, only to install missing packages; run with sudo, Nolv would run as root and
its build folder and settings would belong to root.
MSG
  exit 1
fi
if [ "${NOLV_SKIP_INSTALL:-0}" != 1 ]; then
  if [ -n "${DISPLAY:-}" ]; then bash scripts/install-deps.sh run; else bash scripts/install-deps.sh try; fi
fi
build_dir=${NOLV_BUILD_DIR:-build-app}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_BUILD_QT=ON \
  -DNOLV_BUILD_TESTS=OFF -DNOLV_BUILD_BENCH=OFF
cmake --build "$build_dir" -j "$(nproc)" --target nolv
nolv="$(cd "$build_dir" && pwd)/src/nolv"
if [ -z "${DISPLAY:-}" ]; then
  # The recipe names everything by absolute path, waits for each step instead of guessing, and shows
  # the clipboard's bytes, since composed and decomposed text look the same on a terminal.
  cat >&2 <<MSG
No X11 display (DISPLAY is not set). Nolv needs an X11 session (on Wayland it runs through XWayland
and sees the hotkey only while an X11 window has the focus). To try it without a display, paste this
block into bash, from any folder: it starts Xvfb and Nolv with default settings, puts "Cafe" and a
combining acute accent on the clipboard, presses Super+F14 and shows the clipboard before and after.

t=\$(mktemp -d); until_ok() { for i in \$(seq 100); do "\$@" >/dev/null 2>&1 && return; sleep 0.1; done; echo "timed out: \$*"; }
Xvfb -displayfd 3 -noreset -screen 0 1440x900x24 +extension RANDR 3>"\$t/display" 2>"\$t/xvfb.log" & xvfb=\$!
until_ok test -s "\$t/display"; export DISPLAY=:\$(cat "\$t/display")
XDG_CONFIG_HOME="\$t" NOLV_TRACE=1 $(printf '%q' "$nolv") 2>"\$t/trace" & nolv=\$!
until_ok grep 'hotkey .* registered' "\$t/trace"
printf 'Cafe\xcc\x81' | xclip -selection clipboard; until_ok xclip -selection clipboard -o
xclip -selection clipboard -o | od -c        # before: C a f e 314 201 (e + combining acute)
xdotool key super+XF86Launch5                # Super+F14: XKB gives the F14 key that keysym
until_ok grep 'fade to 1000 ends' "\$t/trace" # the press dims the display and back, about 2.7 s
xclip -selection clipboard -o | od -c        # after:  C a f 303 251 (é, composed)
kill \$nolv \$xvfb; wait \$nolv \$xvfb 2>/dev/null; rm -rf "\$t"
MSG
  exit 1
fi
exec "$nolv" "$@"
