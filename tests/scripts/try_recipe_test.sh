#!/usr/bin/env bash
# The block that scripts/run.sh prints when there is no display works as printed: run.sh is run
# without DISPLAY (with a stand-in cmake and the build's nolv in place of its own build), its block
# is run by bash from another folder, and it must show the clipboard decomposed before the press and
# composed after it, and leave no X server or nolv behind.
#
#   try_recipe_test.sh <source folder> <nolv binary>
set -euo pipefail
source_dir=$1
nolv=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/nolv-recipe.XXXXXX")
marker="nolv-recipe-$$-$RANDOM"
ours() {
  local pid
  for pid in $(pgrep -x "$1" || true); do
    if grep -qxzF "NOLV_RECIPE_MARKER=$marker" "/proc/$pid/environ" 2>/dev/null; then
      echo "$pid"
    fi
  done
}
cleanup() {
  local pid
  for pid in $(ours Xvfb) $(ours nolv) $(ours xclip); do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin" "$work/build/src" "$work/elsewhere"
printf '#!/usr/bin/env bash\n' >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
ln -s "$nolv" "$work/build/src/nolv"

status=0
env -u DISPLAY PATH="$work/bin:$PATH" NOLV_SKIP_INSTALL=1 NOLV_BUILD_DIR="$work/build" \
  bash "$source_dir/scripts/run.sh" >/dev/null 2>"$work/message" || status=$?
[ "$status" -ne 0 ] || { echo "FAIL: run.sh without a display reported success"; exit 1; }
# The block is everything from its first line on.
sed -n '/^t=\$(mktemp -d)/,$p' "$work/message" >"$work/block.sh"
[ -s "$work/block.sh" ] || { cat "$work/message"; echo "FAIL: no block in run.sh's message"; exit 1; }

(cd "$work/elsewhere" && env -u DISPLAY NOLV_RECIPE_MARKER="$marker" timeout 60 bash "$work/block.sh") \
  >"$work/output" 2>&1 || true
cat "$work/output"
# The number of the first line of the output that holds the text, or nothing: a text that is missing
# must reach the FAIL lines below, so nothing here may fail under set -e.
first_line() {
  local found
  found=$(grep -n -m 1 -F -- "$1" "$work/output") || return 0
  echo "${found%%:*}"
}
before=$(first_line 'C   a   f   e 314 201')
after=$(first_line 'C   a   f 303 251')
[ -n "$before" ] || { echo "FAIL: the block did not show the decomposed text before the press"; exit 1; }
[ -n "$after" ] || { echo "FAIL: the block did not show the composed text after the press"; exit 1; }
[ "$before" -lt "$after" ] || { echo "FAIL: before and after are out of order"; exit 1; }
sleep 0.5
left="$(ours Xvfb) $(ours nolv)"
[ -z "${left// /}" ] || { echo "FAIL: the block left running: $left"; exit 1; }
echo "the block works from another folder and stops what it started"
