#!/usr/bin/env bash
# Bakes assets/ from the programs in studio/, installing the tools first. Try --help.
set -euo pipefail
studio=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export PYTHONPATH=$studio PYTHONHASHSEED=0

if [[ ! -x /usr/bin/python3 ]]; then
    echo "Installing python3"
    as_root=$([[ $EUID -eq 0 ]] || echo sudo)
    $as_root apt-get update
    $as_root apt-get install -y python3
fi
exec /usr/bin/python3 -m oven "$@"
