#!/bin/sh
# A new player's custom combat flown by kelvo-screen-player, which reads only
# the captured cockpit frames (four looks a second) and answers with the
# arrow keys and Space at a person's pace (a key at least 0.3 s after the look
# that decided it, at most eight presses a second), headless on a fixed clock
# that stands still while it looks. The page's enemy type is chosen from the
# list of all aircraft; each run adds full throttle, selects the first enemy
# contact with I and N and flies from the head-on start. Five runs, each starting its looks at another moment and
# turning the other way after a pass, must down an enemy with the guns
# within five minutes of the start in at least three.
# Usage: screen_player.sh KELVORYN FRESH_DATA INPUT_SCRIPT WORK_FOLDER SCREEN_PLAYER ENEMY_X ENEMY_Y
# (ENEMY_X ENEMY_Y: the enemy's row on the list of all aircraft)
set -eu
kelvoryn=$1 fresh_data=$2 walk=$3 work=$4 screen_player=$5 enemy_x=$6 enemy_y=$7
# The walk clicks "fly" at pass 308; five minutes of 16-ms passes follow.
flight_start=308
last_pass=$((flight_start + 300 * 1000 / 16))
. "$(dirname "$0")/screen_player_runs.sh"

# run N FIRST_LOOK TURN: one flight; prints the pass of the kill, or nothing.
run() {
  folder=$work/run$1
  rm -rf "$folder" && mkdir -p "$folder/capture" "$folder/looks"
  "$fresh_data" "$folder"
  script=$folder/input.txt
  sed "s/@ENEMY@/$enemy_x $enemy_y/" "$walk" > "$script"
  fly_by_screen_player "$folder" "$script" "$2" "$last_pass" "$3" '^MissionDir: destroyed victim [1-9][0-9]* by killer 0,'
  grep -m1 '^MissionDir: destroyed victim [1-9][0-9]* by killer 0,' "$folder/trace.txt" || true
}

kills=0 runs=0
for start in "1 402 left" "2 417 right" "3 433 left" "4 449 right" "5 466 left"; do
  set -- $start
  runs=$((runs + 1))
  result=$(run "$1" "$2" "$3")
  if [ -n "$result" ]; then kills=$((kills + 1)); echo "run $1: $result"; else echo "run $1: no kill in five minutes"; fi
  [ "$kills" -ge 3 ] && break
  [ $((runs - kills)) -gt 2 ] && break
done
[ "$kills" -ge 3 ] || { echo "$kills kills in $runs runs, not 3 of 5"; exit 1; }
echo "$kills kills in $runs runs"
