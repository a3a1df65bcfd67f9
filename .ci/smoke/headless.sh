#!/usr/bin/env bash
# Smoke run of the headless runner: 120 frames and a clean exit.
set -euo pipefail
build=${1:?usage: headless.sh BUILD_DIR}
"$build/desktop/varnholt2" --headless --frames 120
echo "headless smoke: 120 frames"
