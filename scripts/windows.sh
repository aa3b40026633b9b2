#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program for 64-bit Windows on Debian 12 and packs it as
# build/windows/morvane-tabletki-<version>-win64.zip.
#
# Debian has no Qt for Windows, so qtbase is cross-built once from Debian's own
# qt6-base source with Debian's mingw-w64 and kept in a cache outside the clone
# (${XDG_CACHE_HOME:-~/.cache}/morvane-tabletki), keyed by the source version and
# the configure options; later runs reuse it.
#
# Usage: scripts/windows.sh [--test] [--qt-only]
#   --test     also build the core and window tests for Windows and run them
#              under wine64 (offscreen, then once on the windows platform on a
#              private Xvfb)
#   --qt-only  stop once Qt for Windows is in the cache
# TABLETKI_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail

. "$(dirname "$0")/common.sh"
mingw=x86_64-w64-mingw32
toolchain=$root/cmake/$mingw.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvane-tabletki
jobs=${TABLETKI_JOBS:-$(nproc)}
out=$root/build/windows

run_tests=0
qt_only=0
for arg in "$@"; do
  case "$arg" in
    --test) run_tests=1 ;;
    --qt-only) qt_only=1 ;;
    *) echo "windows.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

deps=(--ui --windows)
[ "$run_tests" -eq 1 ] && deps+=(--xvfb)
"$root/scripts/deps.sh" "${deps[@]}"
check_ownership

# --- Qt for Windows ----------------------------------------------------------

# Debian's tarball lacks src/3rdparty/wintab, hence no tablet events. Direct2D
# stays at its default: without it qwindows.dll fails to link. Everything the
# program does not use is off, and every library is Qt's bundled copy, so the
# DLLs need nothing from the Windows machine beyond the system itself.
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
)

# @BUILD@ stands for the folder Qt is built in.
qt_prefix_map=-ffile-prefix-map=@BUILD@=/usr/src/qt6-base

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
  write_source_list "$apt_dir/sources/tabletki-src.sources"
  if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
    apt-get "${apt_opts[@]}" -qq update ||
      [ -n "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -print -quit)" ]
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

ensure_qt() {
  refresh_source_lists
  local version key build src
  version=$(qt_source_version)
  key=$(printf '%s\n' "${qt_options[@]}" "$qt_prefix_map" | cat - "$toolchain" | sha256sum | cut -c1-12)
  qt_prefix=$cache/qt-win64/$version-$key
  if [ -f "$qt_prefix/.complete" ]; then
    phase "Qt $version for Windows: $qt_prefix"
    return
  fi

  phase "Qt $version for Windows: building into $qt_prefix"
  build=$cache/qt-win64/build-$version-$key
  rm -rf "$build" "$qt_prefix"
  mkdir -p "$build"
  (cd "$build" && apt-get "${apt_opts[@]}" -qq source "qt6-base=$version" >/dev/null)
  src=$(find "$build" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

  # The DLLs a release ships are the same whoever builds them: the source
  # package's own date stands for the link time in their PE headers (Debian's
  # mingw-w64 linker reads it) and for the times of Qt's compiled-in resources,
  # and the build folder, which lies in the user's home, is named in no file.
  local flags=${qt_prefix_map//@BUILD@/$build} date
  date=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
  SOURCE_DATE_EPOCH=$date cmake -S "$src" -B "$build/obj" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    "${qt_options[@]}" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >"$build/configure.log" 2>&1 ||
    { tail -n 40 "$build/configure.log" >&2; exit 1; }
  SOURCE_DATE_EPOCH=$date cmake --build "$build/obj" -j "$jobs" >"$build/build.log" 2>&1 ||
    { grep -m 20 -B 5 -A 5 'error' "$build/build.log" >&2 || tail -n 40 "$build/build.log" >&2; exit 1; }
  cmake --install "$build/obj" >/dev/null

  # What the zip ships beside the DLLs: Qt's licence texts, Debian's record of
  # every copyright in the source, and the licences of the bundled libraries.
  local lic=$qt_prefix/licenses
  mkdir -p "$lic/3rdparty"
  cp "$src"/LICENSES/*.txt "$lic/"
  cp "$src/debian/copyright" "$lic/debian-copyright"
  local d f name
  for d in "$src"/src/3rdparty/*/; do
    name=$(basename "$d")
    for f in "$d"LICENSE* "$d"COPYING* "$d"LICENCE* "$d"docs/LICENSE* "$d"docs/FTL.TXT; do
      [ -f "$f" ] || continue
      mkdir -p "$lic/3rdparty/$name"
      cp "$f" "$lic/3rdparty/$name/"
    done
  done
  echo "$version" >"$qt_prefix/.complete"
  rm -rf "$build"
}


# --- GoogleTest for Windows (for the core tests) -----------------------------

ensure_gtest() {
  local version key build
  version=$(dpkg-query -W -f='${Version}' googletest)
  key=$(cat "$toolchain" | sha256sum | cut -c1-12)
  gtest_prefix=$cache/gtest-win64/$version-$key
  [ -f "$gtest_prefix/.complete" ] && return
  phase "GoogleTest $version for Windows"
  build=$cache/gtest-win64/build-$version-$key
  rm -rf "$build" "$gtest_prefix"
  mkdir -p "$build"
  cmake -S /usr/src/googletest -B "$build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON \
    -Dgtest_disable_pthreads=OFF >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
  cmake --install "$build" >/dev/null
  touch "$gtest_prefix/.complete"
  rm -rf "$build" "$build.log"
}

# --- the program -------------------------------------------------------------

mingw_runtime_dirs=(/usr/lib/gcc/$mingw/12-posix /usr/$mingw/lib)
# The window face, from fonts-wine; the program looks for it beside itself.
window_face=/usr/share/wine/fonts/ms_sans_serif.ttf

build_program() {
  local testing=OFF roots=$qt_prefix
  if [ "$run_tests" -eq 1 ]; then
    testing=ON
    roots="$qt_prefix;$gtest_prefix"
  fi
  phase "morvane-tabletki for Windows"
  export_source_date_epoch
  forget_stale_resource_times "$out/build"
  # Test discovery would run the .exe at build time; the tests run below instead.
  cmake -S "$root" -B "$out/build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_FIND_ROOT_PATH="$roots" -DCMAKE_PREFIX_PATH="$roots" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_BENCH=OFF \
    -DBUILD_TESTING="$testing" -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
  cmake --build "$out/build" -j "$jobs"
}

# Prints the DLLs that $1 imports, as found among Qt's and the mingw runtime's,
# and theirs in turn; Windows' own DLLs are not among them.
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
      for dir in "$qt_prefix/bin" "${mingw_runtime_dirs[@]}"; do
        [ -f "$dir/$name" ] && { found=$dir/$name; break; }
      done
      [ -n "$found" ] || continue
      echo "$found"
      queue+=("$found")
    done < <($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

make_zip() {
  local version folder stage f
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")
  folder=morvane-tabletki-$version-win64
  stage=$out/stage/$folder
  rm -rf "$out/stage"
  mkdir -p "$stage/platforms" "$stage/licenses"
  # qt_standard_project_setup() puts every Windows executable at the top of the build.
  cp "$out/build/morvane-tabletki.exe" "$stage/"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
  mkdir -p "$stage/fonts"
  cp "$window_face" "$stage/fonts/"
  dll_closure "$stage/morvane-tabletki.exe" "$stage/platforms/qwindows.dll" | sort -u |
    while read -r f; do cp "$f" "$stage/"; done
  $mingw-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll

  [ -f "$root/LICENSE" ] && cp "$root/LICENSE" "$stage/LICENSE.txt"
  cp -r "$qt_prefix/licenses" "$stage/licenses/qt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-libstdc++-libgcc.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64-runtime-winpthreads.txt"
  cp /usr/share/common-licenses/GPL-3 "$stage/licenses/GPL-3.txt"
  cp /usr/share/doc/fonts-wine/copyright "$stage/licenses/wine-fonts.txt"
  cp /usr/share/common-licenses/LGPL-2.1 "$stage/licenses/LGPL-2.1.txt"
  cat >"$stage/licenses/README.txt" <<'TEXT'
morvane-tabletki.exe: MIT License, see ../LICENSE.txt.
Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll: Qt 6, built
  from Debian's qt6-base source package, used under the GNU LGPL version 3
  (qt/LGPL-3.0-only.txt, with qt/GPL-3.0-only.txt); the libraries bundled in
  them and every copyright of the source are listed in qt/debian-copyright and
  qt/3rdparty/.
libstdc++-6.dll, libgcc_s_seh-1.dll: GCC's runtime, GPL version 3 with the GCC
  Runtime Library Exception (gcc-runtime-libstdc++-libgcc.txt, GPL-3.txt).
libwinpthread-1.dll: mingw-w64's winpthreads, MIT/BSD-style licence
  (mingw-w64-runtime-winpthreads.txt).
fonts/ms_sans_serif.ttf: the free "MS Sans Serif" of the Wine project, GNU
  LGPL version 2.1 or later (wine-fonts.txt, LGPL-2.1.txt).
TEXT

  # The same files give the same zip: every entry with the one time and a mode
  # that does not depend on the umask, in sorted order, and without the extra
  # fields that carry the owner and further times (-X). Zip times are local
  # times, hence UTC.
  chmod -R u=rwX,go=rX "$stage"
  find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  zip_file=$out/$folder.zip
  rm -f "$zip_file"
  (cd "$out/stage" && find "$folder" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file")
  phase "$zip_file ($(du -k "$zip_file" | cut -f1) KiB)"
}

# --- the tests under wine ----------------------------------------------------

wine=/usr/lib/wine/wine64

# A prefix of our own, so the user's wine is left alone; Managed=N spares the
# two seconds wine waits for a window manager when a window is destroyed.
setup_wine() {
  export WINEPREFIX=$cache/wine64-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  local dirs=("$qt_prefix/bin" "${mingw_runtime_dirs[@]}") d path=
  for d in "${dirs[@]}"; do path+="Z:${d//\//\\};"; done
  export WINEPATH=$path
  if [ ! -f "$WINEPREFIX/.tabletki-ready" ]; then
    phase "wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    DISPLAY= "$wine" wineboot --init >/dev/null 2>&1 || true
    DISPLAY= "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # wineboot leaves C:\windows\Fonts empty without the 32-bit half of wine;
    # its fonts are what a Windows system has ("MS Sans Serif" among them).
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    "$(dirname "$wine")/wineserver" -w || true
    touch "$WINEPREFIX/.tabletki-ready"
  fi
}

# shellcheck source=lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_tmp=
start_xvfb() {
  xvfb_tmp=$(mktemp -d)
  xvfb_start "$xvfb_tmp" || fail "no X display for the windows platform"
}

stop_xvfb() {
  [ -n "$xvfb_tmp" ] || return 0
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  xvfb_stop
  rm -rf "$xvfb_tmp"
  xvfb_tmp=
}
trap stop_xvfb EXIT

failures=0

# Runs the Qt Test program $1 under wine with the platform $2 and the locale
# $3; wine passes no QT_* variables, so the platform is an option.
run_window_test() {
  local exe=$1 platform=$2 locale=$3 result
  result=$out/test-results/$(basename "$exe" .exe).${platform%%:*}.$locale.txt
  if LC_ALL=$locale LANG=$locale "$wine" "$exe" -platform "$platform" -o "$(winepath_of "$result"),txt" \
    >/dev/null 2>&1; then
    echo "PASS   $(basename "$exe") ($platform, $locale)"
  else
    echo "FAIL   $(basename "$exe") ($platform, $locale)"
    grep -E '^(FAIL!|QFATAL|QWARN|   Loc)' "$result" 2>/dev/null | head -n 20 || true
    failures=$((failures + 1))
  fi
}

winepath_of() { printf 'Z:%s' "${1//\//\\}"; }

run_tests() {
  setup_wine
  local bin=$out/build exe
  mkdir -p "$out/test-results"
  rm -f "$out/test-results"/*
  rm -rf "$bin/fonts"

  phase "core and command-line tests under wine64"
  for exe in calc_tests; do
    if DISPLAY= "$wine" "$bin/$exe.exe" --gtest_brief=1 \
      --gtest_output="xml:$(winepath_of "$out/test-results/$exe.xml")" >"$out/test-results/$exe.txt" 2>&1; then
      echo "PASS   $exe.exe ($(grep -o 'tests="[0-9]*"' "$out/test-results/$exe.xml" | head -n1))"
    else
      echo "FAIL   $exe.exe"
      tail -n 30 "$out/test-results/$exe.txt"
      failures=$((failures + 1))
    fi
  done

  phase "window tests under wine64, offscreen"
  local ui_tests=()
  mapfile -t ui_tests < <(find "$bin" -maxdepth 1 -name '*_test.exe' | sort)
  # Qt's offscreen platform on Windows has no fonts at all, so the tests that
  # measure texts in the window face run on the windows platform only.
  for exe in "${ui_tests[@]}"; do
    case ${exe##*/} in
      description_test.exe | form_font_test.exe) continue ;;
    esac
    DISPLAY= run_window_test "$exe" offscreen C
    DISPLAY= run_window_test "$exe" offscreen ru_RU.UTF-8
  done

  phase "window tests under wine64, windows platform on Xvfb"
  # wine's desktop process keeps the display it started with: a new session.
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  "$(dirname "$wine")/wineserver" -w || true
  # The face beside the tests, as in the zip. Only here: offscreen under wine
  # has no system fonts at all, so the sizes that fall back to the system's
  # sans-serif would come from the face itself there.
  mkdir -p "$bin/fonts"
  cp "$window_face" "$bin/fonts/"
  start_xvfb
  for exe in "${ui_tests[@]}"; do
    run_window_test "$exe" windows:fontengine=freetype C
  done
  stop_xvfb

  [ "$failures" -eq 0 ] || fail "$failures test program(s) failed under wine; results in $out/test-results"
  phase "all Windows tests passed"
}

ensure_qt
[ "$qt_only" -eq 1 ] && exit 0
[ "$run_tests" -eq 1 ] && ensure_gtest
build_program
make_zip
[ "$run_tests" -eq 1 ] && run_tests
exit 0
