#!/bin/sh
# SPDX-License-Identifier: MIT
# CTest's emulator for the Windows build (cmake/x86_64-w64-mingw32.cmake): runs
# a Windows program under wine64 in a prefix under STATE, with the Qt and
# mingw-w64 runtime DLLs the build names in STATE/dll-dirs on wine's PATH.
#
# wine keeps the user locale's settings, the decimal separator among them, in
# a prefix's registry, and rewrites them whenever a program starts under
# another locale: so each locale has a prefix of its own (STATE/C,
# STATE/ru_RU, ...), made and started under that locale, and the tests of
# every locale run side by side. The session of each stays up between the
# programs; scripts/windows/test.sh ends them after CTest, and an idle one ends
# itself after two minutes.
#
# With TABLETKI_WINE_DISPLAY=xvfb (the tests on the windows platform) the
# program gets a private Xvfb and a wine session of its own on it, ended with
# the program: wine's desktop process keeps the display it started with. So
# each such program holds a prefix of its own while it runs, the first free one
# of STATE/windows-platform-1 to -3 (copies of one template), and three of
# them run side by side.
#
# Usage: tests/windows/emulator.sh STATE PROGRAM [ARGUMENT...]

# This first part is plain sh: bash warns on standard error when it starts
# under a locale this system lacks (wine needs none installed, it reads the
# name), and the tests read that stream. So bash goes on under C, and the
# program gets the caller's LC_ALL and LANG back. All of it runs without
# address-space randomisation: wine_fixed_layout in scripts/lib/wine.sh says
# why.
if [ -z "${TABLETKI_WINE_LC_ALL+set}" ]; then
  exec env TABLETKI_WINE_LC_ALL="${LC_ALL-}" TABLETKI_WINE_LANG="${LANG-}" LC_ALL=C LANG=C \
    setarch "$(uname -m)" -R bash "$0" "$@"
fi
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
state=${1:?usage: emulator.sh STATE PROGRAM [ARGUMENT...]}
shift
[ $# -gt 0 ] || { echo "usage: emulator.sh STATE PROGRAM [ARGUMENT...]" >&2; exit 2; }
# shellcheck source=../../scripts/lib/wine.sh
. "$here/../../scripts/lib/wine.sh"
wine_locale=(LC_ALL="$TABLETKI_WINE_LC_ALL" LANG="$TABLETKI_WINE_LANG")
unset TABLETKI_WINE_LC_ALL TABLETKI_WINE_LANG
mapfile -t dll_dirs <"$state/dll-dirs"

if [ "${TABLETKI_WINE_DISPLAY:-}" = xvfb ]; then
  # This script holds its prefix through a lock on file descriptor 8, which
  # nothing it starts inherits: it is free again when the script ends, however
  # it ends, and the next holder first ends any session left in it.
  slots=3
  slot=
  while [ -z "$slot" ]; do
    for ((i = 1; i <= slots; i++)); do
      exec 8>"$state/windows-platform-$i.in-use"
      if flock -n 8; then
        slot=$i
        break
      fi
      exec 8>&-
    done
    [ -n "$slot" ] || sleep 0.5
  done
  wine_use "$state/windows-platform-$slot" "${dll_dirs[@]}"
  wine_make_prefix --from "$state/windows-platform-template" 8>&-
  wine_end 8>&-
  # shellcheck source=../../scripts/lib/xvfb.sh
  . "$here/../../scripts/lib/xvfb.sh"
  # The session ends before the display.
  xvfb_temp_dir wine_end
  xvfb_start "$xvfb_dir" 8>&- || exit 1
  wine_start_session 8>&-
  status=0
  env "${wine_locale[@]}" "$wine" "$@" 8>&- || status=$?
  exit "$status"
fi

# The locale wine takes its settings from: C.UTF-8 and C are both en-US there.
locale=${wine_locale[0]#LC_ALL=}
[ -n "$locale" ] || locale=${wine_locale[1]#LANG=}
locale=${locale%%[.@]*}
[ "$locale" != POSIX ] && [ -n "$locale" ] || locale=C
wine_use "$state/$locale" "${dll_dirs[@]}"
# No display: the program would otherwise open the user's.
unset DISPLAY
wine_make_prefix
wine_start_session 120
exec env "${wine_locale[@]}" "$wine" "$@"
