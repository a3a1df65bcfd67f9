#!/usr/bin/env bash
# Smoke run of a versus battle whose peer is killed mid-battle: two headless games, each with
# its own fresh data folder, meet in the loopback room on a free port; once the second game's
# battle runs it is killed, and the first hands the rival to the dummy versus AI and plays on
# to a result.
set -euo pipefail
build=${1:?usage: versus_peer_lost.sh BUILD_DIR}
source "$(dirname "$0")/versus_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
peer=
trap '[ -n "$peer" ] && kill -9 "$peer" 2>/dev/null; rm -rf "$tmp"' EXIT
port=$(free_port)

for side in a b; do new_versus_folder "$game" "$tmp/$side" "$tmp/$side.setup.log"; done
"$game" --headless --frames 30000 --seed 1 --data "$tmp/b" --versus-port "$port" "${road_to_match[@]}" 2>"$tmp/b.log" &
peer=$!
"$game" --headless --frames 25000 --seed 2 --data "$tmp/a" --versus-port "$port" "${road_to_match[@]}" 2>"$tmp/a.log" &
first=$!
# The peer is killed as soon as its battle has been made.
for _ in $(seq 1 300); do
  grep -q -F "BattleLayer_create 호출" "$tmp/b.log" && break
  sleep 0.1
done
kill -9 "$peer"
wait "$peer" 2>/dev/null || true
peer=
wait "$first"
expect_in_order "$tmp/a.log" "VersusRoom: matched with a peer" "VS 스테이지 정보 메세지를 받음" "BattleLayer_create 호출" \
  "BattleBaseLayer::workDisconnet 호출" "BattleLayer::settingDummyVSAI 호출" "BattleBaseLayer::judgeResult_VSMode - 대전 결과 : "
echo "versus peer-lost smoke: the peer was killed in battle; the dummy versus AI took its side to a result"
