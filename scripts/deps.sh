#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, or prints the command when
# not root. Usage: scripts/deps.sh [--ui] [--test] [--xvfb] [--windows]
#   --ui    Qt 6, the window font, and libxcb for the taskbar hint
#   --test  Clang with its sanitizer runtime, and clang-format
#   --xvfb  a virtual X server and the tools that drive and photograph it
#   --windows  mingw-w64, wine and what fetches Qt's source for the Windows build
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev)
for arg in "$@"; do
  case "$arg" in
    --ui) packages+=(qt6-base-dev fonts-wine pkg-config libxcb1-dev) ;;
    --test) packages+=(clang libclang-rt-14-dev clang-format) ;;
    --xvfb) packages+=(xvfb xauth xdotool x11-utils imagemagick openbox) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 dpkg-dev zip) ;;
    *) echo "deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
