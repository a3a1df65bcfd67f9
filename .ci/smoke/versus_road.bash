# shellcheck shell=bash
# The road of a versus player in a fresh data folder, for the versus smoke scripts. Every step
# is a touch at a point of the 1920 x 1080 world (origin bottom-left) in a frame counted from 1,
# found on screenshots of the same run.

source "$(dirname "${BASH_SOURCE[0]}")/campaign_road.bash"

# Makes a campaign data folder whose formation holds the two starting cards: a new game's road
# (started in the campaign mode) up to stage 0-0's battle-ready screen, whose Go stores the
# campaign mode, the farmer and the fox dragged into the formation column, and the back key,
# which leaves the screen and saves (the versus screen shows no pages, so its formation comes
# from here).
new_versus_folder() {
  local game=$1 dir=$2 log=$3
  "$game" --headless --frames 1500 --seed 1 --data "$dir" "${start_mode[@]}" "${road_to_battle[@]:0:14}" \
    --back @1400 2>"$log"
}

# The versus run's road: the title, the main menu's VS button and the versus screen's VS
# button at the foot of its column, which opens the match maker.
road_to_match=(--tap 960,540@120 --tap 960,200@200 --tap 960,135@400)

# A free loopback port for the versus room.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
