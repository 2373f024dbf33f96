#!/usr/bin/env bash
# Records a replay in a real window with the real pointer: the game runs under Xvfb and xdotool
# moves the X pointer as a player's mouse would (closes the guide, presses start, holds and drags
# left and right through the first level, scribbles at its makeup mirror; first it answers the
# consent question with CONTINUE).
# Usage: record-window.sh GAME OUTPUT [FRAMES]
set -euo pipefail
game="$(realpath "$1")"; out="$(realpath -m "$2")"; frames="${3:-3600}"
data="$(mktemp -d)"; trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 540x960x24" bash -c '
  set -euo pipefail
  "$0" --data-dir "$1" --record "$2" --frames "$3" --log-level warn &
  game=$!
  window=""
  for _ in $(seq 1 100); do
    window="$(xdotool search --name "Style Sprint" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "record-window: no game window appeared" >&2; kill $game; exit 1; }
  at() { xdotool mousemove --window "$window" "$1" "$2"; }
  sleep 3
  # The consent view of a first start: CONTINUE.
  at 270 660; xdotool click 1; sleep 1.5
  # The first-run guide: a hold on the screen, then its close button.
  at 270 576; xdotool mousedown 1; sleep 3; xdotool mouseup 1; sleep 1.5
  at 270 702; xdotool click 1; sleep 1.5
  at 270 576; xdotool click 1; sleep 1.5
  # Start, then keep the finger down and steer.
  at 270 835; xdotool mousedown 1; sleep 1
  for dx in 40 -80 60 -30 90 -100 20 50 -60 30 -40 70 -70 10; do
    x=$((270 + dx)); at "$x" 835; sleep 1.2
  done
  # At the makeup mirror (she stands still there): scribble over the lips, short strokes left and
  # right, each a little lower or higher than the last.
  x=270; y=600
  for pass in $(seq 1 24); do
    step=$(( pass % 2 == 0 ? 6 : -6 )); dy=$(( (pass / 6) % 2 == 0 ? 2 : -2 ))
    for _ in $(seq 1 10); do x=$((x + step)); y=$((y + dy)); at "$x" "$y"; sleep 0.03; done
  done
  wait $game || true
' "$game" "$data" "$out" "$frames"
[ -f "$out" ] || { echo "record-window: the game wrote no replay to $out" >&2; exit 1; }
echo "record-window: $out"
