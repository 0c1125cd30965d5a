#!/bin/sh
# Runs kelvoryn headless as a programmer through the stand-in dogfight
# mission, flown as the test flight in a fresh data set: the camera rides in
# the leading AI F-86 while it fights the MiG pair, so the captured views
# bank and pull through the fight (the sky's share of the view swings), and
# the program quits in order at the end of its passes.
# Usage: dogfight.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cp --remove-destination "$work/Missions/Dogfight.ssv" "$work/Missions/Testin.ssv"
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=2000 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }

# The sky's share of the view above the panel in a captured frame: its blues,
# from deep overhead to pale at the horizon, lighter than the sea's.
sky_share() {
  "$KELVO_FRAME_PROBE" hsl-share "capture/frame-$1.png" 640x230+0+0 'hue>0.55' 'hue<0.7' 'saturation>0.3' 'lightness>0.4'
}
least=1 most=0
for frame in 000300 000500 000700 000900 001100 001300 001500 001700 001900; do
  [ -e "capture/frame-$frame.png" ] || { echo "frame $frame was not captured"; exit 1; }
  share=$(sky_share "$frame")
  least=$(awk -v a="$least" -v b="$share" 'BEGIN { print (b < a) ? b : a }')
  most=$(awk -v a="$most" -v b="$share" 'BEGIN { print (b > a) ? b : a }')
done
awk -v l="$least" -v m="$most" 'BEGIN { exit !(m - l >= 0.4) }' ||
  { echo "the views do not swing through the fight (sky share $least..$most)"; exit 1; }
echo "dogfight: ok (sky share $least..$most)"
