#!/bin/sh
# Flies the programmer's test flight headless with the cockpit panels worked
# by the keys and probes the captured frames at the pictures the keys move:
# the gear and flap levers, the brake, gear and flap lamps, the ammunition
# counter, and the rear view's damaged picture.
# Usage: cockpit_panels.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=320 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }

. "$probes"
# at_least / below FRAME AREA COLOUR SHARE WHAT
at_least() { expect_share "capture/frame-$1.png" "$2" "$3" "$4" "$5"; }
below() {
  s=$(colour_share "capture/frame-$1.png" "$2" "$3")
  awk -v s="$s" -v x="$4" 'BEGIN { exit !(s < x) }' || { echo "frame $1, $2: too much $3 ($s) - $5"; exit 1; }
}
# dark FRAME AREA: the share of the area's pixels darker than the stand-in
# art's cracks are light (a colour probe cannot tell near-black from the
# black it paints over the pixels of other colours).
dark() {
  "$KELVO_FRAME_PROBE" dark-share "capture/frame-$1.png" "$2" 6%
}
# The stand-in panel art's knob and amber and green lamp colours.
knob='rgb(230,200,40)'
amber='rgb(240,170,30)'
green='rgb(40,220,60)'
# Gear lever (0, 289), 43x110: the knob at the top while up, at the bottom
# once lowered.
at_least 000024 39x30+2+291 "$knob" 0.5 "the gear lever up"
below 000034 39x30+2+291 "$knob" 0.1 "the gear lever no longer up"
at_least 000034 39x30+2+365 "$knob" 0.5 "the gear lever down"
# Flap lever (122, 202), 31x56: the knob at the top, then half-way.
at_least 000024 18x14+128+204 "$knob" 0.5 "the flap lever up"
at_least 000034 18x12+128+223 "$knob" 0.5 "the flap lever half-way"
# Brake lamp (57, 139): dark, then lit at once.
below 000024 16x16+59+141 "$amber" 0.05 "the brake lamp dark"
at_least 000034 16x16+59+141 "$amber" 0.4 "the brake lamp lit"
# Gear lamp (74, 275) and the flap lamp's first part (95, 304): dark until
# the gear and flaps have travelled.
below 000034 50x12+77+277 "$green" 0.05 "the gear lamp dark while the gear travels"
at_least 000180 50x12+77+277 "$green" 0.5 "the gear lamp lit"
below 000034 14x9+96+305 "$green" 0.05 "the flap lamp dark while the flaps travel"
at_least 000180 14x9+96+305 "$green" 0.5 "the flap lamp lit"
# The ammunition counter (302, 122) turns as the guns fire.
changed=$("$KELVO_FRAME_PROBE" differing capture/frame-000180.png 36x12+302+122 capture/frame-000234.png 36x12+302+122)
[ "$changed" -gt 0 ] || { echo "the ammunition counter did not follow the firing ($changed)"; exit 1; }
# Rear view (160, 100), 320x300: intact, then cracked in the middle.
intact=$(dark 000244 8x8+316+246)
damaged=$(dark 000256 8x8+316+246)
awk -v i="$intact" -v d="$damaged" 'BEGIN { exit !(i < 0.2 && d > 0.5) }' ||
  { echo "the rear view's middle: dark share $intact intact, $damaged damaged"; exit 1; }
echo "cockpit panels: ok"
