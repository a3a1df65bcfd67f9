#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target varnholt2
exec ./build/desktop/varnholt2 "$@"
