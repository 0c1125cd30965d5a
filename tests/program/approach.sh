#!/bin/sh
# A new USAF pilot's first sortie brought home by kelvo-screen-player, which
# reads only the captured cockpit frames (four looks a second) and answers
# with keys at a person's pace (a key at least 0.3 s after the look that
# decided it, at most eight presses a second), headless on a fixed clock
# that stands still while it looks. The pilot, written into the run's own
# player file, flies from the briefing room; the player presses Z to the
# final approach and lands by what it sees: the horizon, the runway ahead.
# Of five runs, each starting its looks at another moment, at least four
# must end the flight by the landing (end kind 1, on to the debrief): the
# wheels first on the home runway within its first third, on it through the
# roll-out, and at rest on it.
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
  # The flight lines (they come once a second) from the first on the wheels
  # after flying: each on the home runway (the landing zone 16,637..16,887
  # ft north, 37,535..34,635 ft west), the first within its first third
  # (it comes up to a second after the touchdown, so the touchdown was
  # nearer still), the last rolling out slowly, its wheels on the ground,
  # the gear down.
  last=$(grep '^Flight:' "$folder/trace.txt" | tail -1)
  grep '^Flight:' "$folder/trace.txt" | awk '
      { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
      !down && v["airborne"] == 1 && v["onground"] > 0 {
        down = 1
        if (v["y"] > -37535 + 2900 / 3) { print "the wheels first down " v["y"] + 37535 " ft into the runway"; failed = 1; exit }
      }
      down && !(v["x"] > 16637 && v["x"] < 16887 && v["y"] > -37535 && v["y"] < -34635) {
        print "off the home runway after the touchdown: " $0; failed = 1; exit
      }
      END { if (failed) exit 1
            if (!down) { print "never on the wheels"; exit 1 }
            exit !(v["speed"] < 60 && v["agl"] < 10 && v["gear"] == 1) }' > "$folder/touchdown.txt" ||
    { echo "not landed on the home runway's first third and rolled out on it: $(cat "$folder/touchdown.txt") $last"; return; }
  echo "landed: $last"
}

landings=0 runs=0
for start in "1 470" "2 483" "3 497" "4 510" "5 526"; do
  set -- $start
  runs=$((runs + 1))
  result=$(run "$1" "$2")
  echo "run $1: $result"
  case $result in landed:*) landings=$((landings + 1)) ;; esac
  [ "$landings" -ge 4 ] && break
  [ $((runs - landings)) -gt 1 ] && break
done
[ "$landings" -ge 4 ] || { echo "$landings landings in $runs runs, not 4 of 5"; exit 1; }
echo "$landings landings in $runs runs"
