#!/usr/bin/env bash
# Smoke run of the desktop build without a display: a few hundred frames on SDL's
# offscreen driver, a clean exit and a screenshot that is not blank.
set -euo pipefail
build=${1:?usage: desktop.sh BUILD_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/desktop/varnholt2" \
  --frames 300 --data "$tmp/data" --screenshot "$tmp/shot.png"
[ -s "$tmp/shot.png" ] || { echo "desktop smoke: no screenshot written" >&2; exit 1; }
colours=$(python3 "$(dirname "$0")/png_colours.py" "$tmp/shot.png")
if [ "$colours" -le 1 ]; then
  echo "desktop smoke: the screenshot is blank ($colours colour)" >&2
  exit 1
fi
echo "desktop smoke: 300 frames, screenshot with $colours colours"
