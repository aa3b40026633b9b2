#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the Windows build as build/windows/morvane-tabletki-<version>-win64.zip:
# the program and its console launcher, the Qt and mingw-w64 runtime DLLs it imports, the windows
# platform plugin, the window face and every licence, staged first in
# build/windows/stage/morvane-tabletki-<version>-win64/.
# Usage: scripts/windows/zip.sh   (scripts/windows.sh runs it)
set -euo pipefail
usage="scripts/windows/zip.sh"
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"
[ $# -eq 0 ] || usage_error "unknown argument $1"
check_ownership
qt_prefix=$(built_qt_prefix)
runtime=$(mingw_runtime_dirs)
mapfile -t dll_dirs <<<"$qt_prefix/bin
$runtime"

# Prints the DLLs that the files given import, as found among Qt's and the
# mingw runtime's, and theirs in turn; Windows' own DLLs are not among them.
dll_closure() {
  local -A seen=()
  local queue=("$@") file name dir found
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
      [ -n "${seen[${name,,}]:-}" ] && continue
      seen[${name,,}]=1
      found=
      for dir in "${dll_dirs[@]}"; do
        [ -f "$dir/$name" ] && { found=$dir/$name; break; }
      done
      [ -n "$found" ] || continue
      echo "$found"
      queue+=("$found")
    done < <($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

stage_folder() {
  local stage=$1 f
  rm -rf "$out/stage"
  mkdir -p "$stage/platforms" "$stage/licenses" "$stage/fonts"
  # qt_standard_project_setup() puts every Windows executable at the top of the build.
  cp "$build_dir/morvane-tabletki.exe" "$stage/"
  # The console launcher, which cmd.exe and PowerShell pick for the bare name.
  cp "$build_dir/morvane-tabletki.com" "$stage/"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
  cp "$window_face" "$stage/fonts/"
  dll_closure "$stage/morvane-tabletki.exe" "$stage/platforms/qwindows.dll" | sort -u |
    while read -r f; do cp "$f" "$stage/"; done
  $mingw-strip --strip-unneeded "$stage"/*.exe "$stage"/*.com "$stage"/*.dll "$stage"/platforms/*.dll

  [ -f "$root/LICENSE" ] && cp "$root/LICENSE" "$stage/LICENSE.txt"
  cp -r "$qt_prefix/licenses" "$stage/licenses/qt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-libstdc++-libgcc.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime-winpthreads.txt"
  cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
  cp /usr/share/doc/fonts-wine/copyright "$stage/licenses/wine-fonts.txt"
  cp /usr/share/common-licenses/LGPL-2.1 "$stage/licenses/LGPL-2.1.txt"
  cat >"$stage/licenses/README.txt" <<'TEXT'
morvane-tabletki.exe, morvane-tabletki.com: MIT License, see ../LICENSE.txt.
Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll: Qt 6, built
  from Debian's qt6-base source package with the changes in qt/patches/,
  used under the GNU LGPL version 3 (qt/LGPL-3.0-only.txt, with
  qt/GPL-3.0-only.txt); the libraries bundled in them and every copyright of
  the source are listed in qt/debian-copyright and qt/3rdparty/.
libstdc++-6.dll, libgcc_s_seh-1.dll: GCC's runtime, GPL version 3 with the GCC
  Runtime Library Exception (gcc-runtime-libstdc++-libgcc.txt, GPL-3.txt).
libwinpthread-1.dll: mingw-w64's winpthreads, MIT/BSD-style licence
  (mingw-w64-runtime-winpthreads.txt).
fonts/ms_sans_serif.ttf: the free "MS Sans Serif" of the Wine project, GNU
  LGPL version 2.1 or later (wine-fonts.txt, LGPL-2.1.txt).
TEXT
}

folder=${package_folder##*/}
# Before staging: strip writes SOURCE_DATE_EPOCH, or else the time of the
# strip, into every PE header it rewrites.
export_source_date_epoch
stage_folder "$out/stage/$folder"
# The same files give the same zip: every entry with the one time and a mode
# that does not depend on the umask, in sorted order, and without the extra
# fields that carry the owner and further times (-X). Zip times are local
# times, hence UTC.
chmod -R u=rwX,go=rX "$out/stage/$folder"
find "$out/stage/$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file=$out/$folder.zip
rm -f "$zip_file"
(cd "$out/stage" && find "$folder" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file") ||
  fail "zip of $out/stage/$folder failed"
phase "$zip_file ($(du -k "$zip_file" | cut -f1) KiB)"
