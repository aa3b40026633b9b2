#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the built executables themselves (not the flags that made them) and
# fails when one could load a library from the current folder or lacks the
# hardening of an optimised build:
#   RUNPATH/RPATH  every entry absolute or under $ORIGIN, none empty
#   PIE            ELF type DYN with the PIE flag
#   RELRO          a GNU_RELRO program header, with BIND_NOW (full RELRO)
#   stack          imports __stack_chk_fail
#   FORTIFY        imports a __*_chk function, or no function that FORTIFY
#                  always replaces (printf and friends)
#   CET            on x86-64, every object file of ours carries IBT and SHSTK
#                  (the linker drops the note from the executable when the
#                  system's start files lack it, as Debian 12's do)
# Usage: scripts/check-binaries.sh [--runpath-only] BUILD_DIR_OR_EXECUTABLE...
#        scripts/check-binaries.sh --self-test
#   --runpath-only  check RUNPATH alone, for unoptimised (sanitizer) builds
#   --self-test     shows that the check passes a hardened program and catches
#                   each fault in one built without hardening (needs g++)
set -euo pipefail

script=${0##*/}

if [ "${1:-}" = "--self-test" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  printf '%s\n' '#include <cstdio>' '#include <cstring>' \
    'int main(int argc, char **argv) { char b[16]; std::strcpy(b, argv[0]); std::printf("%s %d\n", b, argc); }' \
    >"$tmp/p.cpp"
  g++ -O2 -fPIE -pie -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,relro,-z,now "$tmp/p.cpp" -o "$tmp/good"
  g++ -O2 -fno-PIE -no-pie -fno-stack-protector -U_FORTIFY_SOURCE -Wl,-z,norelro,-z,lazy -Wl,-rpath,:/opt/lib \
    "$tmp/p.cpp" -o "$tmp/bad"
  "$0" "$tmp/good" >/dev/null || { echo "$script: self-test: a hardened program fails the check" >&2; exit 1; }
  if "$0" "$tmp/bad" 2>"$tmp/verdict"; then
    echo "$script: self-test: a program without hardening passes the check" >&2
    exit 1
  fi
  for fault in 'empty or relative entry' 'not a position-independent' 'no GNU_RELRO' 'no BIND_NOW' \
    'no __stack_chk_fail' 'unfortified'; do
    grep -q "$fault" "$tmp/verdict" || { cat "$tmp/verdict" >&2; echo "$script: self-test: missed \"$fault\"" >&2; exit 1; }
  done
  echo "$script: self-test passed: each fault of an unhardened program is reported"
  exit 0
fi
runpath_only=0
if [ "${1:-}" = "--runpath-only" ]; then
  runpath_only=1
  shift
fi
usage_error() {
  echo "$script: $*" >&2
  echo "usage: scripts/check-binaries.sh [--runpath-only] BUILD_DIR_OR_EXECUTABLE... | --self-test" >&2
  exit 2
}
[ $# -gt 0 ] || usage_error "no build folder or executable named"
for arg in "$@"; do
  case "$arg" in
    -*) usage_error "unknown option $arg" ;;
  esac
done
command -v readelf >/dev/null || { echo "$script: readelf is missing (Debian: binutils)" >&2; exit 1; }

is_elf() { [ "$(head -c 4 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 7f454c46 ]; }

files=()
objects=()
for arg in "$@"; do
  if [ -d "$arg" ]; then
    # CMakeFiles/<version>/ holds CMake's own probes of the compiler.
    while IFS= read -r f; do
      is_elf "$f" && files+=("$f")
    done < <(find "$arg" -path '*/CMakeFiles/[0-9]*' -prune -o -type f -perm -u+x ! -name '*.so*' -print | sort)
    while IFS= read -r f; do
      objects+=("$f")
    done < <(find "$arg" -path '*/CMakeFiles/[0-9]*' -prune -o -type f -name '*.o' -print | sort)
  elif is_elf "$arg"; then
    files+=("$arg")
  else
    echo "$script: $arg is neither a directory nor an ELF file" >&2
    exit 2
  fi
done
[ ${#files[@]} -gt 0 ] || { echo "$script: no executables found in $*" >&2; exit 1; }

failures=0
fortified=0
gcc_built=0
clang_built=0
bad() {
  echo "$script: $1: $2" >&2
  failures=$((failures + 1))
}

for f in "${files[@]}"; do
  dynamic=$(readelf -dW "$f")
  while IFS= read -r path; do
    IFS=: read -r -a entries <<<"$path"
    # A trailing colon leaves no field for read, but is an empty entry too.
    [[ "$path" == *: || -z "$path" ]] && entries+=("")
    for e in "${entries[@]}"; do
      case "$e" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *)
          bad "$f" "RUNPATH [$path] has an empty or relative entry \"$e\": the loader would search the current folder"
          break
          ;;
      esac
    done
  done < <(sed -n 's/.*(\(RUNPATH\|RPATH\)).*path: \[\(.*\)\]$/\2/p' <<<"$dynamic")
  [ "$runpath_only" -eq 1 ] && continue

  readelf -hW "$f" | grep -q 'Type:.*DYN' && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
    bad "$f" "not a position-independent executable (ELF type is not DYN with the PIE flag)"
  readelf -lW "$f" | grep -q GNU_RELRO || bad "$f" "no GNU_RELRO program header (link with -z relro)"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW|\(BIND_NOW\)' <<<"$dynamic" ||
    bad "$f" "no BIND_NOW: RELRO is partial (link with -z now)"
  imports=$(readelf --dyn-syms -W "$f" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
  grep -qx '__stack_chk_fail' <<<"$imports" || bad "$f" "no __stack_chk_fail: built without the stack protector"
  # glibc 2.36 fortifies printf and friends for GCC only; Clang replaces only
  # calls whose buffer size it knows, so a Clang build proves nothing by
  # lacking them.
  if readelf -p .comment "$f" 2>/dev/null | grep -q 'clang version'; then
    clang_built=$((clang_built + 1))
  else
    gcc_built=$((gcc_built + 1))
  fi
  if grep -Eqx '__[a-z_]+_chk' <<<"$imports"; then
    fortified=$((fortified + 1))
  elif ! readelf -p .comment "$f" 2>/dev/null | grep -q 'clang version' &&
    grep -Eqx '(v?f?printf|v?dprintf)' <<<"$imports"; then
    bad "$f" "calls $(grep -Ex '(v?f?printf|v?dprintf)' <<<"$imports" | head -n1) unfortified: built without _FORTIFY_SOURCE"
  fi
done

if [ "$runpath_only" -eq 0 ]; then
  # An executable whose only fortifiable calls have sizes the compiler cannot
  # see (memcpy into a heap buffer, say) keeps the plain calls, and one that
  # calls printf unfortified was failed above; so no __*_chk anywhere is
  # reported, not failed, as Debian's hardening-check does.
  if [ "$fortified" -eq 0 ]; then
    echo "$script: FORTIFY not judged: these executables make no call that it replaces"
  fi
  if [ "$(uname -m)" = x86_64 ]; then
    unmarked=()
    for o in "${objects[@]}"; do
      readelf -nW "$o" | grep -q 'x86 feature: IBT, SHSTK' || unmarked+=("$o")
    done
    [ ${#unmarked[@]} -eq 0 ] ||
      bad "${unmarked[0]}" "no IBT/SHSTK note: built without -fcf-protection (${#unmarked[@]} object file(s) in all)"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$script: $failures problem(s) in ${#files[@]} executable(s)" >&2
  exit 1
fi
echo "$script: ${#files[@]} executable(s) and ${#objects[@]} object file(s) pass" \
  "($([ "$runpath_only" -eq 1 ] && echo "RUNPATH only" || echo "RUNPATH, PIE, RELRO, BIND_NOW, stack protector$([ "$fortified" -gt 0 ] && echo ", FORTIFY")$([ ${#objects[@]} -gt 0 ] && echo ", CET")"))"
