# shellcheck shell=bash
# The road of a new campaign game in a fresh data folder up to the start of stage 0-0's battle,
# for the campaign smoke scripts. Every step is a touch at a point of the 1920 x 1080 world
# (origin bottom-left) in a frame counted from 1, found on screenshots of the same run.

here=$(dirname "${BASH_SOURCE[0]}")

# Makes a data folder whose save opens the main menu on the campaign set: a fresh install shows
# the party set, which has no New Game, so a first run makes a save (the title, the main menu's
# VS button, whose battle-ready screen saves, and the back key) and its battle mode becomes the
# campaign's.
new_campaign_folder() {
  local game=$1 dir=$2 log=$3
  "$game" --headless --frames 600 --seed 1 --data "$dir" \
    --tap 960,540@120 --tap 960,200@200 --back @450 2>"$log"
  python3 "$here/campaign_mode.py" "$dir/settings.txt"
}

# The second run's road: the title; New Game and its three questions; the prologue's skip
# button; stage 0-0's card on the region map (the cards stand at the map's centre without its
# art, stage 0-0's on top of the open ones) and the popup's Go; on the battle-ready screen the
# farmer and the fox dragged from the page into the formation column, and the start button.
road_to_battle=(
  --tap 960,540@120
  --tap 420,500@200
  --tap 760,380@240 --tap 760,380@280 --tap 760,380@320
  --tap 1840,1000@540
  --tap 960,540@800
  --tap 960,100@980
  --drag 982,688:130,800@1300 --drag 1226,688:130,700@1340
  --tap 1348,869@1400
)
# The frame of the start button's tap; the battle starts about 400 frames later.
battle_start_frame=1400

# Prints the progress of stages 0-0 and 0-1 in the save of the data folder, as "0-0:P 0-1:P".
stage_progress() {
  local game=$1 dir=$2
  "$game" --dump-save --data "$dir" 2>/dev/null | python3 -c '
import json, sys
stages = {(s["region"], s["stageNo"]): s["prog"] for s in json.load(sys.stdin)["myStageArray_A_MEM"]}
print("0-0:%d 0-1:%d" % (stages[(0, 0)], stages[(0, 1)]))'
}

# Fails unless the log holds the lines, each after the one before it.
expect_in_order() {
  local log=$1 after=0 line at
  shift
  for line in "$@"; do
    at=$(tail -n +"$((after + 1))" "$log" | grep -n -F -m1 -- "$line" | cut -d: -f1 || true)
    if [ -z "$at" ]; then
      echo "smoke: \"$line\" is missing from $log after line $after" >&2
      return 1
    fi
    after=$((after + at))
  done
}
