#!/bin/sh
# Career flights flown headless on a fixed clock, each in a fresh data set
# whose player file kelvo-player-file wrote, with the same walk
# (bail_out_input.txt): the pilot bails out soon after the start and comes
# down by the chute near it. On mission 2 of the F-51 tour that ground is
# behind the front line: the mission director ends the flight with the
# pilot rescued on land; on mission 3 it is beyond the line: captured.
# Mission 2 moved out to sea (kelvo-test-mission) ends rescued at sea 9 miles
# off the west coast, within reach of a rescue point, and lost (killed) 120
# miles out; the first of the two lands at once by the landing key (P) when
# the camera follows the pilot. Every flight leads to the mission-over page
# and on to the debrief, which saves the end in the pilot's record.
# Usage: bail_out.sh KELVORYN MAKE_DATA PLAYER_FILE TEST_MISSION INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 test_mission=$4 script=$5 work=$6

# fly NAME MISSION END_KIND RECORD [START [LAND_PASS]]: the flight's end kind
# (6 rescued on land, 4 captured, 7 rescued at sea, 3 killed), the pages
# after it and the record the debrief saved; START moves the mission's
# flight, LAND_PASS presses P at that pass.
fly() {
  dir=$work/$1
  rm -rf "$dir" && mkdir -p "$dir"
  "$make_data" "$dir" > /dev/null
  "$player_file" "$dir/PlayerData/afplayerdata.dat" 1 "name=Able,tour=0,mission=$2" > /dev/null
  [ -z "${5:-}" ] || "$test_mission" "$dir" "at=$5" 1 0 "$2"
  # Script lines run in pass order: the key goes in its place.
  { cat "$script"; [ -z "${6:-}" ] || echo "$6 text P"; } | sort -s -n -k1,1 > "$dir/input.txt"
  (cd "$dir" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=5600 KELVO_INPUT_SCRIPT=input.txt \
    "$kelvoryn" 2> trace.txt)
  grep -q "^MissionDir: flight over, end kind $3, next page 80," "$dir/trace.txt" ||
    { echo "$1: no end kind $3 to page 80:"; grep '^MissionDir\|^Page' "$dir/trace.txt"; exit 1; }
  pages=$(sed -n 's/^Page: \([0-9]*\) .*/\1/p' "$dir/trace.txt" | tail -n 3 | tr '\n' ' ')
  [ "$pages" = "23 80 69 " ] || { echo "$1: the pages after the briefing were $pages, not 23 80 69"; exit 1; }
  grep -q "^Debrief: career record saved: $4 complete=0" "$dir/trace.txt" ||
    { echo "$1: the record was not saved as $4:"; grep '^Debrief' "$dir/trace.txt"; exit 1; }
}
# When the landing key has to end the flight: well before the chute would
# have come down from the start's 2,000 ft.
ended_by_pass() {  # NAME PASS
  pass=$(sed -n 's/^Page: 80 pass=\([0-9]*\)$/\1/p' "$work/$1/trace.txt")
  [ "$pass" -le "$2" ] || { echo "$1: the mission-over page came at pass $pass, not by $2"; exit 1; }
}
fly rescued 2 6 "killed=0 captured=0 rescued land=1 rescued sea=0"
fly captured 3 4 "killed=0 captured=1 rescued land=0 rescued sea=0"
fly rescued_at_sea 2 7 "killed=0 captured=0 rescued land=0 rescued sea=1" -184800,-105600 720
ended_by_pass rescued_at_sea 800
fly lost_at_sea 2 3 "killed=1 captured=0 rescued land=0 rescued sea=0" 0,-686400
echo "bail-out: ok"
