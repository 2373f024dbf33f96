#!/usr/bin/env bash
# Builds the game for the browser into build/web/page (index.html, stylesprint.js, .wasm and
# .data) with Debian's emscripten, and prints the page's size as served compressed.
# Usage: web-build.sh [--if-installed] [JOBS]
#   --if-installed: without emscripten, say so and succeed (`make test` builds the page this way).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--if-installed" ]; then
  shift
  if ! command -v emcmake >/dev/null 2>&1; then
    echo "web: emscripten is not installed; the browser build and its test are skipped (bash scripts/install-deps.sh web)"
    exit 0
  fi
fi
JOBS="${1:-$(nproc)}"
# emscripten's optimiser runs on node and looks for its modules (acorn) here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Debian's emscripten keeps its cache (the prebuilt system libraries) in /usr/share; a user
# without write access there gets a copy of its own.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
  export EM_CACHE="$HOME/.cache/emscripten"
  if [ ! -d "$EM_CACHE" ]; then mkdir -p "$EM_CACHE" && cp -r /usr/share/emscripten/cache/. "$EM_CACHE"; fi
fi
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web -j "$JOBS" --target stylesprint
page=build/web/page
total=0
for f in stylesprint.wasm stylesprint.js stylesprint.data index.html; do
  raw=$(stat -c %s "$page/$f")
  packed=$(gzip -9 -c "$page/$f" | wc -c)
  total=$((total + packed))
  printf 'web: %-18s %9d bytes, %9d gzipped\n' "$f" "$raw" "$packed"
done
printf "web: the page is %d bytes gzipped (%s MiB)\n" "$total" "$(awk -v b="$total" 'BEGIN { printf "%.1f", b / 1048576 }')"
