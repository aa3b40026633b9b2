#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under wine64, in a fresh prefix of its own: its pages in
# Russian on a Russian system and in English elsewhere; a silent install puts
# exactly the program's folder, the shortcuts and the uninstall entry in
# place; the installed program shows its window on a private Xvfb; the silent
# uninstall leaves no file and no key behind. The user's own wine and home
# are not touched: HOME and WINEPREFIX point into a temporary folder.
#
# Usage: tests/windows/installer_test.sh SETUP_EXE FOLDER   (CTest runs it as
# windows_installer_test)
#   SETUP_EXE  the installer; FOLDER  the folder it was built from
# Stops at the first check that fails, with what it found, and exits 1.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
setup=$(cd "$(dirname "${1:?usage: installer_test.sh SETUP_EXE FOLDER}")" && pwd)/$(basename "$1")
folder=$(cd "${2:?usage: installer_test.sh SETUP_EXE FOLDER}" && pwd)

# shellcheck source=../../scripts/lib/wine.sh
. "$root/scripts/lib/wine.sh"
wine_fixed_layout "$@"
# shellcheck source=../../scripts/lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
# Everything this prefix started ends with the test, before the display.
xvfb_temp_dir wine_end
tmp=$xvfb_dir
wine_use "$tmp/prefix"

fail() {
  echo "installer_test.sh: $1" >&2
  shift
  [ $# -eq 0 ] || printf '  %s\n' "$@" >&2
  exit 1
}

export HOME=$tmp/home
mkdir -p "$HOME"
# A Russian locale of our own, so the test needs none installed system-wide.
mkdir -p "$tmp/locale"
localedef -i ru_RU -f UTF-8 "$tmp/locale/ru_RU.UTF-8" 2>/dev/null || true
[ -d "$tmp/locale/ru_RU.UTF-8" ] || fail "localedef could not make ru_RU.UTF-8"
export LOCPATH=$tmp/locale LANG=C.UTF-8 LC_ALL=C.UTF-8

wine_make_prefix
users=$(echo "$WINEPREFIX"/drive_c/users/*/AppData)
user_dir=${users%/AppData}
[ -d "$user_dir/AppData" ] || fail "wineboot made no user folder"
install_dir=$user_dir/AppData/Local/Programs/morvane-tabletki
start_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
shortcut_name='Morvane II꞉ Расчёт таблеток.lnk'
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\morvane-tabletki'
# Everything on drive C: but the temporary folders, where the uninstaller's
# copy of itself waits for the next start of Windows to be deleted, as it does
# on Windows.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . \( -path './users/*/Temp' -o -path './users/*/AppData/Local/Temp' \
    -o -path ./windows/temp \) -prune -o -print | sort)
}
snapshot >"$tmp/before.txt"

xvfb_start "$tmp" || exit 1

# Waits up to a minute for a visible window titled $1.
wait_for_window() {
  local title=$1 _ id
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      # Wine ends a dialog's title with a space.
      [ "$(xdotool getwindowname "$id" 2>/dev/null | sed 's/ *$//')" = "$title" ] && return 0
    done
    sleep 0.1
  done
  return 1
}

# 1. The pages' language: the installer's first page, by its window title.
for row in "ru_RU.UTF-8|Установка Morvane II: Расчёт таблеток" "C.UTF-8|Morvane II: Расчёт таблеток Setup"; do
  locale=${row%%|*} title=${row#*|}
  LANG=$locale LC_ALL=$locale "$wine" "$setup" >/dev/null 2>&1 &
  started=$!
  wait_for_window "$title" ||
    fail "no window \"$title\" under $locale" \
      "windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
  "$wineserver" -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
done
"$wineserver" -w

# 2. A silent install, first without the desktop shortcut, then again with it
#    over the first.
DISPLAY= "$wine" "$setup" /S /NODESKTOP >/dev/null 2>&1 || fail "the silent install exited with status $?"
"$wineserver" -w
[ -f "$start_menu/$shortcut_name" ] && [ ! -e "$user_dir/Desktop/$shortcut_name" ] ||
  fail "/NODESKTOP: Start menu $(ls "$start_menu" | tr '\n' ' '), desktop $(ls "$user_dir/Desktop" | tr '\n' ' ')"
DISPLAY= "$wine" "$setup" /S >/dev/null 2>&1 || fail "the silent install exited with status $?"
"$wineserver" -w
[ -d "$install_dir" ] && diff -r "$folder" "$install_dir" -x uninstall.exe >"$tmp/diff.txt" 2>&1 &&
  [ -f "$install_dir/uninstall.exe" ] ||
  fail "the installed folder differs from the program's" "$(head -n 5 "$tmp/diff.txt")"

win_dir=$(printf 'C:%s' "${install_dir#"$WINEPREFIX/drive_c"}" | tr / '\\')
exe=$win_dir'\morvane-tabletki.exe'
for place in "$start_menu" "$user_dir/Desktop"; do
  lnk=$place/$shortcut_name
  [ -f "$lnk" ] || fail "no shortcut \"$shortcut_name\" in ${place#"$user_dir/"}" "$(ls "$place" 2>&1 | head -n 5)"
  fields=$(python3 "$here/winfiles.py" shortcut "$lnk")
  if ! python3 - "$fields" "$exe" "$win_dir" <<'PY'; then
import json, sys
fields, exe, folder = json.loads(sys.argv[1]), sys.argv[2].lower(), sys.argv[3].lower()
sys.exit(0 if fields.get("Target", "").lower() == exe and fields.get("IconLocation", "").lower() == exe
         and fields.get("IconIndex") == 0 and fields.get("WorkingDir", "").lower() == folder else 1)
PY
    fail "shortcut in ${place#"$user_dir/"} reads $fields" "expected target and icon $exe, folder $win_dir"
  fi
done

values=$(python3 "$here/winfiles.py" registry "$WINEPREFIX/user.reg" "$key")
size_kib=$(find "$install_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s / 1024 }')
if ! python3 - "$values" "$exe" "$win_dir" "$size_kib" <<'PY'; then
import json, sys
values, exe, folder, size = json.loads(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
uninstaller = '"' + folder + '\\uninstall.exe"'
expected = {
    "DisplayName": "Morvane II: Расчёт таблеток",
    "Publisher": "The Morvane II crafting calculator authors",
    "DisplayIcon": exe + ",0",
    "UninstallString": uninstaller,
    "QuietUninstallString": uninstaller + " /S",
}
if values is None:
    print("  no key")
    sys.exit(1)
wrong = [f"{name}={values.get(name)!r}, not {want!r}" for name, want in expected.items()
         if str(values.get(name, "")).lower() != want.lower()]
if not str(values.get("DisplayVersion", "")).strip():
    wrong.append("no DisplayVersion")
# "Installed apps" reads KiB: the folder's size, not bytes and not zero.
estimated = values.get("EstimatedSize")
if not isinstance(estimated, int) or abs(estimated - size) > max(16, size // 100):
    wrong.append(f"EstimatedSize={estimated!r}, the folder holds {size} KiB")
for line in wrong:
    print("  " + line)
sys.exit(1 if wrong else 0)
PY
  fail "the uninstall entry is wrong: $values"
fi
version=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["DisplayVersion"])' "$values" 2>/dev/null || true)
case $(basename "$setup") in
  "morvane-tabletki-$version-setup.exe") ;;
  *) fail "DisplayVersion \"$version\" is not the version in $(basename "$setup")" ;;
esac

# 3. The Start menu shortcut starts the installed program, which shows its
#    main window in the language of the Windows it finds: English under C,
#    Russian on a Russian system. The shortcut carries no --language.
for row in "C.UTF-8|Morvane II: Shot Calculator" "ru_RU.UTF-8|Morvane II: Расчёт таблеток"; do
  locale=${row%%|*} title=${row#*|}
  LANG=$locale LC_ALL=$locale "$wine" start /unix "$start_menu/$shortcut_name" >/dev/null 2>&1 &
  started=$!
  wait_for_window "$title" || fail "under $locale the Start menu shortcut opened no window \"$title\""
  "$wineserver" -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  "$wineserver" -w
done

# 4. A silent uninstall, through the command the entry gives. The uninstaller
#    goes on from a copy in the temporary folder; wineserver -w waits for it.
DISPLAY= "$wine" "$install_dir/uninstall.exe" /S >/dev/null 2>&1 || true
"$wineserver" -w
snapshot >"$tmp/after.txt"
# The Programs folder is Windows' own; the installer may have made it.
left=$(comm -13 "$tmp/before.txt" "$tmp/after.txt" | grep -v -x '\./users/[^/]*/AppData/Local/Programs' || true)
[ -z "$left" ] ||
  fail "left after the uninstall:" $left
[ "$(python3 "$here/winfiles.py" registry "$WINEPREFIX/user.reg" "$key")" = null ] ||
  fail "the uninstall entry is still there"

