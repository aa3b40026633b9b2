# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The start-up benchmarks' report, sourced by startup.sh and windows.sh.
#
# startup_report DIR TITLE MEMORY PEAK LOAD AIM PROGRAM FLOOR...
#   DIR holds a file NAME.txt for the program and each floor, a line
#   "<ms> <CPU ms> <memory KiB> <peak KiB>" a run, line i of each from round i.
#   Prints TITLE, then the medians [min..max] of each column (MEMORY and PEAK
#   name the last two), the program's ratio to each floor, the median of the
#   ratios within the rounds, and the aim: the program at most as slow as the
#   floor AIM. LOAD is the load average at the start.

# Prints "median min max" of the numbers on standard input, one a line.
startup_stats() {
  sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

# A subshell, so the C locale (a full stop in every figure) stays inside.
startup_report() (
  export LC_ALL=C
  local dir=$1 title=$2 memory=$3 peak=$4 load_average=$5 aim=$6
  shift 6
  local program=$1 floors=("${@:2}") width=0 who floor col med lo hi digits cells
  for floor in "${floors[@]}"; do
    [ $((${#program} + ${#floor} + 2)) -gt "$width" ] && width=$((${#program} + ${#floor} + 2))
  done
  row() { printf "%-${width}s %-22s %-22s %-24s %s\n" "$@"; }
  declare -A median

  echo "$title: $(wc -l <"$dir/$program.txt") runs each, median [min..max]"
  row '' 'ms' 'CPU ms' "$memory KiB" "$peak KiB"
  for who in "$@"; do
    cells=()
    for col in 1 2 3 4; do
      read -r med lo hi < <(cut -d' ' -f"$col" "$dir/$who.txt" | startup_stats)
      median[$who$col]=$med
      digits=0
      [ "$col" -le 2 ] && digits=1
      cells+=("$(printf '%.*f [%.*f..%.*f]' "$digits" "$med" "$digits" "$lo" "$digits" "$hi")")
    done
    row "$who" "${cells[@]}"
  done
  ratio() { awk -v a="${median[$program$2]}" -v b="${median[$1$2]}" 'BEGIN { printf "%.3f", a / b }'; }
  for floor in "${floors[@]}"; do
    row "$program/$floor" "$(ratio "$floor" 1)" "$(ratio "$floor" 2)" "$(ratio "$floor" 3)" "$(ratio "$floor" 4)"
  done
  # Runs of the same round share the machine's state of the moment, so the
  # ratio within a round drifts less with other load.
  within() {
    paste -d' ' "$dir/$program.txt" "$dir/$1.txt" | awk -v c="$2" '{ print $c / $(c + 4) }' | startup_stats |
      awk '{ printf "%.3f", $1 }'
  }
  for floor in "${floors[@]}"; do
    echo "median of the ratios $program/$floor within each round: time $(within "$floor" 1), CPU $(within "$floor" 2)"
  done
  echo "aim: $program/$aim at most 1.0 in time; load average at the start $load_average (other work skews the times)"
)
