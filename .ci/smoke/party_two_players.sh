#!/usr/bin/env bash
# Smoke run of a two-player party game, headless and by touches only, from a fresh data folder:
# the title, the main menu's party set (what a fresh install shows) and 2 PLAYERS, which costs one
# gem. Each turn the player touches his item beside the start port and lets it go there, which
# fails and costs a life; the turns alternate until the first player has lost all three, the
# second is the final winner, and the home button of the results leads back to the main menu.
set -euo pipefail
build=${1:?usage: party_two_players.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The title at 120 and 2 PLAYERS at 200 (the second of the menu's four party buttons); the game
# is on from about frame 300. The start port stands between 10 % and 30 % of the width and 30 %
# and 70 % of the height, its item beside it, so a touch at (384, 540) always lies within the
# 420 of the item's lift reach. Five failed turns (slots 0, 1, 0, 1, 0) end the game; the home
# button comes 0.8 s later at the end box's point (960, 0.35 x 1080 - 40).
road=(--tap 960,540@120 --tap 779,500@200)
turns=(--tap 384,540@420 --tap 384,540@480 --tap 384,540@540 --tap 384,540@600 --tap 384,540@660)
home=(--tap 960,338@800)

"$game" --headless --frames 1000 --seed 1 --data "$tmp/data" "${road[@]}" "${turns[@]}" "${home[@]}" \
  2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MainMenu::init" "DogFoodLayer::init - 2 인용 파티 게임" \
  "DogFoodLayer::removeCurItem - 슬롯 0, 배달 0, 남은 생명 2" \
  "DogFoodLayer::removeCurItem - 슬롯 1, 배달 0, 남은 생명 2" \
  "DogFoodLayer::removeCurItem - 슬롯 0, 배달 0, 남은 생명 1" \
  "DogFoodLayer::removeCurItem - 슬롯 1, 배달 0, 남은 생명 1" \
  "DogFoodLayer::removeCurItem - 슬롯 0, 배달 0, 남은 생명 0" \
  "DogFoodLayer::gameEnd - 스테이지 0, 플레이어 2" "DogFoodLayer::gameEndSub - 홈 버튼" "MainMenu::init"
gems=$("$game" --dump-save --data "$tmp/data" 2>/dev/null | python3 -c '
import json, sys
s = json.load(sys.stdin)
print("%d %d %d" % (s["rs_Gem"], s["curBtType"], s["lastRecord_Party"]))')
if [ "$gems" != "29 3 0" ]; then
  echo "party smoke: the save says gems, mode and last record $gems, not 29 3 0" >&2
  exit 1
fi
echo "party smoke: two players, five failed turns, the second player wins, back at the main menu, save $gems"
