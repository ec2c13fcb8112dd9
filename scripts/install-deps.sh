#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Nolv needs.
# Safe to run again; needs root (or sudo) on Debian 12.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # libraries
  libicu-dev libpcre2-dev nlohmann-json3-dev uuid-dev
  qt6-base-dev libx11-dev libxrandr-dev libxkbfile-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets (libFuzzer comes with clang's runtime)
  clang-14 libclang-rt-14-dev
  # tests: X server, input and clipboard tools, Unicode data, python3 for the end-to-end tests, a font
  # for Qt's widgets under Xvfb
  xvfb xdotool xclip x11-utils x11-xserver-utils unicode-data bzip2 procps python3 fonts-dejavu-core
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
