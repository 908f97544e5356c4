#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$0")/tools/build.sh"

install_packages "${game_packages[@]}" xdg-utils xfonts-base
build tiffin-time
exec "$build_dir/tiffin-time" "$@"
