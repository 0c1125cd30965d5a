#!/bin/sh
# Runs kelvoryn headless through the display modes: the menus at 640x480
# with the cursor following the mouse, the flight at 640x400, and back.
# Usage: display.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=208 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"

expect_size() {
  size=$("$KELVO_FRAME_PROBE" size "capture/frame-$1.png")
  [ "$size" = "$2" ] || { echo "frame $1 is $size, not $2 - $3"; exit 1; }
}
# The colour of one pixel as r,g,b.
pixel() {
  "$KELVO_FRAME_PROBE" pixel "capture/frame-$1.png" "$2" "$3"
}
expect_cursor() {
  [ "$(pixel "$1" "$2" "$3")" = "255,255,255" ] || { echo "frame $1: no cursor at $2,$3 - $4"; exit 1; }
}
expect_no_cursor() {
  [ "$(pixel "$1" "$2" "$3")" != "255,255,255" ] || { echo "frame $1: a cursor left at $2,$3 - $4"; exit 1; }
}
expect_size 000080 640x480 "the menus open in the 640x480 mode"
expect_cursor 000080 103 110 "the cursor at the mouse"
expect_cursor 000086 403 310 "the cursor follows the mouse"
expect_no_cursor 000086 103 110 "the old place is restored"
expect_size 000166 640x400 "the flight runs in the 640x400 mode"
expect_size 000196 640x480 "back in the menus"
echo "display: ok"
