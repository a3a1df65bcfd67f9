#!/usr/bin/env bash
# Smoke run of a campaign stage lost, headless and by touches only: the new game's road into
# stage 0-0's battle, the speed button to x4, no unit summoned; the lizardmen spend the ports and
# break the wall, the game-over screen follows and its button leads to the main menu. The save
# still has stage 0-0 open and 0-1 locked.
set -euo pipefail
build=${1:?usage: campaign_loss.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The speed button twice (x2, then x4) once the battle runs; the wall falls near frame 3990 and
# the game-over screen's button is out near 4230.
x4=(--tap 1260,1000@2000 --tap 1260,1000@2060)
menu_button=(--tap 960,216@4400)

"$game" --headless --frames 4600 --seed 1 --data "$tmp/data" "${start_mode[@]}" "${road_to_battle[@]}" "${x4[@]}" \
  "${menu_button[@]}" 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "EventLayer::init" "StageSelectLayer::init" "BattleLayer_create 호출" \
  "GameLayer_frameDraw 에서 게임오버 플래그가 세워짐." "GameOverLayer::addInfiniteRecord" "MainMenu::init"
if grep -q -F "배치에 성공" "$tmp/run.log"; then
  echo "campaign loss smoke: a unit was summoned" >&2
  exit 1
fi
progress=$(stage_progress "$game" "$tmp/data")
if [ "$progress" != "0-0:1 0-1:0" ]; then
  echo "campaign loss smoke: the save says $progress, not 0-0:1 0-1:0" >&2
  exit 1
fi
echo "campaign loss smoke: stage 0-0 lost, game over, back at the main menu, save $progress"
