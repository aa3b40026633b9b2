#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program (Release) and its .deb into build/package/, and checks
# both: the tree `cmake --install` makes, the menu entry and metainfo with their
# validators, the installed binary's hardening, the package's contents and
# dependencies, and lintian.
# Usage: scripts/package.sh
set -euo pipefail
usage="scripts/package.sh"
. "$(dirname "$0")/common.sh"
[ $# -eq 0 ] || usage_error "unknown argument $1"

build="$root/build/package"
app_id=org.morvane_tabletki.MorvaneTabletki

phase "packages"
"$root/scripts/deps.sh" --ui --package
check_ownership

phase "build (Release)"
# The archive's members and folders take their modes from the files CPack
# writes, so a user's stricter umask would change the bytes (and the package).
umask 022
export_source_date_epoch
forget_stale_resource_times "$build"
quietly "configure" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_WERROR=ON
quietly "build" cmake --build "$build" -j "$jobs"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

phase "install into a temporary prefix"
quietly "cmake --install" cmake --install "$build" --prefix "$tmp/usr"
expected=(
  bin/morvane-tabletki
  share/applications/morvane-tabletki.desktop
  share/metainfo/$app_id.metainfo.xml
  share/man/man1/morvane-tabletki.1.gz
  share/man/ru/man1/morvane-tabletki.1.gz
  share/doc/morvane-tabletki/copyright
  share/doc/morvane-tabletki/changelog.gz
  share/bash-completion/completions/morvane-tabletki
)
for s in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${s}x${s}/apps/morvane-tabletki.png")
done
(cd "$tmp/usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$tmp/installed"
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected"
if ! diff -u "$tmp/expected" "$tmp/installed" >"$tmp/tree.diff"; then
  cat "$tmp/tree.diff" >&2
  fail "the installed tree differs from the expected one (- missing, + unexpected)"
fi
for s in 16 24 32 48 64 128 256; do
  file "$tmp/usr/share/icons/hicolor/${s}x${s}/apps/morvane-tabletki.png" | grep -q "PNG image data, $s x $s," ||
    fail "the ${s}x${s} icon is not a $s x $s PNG"
done
"$tmp/usr/bin/morvane-tabletki" --version | grep -qx "morvane-tabletki [0-9.]*" ||
  fail "the installed program does not answer --version"
version=$("$tmp/usr/bin/morvane-tabletki" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$tmp/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release entry for version $version"
"$root/scripts/check-binaries.sh" "$tmp/usr/bin/morvane-tabletki"
bash --norc --noprofile -c '. "$1" && complete -p morvane-tabletki' bash \
  "$tmp/usr/share/bash-completion/completions/morvane-tabletki" >/dev/null ||
  fail "the bash completion does not complete morvane-tabletki"

phase "validate the menu entry and the metainfo"
quietly "desktop-file-validate" desktop-file-validate "$tmp/usr/share/applications/morvane-tabletki.desktop"
quietly "appstreamcli validate" appstreamcli validate --no-net --explain "$tmp/usr/share/metainfo/$app_id.metainfo.xml"

phase "build the .deb"
rm -f "$build"/*.deb
quietly "cpack" cpack --config "$build/CPackConfig.cmake" -B "$build"
deb=$(ls "$build"/*.deb)
echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Package Version Architecture Depends Installed-Size
dpkg-deb --contents "$deb" | awk '{ print $1, $6 }'
dpkg-deb --field "$deb" Depends | grep -qw fonts-wine || fail "the package does not depend on fonts-wine"
dpkg-deb --field "$deb" Depends | grep -qw libqt6widgets6 || fail "the package has no Qt dependency (shlibdeps)"

phase "lintian"
# No error or warning is left, so none is overridden. Below that, lintian
# --pedantic notes only binary-has-unneeded-section .comment (info): CPack
# strips the program with plain strip, which keeps the compiler's one-line
# identification; it costs a few bytes and nothing else.
status=0
lintian --fail-on error,warning --info "$deb" >"$tmp/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$tmp/lintian" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (above)"

phase "package done: $deb"
