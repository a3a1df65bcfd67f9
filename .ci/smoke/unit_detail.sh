#!/usr/bin/env bash
# Smoke run of the unit detail, headless and by touches only: from a campaign save in a fresh data
# folder the main menu's Load leads over the region map and stage 0-0's Go to the battle-ready
# screen; the farmer's page icon shows its card, the detail button opens the stat tab, the ATT
# plus button buys one level (70 of the 200 gold), the equipment tab opens and its sword slot is
# chosen, and the back key closes the detail over the battle-ready screen.
set -euo pipefail
build=${1:?usage: unit_detail.sh BUILD_DIR}
source "$(dirname "$0")/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

make_campaign_save "$game" "$tmp/data" "$tmp/first.log"
# Title, Load, stage 0-0's card and Go; the farmer's icon, the detail button (left of the shown
# card), ATT's plus button, the equipment tab, the sword slot, and the back key.
"$game" --headless --frames 1500 --seed 1 --data "$tmp/data" --tap 960,540@120 --tap 491,200@200 \
  --tap 420,670@450 --tap 960,100@650 --tap 982,688@900 --tap 420,532@1000 --tap 1750,377@1150 \
  --tap 1319,960@1250 --tap 170,955@1350 --back @1400 2>"$tmp/run.log"
# The detail turns the screen's back key off when it opens and on again when back closes it.
expect_in_order "$tmp/run.log" "StageSelectLayer::init" "StatLayer::init" "EquipLayer::init" \
  "BaseLayer::changeAble_BackKey : 0" "BaseLayer::changeAble_BackKey : 1"
state=$("$game" --dump-save --data "$tmp/data" 2>/dev/null | python3 -c '
import json, sys
s = json.load(sys.stdin)
print("gold:%d att-level:%d" % (s["rs_Gold"], s["myCardArray_MEM"][0]["lvAtt"]))')
if [ "$state" != "gold:130 att-level:2" ]; then
  echo "unit detail smoke: expected gold:130 att-level:2 after the level-up, found $state" >&2
  exit 1
fi
echo "unit detail smoke: a stat levelled for 70 gold, the equipment tab opened, the detail closed by back"
