# SPDX-License-Identifier: MIT
# Sourced, after common.sh, by scripts/windows.sh and its parts: where the
# Windows build keeps what it makes.

mingw=x86_64-w64-mingw32
toolchain=$root/cmake/$mingw.cmake
# Outside the clone, so a fresh clone or a removed build/ reuses Qt for Windows.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvane-tabletki
out=$root/build/windows
build_dir=$out/build
# The install prefixes qt.sh found in the cache (Qt's), one a line, for build.sh.
prefixes_file=$out/prefixes
mingw_runtime_dirs=(/usr/lib/gcc/$mingw/12-posix /usr/$mingw/lib)
# The window face, from fonts-wine; the program looks for it beside itself.
window_face=/usr/share/wine/fonts/ms_sans_serif.ttf
wine=/usr/lib/wine/wine64
# A wine prefix of the build's own: the user's wine is left alone, and another
# clone's tests never share its registry or its wineserver.
wine_prefix=$out/wine64-prefix

# Prints the prefix of the Qt that the configured build uses.
built_qt_prefix() {
  local dir
  [ -f "$build_dir/CMakeCache.txt" ] || fail "$build_dir is not configured; build it with scripts/windows.sh"
  dir=$(sed -n 's/^Qt6_DIR:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  [ -d "$dir" ] || fail "$build_dir names no Qt for Windows (Qt6_DIR)"
  (cd "$dir/../../.." && pwd)
}
