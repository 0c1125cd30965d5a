#!/bin/sh
# A new USAF pilot's first sortie brought home by kelvo-screen-player, which
# reads only the captured cockpit frames (four looks a second) and answers
# with keys at a person's pace (a key at least 0.3 s after the look that
# decided it, at most eight presses a second), headless on a fixed clock
# that stands still while it looks. The pilot, written into the run's own
# player file, flies from the briefing room; the player presses Z to the
# final approach and lands by what it sees: the horizon, the runway ahead.
# Five runs, each starting its looks at another moment, must each end the
# flight by the landing (end kind 1, on to the debrief) at rest on the home
# runway in at least three.
# Usage: approach.sh KELVORYN FRESH_DATA PLAYER_FILE WALK WORK_FOLDER SCREEN_PLAYER
set -eu
kelvoryn=$1 fresh_data=$2 player_file=$3 walk=$4 work=$5 screen_player=$6
# The jumps come within the first few seconds of the flight; the glide from
# the final approach point takes about a minute and a half, the roll-out
# some seconds more.
last_pass=8000
. "$(dirname "$0")/screen_player_runs.sh"

# run N FIRST_LOOK: one flight; prints the landing's end, or what ended it.
run() {
  folder=$work/run$1
  rm -rf "$folder" && mkdir -p "$folder/capture" "$folder/looks"
  "$fresh_data" "$folder"
  "$player_file" "$folder/PlayerData/afplayerdata.dat" 1 "name=Able" > /dev/null
  script=$folder/input.txt
  grep '^[0-9]' "$walk" > "$script"
  fly_by_screen_player "$folder" "$script" "$2" "$last_pass" land '^MissionDir: flight over'
  ending=$(grep -m1 '^MissionDir: flight over' "$folder/trace.txt") || { echo "no end of the flight"; return; }
  [ "$ending" = "MissionDir: flight over, end kind 1, next page 69, air kills 0, ground kills 0" ] ||
    { echo "$ending"; return; }
  # The last flight line (they come once a second): rolling out slowly on
  # the home runway (the landing zone 16,637..16,887 ft north,
  # 37,535..34,635 ft west), its wheels on the ground, the gear down.
  last=$(grep '^Flight:' "$folder/trace.txt" | tail -1)
  echo "$last" | awk '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      exit !(v["speed"] < 60 && v["agl"] < 10 && v["gear"] == 1 && v["x"] > 16637 && v["x"] < 16887 &&
             v["y"] > -37535 && v["y"] < -34635) }' || { echo "not rolling out on the home runway: $last"; return; }
  echo "landed: $last"
}

landings=0 runs=0
for start in "1 470" "2 483" "3 497" "4 510" "5 526"; do
  set -- $start
  runs=$((runs + 1))
  result=$(run "$1" "$2")
  echo "run $1: $result"
  case $result in landed:*) landings=$((landings + 1)) ;; esac
  [ "$landings" -ge 3 ] && break
  [ $((runs - landings)) -gt 2 ] && break
done
[ "$landings" -ge 3 ] || { echo "$landings landings in $runs runs, not 3 of 5"; exit 1; }
echo "$landings landings in $runs runs"
