#!/bin/sh
# One screen shape, two maps: the crowded four-sided stress map and a small one. The game runs
# a moment at that size and writes a picture and its probe; the checker then wants every
# building and label inside the safe area and no bars at the edges. Run it under xvfb-run.
# Usage: ScreenShapes.sh GAME CHECK OUTDIR WIDTH HEIGHT [LEFT BOTTOM RIGHT TOP]
# (the last four: pixels kept out of the safe area, as a phone's notch and home bar are)
set -eu
game=$1
check=$2
out=$3
width=$4
height=$5
shift 5
mkdir -p "$out"
for map in stress small; do
  name="$out/$map-${width}x$height"
  if [ "$map" = stress ]; then level="--stress"; else level="--level=LevelView 1"; fi
  if [ $# -eq 4 ]; then
    "$game" "$level" --seconds 2 --width "$width" --height "$height" --safe-insets "$1" "$2" "$3" "$4" \
      --data-dir "$out/data" --screenshot "$name.png" --probe "$name.json" >/dev/null
  else
    "$game" "$level" --seconds 2 --width "$width" --height "$height" \
      --data-dir "$out/data" --screenshot "$name.png" --probe "$name.json" >/dev/null
  fi
  "$check" "$name.png" "$name.json" --layout-only
done
