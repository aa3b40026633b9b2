#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, or prints the command when
# not root. Usage: scripts/deps.sh [--ui] [--test] [--xvfb] [--arm64] [--fuzz]
#   --ui    Qt 6, the window font, and libxcb for the taskbar hint
#   --test  Clang with its sanitizer runtime, and clang-format
#   --xvfb  a virtual X server and the tools that drive and photograph it
#   --arm64 the ARM64 cross compiler, qemu-user and GoogleTest's source
#           (g++-aarch64-linux-gnu cannot be installed beside g++-multilib)
#   --fuzz  Clang with libFuzzer and the sanitizer runtime, llvm-symbolizer
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev)
for arg in "$@"; do
  case "$arg" in
    --ui) packages+=(qt6-base-dev fonts-wine pkg-config libxcb1-dev) ;;
    --test) packages+=(clang libclang-rt-14-dev clang-format) ;;
    --xvfb) packages+=(xvfb xauth xdotool x11-utils imagemagick openbox) ;;
    --arm64) packages+=(g++-aarch64-linux-gnu qemu-user googletest) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev llvm-14) ;;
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
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
