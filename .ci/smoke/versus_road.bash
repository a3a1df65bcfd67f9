# shellcheck shell=bash
# The road of a versus player in a fresh data folder, for the versus smoke scripts. Every step
# is a touch at a point of the 1920 x 1080 world (origin bottom-left) in a frame counted from 1,
# found on screenshots of the same run.

source "$(dirname "${BASH_SOURCE[0]}")/campaign_road.bash"

# Makes a campaign data folder whose formation holds the two starting cards: the main menu's
# Battle button opens the infinite run's battle-ready screen, the farmer and the fox are dragged
# into the formation column, and the back key returns to the main menu (the versus screen
# shows no pages, so its formation comes from here).
new_versus_folder() {
  local game=$1 dir=$2 log=$3
  new_campaign_folder "$game" "$dir" "$log.first"
  "$game" --headless --frames 700 --seed 1 --data "$dir" \
    --tap 960,540@120 --tap 960,480@200 \
    --drag 982,688:130,800@500 --drag 1226,688:130,700@540 --back @620 2>"$log"
}

# The versus run's road: the title, the main menu's VS button and the versus screen's VS
# button at the foot of its column, which opens the match maker.
road_to_match=(--tap 960,540@120 --tap 960,200@200 --tap 960,135@400)

# A free loopback port for the versus room.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
