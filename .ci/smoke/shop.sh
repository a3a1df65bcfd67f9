#!/usr/bin/env bash
# Smoke run of the cash shop, headless and by touches only: a new campaign game in a fresh data
# folder reaches the battle-ready screen, whose shop tab opens the shop; the bag of gold is
# bought through the sandbox store (which the headless run answers with Buy) and the shop
# closes; opened again, the unit tab's first offer is bought for gold through its popup.
set -euo pipefail
build=${1:?usage: shop.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The road up to stage 0-0's Go; then the shop tab (fourth tab of the unit screens), the bag of
# gold (second tile), the shop tab again, the unit tab (second shop tab), its first offer (second
# tile) and the popup's Yes.
"$game" --headless --frames 2100 --seed 1 --data "$tmp/data" "${start_mode[@]}" "${road_to_battle[@]:0:10}" \
  --tap 1060,970@1300 --tap 920,500@1460 --tap 1060,970@1700 --tap 720,970@1860 --tap 920,500@1920 \
  --tap 1080,360@1980 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "MenuLayer::onEnter" "refreshShopItemArr offers:10" \
  "IapBaseScene::purchaseCashtem 호출. 구매 이름 : bag_of_gold" "IapBaseScene::onSuccess bag_of_gold" \
  "shop_grants::grant bag_of_gold" "MenuLayer::onEnter" "IapBaseScene::onInitialized 1" "MenuLayer::onEnter"
# The pack's gold and points, and the unit bought with part of that gold.
read -r gold points cards < <("$game" --dump-save --data "$tmp/data" 2>/dev/null | python3 -c '
import json, sys
s = json.load(sys.stdin)
print(s["rs_Gold"], s["accAmt_Purchase"], len(s["myCardArray_MEM"]))')
if [ "$points" != 2 ] || [ "$cards" != 3 ] || [ "$gold" -ge 16700 ]; then
  echo "shop smoke: expected 2 points, 3 cards and less than 16700 gold; got $points, $cards, $gold" >&2
  tail -n 25 "$tmp/run.log" >&2
  exit 1
fi
echo "shop smoke: opened from the battle-ready screen, a gold pack and a unit offer bought ($gold gold left)"
