#!/bin/sh
# Pauses the programmer's test flight headless in the cockpit, in the outside
# view and in the console with the moving map, and checks in the captured
# frames that the red pause line shows on its dark plate at the bottom of the
# picture and leaves the gunsight as it was and the texts along the picture's
# top readable: the outside view's speed readout and the map's title.
# Usage: pause_line.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/capture_probes.sh"
run_test_flight "$kelvoryn" "$make_data" "$script" "$work"

frame() { echo "capture/frame-0000$1.png"; }
red='rgb(255,0,0)'
readout='rgb(255,255,0)'
day_paper='rgb(236,228,200)'
top=640x40+0+0
bottom=640x18+0+382
sight=80x80+280+110
plate='rgb(0,0,0)'
title=260x16+100+6
expect_share "$(frame 30)" "$top" "$readout" 0.002 "the outside view's speed readout"
expect_share "$(frame 38)" "$top" "$readout" 0.002 "the speed readout while paused"
expect_share "$(frame 38)" "$bottom" "$red" 0.01 "the pause line in the outside view"
expect_share "$(frame 38)" "$bottom" "$plate" 0.05 "the pause line's dark plate"
expect_no_share "$(frame 38)" "$top" "$red" "the pause line over the speed readout"
expect_share "$(frame 60)" "$title" "$day_paper" 0.3 "the map's title"
expect_share "$(frame 68)" "$title" "$day_paper" 0.3 "the map's title while paused"
expect_share "$(frame 68)" "$bottom" "$red" 0.01 "the pause line over the map"
expect_no_share "$(frame 68)" "$top" "$red" "the pause line over the map's title"
expect_no_share "$(frame 80)" "$sight" "$plate" "a dark gunsight before the pause"
expect_share "$(frame 84)" "$bottom" "$red" 0.01 "the pause line in the cockpit"
expect_no_share "$(frame 84)" "$sight" "$plate" "the pause line's plate over the gunsight"
echo "pause line: ok"
