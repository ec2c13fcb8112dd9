#!/usr/bin/env bash
# Installs what Nolv, its tests, fuzz targets and benchmarks need, builds it with warnings as errors and
# runs every test: the module suites on the headless backend, the Qt/X11 backend's tests and the
# end-to-end tests under an X server (a private Xvfb is started when none is given, and stopped at the
# end). Asks for sudo only to install missing packages; CI runs it as root.
#
#   NOLV_BUILD_DIR    build folder (default: build)
#   NOLV_CMAKE_ARGS   further CMake arguments (e.g. -DNOLV_SANITIZE=ON)
#   NOLV_SKIP_INSTALL set to 1 to skip the package installation
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${NOLV_SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh all
fi

build_dir=${NOLV_BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja -DNOLV_WERROR=ON -DNOLV_BUILD_TESTS=ON -DNOLV_BUILD_QT=ON \
  ${NOLV_CMAKE_ARGS:-}
cmake --build "$build_dir" -j "$(nproc)"

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
nolv_start_xvfb

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}

ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 900
