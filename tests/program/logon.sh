#!/bin/sh
# Runs kelvoryn headless through the logon page twice, each time in a fresh
# data set without player files: the USAF walk (name, remove, retype,
# confirm) and the Soviet walk with a training request. Checks the captured
# frames and the player files the page wrote.
# Usage: logon.sh KELVORYN MAKE_DATA USAF_SCRIPT SOVIET_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 usaf=$3 soviet=$4 work=$5

run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$3 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn")
}
# Share of the pixels near a colour in an area of a captured frame.
colour_share() {
  "$KELVO_FRAME_PROBE" colour-share "$work/$1/capture/frame-$2.png" "$3" "$4" 10%
}
expect_colour() {
  share=$(colour_share "$1" "$2" "$3" "$4")
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }' || { echo "$1 frame $2, $3: no $4 ($share) - $5"; exit 1; }
}
expect_no_colour() {
  share=$(colour_share "$1" "$2" "$3" "$4")
  awk -v s="$share" 'BEGIN { exit !(s == 0) }' || { echo "$1 frame $2, $3: $4 ($share) - $5"; exit 1; }
}
# Share of the dark pixels (drawn text) in an area of a captured frame.
ink_share() {
  "$KELVO_FRAME_PROBE" dark-share "$work/$1/capture/frame-$2.png" "$3" 15%
}
expect_ink() {
  share=$(ink_share "$1" "$2" "$3")
  awk -v s="$share" 'BEGIN { exit !(s > 0.02) }' || { echo "$1 frame $2, $3: no text ($share) - $4"; exit 1; }
}
expect_no_ink() {
  share=$(ink_share "$1" "$2" "$3")
  awk -v s="$share" 'BEGIN { exit !(s == 0) }' || { echo "$1 frame $2, $3: text ($share) - $4"; exit 1; }
}
# The name of record `row` of a player file of records of `size` bytes.
record_name() {
  dd if="$work/$1/PlayerData/$2" bs=1 skip=$(($3 * $4)) count=20 2> /dev/null | tr -d '\000'
}
expect_name() {
  name=$(record_name "$1" "$2" "$3" "$4")
  [ "$name" = "$5" ] || { echo "$1: record $3 of $2 is named '$name', not '$5'"; exit 1; }
}
usaf_blue='rgb(64,120,232)'
soviet_red='rgb(216,48,40)'
paper='rgb(236,226,196)'
lit='rgb(232,176,40)'
button='rgb(40,52,84)'
white='rgb(255,255,255)'
f86_movie='rgb(155,53,206)'  # the backdrop of the stand-in F-86 scene movie

run usaf "$usaf" 398
expect_colour usaf 000244 379x4+164+50 "$usaf_blue" "the USAF title bar"
for row in 0 1 2 3 4 5 6 7; do
  expect_no_ink usaf 000244 "120x16+170+$((100 + 30 * row))" "an empty name cell"
  expect_no_ink usaf 000244 "130x16+402+$((100 + 30 * row))" "an empty rank cell"
done
expect_colour usaf 000244 100x20+190+100 "$paper" "the empty cells"
expect_colour usaf 000272 30x20+120+98 "$usaf_blue" "the hand at row 1"
expect_ink usaf 000272 130x16+166+101 "the name in row 1"
expect_ink usaf 000272 50x16+302+101 "the aircraft of row 1"
expect_ink usaf 000272 36x16+358+101 "the mission of row 1"
expect_ink usaf 000272 140x16+400+101 "the rank of row 1"
expect_no_ink usaf 000272 120x16+170+160 "row 3 stays empty"
expect_colour usaf 000308 30x20+120+128 "$usaf_blue" "the hand at row 2"
expect_colour usaf 000308 120x28+260+392 "$lit" "the pressed remove button"
expect_colour usaf 000308 120x28+388+392 "$lit" "the removal asks for its confirmation"
expect_colour usaf 000388 640x120+0+0 "$f86_movie" "the F-86 tour movie"
expect_name usaf afplayerdata.dat 0 2312 Maverick
expect_name usaf afplayerdata.dat 1 2312 Iceman
[ "$(wc -c < "$work/usaf/PlayerData/afplayerdata.dat")" -eq $((8 * 2312)) ] || { echo "usaf: eight records"; exit 1; }

run soviet "$soviet" 328
expect_colour soviet 000254 379x4+164+50 "$soviet_red" "the Soviet title bar"
expect_colour soviet 000254 30x20+120+248 "$soviet_red" "the lower hand at row 6"
expect_no_colour soviet 000254 48x115+110+96 "$soviet_red" "the upper hand is hidden"
expect_colour soviet 000318 2x28+150+150 "$white" "the training choice's knob lines"
expect_name soviet rusplayerdata.dat 5 2276 Ivan
[ -z "$(record_name soviet rusplayerdata.dat 0 2276)" ] || { echo "soviet: row 1 stays free"; exit 1; }
echo "logon: ok"
