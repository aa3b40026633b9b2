# SPDX-License-Identifier: MIT
# Sourced by the scripts: the tree's root, the one Release build folder, the
# job count, a one-line banner per phase, quiet steps whose output shows only
# when they fail, and the ownership rule (the tree and its build/ belong to one
# user; root in someone else's tree installs packages and builds nothing).

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The Release build that run.sh makes and screenshots.sh and the start-up
# benchmark use.
release_build=$root/build/release
# Parallel jobs of every build and test run.
jobs=${TABLETKI_JOBS:-$(nproc)}
script=${0##*/}
# Sourced without arguments, so these are the script's own: repeated in the
# command it asks another user to run.
script_args=("$@")
started=$SECONDS

# Nothing here reads the terminal: a tool that falls back to standard input
# (clang-format with no file, apt-get asking) gets end of file instead.
exec </dev/null

fail() {
  echo "$script: $*" >&2
  exit 1
}

# usage_error MESSAGE: a wrong option or argument. Prints the message and the
# script's usage line (the variable usage, set before this file is sourced)
# and exits 2, as every script does for a command line it cannot take.
usage_error() {
  echo "$script: $*" >&2
  [ -z "${usage:-}" ] || echo "usage: $usage" >&2
  exit 2
}

# The program's version, from the one place it is written: project() in the
# top CMakeLists.txt.
project_version() {
  local v
  v=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
  [ -n "$v" ] || fail "no VERSION in project() of $root/CMakeLists.txt"
  echo "$v"
}

# A script started by another one indents its banners under the caller's.
indent=${TABLETKI_PHASE_INDENT:-}
export TABLETKI_PHASE_INDENT="$indent  "
phase() {
  printf '%s== %s (%d s)\n' "$indent" "$*" $((SECONDS - started))
}

# quietly NAME COMMAND...: runs COMMAND with its output in a log, which is
# shown only when it fails.
quietly() {
  local name=$1 log
  shift
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    rm -f "$log"
    fail "$name failed (the last lines of its output are above)"
  fi
  rm -f "$log"
}

user_name() { id -nu "$1" 2>/dev/null || echo "user $1"; }

# Exits after the packages when root stands in a tree that belongs to someone
# else, and stops with a clear message when build/ is not the user's own.
check_ownership() {
  local me owner stranger
  me=$(id -u)
  owner=$(stat -c %u "$root")
  if [ "$me" -ne "$owner" ]; then
    if [ "$me" -eq 0 ]; then
      echo "$script: packages are in place. This tree belongs to $(user_name "$owner"), so root builds nothing" \
        "in it (build/ would then belong to root). Now run, as $(user_name "$owner"):" >&2
      echo "  $(printf '%q' "$root/scripts/$script")${script_args[*]:+ ${script_args[*]@Q}}" >&2
      exit 0
    fi
    [ -w "$root" ] || fail "this tree belongs to $(user_name "$owner") and you cannot write in it; clone your own copy"
  fi
  if [ -e "$root/build" ]; then
    stranger=$(find "$root/build" -maxdepth 2 ! -user "$me" -print -quit)
    if [ -n "$stranger" ]; then
      owner=$(user_name "$(stat -c %u "$stranger")")
      fail "$stranger belongs to $owner, not to you: an earlier run as $owner left it. Remove it" \
        "first: su -c 'rm -rf $(printf '%q' "$root/build")'"
    fi
  fi
}

# Exports SOURCE_DATE_EPOCH, the one time every release artefact carries (file
# times in archives, Qt's resource times), so the same sources give the same
# bytes: a value already set, else the last commit's time, else, in a tree
# without git such as an unpacked tarball, the date of the newest changelog
# entry.
export_source_date_epoch() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    [[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]] || fail "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH is not a number of seconds"
  elif [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
  else
    local entry
    entry=$(sed -n 's/^ -- .*>  //p' "$root/packaging/changelog" | head -n 1)
    SOURCE_DATE_EPOCH=$(date -d "$entry" +%s) || fail "no date in the first entry of packaging/changelog"
  fi
  export SOURCE_DATE_EPOCH
}

# Qt's resource compiler writes SOURCE_DATE_EPOCH into its output, but a build
# folder does not know to run it again when only the time changed: when the
# time differs from the one the folder last saw, the outputs go.
forget_stale_resource_times() {
  local dir=$1 stamp=$1/.tabletki-source-date-epoch
  mkdir -p "$dir"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    find "$dir" -path '*/.rcc/qrc_*.cpp' -delete
    echo "$SOURCE_DATE_EPOCH" >"$stamp"
  fi
}

# CMake keeps every package folder it found at a folder's first configure, so
# a build that is to take its packages from other prefixes (Qt for Windows
# rebuilt into a new cache folder once its key changed) starts from a new
# cache; its objects stay, and only what changed is built again.
forget_other_prefixes() {
  local cache=$1/CMakeCache.txt
  [ -f "$cache" ] || return 0
  [ "$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$cache")" = "$2" ] || rm -f "$cache"
}
