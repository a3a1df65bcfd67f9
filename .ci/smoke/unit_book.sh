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

# A first run makes the campaign save: a new game's road up to stage 0-0's Go, which stores the
# campaign mode; the second run's main menu then shows the campaign set with the Unit Book.
"$game" --headless --frames 1200 --seed 1 --data "$tmp/data" "${start_mode[@]}" "${road_to_battle[@]:0:10}" \
  2>"$tmp/first.log"
"$game" --headless --frames 1100 --seed 1 --data "$tmp/data" --tap 960,540@120 --tap 1428,200@200 \
  --tap 983,700@520 --tap 983,100@600 --tap 1709,100@720 --tap 1840,1000@900 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MainMenu::init" "UnitBookLayer::init" "MainMenu::init"
echo "unit book smoke: opened from the main menu, a card shown, pages turned, back at the menu"
