# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the Windows tests here: checks that report and count, and the
# Windows form of a path.
#
# checks_begin NAME  starts the count; the checks print as "PASS   NAME: ...".
# pass TEXT          one check passed.
# fail_check TEXT [DETAIL...]
#                    one check failed, with its details one a line below it.
# checks_end SCRIPT  exits 1 with the number of failed checks, if any.
# winpath PATH       the path as wine's Z: drive spells it.

checks_begin() {
  checks_name=$1
  failures=0
}
pass() { echo "PASS   $checks_name: $1"; }
fail_check() {
  echo "FAIL   $checks_name: $1"
  shift
  [ $# -eq 0 ] || printf '         %s\n' "$@"
  failures=$((failures + 1))
}
checks_end() {
  [ "$failures" -eq 0 ] || { echo "$1: $failures check(s) failed" >&2; exit 1; }
}

winpath() { printf 'Z:%s' "${1//\//\\}"; }
