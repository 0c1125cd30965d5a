#!/bin/sh
# Runs kelvoryn headless on a fixed clock twice from a fresh start: the walk
# to the custom-combat page, its enemy list, the drop-tank triangle and
# "confirm" into the flight and back; and the walk to the aircraft
# information page, whose model turns in its window only, stops at "reset",
# tilts with the pitch knob, turns with the heading knob, draws back with the
# distance knob and changes with "ac next". Checks the captured
# frames.
# Usage: custom_combat.sh KELVORYN MAKE_DATA CUSTOM_COMBAT_SCRIPT AC_INFO_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 combat=$3 acinfo=$4 work=$5
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"

run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$3 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn")
}
frame() { echo "$work/$1/capture/frame-$2.png"; }
# The number of pixels that differ between two frames in an area.
differing() {
  "$KELVO_FRAME_PROBE" differing "$(frame "$1" "$2")" "$4" "$(frame "$1" "$3")" "$4"
}
expect_same() {
  n=$(differing "$1" "$2" "$3" "$4")
  [ "$n" = 0 ] || { echo "$1 frames $2 and $3, $4: $n pixels differ - $5"; exit 1; }
}
expect_changed() {
  n=$(differing "$1" "$2" "$3" "$4")
  [ "$n" -gt 100 ] || { echo "$1 frames $2 and $3, $4: only $n pixels differ - $5"; exit 1; }
}
expect_below() {
  share=$(colour_share "$(frame "$1" "$2")" "$3" "$4")
  awk -v s="$share" -v m="$5" 'BEGIN { exit !(s < m) }' || { echo "$1 frame $2, $3: $4 ($share) - $6"; exit 1; }
}

run combat "$combat" 528
enemy=160x88+344+44 allied=160x88+26+46
expect_share "$(frame combat 000268)" 250x28+302+390 "$button" 0.5 "the Tu-2's row of the list of all aircraft"
expect_changed combat 000218 000304 "$enemy" "the enemy picture after the list's choice"
expect_same combat 000218 000304 "$allied" "the allied picture"
# The lit toggle is amber; the words beside it say what it switches.
expect_share "$(frame combat 000304)" 18x18+357+248 "$lit" 0.3 "the drop-tank toggle"
[ "$("$KELVO_FRAME_PROBE" size "$(frame combat 000428)")" = 640x400 ] || { echo "confirm did not fly"; exit 1; }
expect_same combat 000218 000478 "$enemy" "page 9 starts afresh after the flight"

run acinfo "$acinfo" 388
window=192x144+30+35
clear='rgb(10,13,115)'
key='rgb(255,0,247)'
expect_share "$(frame acinfo 000238)" "$window" "$clear" 0.3 "the viewer's background"
expect_below acinfo 000238 "$window" "$clear" 0.97 "a model in the window"
expect_below acinfo 000238 640x480+0+0 "$key" 0.0001 "no see-through colour left"
expect_share "$(frame acinfo 000238)" 196x2+28+33 'rgb(255,255,255)' 0.9 "the window's white frame above"
expect_share "$(frame acinfo 000238)" 196x2+28+179 'rgb(255,255,255)' 0.9 "and below"
expect_changed acinfo 000238 000239 "$window" "the model turning a degree a frame"
expect_same acinfo 000238 000239 640x35+0+0 "above the window"
expect_same acinfo 000238 000239 30x445+0+35 "left of the window"
expect_same acinfo 000238 000239 218x80+0+181 "below the window"
expect_same acinfo 000268 000269 "$window" "reset stops the turning"
expect_changed acinfo 000239 000268 "$window" "the pitch knob tilts the model"
expect_changed acinfo 000269 000276 "$window" "the heading knob turns the model"
expect_changed acinfo 000276 000284 "$window" "the distance knob moves the camera back"
expect_changed acinfo 000268 000298 "$window" "the F-80"
expect_changed acinfo 000268 000298 329x209+278+33 "the F-80's picture"
expect_share "$(frame acinfo 000348)" 120x28+20+150 "$lit" 0.3 "the main menu"
echo "custom combat: ok"
