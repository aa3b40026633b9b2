# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced, after common.sh, by scripts/windows.sh and its parts: where the
# Windows build keeps what it makes, and where the Qt and mingw-w64 runtime
# DLLs are.

mingw=x86_64-w64-mingw32
toolchain=$root/cmake/$mingw.cmake
# Outside the clone, so a fresh clone or a removed build/ reuses Qt for Windows.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/morvane-tabletki
out=$root/build/windows
build_dir=$out/build
# The install prefixes qt.sh found in the cache (Qt's), one a line, for build.sh.
prefixes_file=$out/prefixes
# The window face, from fonts-wine; the program looks for it beside itself.
window_face=/usr/share/wine/fonts/ms_sans_serif.ttf
# What zip.sh stages and installer.sh makes of it; the tests take both.
package_folder=$out/stage/morvane-tabletki-$(project_version)-win64
package_setup=$out/morvane-tabletki-$(project_version)-setup.exe

# Prints the prefix of the Qt that the configured build uses.
built_qt_prefix() {
  local dir
  [ -f "$build_dir/CMakeCache.txt" ] || fail "$build_dir is not configured; build it with scripts/windows.sh"
  dir=$(sed -n 's/^Qt6_DIR:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  [ -d "$dir" ] || fail "$build_dir names no Qt for Windows (Qt6_DIR)"
  (cd "$dir/../../.." && pwd)
}

# Prints the folders of the mingw-w64 runtime DLLs, one a line, as the
# compiler finds them (GCC's own folder and the C runtime's differ).
mingw_runtime_dirs() {
  local dll file
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    file=$($mingw-g++-posix -print-file-name=$dll)
    # Where it knows no such file, GCC prints the bare name.
    [[ $file == /* ]] || fail "$mingw-g++-posix does not know where $dll is"
    dirname "$(realpath "$file")"
  done | sort -u
}
