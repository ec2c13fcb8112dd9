#!/usr/bin/env bash
# An installed Nolv is whole and can be moved: installs the build into a temporary prefix, checks the
# installed files and the desktop entry, moves the tree to another folder and starts it there in
# Japanese on a private Xvfb. Its settings window must carry the Japanese title, and the icon it
# uses must be the one inside the moved tree. With a shipped file taken out of the moved tree, Nolv
# must do without it (English title, its drawn icon), never take the copy in this build or checkout.
#
# Nothing here pipes into a reader that may stop early (grep -q): under pipefail the writer's
# SIGPIPE would fail the check at random. Output is kept in a file and searched there.
#
#   install_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source_dir=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/nolv-install.XXXXXX")
nolv_pid=
cleanup() {
  if [ -n "$nolv_pid" ]; then
    kill "$nolv_pid" 2>/dev/null || true
    wait "$nolv_pid" 2>/dev/null || true
  fi
  if declare -F nolv_stop_xvfb >/dev/null; then nolv_stop_xvfb; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Building the program alone (scripts/run.sh builds only the nolv target) makes everything that
# installing takes from the build folder, or `cmake --install` would stop halfway.
if [ -f "$build/build.ninja" ]; then
  ninja -C "$build" -t inputs nolv >"$work/inputs" || fail "ninja cannot list the inputs of the nolv target"
  grep -qx 'resources/nolv_icon' "$work/inputs" ||
    fail "building the nolv target does not draw the icon files that are installed"
fi

cmake --install "$build" --prefix "$work/first" >/dev/null
for file in bin/nolv share/nolv/translations/ja.json share/nolv/nolv.png \
            share/icons/hicolor/48x48/apps/nolv.png share/applications/nolv.desktop; do
  [ -f "$work/first/$file" ] || fail "$file is not installed"
done
[ -x "$work/first/bin/nolv" ] || fail "bin/nolv is not executable"
# Nothing lands outside the prefix (no autostart entry in /etc/xdg, for one).
while read -r installed; do
  case "$installed" in "$work/first/"*) ;; *) fail "installed outside the prefix: $installed" ;; esac
done <"$build/install_manifest.txt"

desktop="$work/first/share/applications/nolv.desktop"
grep -qx '\[Desktop Entry\]' "$desktop" || fail "desktop entry lacks its group"
grep -qx 'Type=Application' "$desktop" || fail "desktop entry lacks Type=Application"
grep -qx 'Name=Nolv' "$desktop" || fail "desktop entry lacks Name"
grep -qx 'Exec=nolv' "$desktop" || fail "desktop entry lacks Exec"
grep -qx 'Icon=nolv' "$desktop" || fail "desktop entry lacks Icon"
if grep -qiE '^(X-GNOME-Autostart|X-KDE-autostart|AutostartCondition|Hidden)' "$desktop"; then
  fail "desktop entry asks for autostart"
fi

mv "$work/first" "$work/moved"
prefix="$work/moved"

expected=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["Localized.kNolv_Preferences"])' \
  "$source_dir/resources/translations/ja.json")

# shellcheck source=scripts/xvfb.sh
source "$source_dir/scripts/xvfb.sh"
nolv_start_private_xvfb
trap cleanup EXIT

mkdir -p "$work/home"
# The window is matched on its _NET_WM_NAME (what `xdotool getwindowname` reads): `xdotool search
# --name` reads only the legacy WM_NAME, which Xlib cannot encode for a locale that is not installed
# on the machine (ja_JP.UTF-8 on a bare CI image), so it would miss a correct title.
titled() {
  local id
  for id in $(xdotool search --name . 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Starts the moved tree's settings window in Japanese, without the file `removed` (a path inside the
# tree, or nothing), and checks its title and the icon line of its trace ("icon: <file>" or
# "icon: none shipped, drawn").
check_moved_tree() {
  local removed=$1 title=$2 icon=$3 window=
  local row="moved tree${removed:+ without $removed}"
  if [ -n "$removed" ]; then mv "$prefix/$removed" "$work/aside"; fi
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u NOLV_TRANSLATIONS_DIR -u NOLV_BACKEND \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LANG=ja_JP.UTF-8 NOLV_TRACE=1 \
    QT_QPA_PLATFORM=xcb NOLV_INSTANCE_NAME="nolv-install-test-$$" \
    "$prefix/bin/nolv" --preferences 2>"$work/trace" &
  nolv_pid=$!
  for _ in $(seq 1 100); do
    window=$(titled "$title" || true)
    [ -n "$window" ] && break
    kill -0 "$nolv_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "windows on the display:" >&2
    for id in $(xdotool search --name . 2>/dev/null); do xdotool getwindowname "$id" >&2 || true; done
    cat "$work/trace" >&2
    fail "$row: no window titled '$title'"
  fi
  echo "$row: settings window $window: $(xdotool getwindowname "$window")"
  grep -qF "icon: $icon" "$work/trace" || {
    cat "$work/trace" >&2
    fail "$row: the trace does not say 'icon: $icon'"
  }
  xprop -id "$window" _NET_WM_ICON >"$work/icon" || fail "$row: xprop cannot read the window's icon"
  grep -q '_NET_WM_ICON(CARDINAL) = ' "$work/icon" || fail "$row: the window has no icon"
  echo "$row: icon: $icon"
  kill "$nolv_pid" 2>/dev/null || true
  wait "$nolv_pid" || true
  nolv_pid=
  # The next row looks for a window by its title: this one must be gone first.
  for _ in $(seq 1 50); do
    xdotool getwindowname "$window" >/dev/null 2>&1 || break
    sleep 0.1
  done
  if [ -n "$removed" ]; then mv "$work/aside" "$prefix/$removed"; fi
}

#                file taken out                    window title         icon
check_moved_tree ""                                "$expected"          "$prefix/share/nolv/nolv.png"
check_moved_tree share/nolv/nolv.png               "$expected"          "none shipped, drawn"
check_moved_tree share/nolv/translations/ja.json   "Nolv - Preferences" "$prefix/share/nolv/nolv.png"
