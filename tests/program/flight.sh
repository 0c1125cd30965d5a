#!/bin/sh
# Runs kelvoryn headless as a programmer through the test flight in a fresh
# data set: the flight is built and drawn, the mission director ends it and
# the program returns to the menus and quits in order.
# Usage: flight.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=2500 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }

# Share of the pixels near a colour in an area of a captured frame.
colour_share() {
  "$KELVO_FRAME_PROBE" colour-share "capture/frame-$1.png" "$2" "$3" "$4"
}
# expect FRAME AREA COLOUR FUZZ LEAST WHAT: at least that share of the area
# is near the colour.
expect() {
  share=$(colour_share "$1" "$2" "$3" "$4")
  awk -v s="$share" -v least="$5" 'BEGIN { exit !(s >= least) }' || { echo "frame $1, $2: too little $3 ($share) - $6"; exit 1; }
}
# sky_share FRAME: the share of the sky's pale blues, the dome's within some
# degrees of eye level (not the deep blue the view is cleared to), in the
# view's top rows.
sky_share() {
  "$KELVO_FRAME_PROBE" hsl-share "capture/frame-$1.png" 640x60+0+0 'hue>0.55' 'hue<0.7' 'saturation>0.3' 'lightness>0.6'
}
# expect_sky FRAME WHAT: the sky fills at least 0.3 of the view's top rows.
expect_sky() {
  share=$(sky_share "$1")
  awk -v s="$share" 'BEGIN { exit !(s >= 0.3) }' || { echo "frame $1: too little sky ($share) - $2"; exit 1; }
}
grass='rgb(80,140,50)'
panel='rgb(60,60,56)'
aircraft='rgb(24,20,24)'
buildings='rgb(239,207,156)'
button='rgb(40,52,84)'
expect_sky 000014 "the sky above the horizon"
expect 000014 640x100+0+130 "$grass" 12% 0.3 "the land below the horizon"
expect 000014 640x150+0+250 "$panel" 20% 0.3 "the cockpit panel"
expect 000014 640x120+0+0 "$aircraft" 6% 0.0005 "the wingman and the MiG ahead"
expect 000014 160x60+120+140 "$buildings" 6% 0.005 "the target group beside the airfield"
expect_sky 000040 "the sky, later in the flight"
expect 002300 120x28+150+150 "$button" 12% 0.3 "the main menu after the flight"
grep -q "MissionDir: flight over, end kind 3, next page 80" trace.txt ||
  { echo "the mission director did not end the flight on the mission-over page"; exit 1; }
[ ! -e capture/frame-002400.png ] || { echo "the run did not end at the exit prompt's Y"; exit 1; }
echo "flight: ok"
