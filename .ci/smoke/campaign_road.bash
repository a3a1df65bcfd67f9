# shellcheck shell=bash
# The road of a new campaign game in a fresh data folder up to the start of stage 0-0's battle,
# for the campaign smoke scripts. Every step is a touch at a point of the 1920 x 1080 world
# (origin bottom-left) in a frame counted from 1, found on screenshots of the same run.

here=$(dirname "${BASH_SOURCE[0]}")

# A fresh data folder opens on the party set, which has no New Game; the start mode makes the
# folder's first battle mode the campaign's, so the main menu shows the campaign set.
start_mode=(--mode campaign)

# The road: the title; New Game (alone on the campaign set without a save, so nothing is asked);
# the prologue's skip button; stage 0-0's card on the region map (the first card of the stand-in
# map's road, 540 left and 130 above the map's centre) and the popup's Go; on the battle-ready
# screen the farmer and the fox dragged from the page into the formation column, and the start
# button. New Game waits on the menu until frame 320: the music timer draws from the seeded
# random source while the menu shows, so the battle's draws (the first apple's place) follow that frame.
road_to_battle=(
  --tap 960,540@120
  --tap 960,300@320
  --tap 1840,1000@540
  --tap 420,670@800
  --tap 960,100@980
  --drag 982,688:130,800@1300 --drag 1226,688:130,700@1340
  --tap 1348,869@1400
)
# The frame of the start button's tap; the battle starts about 400 frames later.
battle_start_frame=1400

# Makes a campaign save in a fresh data folder: a new game's road up to stage 0-0's Go, which
# stores the campaign mode, so the next run's main menu shows the campaign set with Load and the
# Unit Book. Its log goes to the given file.
make_campaign_save() {
  local game=$1 dir=$2 log=$3
  "$game" --headless --frames 1200 --seed 1 --data "$dir" "${start_mode[@]}" "${road_to_battle[@]:0:10}" 2>"$log"
}

# Prints the progress of stages 0-0 and 0-1 in the save of the data folder, as "0-0:P 0-1:P".
stage_progress() {
  local game=$1 dir=$2
  "$game" --dump-save --data "$dir" 2>/dev/null | python3 -c '
import json, sys
stages = {(s["region"], s["stageNo"]): s["prog"] for s in json.load(sys.stdin)["myStageArray_A_MEM"]}
print("0-0:%d 0-1:%d" % (stages[(0, 0)], stages[(0, 1)]))'
}

# Prints the stage the save last went to battle-ready with, as "R-S".
chosen_stage() {
  local game=$1 dir=$2
  "$game" --dump-save --data "$dir" 2>/dev/null | python3 -c '
import json, sys
save = json.load(sys.stdin)
print("%d-%d" % (save["curRegion"], save["curStageNo"]))'
}

# Fails unless the log holds the lines, each after the one before it.
expect_in_order() {
  local log=$1 after=0 line at
  shift
  for line in "$@"; do
    at=$(tail -n +"$((after + 1))" "$log" | grep -n -F -m1 -- "$line" | cut -d: -f1 || true)
    if [ -z "$at" ]; then
      echo "smoke: \"$line\" is missing from $log after line $after; its last lines:" >&2
      tail -n 25 "$log" >&2
      return 1
    fi
    after=$((after + at))
  done
}
