#!/usr/bin/env bash
# Smoke run of a versus battle between two headless games on one machine, each with its own
# fresh data folder, meeting in the loopback room on a free port: both press VS, exchange their
# hellos, agree on the same stage, shake hands and play until the versus clock ends it.
# Headless games run as fast as they can, each at its own pace, so a game that runs far ahead
# may take the other for silent and hand the rest to the dummy versus AI: the script asks that
# both meet, fight the agreed stage and reach a result, not which one.
set -euo pipefail
build=${1:?usage: versus_result.sh BUILD_DIR}
source "$(dirname "$0")/versus_road.bash"
game="$build/desktop/varnholt2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
port=$(free_port)

# The battle starts near frame 900 and its 390 s clock ends near frame 24400.
frames=25000
for side in a b; do new_versus_folder "$game" "$tmp/$side" "$tmp/$side.setup.log"; done
for side in a b; do
  "$game" --headless --frames "$frames" --seed 1 --data "$tmp/$side" --versus-port "$port" "${road_to_match[@]}" \
    2>"$tmp/$side.log" &
done
wait
for side in a b; do
  expect_in_order "$tmp/$side.log" "BattleReadyLayer::showMatchMaker 시작" "VersusRoom: matched with a peer" \
    "VS 스테이지 정보 메세지를 받음" "BattleLayer_create 호출" "BattleBaseLayer::judgeResult_VSMode - 대전 결과 : "
done
stage_a=$(grep -m1 -F "합의된 VS 스테이지 정보" "$tmp/a.log")
stage_b=$(grep -m1 -F "합의된 VS 스테이지 정보" "$tmp/b.log")
if [ "$stage_a" != "$stage_b" ]; then
  echo "versus result smoke: the games agreed on different stages: $stage_a / $stage_b" >&2
  exit 1
fi
echo "versus result smoke: two games met on port $port, fought the stage they agreed on and both reached a result"
