#!/usr/bin/env bash
# The browser test: builds the page, lets the desktop build play rasgulla from the start screen to its photo, and
# plays the same touches on the page in headless Chromium, in lockstep, holding the screenshots of both side by side.
#   tests/web/run.sh [DESKTOP_BUILD]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
desktop=$(realpath "${1:-build}")
./web.sh --build >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sed "s|OUT|$out|" tests/web/to-the-photo.txt | "$desktop/replay" --touches >"$out/played.txt"
node --experimental-websocket --no-warnings tests/web/play.mjs "${TIFFIN_WEB_BUILD_DIR:-build-web}" \
  "$out/played.txt" "$out"
