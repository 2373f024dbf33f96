#!/usr/bin/env bash
# Starts the game in a window; with no display it says so and runs a headless autoplayed
# session instead, so `make play` always shows something.
set -euo pipefail
binary="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary" "$@"
fi
echo "make play: no display found (DISPLAY is unset); autoplaying two levels headless instead."
exec "$binary" --headless --autoplay --levels 2 "$@"
