#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The browser edition, built with Debian's emscripten:
#   build/web/site/                          the static site (index.html, style.css, app.js, the core's
#                                            .js and .wasm, icons, manifest, service worker)
#   build/web/morvane-tabletki-VERSION.html  the same page in one file, to open from disk
# Usage: scripts/web.sh [--test] [--serve [PORT]]
#   --test          then the core's tests under Node, and the page's tests in headless Chromium
#   --serve [PORT]  then serve the site on 127.0.0.1:PORT (default 8000) until interrupted, with the
#                   headers and caching the README gives for a real host, and gzip
set -euo pipefail
usage="scripts/web.sh [--test] [--serve [PORT]]"
. "$(dirname "$0")/common.sh"

test=0
serve=
while [ $# -gt 0 ]; do
  case "$1" in
    --test) test=1 ;;
    --serve)
      serve=8000
      if [[ ${2:-} =~ ^[0-9]+$ ]]; then
        serve=$2
        shift
      fi
      ;;
    *) usage_error "unknown option $1" ;;
  esac
  shift
done

"$root/scripts/deps.sh" --web
check_ownership
jobs=${TABLETKI_JOBS:-$(nproc)}
build="$root/build/web"
node=$(command -v node)
# The optimising link runs Debian's node-acorn, which a Node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
version=$(project_version)

# The hardening flags are ELF ones, and the stack protector does not link for wasm.
phase "web: the core for the page"
quietly "configuring the core" emcmake cmake -S "$root" -B "$build/core" -G Ninja --log-level=WARNING \
  -DCMAKE_BUILD_TYPE=Release -DTABLETKI_BUILD_UI=OFF -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_HARDEN=OFF \
  -DTABLETKI_WERROR=ON -DBUILD_TESTING=OFF
quietly "building the core" cmake --build "$build/core" -j "$jobs"

phase "web: the page"
quietly "assembling the page" "$node" "$root/web/build-page.mjs" "$build/core/web" "$build" "$version"
echo "  $build/site/"
echo "  $build/morvane-tabletki-$version.html"

if [ "$test" = 1 ]; then
  phase "web: the page's tools from npm"
  # The stamp is the lock file of the last install that finished, so an
  # interrupted or failed one is done again.
  if ! cmp -s "$root/web/package-lock.json" "$build/npm/installed.lock" 2>/dev/null; then
    rm -rf "$build/npm"
    mkdir -p "$build/npm"
    cp "$root/web/package.json" "$root/web/package-lock.json" "$build/npm/"
    quietly "npm ci" npm ci --prefix "$build/npm" --no-audit --no-fund --ignore-scripts
    cp "$root/web/package-lock.json" "$build/npm/installed.lock"
  fi

  phase "web: the core's tests under Node, the page's in headless Chromium"
  # Node 18 and later would fetch the .wasm by URL, which fails for a file: turn that off.
  # The core never throws, but GoogleTest does. The pre-js hands the tests the
  # real environment (TABLETKI_SEED).
  quietly "configuring the tests" emcmake cmake -S "$root" -B "$build/tests" -G Ninja --log-level=WARNING \
    -DCMAKE_BUILD_TYPE=Release -DTABLETKI_BUILD_UI=OFF -DTABLETKI_BUILD_BENCH=OFF -DTABLETKI_HARDEN=OFF \
    -DTABLETKI_WERROR=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch" -DCMAKE_CXX_FLAGS=-fexceptions \
    "-DCMAKE_EXE_LINKER_FLAGS=-fexceptions -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 --pre-js $root/tests/web/node-env.js" \
    -DTABLETKI_WEB_SITE="$build/site" -DTABLETKI_WEB_PAGE="$build/morvane-tabletki-$version.html" \
    -DTABLETKI_WEB_TOOLS="$build/npm/node_modules"
  quietly "building the tests" cmake --build "$build/tests" -j "$jobs" --target calc_tests
  log="$build/tests/ctest.log"
  if ! ctest --test-dir "$build/tests" --output-on-failure -j "$jobs" >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    fail "the browser edition's tests failed (the last lines of their output are above; all of it in $log)"
  fi
  sed -n '/tests passed/,$p' "$log"
fi

if [ -n "$serve" ]; then
  phase "web: serving $build/site on 127.0.0.1:$serve (Ctrl+C ends it)"
  exec /usr/bin/python3 "$root/web/serve.py" "$build/site" "$serve"
fi
