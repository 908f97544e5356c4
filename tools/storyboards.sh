#!/usr/bin/env bash
# Draws the storyboard of every screen of every dish into a folder, one sub-folder a screen, at one size:
#   tools/storyboards.sh BUILD_FOLDER OUT_FOLDER [WIDTHxHEIGHT]
# Two such folders from two builds are compared with: diff -rq OLD NEW
set -euo pipefail
build=$(realpath "$1")
out=$2
size=${3:-1024x768}
mkdir -p "$out"

# Dish number and its count of screens, the eating screen included.
screens=(1:7 2:6 3:6 4:5 5:7 6:9 7:5)
for entry in "${screens[@]}"; do
  dish=${entry%:*}
  for ((screen = 1; screen <= ${entry#*:}; ++screen)); do
    echo "$dish $screen"
  done
done | xargs -P "${STORYBOARD_JOBS:-$(nproc)}" -n 2 sh -c '
  folder="$0/dish$3-screen$4"
  mkdir -p "$folder"
  "$1/storyboard" "$3" "$4" "$folder" "$2" >/dev/null || echo "dish $3 screen $4 did not finish" >&2
' "$out" "$build" "$size"
