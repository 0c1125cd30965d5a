#!/bin/sh
# Runs kelvoryn headless once for each pilot of a player file written by
# kelvo-player-file: US Air Force pilots on tours 0, 1 and 2 and Soviet
# pilots on tours 0 and 1, every one on a mission with recon photos, every
# other one with mail. Each logs on and walks the base, the operations and
# briefing rooms, the mission map, the recon photos and the mission text,
# and flies; the captures are checked at fixed passes.
# Usage: career_rooms.sh KELVORYN MAKE_DATA PLAYER_FILE USAF_SCRIPT SOVIET_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 usaf=$4 soviet=$5 work=$6
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"

# run NAME SCRIPT ROW: a fresh data set with both player files, the walk
# with the row's y in the script.
run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  "$player_file" "$work/$1/PlayerData/afplayerdata.dat" 1 \
    "name=Able,tour=0,mission=2,mail=7" "name=Baker,tour=1,mission=4,mail=" "name=Charlie,tour=2,mission=8,mail=7+18"
  "$player_file" "$work/$1/PlayerData/rusplayerdata.dat" 3 "name=Yuri,tour=0,mission=4,mail=5" "name=Oleg,tour=1,mission=8"
  sed "s/@ROW_Y@/$((108 + 30 * ($3 - 1)))/" "$2" > "$work/$1/input.txt"
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=620 KELVO_INPUT_SCRIPT=input.txt KELVO_CAPTURE=capture \
    "$kelvoryn")
}
frame() { echo "$work/$1/capture/frame-$(printf %06d "$2").png"; }
# Only the captures of a checked run are kept.
keep_captures() { find "$work/$1" -mindepth 1 -maxdepth 1 ! -name capture -exec rm -rf {} +; }
expect_colour() { expect_share "$(frame "$1" "$2")" "$3" "$4" 0.3 "$1: $5"; }
expect_some() { expect_share "$(frame "$1" "$2")" "$3" "$4" 0.0005 "$1: $5"; }
# The mean saturation of an area: a photo is grey.
expect_grey() {
  saturation=$("$KELVO_FRAME_PROBE" mean-saturation "$(frame "$1" "$2")" "$3")
  awk -v s="$saturation" 'BEGIN { exit !(s < 0.05) }' || { echo "$1 pass $2: not a grey photo ($saturation) - $4"; exit 1; }
}
expect_flight() {
  [ "$("$KELVO_FRAME_PROBE" size "$(frame "$1" "$2")")" = 640x400 ] || { echo "$1: not flying after confirm"; exit 1; }
}

band=640x4+0+44
brief_lamp=96x24+208+402
zoom=170x120+458+56
mailbox=160x110+40+120
mission=440x318+12+48
text=616x344+12+48
usaf_blue='rgb(64,120,232)'
soviet_red='rgb(216,48,40)'

for tour in 0 1 2; do
  name=usaf$tour
  run $name "$usaf" $((tour + 1))
  case $tour in 0) picture=$tint1 ;; 1) picture=$tint2 ;; *) picture=$tint3 ;; esac
  expect_colour $name 316 $band "$picture" "the base picture of the tour"
  expect_colour $name 316 $brief_lamp "$lit" "the briefing lamp lit under the cursor"
  expect_colour $name 316 $zoom "$tint4" "the briefing close-up (zoom frame 4)"
  expect_colour $name 330 $band "$picture" "the operations room of the tour"
  if [ $tour = 1 ]; then
    expect_colour $name 330 $mailbox "$button" "an empty mailbox"
  else
    expect_colour $name 330 $mailbox "$lit" "mail in the mailbox"
  fi
  expect_colour $name 350 $zoom "$tint1" "the recon photos' close-up of a mission with photos"
  expect_some $name 364 $mission "$title" "the mission's route on the map"
  expect_some $name 364 $mission "$usaf_blue" "the home field on the map"
  expect_grey $name 412 $mission "the recon photo"
  expect_colour $name 472 $text "$paper" "the written briefing"
  expect_flight $name 600
  keep_captures $name
done

for tour in 0 1; do
  name=soviet$tour
  run $name "$soviet" $((tour + 1))
  expect_colour $name 322 $band "$tint1" "the Soviet base picture"
  expect_colour $name 322 $brief_lamp "$lit" "the briefing lamp lit under the cursor"
  expect_colour $name 322 $zoom "$tint3" "the briefing close-up (zoom frame 3)"
  if [ $tour = 0 ]; then
    expect_colour $name 322 640x100+0+292 "$tint0" "the Yak-9 strip over the base"
    expect_colour $name 336 $mailbox "$lit" "mail in the mailbox"
    expect_colour $name 336 160x40+40+300 "$tint0" "the Yak-9 squadron's plate"
  else
    expect_colour $name 322 200x80+24+300 "$button" "the MiG-15 base without the strip"
    expect_colour $name 336 $mailbox "$button" "an empty mailbox"
    expect_colour $name 336 160x40+40+300 "$tint1" "the MiG-15 squadron's plate"
  fi
  expect_colour $name 356 $zoom "$tint5" "the recon room's close-up of a mission with photos"
  expect_some $name 370 $mission "$title" "the mission's route on the map"
  expect_some $name 370 $mission "$soviet_red" "the home field on the map"
  expect_grey $name 418 $mission "the recon photo"
  expect_colour $name 478 $text "$paper" "the written briefing"
  expect_flight $name 606
  keep_captures $name
done
echo "career rooms: ok"
