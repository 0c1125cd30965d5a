#!/bin/sh
# Runs kelvoryn headless for a US Air Force pilot on the F-80 tour and a
# Soviet pilot on the MiG-15 tour, both written by kelvo-player-file with
# medals, victories, successful missions (and the American's wings and nose
# art). Each walks from the air base into the barracks, opens medal zooms,
# goes on by the flight line lamp to the flight line of his tour and opens
# the counter (and the nose art's zoom); the captures are checked at fixed
# passes.
# Usage: barracks_walk.sh KELVORYN MAKE_DATA PLAYER_FILE USAF_SCRIPT SOVIET_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 usaf=$4 soviet=$5 work=$6
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"

# run NAME SCRIPT: a fresh data set with both player files and the walk.
run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  "$player_file" "$work/$1/PlayerData/afplayerdata.dat" 1 \
    "name=Able,tour=1,rank=3,vics=105,success=12,medal=0x3+7x22+8,wings=2,noseart=2"
  "$player_file" "$work/$1/PlayerData/rusplayerdata.dat" 3 "name=Yuri,tour=1,vics=23,success=20,medal=3+17"
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=400 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture \
    "$kelvoryn")
}
frame() { echo "$work/$1/capture/frame-$(printf %06d "$2").png"; }
keep_captures() { find "$work/$1" -mindepth 1 -maxdepth 1 ! -name capture -exec rm -rf {} +; }
expect_colour() { expect_share "$(frame "$1" "$2")" "$3" "$4" 0.3 "$1: $5"; }
expect_some() { expect_share "$(frame "$1" "$2")" "$3" "$4" 0.002 "$1: $5"; }
expect_none() {
  share=$(colour_share "$(frame "$1" "$2")" "$3" "$4")
  awk -v s="$share" 'BEGIN { exit !(s == 0) }' || { echo "$1 pass $2, $3: $4 ($share) - $5"; exit 1; }
}

usaf_blue='rgb(64,120,232)'
medal_zoom=220x150+400+80
devices=64x16+552+84
victories=48x20+452+120
missions=32x20+572+120
nose_zoom=200x120+428+80
nose=60x30+40+136

run usaf "$usaf"
expect_colour usaf 336 $medal_zoom "$paper" "the air medal's earned zoom"
expect_some usaf 336 $devices "$lit" "the air medal's numeral"
expect_colour usaf 350 $medal_zoom "$paper" "the distinguished service cross's earned zoom"
expect_some usaf 350 $devices "$lit" "three oak leaves"
expect_colour usaf 378 $victories "$paper" "the victories' three digits"
expect_colour usaf 378 $missions "$paper" "the missions' two digits"
expect_colour usaf 378 $nose "$usaf_blue" "the chosen nose art on the aircraft"
expect_colour usaf 392 $nose_zoom "$usaf_blue" "the nose art's zoom"
keep_captures usaf

run soviet "$soviet"
expect_colour soviet 342 $medal_zoom "$paper" "the second order of Lenin earned"
expect_colour soviet 356 $medal_zoom 'rgb(96,96,96)' "the first order of Lenin ghosted"
expect_none soviet 356 $devices "$lit" "no device on a Soviet medal"
expect_colour soviet 384 $victories "$paper" "the victories' two digits"
expect_colour soviet 384 $missions "$paper" "the missions' two digits"
keep_captures soviet
echo "barracks walk: ok"
