#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt for Windows in the cache: Debian has none, so qtbase is cross-built once
# from Debian's own qt6-base source with Debian's mingw-w64, into
# ${XDG_CACHE_HOME:-~/.cache}/morvane-tabletki/qt-win64/, keyed by the source
# version, our patches (qt-patches/) and the configure options; later runs
# reuse it. Writes the prefix to build/windows/prefixes for build.sh.
# Usage: scripts/windows/qt.sh   (scripts/windows.sh runs it)
set -euo pipefail
. "$(dirname "$0")/../common.sh"
. "$root/scripts/windows/lib.sh"

[ $# -eq 0 ] || fail "unknown option $1"
check_ownership

# Debian's tarball lacks src/3rdparty/wintab, hence no tablet events. Direct2D
# stays at its default: without it qwindows.dll fails to link. Everything the
# program does not use is off, and every library is Qt's bundled copy, so the
# DLLs need nothing from the Windows machine beyond the system itself. Of the
# plugins, the program and its tests load only the windows and offscreen
# platforms: the second copy of the windows platform drawn with Direct2D
# (direct2d1_1), the image formats other than the built-in PNG and the Vista
# style (the program sets the Windows style) are not built. Nor are the parts
# of Qt Gui and Qt Widgets that no window of ours shows: the Markdown, ODF and
# PDF writers, the graphics view, MDI, dock and calendar widgets, the item
# widgets, the standard dialogs but the message box, and style sheets. That
# is a quarter less to compile; the program ships the same DLLs.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DINPUT_opengl=no
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_sqlite=OFF
  -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_proxies=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_style_windowsvista=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_filesystemmodel=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF -DFEATURE_columnview=OFF
  -DFEATURE_undoview=OFF -DFEATURE_textbrowser=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF
  -DFEATURE_wizard=OFF
)

# The DLLs a release ships are the same whoever builds them: the build folder,
# which lies in the user's home, is named in no file (@BUILD@ stands for it).
qt_prefix_map=-ffile-prefix-map=@BUILD@=/usr/src/qt6-base

# Our changes to Qt, applied in name order over Debian's source; each says
# what it mends and why. The zip carries them beside Qt's licences.
mapfile -t qt_patches < <(find "$root/scripts/windows/qt-patches" -name '*.patch' | LC_ALL=C sort)

apply_qt_patches() {
  local src=$1 p
  for p in "${qt_patches[@]}"; do
    patch --batch --forward --quiet --no-backup-if-mismatch -p1 -d "$src" <"$p" ||
      fail "$(basename "$p") does not apply to Qt's source $(basename "$src"); bring it up to date in scripts/windows/qt-patches/"
  done
}

# What of the toolchain file decides the libraries: all but its last part,
# which says how the built programs are run.
toolchain_build_part() { sed '/^# Running what is built/,$d' "$toolchain"; }

apt_dir=$cache/apt
apt_opts=(
  -o DPkg::Lock::Timeout=600
  -o Dir::Etc::sourcelist=/dev/null
  -o Dir::Etc::sourceparts="$apt_dir/sources"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
)
# apt's download user cannot enter a private folder under root's home.
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)

# Turns the system's binary sources into source entries for the same archives,
# so no archive's address is ever written into this repository.
write_source_list() {
  local target=$1 f
  : >"$target"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no" && uris != "" && suites != "") {
          print "Types: deb-src"
          print "URIs: " uris
          print "Suites: " suites
          if (comps != "") print "Components: " comps
          if (signed != "") print "Signed-By: " signed
          print ""
        }
        types = uris = suites = comps = signed = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[A-Za-z-]+:/ {
        key = tolower($1); sub(/^[^:]*:[ \t]*/, "")
        if (key == "types:") types = $0
        else if (key == "uris:") uris = $0
        else if (key == "suites:") suites = $0
        else if (key == "components:") comps = $0
        else if (key == "signed-by:") signed = $0
        else if (key == "enabled:") enabled = tolower($0)
      }
      END { flush() }
    ' "$f" >>"$target"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '
      $1 != "deb" { next }
      {
        signed = ""; i = 2
        if ($2 ~ /^\[/) {
          while (i <= NF) {
            if ($i ~ /^\[?signed-by=/) { signed = $i; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
            if ($i ~ /\]$/) { i++; break }
            i++
          }
        }
        comps = ""
        for (j = i + 2; j <= NF; j++) comps = comps (comps == "" ? "" : " ") $j
        print "Types: deb-src"; print "URIs: " $i; print "Suites: " $(i + 1)
        if (comps != "") print "Components: " comps
        if (signed != "") print "Signed-By: " signed
        print ""
      }
    ' "$f" >>"$target"
  done
  [ -s "$target" ] || fail "no apt sources found to fetch Qt's source from"
}

# The lists are refreshed once a day; an offline run with old lists goes on.
refresh_source_lists() {
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # Written aside and renamed, so that another build reading it meanwhile
  # (scripts/test.sh runs several) never sees it half written.
  write_source_list "$apt_dir/tabletki-src.sources.$$"
  mv -f "$apt_dir/tabletki-src.sources.$$" "$apt_dir/sources/tabletki-src.sources"
  if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
    apt-get "${apt_opts[@]}" -qq update ||
      [ -n "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -print -quit)" ] ||
      fail "apt-get update of the source lists failed, and there are no older ones"
  fi
}

# The source of the installed host Qt, which the cross build uses as its host
# tools (QT_HOST_PATH): the two must be the same version.
qt_source_version() {
  local version
  version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  apt-get "${apt_opts[@]}" -qq source --print-uris "qt6-base=$version" 2>/dev/null | grep -q "qt6-base_.*\.dsc" ||
    fail "the archive has no source for the installed Qt ($version); bring it up to date with
  apt-get install --only-upgrade qt6-base-dev"
  echo "$version"
}

fetch_qt_source() { (cd "$1" && apt-get "${apt_opts[@]}" -qq source "qt6-base=$2"); }

# What the zip ships beside the DLLs: Qt's licence texts, Debian's record of
# every copyright in the source, and the licences of the bundled libraries.
copy_qt_licences() {
  local src=$1 lic=$qt_prefix/licenses d f name
  mkdir -p "$lic/3rdparty"
  cp "$src"/LICENSES/*.txt "$lic/"
  cp "$src/debian/copyright" "$lic/debian-copyright"
  if [ "${#qt_patches[@]}" -gt 0 ]; then
    mkdir -p "$lic/patches"
    cp "${qt_patches[@]}" "$lic/patches/"
  fi
  for d in "$src"/src/3rdparty/*/; do
    name=$(basename "$d")
    for f in "$d"LICENSE* "$d"COPYING* "$d"LICENCE* "$d"docs/LICENSE* "$d"docs/FTL.TXT; do
      [ -f "$f" ] || continue
      mkdir -p "$lic/3rdparty/$name"
      cp "$f" "$lic/3rdparty/$name/"
    done
  done
}

ensure_qt() {
  refresh_source_lists
  local version key build src
  version=$(qt_source_version)
  key=$(printf '%s\n' "${qt_options[@]}" "$qt_prefix_map" | cat - "${qt_patches[@]}" <(toolchain_build_part) |
    sha256sum | cut -c1-12)
  qt_prefix=$cache/qt-win64/$version-$key
  if [ -f "$qt_prefix/.complete" ]; then
    phase "Qt $version for Windows: $qt_prefix"
    return
  fi

  phase "Qt $version for Windows: building into $qt_prefix"
  build=$cache/qt-win64/build-$version-$key
  rm -rf "$build" "$qt_prefix"
  mkdir -p "$build"
  quietly "fetching Qt's source" fetch_qt_source "$build" "$version"
  src=$(find "$build" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || fail "the fetched Qt source has no qt6-base-* folder in $build"
  apply_qt_patches "$src"

  # The source package's own date stands for the link time in the DLLs' PE
  # headers (Debian's mingw-w64 linker reads it) and for the times of Qt's
  # compiled-in resources.
  local flags=${qt_prefix_map//@BUILD@/$build} date
  date=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
  quietly "configuring Qt for Windows" env SOURCE_DATE_EPOCH="$date" cmake -S "$src" -B "$build/obj" -G Ninja \
    -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
  quietly "building Qt for Windows" env SOURCE_DATE_EPOCH="$date" cmake --build "$build/obj" -j "$jobs"
  quietly "installing Qt for Windows" cmake --install "$build/obj"
  copy_qt_licences "$src"
  echo "$version" >"$qt_prefix/.complete"
  rm -rf "$build"
}

ensure_qt
mkdir -p "$out"
echo "$qt_prefix" >"$prefixes_file"
