#!/usr/bin/env bash
# Builds the game for a browser into build-web/ and serves it on this machine:
#   ./web.sh            build, then serve on http://127.0.0.1:8080/ (or TIFFIN_WEB_PORT)
#   ./web.sh --build    only build
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$0")/tools/build.sh"
# shellcheck source=tools/web/toolchain.sh
source "$root/tools/web/toolchain.sh"

# The packer squeezes the pictures with optipng and zopfli, and checks their pixels with Pillow.
install_packages "${web_tools[@]}" cmake ninja-build python3 python3-pil optipng zopfli nlohmann-json3-dev
web_environment
prefix=$(web_libraries)

web_build=${TIFFIN_WEB_BUILD_DIR:-$root/build-web}
emcmake cmake -S "$root" -B "$web_build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
  -DTIFFIN_WEB_PREFIX="$prefix" -DTIFFIN_PICTURE_CACHE="$web_cache/pictures" >/dev/null
cmake --build "$web_build" --parallel "$jobs"
echo "The page is $web_build/index.html"

[[ ${1:-} == --build ]] && exit 0
port=${TIFFIN_WEB_PORT:-8080}
echo "Serving the game at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 "$root/tools/web/serve.py" "$web_build" "$port"
