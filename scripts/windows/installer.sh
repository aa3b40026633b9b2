#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows installer from the folder the zip is made of, with
# Debian's NSIS (packaging/windows/installer.nsi). The same folder gives the
# same installer, byte for byte: the lists are sorted, and NSIS stores no file
# times (SetDateSave off) and no date of its own.
#
# Usage: scripts/windows/installer.sh FOLDER VERSION OUTPUT
#   FOLDER   the unpacked program (morvane-tabletki.exe, its DLLs, licences)
#   VERSION  the program's version, one to four numbers ("0.9")
#   OUTPUT   the installer to write (.../morvane-tabletki-VERSION-setup.exe)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 3 ] || { echo "usage: $0 FOLDER VERSION OUTPUT" >&2; exit 2; }
folder=$(cd "$1" && pwd)
version=$2
output=$3
command -v makensis >/dev/null || { echo "installer.sh: makensis not found (scripts/deps.sh --windows)" >&2; exit 1; }
[ -f "$folder/morvane-tabletki.exe" ] || { echo "installer.sh: no morvane-tabletki.exe in $folder" >&2; exit 1; }
[[ $version =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { echo "installer.sh: version \"$version\" is not 1 to 4 numbers" >&2; exit 1; }
vi_version=$version
while [[ ! $vi_version =~ ^[0-9]+(\.[0-9]+){3}$ ]]; do vi_version+=.0; done

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT

# NSIS reads "$" as the start of a variable; a double quote would end a string.
nsis_text() { printf '%s' "${1//\$/\$\$}"; }
windows_path() { local p=${1//\//\\}; nsis_text "$p"; }

(
  cd "$folder"
  if find . -name '*"*' -o -name '*`*' | grep -q .; then
    echo "installer.sh: a file name in $folder holds a quote" >&2
    exit 1
  fi
  export LC_ALL=C
  # Installing: each folder, then its files.
  find . -type d | sort | while read -r dir; do
    rel=${dir#.}
    rel=${rel#/}
    printf 'SetOutPath "$INSTDIR%s"\n' "$([ -n "$rel" ] && printf '\\%s' "$(windows_path "$rel")")"
    find "$dir" -mindepth 1 -maxdepth 1 -type f | sort | while read -r file; do
      printf 'File "%s"\n' "$(nsis_text "$folder/${file#./}")"
    done
  done >"$lists/files.nsh"
  # Uninstalling: the same files, then the folders, deepest first.
  {
    find . -type f | sort | while read -r file; do
      printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "${file#./}")"
    done
    find . -mindepth 1 -type d | sort -r | while read -r dir; do
      printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "${dir#./}")"
    done
  } >"$lists/unfiles.nsh"
)

mkdir -p "$(dirname "$output")"
log=$lists/makensis.log
if ! makensis -V2 -INPUTCHARSET UTF8 -WX \
  "-DVERSION=$version" "-DVIVERSION=$vi_version" "-DOUTFILE=$output" \
  "-DICON=$root/res/mainicon.ico" "-DFILES=$lists/files.nsh" "-DUNFILES=$lists/unfiles.nsh" \
  "$root/packaging/windows/installer.nsi" >"$log" 2>&1; then
  cat "$log" >&2
  echo "installer.sh: makensis failed" >&2
  exit 1
fi
