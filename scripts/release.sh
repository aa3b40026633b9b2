#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every release artefact into build/dist/ with a SHA256SUMS: the .deb
# (scripts/package.sh, with its checks), the Windows zip and installer
# (scripts/windows.sh). The same sources give the same bytes wherever and
# whenever they are built: every time inside is SOURCE_DATE_EPOCH (the last
# commit's time; see common.sh).
#
# Usage: scripts/release.sh [--twice]
#   --twice  instead, check that: copy the tree (git clone of the last commit,
#            or a copy of a tree without .git) into two folders of different
#            names and depths, build the release in both side by side, the
#            second started seconds later, in a different time zone, locale
#            and umask, and compare their SHA256SUMS; any difference is shown
#            by diffoscope and fails. Each copy's output goes to a log beside
#            it and is shown when it ends.
# TABLETKI_JOBS sets the parallel jobs of the builds.
set -euo pipefail
usage="scripts/release.sh [--twice]"
. "$(dirname "$0")/common.sh"

twice=0
for arg in "$@"; do
  case "$arg" in
    --twice) twice=1 ;;
    *) usage_error "unknown option $arg" ;;
  esac
done

dist=$root/build/dist
umask 022
export_source_date_epoch

# Every artefact that one build of the release makes, into $dist.
build_release() {
  phase "release of $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC') (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
  # Nothing from an earlier run may pass for this one's.
  rm -f "$root"/build/package/*.deb "$root"/build/windows/morvane-tabletki-*{-win64.zip,-setup.exe}
  "$root/scripts/package.sh"
  "$root/scripts/windows.sh"
  local artefacts=("$root"/build/package/morvane-tabletki_*.deb "$root"/build/windows/morvane-tabletki-*-win64.zip)
  # The installer comes with the Windows build where the tree has its script.
  if [ -f "$root/scripts/windows/installer.sh" ]; then
    artefacts+=("$root"/build/windows/morvane-tabletki-*-setup.exe)
  fi
  local f
  for f in "${artefacts[@]}"; do
    [ -f "$f" ] || fail "the build made no $(basename "$f")"
  done

  rm -rf "$dist"
  mkdir -p "$dist"
  cp "${artefacts[@]}" "$dist/"
  local sums
  sums=$(cd "$dist" && find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | xargs sha256sum)
  echo "$sums" >"$dist/SHA256SUMS"
  phase "artefacts in $dist"
  cat "$dist/SHA256SUMS"
}

# Copies the tree as a stranger would get it: the last commit, or in a tree
# without git everything but build/.
copy_tree() {
  local target=$1
  if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    [ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
      echo "$script: note: uncommitted changes are not part of the copies; the last commit is built" >&2
    git clone --quiet --no-hardlinks "$root" "$target"
  else
    mkdir -p "$target"
    tar -C "$root" --exclude=./build -cf - . | tar -C "$target" -xf -
  fi
}

# Builds the release twice, side by side, and compares. The copies are whole
# trees of their own, build/ included; only Qt for Windows in the cache is
# shared, and it is only read.
build_twice() {
  local base first second sums status1=0 status2=0 pid1 pid2
  mkdir -p "$root/build"
  base=$(mktemp -d "$root/build/twice.XXXXXX")
  first=$base/a
  second=$base/second-copy/of-the-tree
  phase "copies: $first and $second"
  copy_tree "$first"
  copy_tree "$second"
  phase "the release in both copies"
  TZ=UTC LC_ALL=C "$first/scripts/release.sh" >"$base/a.log" 2>&1 &
  pid1=$!
  # A later second, another zone, locale and umask: none of them may show.
  sleep 2
  (umask 077 && TZ=Asia/Vladivostok LC_ALL=C.UTF-8 "$second/scripts/release.sh") >"$base/second.log" 2>&1 &
  pid2=$!
  wait "$pid1" || status1=$?
  wait "$pid2" || status2=$?
  phase "first copy"
  cat "$base/a.log"
  phase "second copy"
  cat "$base/second.log"
  [ "$status1" -eq 0 ] || fail "the release failed in $first (its output is above, and in $base/a.log)"
  [ "$status2" -eq 0 ] || fail "the release failed in $second (its output is above, and in $base/second.log)"

  if cmp -s "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS"; then
    phase "the two builds are identical"
    cat "$first/build/dist/SHA256SUMS"
    rm -rf "$base"
    return 0
  fi
  diff -u "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS" >&2 || true
  while read -r sums; do
    [ -f "$second/build/dist/$sums" ] || continue
    cmp -s "$first/build/dist/$sums" "$second/build/dist/$sums" && continue
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$base/$sums.diffoscope.txt" "$first/build/dist/$sums" "$second/build/dist/$sums" || true
      echo "$script: $sums differs; diffoscope's account: $base/$sums.diffoscope.txt" >&2
      head -n 60 "$base/$sums.diffoscope.txt" >&2
    else
      echo "$script: $sums differs (install diffoscope to see where)" >&2
    fi
  done < <(cd "$first/build/dist" && ls)
  fail "the two builds differ; both are kept under $base"
}

if [ "$twice" -eq 1 ]; then
  "$root/scripts/deps.sh" --ui --package --windows --reproducible
  check_ownership
  build_twice
else
  build_release
fi
