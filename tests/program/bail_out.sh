#!/bin/sh
# Two career flights flown headless on a fixed clock, each in a fresh data
# set whose player file kelvo-player-file wrote, with the same walk
# (bail_out_input.txt): the pilot bails out soon after the start and comes
# down by the chute near it. On mission 2 of the F-51 tour that ground is
# behind the front line: the mission director ends the flight with the
# pilot rescued on land; on mission 3 it is beyond the line: captured. Both
# flights lead to the mission-over page and on to the debrief.
# Usage: bail_out.sh KELVORYN MAKE_DATA PLAYER_FILE INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 script=$4 work=$5

# fly NAME MISSION END_KIND: the flight's end kind (6 rescued on land, 4
# captured) and the pages after it.
fly() {
  rm -rf "$work/$1" && mkdir -p "$work/$1"
  "$make_data" "$work/$1" > /dev/null
  "$player_file" "$work/$1/PlayerData/afplayerdata.dat" 1 "name=Able,tour=0,mission=$2" > /dev/null
  (cd "$work/$1" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=3900 KELVO_INPUT_SCRIPT="$script" \
    "$kelvoryn" 2> trace.txt)
  grep -q "^MissionDir: flight over, end kind $3, next page 80," "$work/$1/trace.txt" ||
    { echo "$1: no end kind $3 to page 80:"; grep '^MissionDir\|^Page' "$work/$1/trace.txt"; exit 1; }
  pages=$(sed -n 's/^Page: \([0-9]*\) .*/\1/p' "$work/$1/trace.txt" | tail -n 3 | tr '\n' ' ')
  [ "$pages" = "23 80 69 " ] || { echo "$1: the pages after the briefing were $pages, not 23 80 69"; exit 1; }
}
fly rescued 2 6
fly captured 3 4
echo "bail-out: ok"
