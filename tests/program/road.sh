#!/bin/sh
# Runs kelvoryn headless through the scripted road in a fresh data set and
# checks the exit code and the captured frames.
# Usage: road.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=280 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"

# Share of the pixels near a colour in an area of a captured frame.
colour_share() {
  convert "capture/frame-$1.png" -crop "$2" +repage -fuzz 10% -fill black +opaque "$3" -fill white -opaque "$3" \
    -colorspace gray -format '%[fx:mean]' info:
}
expect_colour() {
  share=$(colour_share "$1" "$2" "$3")
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }' || { echo "frame $1, $2: no $3 ($share) - $4"; exit 1; }
}
lit='rgb(232,176,40)'
progress='rgb(48,200,64)'
button='rgb(40,52,84)'
# The backdrops of the stand-in publisher and logo movies.
publisher='rgb(16,32,49)'
logo='rgb(33,69,99)'
expect_colour 000030 640x120+0+0 "$publisher" "the publisher movie, not shortened by the click"
expect_colour 000064 640x120+0+0 "$logo" "the logo movie"
expect_colour 000078 120x28+150+190 "$lit" "the demo main menu's \"multiplayer\" lit under the cursor"
expect_colour 000112 120x6+420+262 "$progress" "the confirm animation of the main menu"
expect_colour 000158 120x28+150+150 "$button" "the demo main menu after the quick flight"
(expect_colour 000130 96x95+540+300 red "the wait page's watch face" > /dev/null) ||
  expect_colour 000131 96x95+540+300 red "the wait page's watch face"
expect_colour 000142 640x24+0+0 red "the exit-to-menus prompt"
expect_colour 000162 640x24+0+0 red "the exit-game prompt"
[ ! -e capture/frame-000200.png ] || { echo "the run did not end at the exit prompt's Y"; exit 1; }
echo "road: ok"
