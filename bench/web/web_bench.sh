#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the browser edition: the bytes of a first visit and the time to
# the first calculation in headless Chromium on 127.0.0.1 (page_metrics.py),
# and a press natively against wasm under Node (press_bench.cpp, built both
# ways with -O3), with the page's whole press through embind beside them.
# Usage: bench/web/web_bench.sh [ROUNDS]   (builds the site with scripts/web.sh first)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
usage="bench/web/web_bench.sh [ROUNDS]"
if [ $# -gt 1 ] || ! [[ ${1:-7} =~ ^[1-9][0-9]*$ ]]; then
  echo "web_bench.sh: ROUNDS must be one whole number, at least 1" >&2
  echo "usage: $usage" >&2
  exit 2
fi
rounds=${1:-7}
out="$root/build/web/bench"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

"$root/scripts/web.sh" >/dev/null
mkdir -p "$out"
sources=("$root"/calc/*.cpp)
g++ -std=c++20 -O3 -DNDEBUG -I"$root" "$here/press_bench.cpp" "${sources[@]}" -o "$out/press-native"
em++ -std=c++20 -O3 -DNDEBUG -I"$root" "$here/press_bench.cpp" "${sources[@]}" -sENVIRONMENT=node \
  -o "$out/press-wasm.js"

echo "== a press, native (g++ -O3)"
"$out/press-native"
echo "== a press, wasm under Node $(node --version) (em++ -O3)"
node --no-experimental-fetch "$out/press-wasm.js"
node "$here/embind_press.mjs" "$root/build/web/core/web/tabletki-core-single.js"
echo "== the site in headless Chromium ($(/usr/bin/chromium --version 2>/dev/null | grep -o '[0-9.]*' | head -n1))"
/usr/bin/python3 "$here/page_metrics.py" "$root/build/web/site" "$rounds"
