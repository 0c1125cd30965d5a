#!/bin/sh
# Runs kelvoryn headless as a programmer into the test flight in a fresh data
# set and shows both right-side console views: the kneeboard and the radio
# panel, then the moving map, whose aircraft symbol blinks over the map.
# Usage: console.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/capture_probes.sh"
run_test_flight "$kelvoryn" "$make_data" "$script" "$work"

frame() { echo "capture/frame-0000$1.png"; }
dusk_paper='rgb(200,155,110)'
day_paper='rgb(236,228,200)'
lamp='rgb(40,220,60)'
symbol='rgb(255,220,40)'
expect_share "$(frame 26)" 180x180+90+180 "$dusk_paper" 0.3 "the test flight's kneeboard, the dusk one"
expect_share "$(frame 26)" 190x355+440+40 "$lamp" 0.001 "the radio panel's lit mode lamp"
expect_share "$(frame 36)" 190x355+440+40 "$lamp" 0.001 "the radio panel beside the map"
expect_share "$(frame 36)" 260x16+100+6 "$day_paper" 0.3 "the title of the test flight's map"
if grep -q "ERROR" trace.txt; then cat trace.txt; echo "the console reported errors"; exit 1; fi
symbols=0
for n in 36 44 52 60 68 76 84 92; do
  share=$(colour_share "$(frame $n)" 300x399+84+0 "$symbol")
  awk -v s="$share" 'BEGIN { exit !(s > 0) }' && symbols=$((symbols + 1))
done
[ "$symbols" -ge 2 ] && [ "$symbols" -le 6 ] ||
  { echo "the map's aircraft symbol should blink: shown in $symbols of 8 frames"; exit 1; }
echo "console: ok"
