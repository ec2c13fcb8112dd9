#!/usr/bin/env bash
# The set-up scripts as a newcomer meets them, with sudo, apt-get, dpkg-query, id and cmake replaced
# by stand-ins on PATH that record their calls (nothing is installed or built):
# - install-deps.sh installs only its set: `run` what building and running need, `try` adds Xvfb
#   and its tools, `all` adds the test, fuzz and benchmark tools;
# - it asks for sudo only when it does not run as root, and not at all when nothing is missing;
# - run.sh started through sudo refuses before installing or building anything.
#
#   setup_scripts_test.sh <source folder>
set -euo pipefail
source_dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/nolv-setup.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
log="$work/calls"

stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stand_in sudo 'echo "sudo $*" >>"$NOLV_STAND_IN_LOG"; exec "$@"'
stand_in apt-get 'echo "apt-get $*" >>"$NOLV_STAND_IN_LOG"'
stand_in env 'while [ "$#" -gt 0 ] && [[ "$1" == *=* ]]; do export "$1"; shift; done; exec "$@"'
stand_in dpkg-query 'if [ "$NOLV_STAND_IN_INSTALLED" = 1 ]; then printf installed; else printf not-installed; fi'
stand_in id 'if [ "$1" = -u ]; then echo "$NOLV_STAND_IN_UID"; else /usr/bin/id "$@"; fi'
stand_in cmake 'echo "cmake $*" >>"$NOLV_STAND_IN_LOG"'

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Runs a command with the stand-ins; the log of calls is left in $log.
with_stand_ins() {
  local uid=$1 installed=$2
  shift 2
  : >"$log"
  PATH="$work/bin:$PATH" NOLV_STAND_IN_LOG="$log" NOLV_STAND_IN_UID="$uid" \
    NOLV_STAND_IN_INSTALLED="$installed" "$@" >"$work/out" 2>&1
}
# Whether an apt-get install call names the package; the words are read whole before they are searched.
installs() {
  local words
  words=$(grep '^apt-get .*install' "$log" | tr ' ' '\n') || return 1
  grep -qxF -- "$1" <<<"$words"
}

# set, packages it must install, packages it must not install
while read -r set wanted unwanted; do
  with_stand_ins 0 0 bash "$source_dir/scripts/install-deps.sh" "$set" || fail "install-deps $set: $(cat "$work/out")"
  for package in ${wanted//,/ }; do
    installs "$package" || fail "install-deps $set does not install $package"
  done
  for package in ${unwanted//,/ }; do
    [ "$package" = - ] && continue
    if installs "$package"; then fail "install-deps $set installs $package"; fi
  done
  if grep -q '^sudo' "$log"; then fail "install-deps $set used sudo as root"; fi
done <<'CASES'
run g++,cmake,qt6-base-dev,libxrandr-dev libgtest-dev,libbenchmark-dev,clang-14,xvfb,xdotool,python3
try qt6-base-dev,xvfb,xdotool,xclip libgtest-dev,libbenchmark-dev,clang-14,python3
all qt6-base-dev,xvfb,libgtest-dev,libbenchmark-dev,clang-14,unicode-data,python3 -
CASES

with_stand_ins 1000 0 bash "$source_dir/scripts/install-deps.sh" run || fail "install-deps as a user: $(cat "$work/out")"
grep -q '^sudo .*apt-get .*install' "$log" || fail "install-deps as a user did not ask sudo to install"

with_stand_ins 1000 1 bash "$source_dir/scripts/install-deps.sh" all || fail "install-deps, all present: $(cat "$work/out")"
if [ -s "$log" ]; then fail "install-deps with every package present still called: $(cat "$log")"; fi

status=0
with_stand_ins 0 0 env SUDO_USER=someone bash "$source_dir/scripts/run.sh" || status=$?
[ "$status" -ne 0 ] || fail "run.sh through sudo went on"
grep -q 'desktop user' "$work/out" || fail "run.sh through sudo did not say why: $(cat "$work/out")"
if [ -s "$log" ]; then fail "run.sh through sudo installed or built: $(cat "$log")"; fi

[ "$failures" -eq 0 ] && echo "set-up scripts: all checks passed"
[ "$failures" -eq 0 ]
