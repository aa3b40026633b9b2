# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# wine64 prefixes for the scripts and tests that start Windows programs:
# sourced, not run. A prefix here is always made the same way, so a test sees
# the same Windows whoever made its prefix.
#
#   wine_use PREFIX [DLL_DIR...]  exports wine's environment for PREFIX: 64-bit,
#                         no debug output, no Gecko or Mono prompts, no menu
#                         entries in the user's home, and the DLL_DIRs (the Qt
#                         and mingw-w64 runtime DLLs) on wine's PATH
#   wine_locale=(NAME=VALUE...)  locale variables for every wine program
#                         started here, given through env: bash itself would
#                         warn of a locale this system lacks (wine needs none
#                         installed, it reads the name)
#   wine_make_prefix [--managed] [--from TEMPLATE]
#                         makes the prefix once: wineboot, Managed=N (no two
#                         seconds' wait for a window manager when a window is
#                         destroyed; --managed leaves wine's default, for the
#                         tests of a window manager's own moves) and wine's
#                         fonts in C:\windows\Fonts. With --from, TEMPLATE is
#                         made so, once, and the prefix is a copy of it: a
#                         second or two rather than ten, and its system32
#                         (600 MB of DLLs that wine only reads) hard links
#                         to the template's
#   wine_start_session [SECONDS]
#                         starts the prefix's wineserver, to stay SECONDS after
#                         its last program ends (default: until wine_end), and
#                         the session's services with it, unless they run
#   wine_end              ends every program of the prefix and its wineserver
#   wine_path PATH        PATH as wine's drive Z: spells it
#   wine_fixed_layout ARGUMENT...
#                         runs the calling script again, with its ARGUMENTs,
#                         without address-space randomisation, unless it runs
#                         so already
# wine_make_prefix and wine_start_session take a lock beside the prefix, so
# tests that start side by side wait for the one that does the work.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
wine_locale=()

wine_use() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe='
  shift
  local dir path=
  for dir in "$@"; do path+="$(wine_path "$dir");"; done
  # An empty WINEPATH is not the same as none: cmd's pipes into find come out
  # empty with it.
  if [ -n "$path" ]; then export WINEPATH=$path; else unset WINEPATH; fi
}

wine_path() { printf 'Z:%s' "${1//\//\\}"; }

# The lock is file descriptor 9 in a subshell; no wine process may inherit it,
# or a wineserver left running would hold it.
wine_make_prefix() {
  local managed=N template=
  while [ $# -gt 0 ]; do
    case $1 in
      --managed) managed=Y ;;
      --from) template=${2:?wine_make_prefix: --from needs a template}; shift ;;
      *) echo "wine_make_prefix: unknown option $1" >&2; return 2 ;;
    esac
    shift
  done
  mkdir -p "$(dirname "$WINEPREFIX")"
  if [ -n "$template" ]; then
    if [ "$managed" = Y ]; then
      WINEPREFIX=$template wine_make_prefix --managed || return 1
    else
      WINEPREFIX=$template wine_make_prefix || return 1
    fi
    (
      flock 9
      [ -f "$WINEPREFIX/.tabletki-ready" ] && exit 0
      rm -rf "$WINEPREFIX"
      mkdir -p "$WINEPREFIX/drive_c/windows"
      cp -al "$template/drive_c/windows/system32" "$WINEPREFIX/drive_c/windows/"
      (cd "$template" && tar --exclude=./drive_c/windows/system32 --exclude=./.tabletki-ready -cf - .) |
        (cd "$WINEPREFIX" && tar -xf -)
      touch "$WINEPREFIX/.tabletki-ready"
    ) 9>"$WINEPREFIX.lock"
    return
  fi
  (
    flock 9
    [ -f "$WINEPREFIX/.tabletki-ready" ] && exit 0
    mkdir -p "$WINEPREFIX"
    DISPLAY= env "${wine_locale[@]}" "$wine" wineboot --init 9>&- </dev/null >/dev/null 2>&1 || true
    if [ "$managed" = N ] && ! DISPLAY= env "${wine_locale[@]}" "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
      9>&- </dev/null >/dev/null 2>&1; then
      echo "wine did not take the Managed=N setting in $WINEPREFIX" >&2
      exit 1
    fi
    # wineboot leaves C:\windows\Fonts empty without the 32-bit half of wine;
    # its fonts are what a Windows system has ("MS Sans Serif" among them).
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # The registry is written when the server ends.
    "$wineserver" -w 9>&- || true
    touch "$WINEPREFIX/.tabletki-ready"
  ) 9>"$WINEPREFIX.lock"
}

# A second wineserver for a prefix exits with status 2 at once, so a status of
# 0 means this call started the session. Its first program starts the
# session's services, which keep the standard handles they got: here none, so
# no pipe of a later program (CTest reads each test's output through one)
# stays open after that program ends.
wine_start_session() {
  (
    flock 9
    if "$wineserver" "-p${1:-}" 9>&- </dev/null >/dev/null 2>&1; then
      # With wine's own error messages, kept for when it fails.
      env "${wine_locale[@]}" WINEDEBUG= "$wine" cmd /c exit 9>&- </dev/null >"$WINEPREFIX.session" 2>&1 || {
        cat "$WINEPREFIX.session" >&2
        echo "wine did not start in $WINEPREFIX" >&2
        exit 1
      }
    fi
  ) 9>"$WINEPREFIX.lock"
}

# About one start of wine64 in a thousand fails at once, with status 1 and
# "failed to map the shared user data" (which WINEDEBUG=-all hides): the
# kernel's address-space randomisation put something where Windows' shared
# page must go. Without it the addresses are the same every time, and the
# setting passes to every program the script starts.
wine_fixed_layout() {
  [ $((0x$(cat /proc/self/personality) & 0x40000)) -eq 0 ] || return 0
  exec setarch "$(uname -m)" -R "$0" "$@"
}

wine_end() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
}
