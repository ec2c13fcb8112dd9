#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DNOLV_BUILD_FUZZ=ON -DNOLV_BUILD_QT=OFF \
  -DNOLV_BUILD_TESTS=OFF -DNOLV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$(nproc)"
shopt -s nullglob
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=
  # A crashing input is written beside the build, not into the source tree.
  artifacts="build-fuzz/artifacts/$name/"
  mkdir -p "$artifacts"
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$artifacts" \
    "$corpus" $seeds
done
