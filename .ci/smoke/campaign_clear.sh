#!/usr/bin/env bash
# Smoke run of a campaign stage won, headless and by touches only, as a player would: from a new
# game in a fresh data folder started in the campaign mode through the prologue, the region map, stage 0-0's
# popup and the battle-ready screen into the battle; the stage's starting BP pays for a farmer,
# foxes summoned into every row in turn win it at speed x4; the next button returns to the region
# map, where stage 0-1's card, now open, and its popup's Go lead to its battle-ready screen. The
# save has stage 0-0 cleared once (prog 2), stage 0-1 open (prog 1) and chosen.
set -euo pipefail
build=${1:?usage: campaign_clear.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The farmer on tile (0, 2) as soon as the battle starts, paid with the stage's 5 BP before any
# apple has dropped, the speed button twice (x4), then a fox every 80 frames: its icon, then the
# column-0 tile of the next row.
battle=(--tap 120,960@1900 --tap 540,597@1930 --tap 1260,1000@2700 --tap 1260,1000@2760)
for i in $(seq 0 38); do
  frame=$((2800 + 80 * i))
  battle+=(--tap 120,820@"$frame" --tap 540,$((800 - 101 * (i % 5)))@$((frame + 10)))
done
# The stage is cleared near frame 6250 and its next button comes near 7030; on the region map
# stage 0-1's card (270 left and 70 above the map's centre) and, once its popup is up, Go.
next_button=(--tap 960,540@7200)
second_stage=(--tap 690,610@7450 --tap 960,100@7630)

"$game" --headless --frames 7900 --seed 1 --data "$tmp/data" "${start_mode[@]}" "${road_to_battle[@]}" "${battle[@]}" \
  "${next_button[@]}" "${second_stage[@]}" 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MainMenu::init" "EventLayer::init" "StageSelectLayer::init" "MenuLayer::onEnter" \
  "BattleLayer_create 호출" "배치에 성공" 'Missing file "ObbImg2/UISpn/uisp_07_victory.json"' \
  'Missing file "UI/Button/bt_clnext_n-ipadhd.png"' "StageSelectLayer::init" "MenuLayer::onEnter"
progress=$(stage_progress "$game" "$tmp/data")
if [ "$progress" != "0-0:2 0-1:1" ]; then
  echo "campaign clear smoke: the save says $progress, not 0-0:2 0-1:1" >&2
  exit 1
fi
chosen=$(chosen_stage "$game" "$tmp/data")
if [ "$chosen" != "0-1" ]; then
  echo "campaign clear smoke: the save's chosen stage is $chosen, not 0-1" >&2
  exit 1
fi
echo "campaign clear smoke: stage 0-0 won by touches, stage 0-1 opened from the map, save $progress"
