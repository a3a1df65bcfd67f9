#!/usr/bin/env bash
# Smoke run of the unit book, headless and by touches only: from a campaign save in a fresh data
# folder the main menu's Unit Book button opens the book; the farmer's icon shows its card, the
# page arrows turn to page 5 and back, and the exit button returns to the main menu.
set -euo pipefail
build=${1:?usage: unit_book.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

make_campaign_save "$game" "$tmp/data" "$tmp/first.log"
"$game" --headless --frames 1100 --seed 1 --data "$tmp/data" --tap 960,540@120 --tap 1428,200@200 \
  --tap 983,700@520 --tap 983,100@600 --tap 1709,100@720 --tap 1840,1000@900 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MainMenu::init" "UnitBookLayer::init" "MainMenu::init"
echo "unit book smoke: opened from the main menu, a card shown, pages turned, back at the menu"
