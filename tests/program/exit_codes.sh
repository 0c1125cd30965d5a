#!/bin/sh
# Runs kelvoryn headless where it must fail and checks the exit code and the
# message of each: an unusable input script refuses the start-up (1); a
# flight that cannot be set up reports why and goes back to the menus, and
# the run ends in order (0).
# Usage: exit_codes.sh KELVORYN MAKE_DATA WORK_FOLDER
set -u
kelvoryn=$1 make_data=$2 work=$3
rm -rf "$work" && mkdir -p "$work/script-folder"
"$make_data" "$work/data" > /dev/null || { echo "making the data set failed"; exit 1; }

# expect CODE MESSAGE WHAT: the last run's exit code and a line of its output.
expect() {
  [ "$status" -eq "$1" ] || { echo "$3: exit code $status, expected $1"; echo "$out"; exit 1; }
  echo "$out" | grep -qF "$2" || { echo "$3: no \"$2\" in:"; echo "$out"; exit 1; }
}

out=$(cd "$work/data" && KELVO_MAX_FRAMES=50 KELVO_INPUT_SCRIPT="$work/script-folder" "$kelvoryn" 2>&1)
status=$?
expect 1 "KELVO_INPUT_SCRIPT: cannot read $work/script-folder" "an input script that is a folder"

rm "$work/data/KelvoData/RealTimeArt.tmr"
# "main" on the first page, then the knob's "fly now" line and "confirm" on
# the main menu.
printf '3 click 300 405\n9 click 270 244\n14 click 480 254\n' > "$work/fly.txt"
out=$(cd "$work/data" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=100 KELVO_INPUT_SCRIPT="$work/fly.txt" "$kelvoryn" 2>&1)
status=$?
expect 0 "Could not find KelvoData\\RealTimeArt.tmr" "a flight whose set-up fails"
echo "exit codes: ok"
