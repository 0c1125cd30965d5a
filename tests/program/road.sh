#!/bin/sh
# Runs kelvoryn headless through the scripted road in a fresh data set and
# checks the exit code and the captured frames.
# Usage: road.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=288 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"

. "$probes"
expect_colour() { expect_share "capture/frame-$1.png" "$2" "$3" 0.01 "$4"; }
red='rgb(255,0,0)'  # the wait page's watch face and the exit prompts
expect_colour 000030 640x120+0+0 "$publisher" "the publisher movie, not shortened by the click"
expect_colour 000064 640x120+0+0 "$logo" "the logo movie"
expect_colour 000078 120x28+150+150 "$lit" "the demo main menu's \"fly mission\" lit under the cursor"
expect_colour 000120 120x6+420+262 "$progress" "the confirm animation of the main menu"
expect_colour 000166 120x28+150+150 "$button" "the demo main menu after the quick flight"
(expect_colour 000138 96x95+540+300 "$red" "the wait page's watch face" > /dev/null) ||
  expect_colour 000139 96x95+540+300 "$red" "the wait page's watch face"
expect_colour 000150 640x18+0+382 "$red" "the exit-to-menus prompt, at the bottom of the flight picture"
expect_colour 000170 640x24+0+0 "$red" "the exit-game prompt"
[ ! -e capture/frame-000208.png ] || { echo "the run did not end at the exit prompt's Y"; exit 1; }
echo "road: ok"
