#!/bin/sh
# Walks the retirement pages headless for a retired USAF and a retired Soviet
# pilot, each in a fresh data set whose player files kelvo-player-file
# --veterans wrote: the logon leads the retired pilot to the retired menu (84); each
# dial position or picture and "confirm" open the flight line, the awards,
# the retirement file and the scrap book, whose "return" (or "exit") buttons
# lead back to 84 with the knob where it was; the USAF scrap book is leafed
# round its ring of ten pages. Then, for each service, the pilot on his last
# mission flies it (written by kelvo-test-mission to win itself): the
# debrief ends his tour, its preset dial leads to the victory parade and on
# to 84, and his record is saved retired.
# Usage: retirement_walk.sh KELVORYN MAKE_DATA PLAYER_FILE USAF_SCRIPT SOVIET_SCRIPT
#          USAF_END_SCRIPT SOVIET_END_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 usaf=$4 soviet=$5 usaf_end=$6 soviet_end=$7 work=$8 test_mission=$9
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"
ground='rgb(40,184,184)'

# run WALK SCRIPT FRAMES [SERVICE AIRCRAFT]: with a service and aircraft
# code, the last mission of that career (mission 10) wins itself.
run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  "$player_file" --veterans "$work/$1"
  [ $# -lt 5 ] || "$test_mission" "$work/$1" won "$4" "$5" 10
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$3 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn")
}
expect() { expect_share "$work/$1/capture/frame-$2.png" "$3" "$4" 0.5 "$1: $5"; }
light() { echo "120x28+20+$((150 + 40 * $1))"; }
picture() { echo "120x28+$((150 + 140 * $1))+320"; }

# The retired menu with light p on and picture k lit (-1: none).
expect_dial() {
  for p in 0 1 2 3; do
    if [ "$p" -eq "$3" ]; then expect "$1" "$2" "$(light $p)" "$lit" "light $p on"
    else expect "$1" "$2" "$(light $p)" "$button" "light $p off"; fi
  done
  for k in 0 1 2; do
    if [ "$k" -eq $(($3 - 1)) ]; then expect "$1" "$2" "$(picture $k)" "$lit" "picture $k lit"
    else expect "$1" "$2" "$(picture $k)" "$button" "picture $k at rest"; fi
  done
}

# check_walk WALK MEDAL_LEFT: MEDAL_LEFT is where an earned mini medal sits.
check_walk() {
  expect_dial "$1" 000308 0
  expect_dial "$1" 000328 1
  expect "$1" 000388 220x20+400+60 "$paper" "the flight line's caption window"
  expect_dial "$1" 000418 1
  expect "$1" 000488 "40x24+$2+240" "$paper" "a medal earned"
  expect "$1" 000578 210x12+72+214 "$paper" "the first decoration line of the file"
  expect "$1" 000578 182x6+40+80 "$paper" "the name strip"
  expect "$1" 000668 120x32+260+436 "$button" "the scrap book cover's exit"
}

run usaf "$usaf" 828
check_walk usaf 124
expect usaf 000388 60x30+40+180 "$progress" "the nose art (3, on green) of a pilot of rank 3"
expect usaf 000683 640x100+0+310 "$ground" "the first picture page"
expect usaf 000788 120x32+260+436 "$button" "the ring back at the cover"
expect_dial usaf 000808 0

run soviet "$soviet" 708
check_walk soviet 20
expect soviet 000683 640x100+0+310 "$paper" "the Soviet book's first page (99)"
expect soviet 000698 640x100+0+310 "$ground" "the page before it (98)"
# The end of a career: box 3 (end of tour) ticked, the parade, then 84;
# `Retirement status` (the common part's last field) of row 2 is 1.
check_career_end() {
  expect_share "$work/$1/capture/frame-000988.png" 10x10+45+183 "$lit" 0.5 "$1: the end of the tour"
  expect "$1" 001138 "$(light 0)" "$lit" "the retired menu after the parade"
  status=$(od -An -t d4 -j $(($3 + 2188)) -N 4 "$work/$1/PlayerData/$2" | tr -d ' ')
  [ "$status" = 1 ] || { echo "$1: the pilot of row 2 is not retired ($status)"; exit 1; }
}
run usaf_end "$usaf_end" 1148 1 2
check_career_end usaf_end afplayerdata.dat 2312
run soviet_end "$soviet_end" 1148 3 7
check_career_end soviet_end rusplayerdata.dat 2276
echo "retirement walk: ok"
