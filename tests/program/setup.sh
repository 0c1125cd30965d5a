#!/bin/sh
# Runs kelvoryn headless over the set-up and joystick pages in a fresh data
# set; checks the captured knobs, boxes and markers, and the two settings
# files the pages wrote. A second run in the same data set finds the set-up
# page as the first run left it.
# Usage: setup.sh KELVORYN MAKE_DATA INPUT_SCRIPT AGAIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 again=$4 work=$5
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=348 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=120 KELVO_INPUT_SCRIPT="$again" KELVO_CAPTURE=again "$kelvoryn"

# The colour of one pixel as r,g,b.
pixel() {
  "$KELVO_FRAME_PROBE" pixel "${folder:-capture}/frame-$1.png" "$2" "$3"
}
# Whether two r,g,b colours are within 10 of each other in every channel
# (the frames are 16-bit).
near() {
  echo "$1 $2" | awk -F'[ ,]' '{ for (i = 1; i <= 3; i++) { d = $i - $(i + 3); if (d < -10 || d > 10) exit 1 } }'
}
expect_pixel() {
  near "$(pixel "$1" "$2" "$3")" "$4" || { echo "frame $1 at $2,$3: $(pixel "$1" "$2" "$3"), not $4 - $5"; exit 1; }
}
expect_not_pixel() {
  ! near "$(pixel "$1" "$2" "$3")" "$4" || { echo "frame $1 at $2,$3: $4 - $5"; exit 1; }
}
# The little-endian int32 at a byte offset of a file.
int32_at() {
  od -A n -t d4 -j "$2" -N 4 "$1" | tr -d ' '
}
white=255,255,255
lit=232,176,40
green=48,200,64

expect_pixel 000132 484 62 "$white" "the effects knob at position 5 (x 483)"
expect_pixel 000132 59 58 "$lit" "sky detail on"
expect_pixel 000150 503 62 "$white" "the effects knob moved to position 6 (x 502)"
expect_not_pixel 000150 484 62 "$white" "and left position 5"
expect_not_pixel 000150 59 58 "$lit" "sky detail off"
expect_pixel 000150 466 275 "$white" "the texture detail knob at position 4 (x 465)"
[ "$(wc -c < PlayerData/SetupVars.bin)" -eq 76 ] || { echo "SetupVars.bin is not 76 bytes"; exit 1; }
[ "$(int32_at PlayerData/SetupVars.bin 8)" = 0 ] || { echo "SetupVars.bin: sky detail not 0"; exit 1; }
[ "$(int32_at PlayerData/SetupVars.bin 28)" = 79200 ] || { echo "SetupVars.bin: texture detail not 79200"; exit 1; }
[ "$(int32_at PlayerData/SetupVars.bin 32)" = -1200 ] || { echo "SetupVars.bin: effects volume not -1200"; exit 1; }

expect_pixel 000262 70 148 "$green" "box 3 bound by default"
expect_pixel 000272 47 148 "$lit" "box 3 waits for a button"
expect_pixel 000272 232 405 "$lit" "the zoom box asks for a button"
expect_pixel 000284 70 148 "$green" "button 2 bound box 3"
expect_not_pixel 000284 47 148 "$lit" "the waiting marker is gone"
expect_not_pixel 000284 440 222 "$green" "box 24 lost button 2"
[ "$(wc -c < PlayerData/JoyStick.bin)" -eq 257 ] || { echo "JoyStick.bin is not 257 bytes"; exit 1; }
[ "$(od -A n -t u1 -j 2 -N 1 PlayerData/JoyStick.bin | tr -d ' ')" = 4 ] || { echo "JoyStick.bin: pattern 2 not command 4"; exit 1; }
[ "$(od -A n -t u1 -j 32 -N 1 PlayerData/JoyStick.bin | tr -d ' ')" = 0 ] || { echo "JoyStick.bin: pattern 32 kept command 4"; exit 1; }

folder=again
expect_pixel 000074 503 62 "$white" "the next run: the effects knob at position 6"
expect_not_pixel 000074 59 58 "$lit" "the next run: sky detail off"
expect_pixel 000074 466 275 "$white" "the next run: the texture detail knob at position 4"
echo "setup: ok"
