#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages a step needs, or prints the one command that
# does it when not root. Usage: scripts/deps.sh [--ui] [--test] [--package] [--xvfb] [--arm64] [--fuzz] [--windows] [--web] [--reproducible]
#   (none)     the compiler and CMake
#   --ui       Qt 6 with its translation tools, the window font, and libxcb for the taskbar hint
#   --test     GoogleTest's source, Google Benchmark, Python (the command-line tests), Clang with its sanitizer runtime, clang-format
#   --package  the .deb and the tools that check it and the installed files
#   --xvfb     a virtual X server and the tools that drive and photograph it, and a
#              headless Wayland compositor with Qt's Wayland platform
#   --arm64    the ARM64 cross compiler, qemu-user and GoogleTest's source
#              (g++-aarch64-linux-gnu cannot be installed beside g++-multilib)
#   --fuzz     Clang with libFuzzer and the sanitizer runtime, llvm-symbolizer
#   --windows  mingw-w64, wine, what fetches Qt's source, GoogleTest's source for the Windows build,
#              NSIS for the installer, and the locale sources its test builds a Russian locale from
#   --web      emscripten with Node, GoogleTest's source, and Chromium with its WebDriver and
#              Selenium for the page's tests (npm for their tools, where Node does not bring it)
#   --reproducible  git for the copies of the tree, and diffoscope to show where two builds differ
set -euo pipefail

packages=(cmake ninja-build g++)
for arg in "$@"; do
  case "$arg" in
    --ui) packages+=(qt6-base-dev qt6-tools-dev qt6-l10n-tools fonts-wine pkg-config libxcb1-dev) ;;
    --test) packages+=(googletest libbenchmark-dev python3 clang libclang-rt-14-dev clang-format) ;;
    --package) packages+=(dpkg-dev file lintian desktop-file-utils appstream) ;;
    --xvfb) packages+=(xvfb xauth xdotool x11-utils imagemagick openbox dbus-x11 at-spi2-core python3-pyatspi weston qt6-wayland) ;;
    --arm64) packages+=(g++-aarch64-linux-gnu qemu-user googletest) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev llvm-14) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 dpkg-dev zip googletest nsis locales) ;;
    --web)
      packages+=(emscripten nodejs node-acorn googletest chromium chromium-driver python3-selenium fonts-liberation2)
      command -v npm >/dev/null || packages+=(npm)
      ;;
    --reproducible) packages+=(git diffoscope) ;;
    *)
      echo "deps.sh: unknown option $arg" >&2
      echo "usage: scripts/deps.sh [--ui] [--test] [--package] [--xvfb] [--arm64] [--fuzz] [--windows] [--web] [--reproducible]" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The lock timeout matters on a fresh machine too, where the first automatic
# upgrade may still hold the lock.
apt="apt-get -o DPkg::Lock::Timeout=600"
install="$apt update && $apt install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "deps.sh: installing ${missing[*]}"
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  export DEBIAN_FRONTEND=noninteractive
  if ! { $apt update && $apt install -y --no-install-recommends "${missing[@]}"; } </dev/null >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "deps.sh: apt-get failed (its last lines are above)" >&2
    exit 1
  fi
else
  if command -v sudo >/dev/null && id -nG | grep -qw sudo; then
    echo "deps.sh: missing packages. Install them as root, then run this again:" >&2
    echo "  sudo sh -c '$install'" >&2
  else
    echo "deps.sh: missing packages. Install them as root (su asks for root's password), then run this again:" >&2
    echo "  su -c '$install'" >&2
  fi
  exit 1
fi
