#!/bin/sh
# Flies the programmer's test flight headless by the keys and checks the
# captured frames: cockpit panel, outside view with the speed readout,
# cockpit again, and the cockpit messages of the autopilot and time
# acceleration.
# Usage: controls.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=200 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }

share() {
  "$KELVO_FRAME_PROBE" colour-share "capture/frame-$1.png" "$2" "$3" "$4"
}
# at_least / below FRAME AREA COLOUR FUZZ SHARE WHAT
at_least() {
  s=$(share "$1" "$2" "$3" "$4")
  awk -v s="$s" -v x="$5" 'BEGIN { exit !(s >= x) }' || { echo "frame $1, $2: too little $3 ($s) - $6"; exit 1; }
}
below() {
  s=$(share "$1" "$2" "$3" "$4")
  awk -v s="$s" -v x="$5" 'BEGIN { exit !(s < x) }' || { echo "frame $1, $2: too much $3 ($s) - $6"; exit 1; }
}
panel='rgb(60,60,56)'
text='rgb(255,255,0)'
at_least 000014 640x150+0+250 "$panel" 20% 0.3 "the cockpit panel"
below 000030 640x150+0+250 "$panel" 20% 0.2 "no panel in the outside view"
at_least 000030 640x30+0+0 "$text" 25% 0.002 "the speed readout outside the cockpit"
at_least 000050 640x150+0+250 "$panel" 20% 0.3 "the cockpit panel again"
at_least 000080 640x80+0+20 "$text" 25% 0.004 "the autopilot and time acceleration messages"
echo "controls: ok"
