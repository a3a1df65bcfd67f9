#!/usr/bin/env bash
# Smoke run of a duel played to its end, headless and by touches only: from a fresh data folder started in
# the duel mode, the main menu's Duel button, the battle-ready screen's formation and start, then in
# the duel the attack, avoid and skill buttons; the enemies' turns bring the player's Old
# Barbarian down, the duel ends and the main menu follows, still on the duel set.
set -euo pipefail
build=${1:?usage: duel_end.sh BUILD_DIR}
here=$(dirname "$0")
source "$here/campaign_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The title; the duel set's Duel button (left of Option); the farmer and the fox dragged into
# the formation and the start button, as on the campaign's battle-ready screen. The duel starts
# near frame 1000 (the fade, then the 5.9 s ready banner).
road=(
  --tap 960,540@120
  --tap 600,500@200
  --drag 982,688:130,800@500 --drag 1226,688:130,700@540
  --tap 1348,869@600
)
# The command buttons: attack (1760,190), avoid (1508,148) and skill (1802,428). A tap on a button
# that is cooling down, or while the commanded unit is busy, does nothing.
# First the skill and an avoid while the unit is idle, then the attack every 40 frames. With the
# seed and the current code the Old Barbarian falls between frames 6000 and 9000: each strike
# lengthens the striker's next turn by 0.5 s, so the enemies' turns come slower as the duel goes.
commands=(--tap 1802,428@1050 --tap 1508,148@1250)
for frame in $(seq 1300 40 2500); do commands+=(--tap "1760,190@$frame"); done

"$game" --headless --frames 10000 --seed 1 --mode duel --data "$tmp/data" "${road[@]}" "${commands[@]}" 2>"$tmp/run.log"
expect_in_order "$tmp/run.log" "DuelLayer::create 호출" "DuelLayer::onEnter_종료" "DuelLayer - 스킬 대상 x" \
  "DuelLayer::runTurnUnitCore  - 일반 공격 실행" "현재 생존 아군 수 : 0" "유혹 포함 현재 생존 아군 수 : 0" "MainMenu::init"
mode=$("$game" --dump-save --data "$tmp/data" 2>/dev/null | python3 -c 'import json, sys; print(json.load(sys.stdin)["curBtType"])')
if [ "$mode" != "2" ]; then
  echo "duel smoke: the save's battle mode is $mode, not the duel's 2" >&2
  exit 1
fi
echo "duel smoke: a duel fought by its buttons to its end, back at the main menu in the duel mode"
