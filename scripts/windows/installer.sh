#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows installer from the folder the zip is made of, with
# Debian's NSIS (packaging/windows/installer.nsi). The same folder gives the
# same installer, byte for byte: the lists are sorted, and NSIS stores no file
# times (SetDateSave off) and no date of its own.
#
# Usage: scripts/windows/installer.sh [FOLDER VERSION OUTPUT]
#   FOLDER   the unpacked program (morvane-tabletki.exe, its DLLs, licences)
#   VERSION  the program's version, one to four numbers ("0.9")
#   OUTPUT   the installer to write (.../morvane-tabletki-VERSION-setup.exe)
# Without arguments (as scripts/windows.sh runs it): the folder zip.sh staged,
# into build/windows/morvane-tabletki-<version>-setup.exe.
set -euo pipefail
usage="scripts/windows/installer.sh [FOLDER VERSION OUTPUT]"
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"

case $# in
  0)
    check_ownership
    folder=$package_folder version=$(project_version) output=$package_setup
    ;;
  3) folder=$1 version=$2 output=$3 ;;
  *) usage_error "FOLDER, VERSION and OUTPUT go together" ;;
esac
[ -d "$folder" ] || fail "no folder $folder (scripts/windows/zip.sh stages it)"
folder=$(cd "$folder" && pwd)
command -v makensis >/dev/null || fail "makensis not found (scripts/deps.sh --windows)"
[ -f "$folder/morvane-tabletki.exe" ] || fail "no morvane-tabletki.exe in $folder"
[[ $version =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || fail "version \"$version\" is not 1 to 4 numbers"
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
    fail "a file name in $folder holds a quote"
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
# makensis works in the script's folder, so the output is named in full.
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")
log=$lists/makensis.log
if ! makensis -V2 -INPUTCHARSET UTF8 -WX \
  "-DVERSION=$version" "-DVIVERSION=$vi_version" "-DOUTFILE=$output" \
  "-DICON=$root/res/mainicon.ico" "-DFILES=$lists/files.nsh" "-DUNFILES=$lists/unfiles.nsh" \
  "$root/packaging/windows/installer.nsi" >"$log" 2>&1; then
  cat "$log" >&2
  fail "makensis failed"
fi
phase "$output ($(du -k "$output" | cut -f1) KiB)"
