#!/bin/sh
# Runs kelvoryn headless for pilots of player files written by
# kelvo-player-file: a US Air Force and a Soviet pilot read their letters
# on the read-mail pages (29, 64), a 1st Lt. on the F-86 tour chooses a
# nose art in the album (24) while a 2nd Lt. only looks, and a retired US
# Air Force pilot chooses one in the retired album (93). The captures are checked at fixed
# passes, and the player files after the runs: the letters read are gone
# from the queue and the nose art chosen is in the row, though no flight
# followed.
# Usage: album_mail.sh KELVORYN MAKE_DATA PLAYER_FILE USAF_SCRIPT SOVIET_SCRIPT RETIRED_SCRIPT CAREER_ALBUM_SCRIPT
#          WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 usaf=$4 soviet=$5 retired=$6 career=$7 work=$8
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"

# run NAME SCRIPT FRAMES SERVICE PILOT: a fresh data set whose SERVICE
# player file has PILOT in its first row, then the walk.
run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  file=afplayerdata.dat
  [ "$4" = 3 ] && file=rusplayerdata.dat
  "$player_file" "$work/$1/PlayerData/$file" "$4" "$5"
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$3 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture \
    "$kelvoryn")
}
expect() { expect_share "$work/$1/capture/frame-$(printf %06d "$2").png" "$3" "$4" 0.5 "$1: $5"; }
# The 32-bit field at byte OFFSET of the first row of the file.
field() { od -An -t d4 -j "$3" -N 4 "$work/$1/PlayerData/$2" | tr -d ' '; }
expect_field() {
  value=$(field "$1" "$2" "$3")
  [ "$value" = "$4" ] || { echo "$1: byte $3 of $2 holds $value, not $4 - $5"; exit 1; }
}

soviet_red='rgb(216,48,40)' teal='rgb(40,184,184)' green='rgb(48,200,64)'
notice=212x36+424+6
letter=400x200+28+120
overlay=150x150+460+100
mark=320x30+160+362
next_button=96x28+408+442
previous_button=96x28+308+442
mailbox=160x110+40+120

run usaf "$usaf" 420 1 "name=Able,tour=2,mission=3,rank=1,mail=20+22+7"
expect usaf 342 $letter "$paper" "the award letter"
expect usaf 342 $overlay "$tint3" "the silver star (medal frame 11) over it"
expect usaf 342 $mark "$tint0" "more letters waiting"
expect usaf 350 $overlay "$tint0" "the promotion letter with the 1st Lt.'s picture"
expect usaf 350 $next_button "$lit" "the next button's flash"
expect usaf 350 $previous_button "$button" "the previous-letter button on show"
expect usaf 358 $letter "$paper" "the transfer letter"
expect usaf 358 $overlay "$paper" "no picture over the transfer letter"
expect usaf 358 $mark "$tint1" "the last letter"
expect usaf 366 $overlay "$tint0" "back at the promotion letter"
expect usaf 366 $mark "$tint0" "no longer the last letter"
expect usaf 366 $previous_button "$lit" "the previous button's flash"
expect usaf 410 $mailbox "$button" "the operations room's mailbox empty"
expect_field usaf afplayerdata.dat 24 0 "the three letters read are gone from the file"

run soviet "$soviet" 430 3 "name=Yuri,tour=0,mission=4,mail=5+43+34"
expect soviet 348 $letter "$paper" "the discipline letter"
expect soviet 348 $overlay "$tint1" "the second act (discipline frame 1)"
expect soviet 356 $overlay "$tint1" "the Sr. Lt.'s picture (rank frame 1)"
expect soviet 356 $mark "$tint0" "more letters waiting"
expect soviet 364 $overlay "$tint1" "the red banner (medal frame 1)"
expect soviet 364 $mark "$tint1" "the last letter"
expect soviet 372 $next_button "$lit" "the next button held down at the end"
expect soviet 420 $mailbox "$button" "the operations room's mailbox empty"
expect_field soviet rusplayerdata.dat 24 0 "the three letters read are gone from the file"

run retired "$retired" 440 1 "name=Davis,tour=2,mission=10,rank=3,retired=1,noseart=5,complete=25,success=25"
expect retired 410 196x106+16+56 "$soviet_red" "sheet 1: nose art 1 (on red) at the first place"
expect retired 410 196x106+16+170 "$teal" "sheet 1: nose art 4 (on teal) at the fourth place"
expect retired 418 196x106+16+56 "$teal" "sheet 2: nose art 10 (on teal) at the first place"
expect retired 418 196x106+16+170 "$soviet_red" "sheet 2: nose art 13 (on red) at the fourth place"
expect retired 432 220x20+400+60 "$paper" "back on the retired flight line"
expect retired 432 60x30+40+180 "$soviet_red" "the nose art (13, on red) on the aircraft"
expect_field retired afplayerdata.dat 2308 13 "the nose art chosen is in the row"
run career "$career" 370 1 "name=Able,tour=2,mission=3,rank=1"
expect career 342 196x106+428+284 "$green" "sheet 1: nose art 9 at the ninth place"
expect career 356 60x30+40+136 "$green" "back on the F-86 flight line with nose art 9"
expect_field career afplayerdata.dat 2308 9 "the nose art chosen on page 24 is in the row at once"

run notice "$career" 370 1 "name=Baker,tour=2,mission=3,rank=0"
expect notice 342 $notice "$tint0" "the notice for a 2nd Lt."
expect notice 356 196x106+428+284 "$green" "still in the album after the click on a picture"
expect notice 356 $notice "$tint0" "the notice still shown"
expect_field notice afplayerdata.dat 2308 0 "no nose art chosen"
echo "album and mail: ok"
