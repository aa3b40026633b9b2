#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test, as named legs side by side (--list
# names them): the format check; a GCC build with warnings as errors and a
# Clang build under AddressSanitizer and UndefinedBehaviorSanitizer, each with
# all tests; a Clang release build; the hardening and RUNPATH of the built
# binaries; the core cross-built for ARM64 and tested under qemu; the fuzzers
# for 30 s each; the install tree and the .deb with their validators; Qt for
# Windows (built once into the cache) and the Windows build with its tests
# under wine64; the browser edition under Node and in headless Chromium; and
# the release built twice in two copies of the tree and compared.
#
# First, alone, the packages every chosen leg needs (installed when run as
# root) and the ownership check; then each leg starts once the legs it needs
# have passed, the longest first. Each writes build/logs/LEG.log; the console
# shows one line as a leg starts and one as it ends, with its time, and the end
# of the log of a leg that fails. A failure does not stop the legs already
# running or those that do not need the failed one, so one run reports every
# failure; the run then ends with status 1. Ctrl+C ends every leg.
#
# The builds share TABLETKI_JOBS (default: all cores) through two pools of
# that many compile slots (scripts/lib/job-slot.sh): one for the legs on the
# long path (Qt for Windows and the Windows build), one for all others, whose
# compiles run under nice, so they take the cores the long path leaves. The
# summary gives each leg's time and the processor time it took. Needs no
# display: the window tests run on Qt's offscreen platform, and the legs that
# need X start a private Xvfb. Reads nothing from the terminal, and works in a
# tree without .git.
#
# Usage: scripts/test.sh [--list] [--leg NAME[,NAME...]]...
#   --list      name the legs, in the order they start, and what each does
#   --leg NAME  run only this leg and the legs it needs (repeatable)
set -euo pipefail
usage="scripts/test.sh [--list] [--leg NAME[,NAME...]]..."
. "$(dirname "$0")/common.sh"

# The legs, in the order they start when they are ready: the longest first.
# leg NAME NEEDS DEPS DESCRIPTION: NEEDS are the legs it waits for, DEPS the
# options of scripts/deps.sh it needs; the function leg_NAME runs it.
leg_names=()
declare -A leg_needs leg_deps leg_about
leg() {
  leg_names+=("$1")
  leg_needs[$1]=$2
  leg_deps[$1]=$3
  leg_about[$1]=$4
}
all_deps="--ui --test --package --xvfb --arm64 --fuzz --windows --web --reproducible"
leg packages "" "$all_deps" "the Debian packages of the chosen legs (always first, alone)"
leg windows-qt "" "--ui --windows" "Qt for Windows, cross-built once into the cache"
leg release "windows-qt" "--ui --package --windows --reproducible" \
  "the release built in two copies of the tree, compared byte for byte"
leg windows "windows-qt" "--ui --windows --xvfb" "the Windows build, its tests under wine64"
leg web "" "--web" "the browser edition: the core under Node, the page in headless Chromium"
leg clang-sanitize "" "--ui --test --xvfb" "Clang under AddressSanitizer and UBSan, all tests"
leg arm64 "" "--arm64" "the core cross-built for ARM64, its tests under qemu"
leg gcc "" "--ui --test --xvfb" "GCC with warnings as errors, all tests"
leg package "" "--ui --package" "the install tree and the .deb, with their validators and lintian"
leg fuzz "" "--fuzz" "the fuzzers, 30 s each"
leg clang-release "" "--ui --test" "Clang, the program as a user gets it"
leg format "" "--test" "clang-format over every C++ file"
leg binaries "gcc clang-release clang-sanitize" "" "hardening and RUNPATH of the built binaries"
# The legs on the long path, whose compiles come first. The release waits for
# Qt as the Windows leg does, but ends minutes before it: its builds take the
# cores the Windows build leaves.
long_path=" windows-qt windows "

leg_format() {
  local sources
  if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    mapfile -t sources < <(cd "$root" && git ls-files -co --exclude-standard -- '*.h' '*.cpp')
  else
    mapfile -t sources < <(cd "$root" && find . \( -path ./build -o -path './build*' -o -path ./out \
      -o -name '.*' ! -name . \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
  fi
  [ ${#sources[@]} -gt 0 ] || fail "no C++ sources found under $root"
  (cd "$root" && clang-format --dry-run -Werror "${sources[@]}") || fail "clang-format: the files above need formatting"
  echo "${#sources[@]} files formatted"
}

# build_and_test DIR CMAKE_OPTIONS...: configures, builds and runs the tests of one build.
build_and_test() {
  local dir=$1 name=${1##*/}
  shift
  quietly "configuring $name" cmake -S "$root" -B "$dir" -G Ninja --log-level=WARNING "$@"
  quietly "building $name" cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" || fail "tests of $name failed (their output is above)"
}

leg_gcc() {
  build_and_test "$root/build/gcc" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DTABLETKI_WERROR=ON -DTABLETKI_BUILD_UI=ON
}

leg_clang-sanitize() {
  build_and_test "$root/build/clang-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTABLETKI_WERROR=ON -DTABLETKI_SANITIZE=ON -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_BUILD_UI=ON
}

# The program as a user gets it, from the other compiler, for the hardening check.
leg_clang-release() {
  quietly "configuring clang-release" cmake -S "$root" -B "$root/build/clang-release" -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTABLETKI_WERROR=ON -DBUILD_TESTING=OFF \
    -DTABLETKI_BUILD_BENCH=OFF
  quietly "building clang-release" cmake --build "$root/build/clang-release" -j "$jobs" --target morvane-tabletki
}

leg_binaries() {
  "$root/scripts/check-binaries.sh" --self-test
  "$root/scripts/check-binaries.sh" "$root/build/gcc"
  "$root/scripts/check-binaries.sh" "$root/build/clang-release"
  "$root/scripts/check-binaries.sh" --runpath-only "$root/build/clang-sanitize"
}

leg_arm64() { "$root/scripts/test-arm64.sh"; }
leg_fuzz() { "$root/scripts/fuzz.sh" 30; }
leg_package() { "$root/scripts/package.sh"; }
leg_windows-qt() { "$root/scripts/windows.sh" --qt-only; }
leg_windows() { "$root/scripts/windows.sh" --test; }
leg_web() { "$root/scripts/web.sh" --test; }
leg_release() { "$root/scripts/release.sh" --twice; }

list_legs() {
  local name needs
  for name in "${leg_names[@]}"; do
    needs=${leg_needs[$name]:+ (after ${leg_needs[$name]// /, })}
    printf '  %-15s %s%s\n' "$name" "${leg_about[$name]}" "$needs"
  done
}

# The command line: which legs were asked for.
asked=()
while [ $# -gt 0 ]; do
  case "$1" in
    --list)
      echo "The legs of $script, in the order they start:"
      list_legs
      exit 0
      ;;
    -h | --help)
      echo "usage: $usage"
      list_legs
      exit 0
      ;;
    --leg | --leg=*)
      if [ "$1" = --leg ]; then
        [ $# -ge 2 ] || usage_error "--leg needs the name of a leg (--list names them)"
        value=$2
        shift
      else
        value=${1#--leg=}
      fi
      IFS=, read -ra names <<<"$value"
      [ ${#names[@]} -gt 0 ] || usage_error "--leg needs the name of a leg (--list names them)"
      asked+=("${names[@]}")
      ;;
    *) usage_error "unknown option $1" ;;
  esac
  shift
done

# The legs to run: those asked for and those they need, or all.
declare -A chosen
choose() {
  local need
  [ -n "$1" ] && [ -n "${leg_about[$1]:-}" ] || usage_error "no leg is named '$1' (--list names them)"
  [ -z "${chosen[$1]:-}" ] || return 0
  chosen[$1]=1
  for need in ${leg_needs[$1]}; do
    choose "$need"
  done
}
if [ ${#asked[@]} -eq 0 ]; then
  for name in "${leg_names[@]}"; do
    chosen[$name]=1
  done
else
  for name in "${asked[@]}"; do
    choose "$name"
  done
fi

# The packages run first, alone: no leg then installs any (apt-get takes one
# lock), and root in someone else's tree stops after them. Their output waits
# in a temporary file until build/ is known to be the user's.
run_packages() {
  local name opt tmp status=0
  local -A wanted=()
  for name in "${leg_names[@]}"; do
    [ -n "${chosen[$name]:-}" ] || continue
    for opt in ${leg_deps[$name]}; do
      wanted[$opt]=1
    done
  done
  printf '%s== packages: started (%d s)\n' "$indent" $((SECONDS - started))
  tmp=$(mktemp)
  trap 'rm -f "$tmp"' EXIT
  "$root/scripts/deps.sh" "${!wanted[@]}" >"$tmp" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$tmp" >&2
    fail "scripts/deps.sh failed (its output is above)"
  fi
  check_ownership
  mkdir -p "$logs"
  mv "$tmp" "$logs/packages.log"
  trap - EXIT
  chosen[packages]=1
  leg_state[packages]=ok
  leg_time[packages]=$((SECONDS - started))
  printf '%s== packages: ok in %d s\n' "$indent" "${leg_time[packages]}"
}

logs=$root/build/logs
declare -A leg_state leg_time leg_began running
run_packages

# Two pools of compile slots, each TABLETKI_JOBS deep, held open here for the
# whole run; the legs' builds find them through the launcher.
pool=$(mktemp -d)
mkfifo "$pool/long" "$pool/rest"
exec 5<>"$pool/long" 6<>"$pool/rest"
for fd in 5 6; do
  printf "%${jobs}s" '' | tr ' ' + >&$fd
done
export TABLETKI_JOBS=$jobs CMAKE_C_COMPILER_LAUNCHER=$root/scripts/lib/job-slot.sh
export CMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_C_COMPILER_LAUNCHER

# Each leg runs in a process group of its own, so that an interrupted run can
# end it with everything it started.
set -m
stop_legs() {
  local pid
  for pid in "${!running[@]}"; do
    kill -TERM -- "-$pid" 2>/dev/null || true
  done
  for pid in "${!running[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap 'rm -rf "$pool"' EXIT
trap 'echo "$script: interrupted; ending the running legs" >&2; stop_legs; exit 130' INT TERM

start_leg() {
  local name=$1 slots=$pool/rest nice=10
  if [[ $long_path == *" $name "* ]]; then
    slots=$pool/long
    nice=
  fi
  leg_began[$name]=$SECONDS
  printf '%s== %s: started (%d s)\n' "$indent" "$name" $((SECONDS - started))
  TABLETKI_JOB_SLOTS=$slots TABLETKI_JOB_NICE=$nice run_leg "$name" >"$logs/$name.log" 2>&1 5>&- 6>&- &
  running[$!]=$name
}

# run_leg NAME: the leg, in the background subshell start_leg made. However it
# ends, the processor time of everything it ran and waited for goes to
# $pool/NAME.times (bash's times: the shell's line, then its children's), for
# the summary: what each leg costs the machine, beside how long it took.
run_leg() {
  # The file is named now: when the trap runs, $1 is that of whatever function
  # exited (fail's message, for one).
  trap "times >$(printf %q "$pool/$1.times")" EXIT
  "leg_$1"
}

# leg_cpu NAME: the whole seconds of processor time, user and system, that
# run_leg noted for the leg; nothing when it noted none.
leg_cpu() {
  local line
  line=$(sed -n 2p "$pool/$1.times" 2>/dev/null) || return 0
  [ -n "$line" ] || return 0
  awk '{ t = 0; for (i = 1; i <= NF; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%d", t }' <<<"$line"
}

# finish_leg PID STATUS: the end of one leg, on the console.
finish_leg() {
  local name=${running[$1]} took
  unset "running[$1]"
  took=$((SECONDS - leg_began[$name]))
  leg_time[$name]=$took
  if [ "$2" -eq 0 ]; then
    leg_state[$name]=ok
    printf '%s== %s: ok in %d s (%d s)\n' "$indent" "$name" "$took" $((SECONDS - started))
  else
    leg_state[$name]=FAILED
    printf '%s== %s: FAILED in %d s (%d s); the end of %s:\n' "$indent" "$name" "$took" \
      $((SECONDS - started)) "$logs/$name.log" >&2
    tail -n 60 "$logs/$name.log" | sed 's/^/  | /' >&2
  fi
}

# A leg is ready when every leg it needs has passed, and skipped when one of
# them failed or was skipped.
while :; do
  for name in "${leg_names[@]}"; do
    [ -n "${chosen[$name]:-}" ] && [ -z "${leg_state[$name]:-}" ] || continue
    ready=1
    for need in ${leg_needs[$name]}; do
      case ${leg_state[$need]:-} in
        ok) ;;
        FAILED | skipped) leg_state[$name]=skipped ready=0 ;;
        *) ready=0 ;;
      esac
    done
    if [ "$ready" -eq 1 ]; then
      leg_state[$name]=running
      start_leg "$name"
    elif [ "${leg_state[$name]:-}" = skipped ]; then
      printf '%s== %s: skipped, a leg it needs failed\n' "$indent" "$name" >&2
    fi
  done
  [ ${#running[@]} -gt 0 ] || break
  status=0
  wait -n -p pid "${!running[@]}" || status=$?
  finish_leg "$pid" "$status"
done

# The summary's processor time column: seconds of all cores together.
cpu_column() {
  local cpu
  cpu=$(leg_cpu "$1")
  [ -z "$cpu" ] || echo "${cpu} s"
}
phase "summary (each leg's time, and the processor time of all it ran)"
failed=()
for name in "${leg_names[@]}"; do
  [ -n "${chosen[$name]:-}" ] || continue
  case ${leg_state[$name]:-} in
    ok) printf '%s  %-15s ok       %4d s  %6s\n' "$indent" "$name" "${leg_time[$name]}" "$(cpu_column "$name")" ;;
    FAILED)
      printf '%s  %-15s FAILED   %4d s  %6s  %s\n' "$indent" "$name" "${leg_time[$name]}" "$(cpu_column "$name")" \
        "$logs/$name.log"
      failed+=("$name")
      ;;
    *) printf '%s  %-15s skipped\n' "$indent" "$name" ;;
  esac
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} leg(s) failed: ${failed[*]} (the logs are in $logs)"
phase "all tests passed"
