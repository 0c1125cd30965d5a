#!/bin/sh
# Pauses the programmer's test flight headless in the outside view and in the
# console with the moving map, and checks in the captured frames that the red
# pause line shows on its dark plate below the texts along the picture's top
# and leaves them readable: the outside view's speed readout and the map's
# title.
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
middle=640x30+0+135
plate='rgb(0,0,0)'
title=260x16+100+6
expect_share "$(frame 30)" "$top" "$readout" 0.002 "the outside view's speed readout"
expect_share "$(frame 38)" "$top" "$readout" 0.002 "the speed readout while paused"
expect_share "$(frame 38)" "$middle" "$red" 0.01 "the pause line in the outside view"
expect_share "$(frame 38)" "$middle" "$plate" 0.05 "the pause line's dark plate"
expect_no_share "$(frame 38)" "$top" "$red" "the pause line over the speed readout"
expect_share "$(frame 60)" "$title" "$day_paper" 0.3 "the map's title"
expect_share "$(frame 68)" "$title" "$day_paper" 0.3 "the map's title while paused"
expect_share "$(frame 68)" "$middle" "$red" 0.01 "the pause line over the map"
expect_no_share "$(frame 68)" "$top" "$red" "the pause line over the map's title"
echo "pause line: ok"
