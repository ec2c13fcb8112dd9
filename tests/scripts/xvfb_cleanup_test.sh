#!/usr/bin/env bash
# A script that starts its own Xvfb stops it when it ends, whether it passes or fails: runs
# tests/e2e/run.sh without a display, once passing (a case name that selects nothing) and once
# failing (no binary), and then looks for an Xvfb that still carries this run's marker in its
# environment. Any such server is stopped here, so the test itself leaves nothing behind.
#
#   xvfb_cleanup_test.sh <source folder> <nolv binary>
set -euo pipefail
source_dir=$1
nolv=$2
marker="nolv-xvfb-cleanup-$$-$RANDOM"

leftovers() {
  local pid
  for pid in $(pgrep -x Xvfb || true); do
    if grep -qxzF "NOLV_CLEANUP_MARKER=$marker" "/proc/$pid/environ" 2>/dev/null; then
      echo "$pid"
    fi
  done
}
stop_leftovers() {
  local pid
  for pid in $(leftovers); do kill "$pid" 2>/dev/null || true; done
}
trap stop_leftovers EXIT

failures=0
check() {
  local what=$1 expected_status=$2
  shift 2
  local status=0
  env -u DISPLAY NOLV_CLEANUP_MARKER="$marker" "$@" >/dev/null 2>&1 || status=$?
  if [ "$expected_status" = pass ] && [ "$status" -ne 0 ]; then
    echo "FAIL: $what: exit status $status, expected 0"
    failures=$((failures + 1))
  fi
  if [ "$expected_status" = fail ] && [ "$status" -eq 0 ]; then
    echo "FAIL: $what: passed, expected a failure"
    failures=$((failures + 1))
  fi
  local left
  left=$(leftovers)
  if [ -n "$left" ]; then
    echo "FAIL: $what left Xvfb running: $(echo "$left" | tr '\n' ' ')"
    failures=$((failures + 1))
    stop_leftovers
  else
    echo "ok    $what stopped its Xvfb"
  fi
}

check "e2e/run.sh, passing" pass bash "$source_dir/tests/e2e/run.sh" "$nolv" no_such_case
check "e2e/run.sh, failing" fail bash "$source_dir/tests/e2e/run.sh" /nonexistent/nolv
[ "$failures" -eq 0 ]
