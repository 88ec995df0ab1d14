#!/bin/sh
# A real pointer under a virtual display: starts the game in a window, presses on the human
# house it reports, drags to the building beside it and lets go, as a player would with a mouse.
# The game then leaves a screenshot and a probe of what it shows. Needs an X display (run it
# under xvfb-run) and xdotool; exits 77 (skipped) without xdotool.
# Usage: ClickWay.sh GAME OUTDIR
set -eu
game=$1
out=$2
command -v xdotool >/dev/null 2>&1 || { echo "no xdotool: skipped"; exit 77; }
mkdir -p "$out"
drag="$out/click-drag.txt"
rm -f "$drag" "$out/click.png" "$out/click.json"

# Wall-clock seconds: long enough for the start-up, the wait for the drag file and the gesture.
"$game" --level "LevelView 1" --seconds 8 --realtime --data-dir "$out/click-data" \
  --screenshot "$out/click.png" --probe "$out/click.json" --drag-file "$drag" &
pid=$!

tries=0
while [ ! -s "$drag" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then echo "the game ended before the level ran"; exit 1; fi
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then echo "no drag file after 10 s"; kill "$pid"; exit 1; fi
  sleep 0.1
done
read -r x1 y1 x2 y2 < "$drag"
wid=$(xdotool search --sync --onlyvisible --name '^Marchlines$' | head -n 1)
echo "window $wid: drag from $x1,$y1 to $x2,$y2"

xdotool mousemove --window "$wid" "$x1" "$y1"
sleep 0.1
xdotool mousedown 1
# A few steps on the way, each seen in its own frame.
for k in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$wid" $((x1 + (x2 - x1) * k / 8)) $((y1 + (y2 - y1) * k / 8))
  sleep 0.05
done
sleep 0.1
xdotool mouseup 1

wait "$pid"
