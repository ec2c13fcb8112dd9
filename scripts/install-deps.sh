#!/usr/bin/env bash
# Installs the Debian 12 packages that Nolv needs, by set:
#   run   building Nolv and running it on an X11 session
#   try   run, and an Xvfb with the clipboard and key tools to try Nolv without a display
#   all   try, and what the tests, the fuzz targets and the benchmarks need (the default)
# Safe to run again. Asks for sudo only when a package is missing and it does not run as root.
set -euo pipefail
set_name=${1:-all}

run_packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # libraries
  libicu-dev libpcre2-dev nlohmann-json3-dev uuid-dev
  qt6-base-dev libx11-dev libxrandr-dev libxkbfile-dev
)
try_packages=(
  # an X server without a display, xdpyinfo, the key and clipboard tools, a font for Qt's widgets
  xvfb x11-utils xdotool xclip fonts-dejavu-core
)
all_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets (libFuzzer comes with clang's runtime)
  clang-14 libclang-rt-14-dev
  # tests: xrandr and xmodmap, the Unicode data, python3 for the end-to-end tests
  x11-xserver-utils unicode-data bzip2 procps python3
)

case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  try) packages=("${run_packages[@]}" "${try_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${try_packages[@]}" "${all_packages[@]}") ;;
  *)
    echo "usage: $0 [run|try|all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
    missing+=("$package")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: the packages for '$set_name' are installed"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: installing ${missing[*]} (needs sudo)"
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
