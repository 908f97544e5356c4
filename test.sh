#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; no display is needed.
# Arguments go to ctest: ./test.sh -R Drawing
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$0")/tools/build.sh"

install_packages "${game_packages[@]}" libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool xfonts-base desktop-file-utils
build all
ctest --test-dir "$build_dir" --parallel "$jobs" --output-on-failure --no-tests=error "$@"
