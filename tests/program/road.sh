#!/bin/sh
# Runs kelvoryn headless through the scripted road in a fresh data set and
# checks the exit code and the captured frames.
# Usage: road.sh KELVORYN KELVO_MKDATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 mkdata=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$mkdata" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=200 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"

# Share of pure red pixels in an area of a captured frame.
red_share() {
  convert "capture/frame-$1.png" -crop "$2" +repage -fuzz 10% -fill black +opaque red -fill white -opaque red \
    -colorspace gray -format '%[fx:mean]' info:
}
expect_red() {
  share=$(red_share "$1" "$2")
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }' || { echo "frame $1, $2: no red ($share) - $3"; exit 1; }
}
expect_red 000010 96x95+540+300 "the wait page's watch face"
expect_red 000022 640x24+0+0 "the exit-to-menus prompt"
expect_red 000042 640x24+0+0 "the exit-game prompt"
[ ! -e capture/frame-000080.png ] || { echo "the run did not end at the exit prompt's Y"; exit 1; }
echo "road: ok"
