#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The compiler launcher of the builds that scripts/test.sh runs side by side
# (it exports CMAKE_C_COMPILER_LAUNCHER and CMAKE_CXX_COMPILER_LAUNCHER as this
# file, which CMake takes when it first configures a folder): each compile
# takes one slot from the pool named by TABLETKI_JOB_SLOTS, a FIFO holding one
# byte a job, and puts it back when it ends. So however many legs build at
# once, they run no more compiles together than the pool holds, and each build
# may use every slot the others leave free. TABLETKI_JOB_NICE, when set, is the
# niceness of the compile. Outside such a run (a folder configured by one,
# built later by hand, or a compile that starts after the run removed its
# pool) it runs the compiler as it is.
#
# Usage: job-slot.sh COMPILER ARGUMENTS...
slots=${TABLETKI_JOB_SLOTS:-}
if [ -z "$slots" ] || [ ! -p "$slots" ]; then
  exec "$@"
fi
# Every slot taken goes back, so the slots outlive the run that made them for
# as long as a compile holds the FIFO open. No timeout on the read: bash can
# lose a byte it read just as a timeout struck, and each lost slot would be a
# compile fewer for the rest of the run.
exec 3<>"$slots"
read -r -n 1 -u 3 slot
trap 'printf %s "$slot" >&3' EXIT
if [ -n "${TABLETKI_JOB_NICE:-}" ]; then
  nice -n "$TABLETKI_JOB_NICE" "$@"
else
  "$@"
fi
