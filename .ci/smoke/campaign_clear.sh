#!/usr/bin/env bash
# Smoke run of a campaign stage won, headless and by touches only, as a player would: from a new
# game in a fresh data folder through its questions, the prologue, the region map, stage 0-0's
# popup and the battle-ready screen into the battle.
set -euo pipefail
build=${1:?usage: campaign_clear.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

new_campaign_folder "$game" "$tmp/data" "$tmp/first.log"
"$game" --headless --frames $((battle_start_frame + 120)) --seed 1 --data "$tmp/data" "${road_to_battle[@]}" 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MainMenu::init" "EventLayer::init" "StageSelectLayer::init" "MenuLayer::onEnter" \
  "BattleLayer_create 호출"
echo "campaign clear smoke: new game to stage 0-0's battle"
