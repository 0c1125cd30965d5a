#!/bin/sh
# Runs kelvoryn headless as a programmer into the test flight in a fresh data
# set and shows both right-side console views: the kneeboard and the radio
# panel, then the moving map, whose aircraft symbol blinks over the map.
# Usage: console.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=100 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }

# Share of the pixels near a colour in an area of a captured frame.
colour_share() {
  convert "capture/frame-$1.png" -crop "$2" +repage -fuzz "$4" -fill black +opaque "$3" -fill white -opaque "$3" \
    -colorspace gray -format '%[fx:mean]' info:
}
# expect FRAME AREA COLOUR FUZZ LEAST WHAT: at least that share of the area
# is near the colour.
expect() {
  share=$(colour_share "$1" "$2" "$3" "$4")
  awk -v s="$share" -v least="$5" 'BEGIN { exit !(s >= least) }' || { echo "frame $1, $2: too little $3 ($share) - $6"; exit 1; }
}
dusk_paper='rgb(200,155,110)'
day_paper='rgb(236,228,200)'
lamp='rgb(40,220,60)'
symbol='rgb(255,220,40)'
expect 000026 180x180+90+180 "$dusk_paper" 10% 0.3 "the test flight's kneeboard, the dusk one"
expect 000036 260x16+100+6 "$day_paper" 10% 0.3 "the title of the test flight's map"
expect 000026 190x355+440+40 "$lamp" 10% 0.001 "the radio panel's lit mode lamp"
expect 000036 190x355+440+40 "$lamp" 10% 0.001 "the radio panel beside the map"
if grep -q "ERROR" trace.txt; then cat trace.txt; echo "the console reported errors"; exit 1; fi
symbols=0
for frame in 000036 000044 000052 000060 000068 000076 000084 000092; do
  share=$(colour_share $frame 300x399+84+0 "$symbol" 8%)
  awk -v s="$share" 'BEGIN { exit !(s > 0) }' && symbols=$((symbols + 1))
done
[ "$symbols" -ge 2 ] && [ "$symbols" -le 6 ] ||
  { echo "the map's aircraft symbol should blink: shown in $symbols of 8 frames"; exit 1; }
echo "console: ok"
