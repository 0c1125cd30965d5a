#!/bin/sh
# Runs kelvoryn headless on a fixed clock through the scripted walk from a
# fresh start to a training flight and back, and checks the captured frames
# of the training menu, the training text page, the flight and the return.
# Usage: training.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=676 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"

. "$probes"
expect_colour() { expect_share "capture/frame-$1.png" "$2" "$3" "$4" "$5"; }
expect_no_colour() { expect_no_share "capture/frame-$1.png" "$2" "$3" "$4"; }
# Pictures and buttons share the dark button colour.
# Page 39: the trainer's picture and the training's title from their own
# surfaces, the indicators of the time of day and of the clouds.
expect_colour 000396 240x110+10+172 "$button" 0.5 "the trainer picture"
expect_colour 000396 240x110+10+172 "$title" 0.002 "the trainer picture's label"
expect_colour 000396 240x28+10+140 "$title" 0.002 "the training's title"
expect_colour 000396 120x28+390+290 "$lit" 0.3 "the clouds' indicator"
expect_no_colour 000396 120x28+270+358 "$button" "no weapon buttons for takeoff"
expect_colour 000406 120x28+260+260 "$lit" 0.3 "the time of day's indicator"
# Page 51: the briefing text's picture covers the page above the buttons.
expect_colour 000448 600x300+20+30 "$button" 0.5 "the training text"
expect_colour 000448 120x28+388+392 "$button" 0.2 "the confirm lever"
expect_colour 000490 240x110+10+172 "$button" 0.5 "back on the training menu"
[ "$("$KELVO_FRAME_PROBE" size capture/frame-000576.png)" = 640x400 ] || { echo "not in the flight's 640x400 mode"; exit 1; }
expect_colour 000616 240x110+10+172 "$button" 0.5 "the training menu after the flight"
echo "training: ok"
