#!/bin/sh
# Walks two careers headless, each in a fresh data set in which
# kelvo-test-mission has written mission 1 of the pilot's tour scripted to
# win itself: a new pilot is named on the logon page and confirmed, the tour
# movie is clicked away, the air base's briefing button and the briefing's
# "fly" start mission 1, which wins; the debrief (69) shows it and the player
# file holds the record the update gives, byte for byte. The debrief's preset dial leads back
# to the base, and a second flight (mission 2) ends in a crash: the
# mission-over page (80) and then the debrief of the killed pilot, whose
# career it ends.
# Usage: career_walk.sh KELVORYN MAKE_DATA USAF_SCRIPT SOVIET_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 usaf=$3 soviet=$4 work=$5 test_mission=$6
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"

# run WALK SCRIPT FRAMES SERVICE AIRCRAFT: the new pilot's first mission is
# the one of the service and aircraft code given.
run() {
  rm -rf "$work/$1" && mkdir -p "$work/$1/capture"
  "$make_data" "$work/$1" > /dev/null
  "$test_mission" "$work/$1" won "$4" "$5" 1
  (cd "$work/$1" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$3 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn")
}
expect_colour() { expect_share "$work/$1/capture/frame-$2.png" "$3" "$4" 0.5 "$1: $5"; }
expect_no_colour() {
  share=$(colour_share "$work/$1/capture/frame-$2.png" "$3" "$4")
  awk -v s="$share" 'BEGIN { exit !(s == 0) }' || { echo "$1 frame $2, $3: $4 ($share) - $5"; exit 1; }
}
# The tick of debrief box n, lit or not.
box() { echo "10x10+45+$((105 + 26 * $1))"; }
# expect_ints WALK FILE OFFSET INTS WHAT: the 32-bit integers from OFFSET.
expect_ints() {
  count=$(echo "$4" | wc -w)
  got=$(od -An -v -t d4 -j "$3" -N $((4 * count)) "$work/$1/PlayerData/$2" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$got" = "$4" ] || { echo "$1: $2 at $3 holds '$got', not '$4' - $5"; exit 1; }
}
# expect_as_default WALK FILE SIZE FROM TO: bytes FROM..TO of record 0 are
# those of record 1, a new pilot's.
expect_as_default() {
  cmp -s -i "$4:$(($3 + $4))" -n $(($5 - $4)) "$work/$1/PlayerData/$2" "$work/$1/PlayerData/$2" ||
    { echo "$1: bytes $4..$5 of $2 record 0 are not a new pilot's"; exit 1; }
}
expect_name() {
  name=$(dd if="$work/$1/PlayerData/$2" bs=1 count=20 2> /dev/null | tr -d '\000')
  [ "$name" = "$3" ] || { echo "$1: record 0 is named '$name', not '$3'"; exit 1; }
}
zeros() { printf '0 %.0s' $(seq "$1") | sed 's/ $//'; }

check_walk() {
  walk=$1
  expect_colour "$walk" 001058 "$(box 5)" "$lit" "mission 1 completed"
  expect_colour "$walk" 001058 "$(box 6)" "$lit" "mission 1 successful"
  expect_no_colour "$walk" 001058 "$(box 0)" "$lit" "the pilot lives"
  expect_colour "$walk" 001108 96x20+8+404 "$button" "the debrief's preset leads back to the base"
  expect_share "$work/$walk/capture/frame-002560.png" 640x120+0+0 "$title" 0.01 "$walk: the mission-over page's title"
  expect_no_colour "$walk" 002560 "$(box 0)" "$paper" "the mission-over page is no debrief"
  expect_colour "$walk" 002790 "$(box 0)" "$lit" "the killed pilot's debrief"
  expect_colour "$walk" 002790 "$(box 7)" "$lit" "mission 2 not completed"
}

run usaf "$usaf" 2790 1 2
check_walk usaf
# A new USAF pilot (tour 2, mission 1, 15 completed missions, mail 18) after a
# success with one victory: mission 2, mails 18, 1 (victory) and 3 (success),
# 1 success, 16 completed missions, 1 victory; the crash kills him, which
# ends his career (retirement status 2) and adds nothing else.
expect_name usaf afplayerdata.dat Maverick
expect_ints usaf afplayerdata.dat 20 "2 3 18 1 3 $(zeros 22) 0 1 16 1" "the updated counters and mail"
expect_as_default usaf afplayerdata.dat 2312 144 2188
expect_ints usaf afplayerdata.dat 2188 "2" "killed in action"
expect_as_default usaf afplayerdata.dat 2312 2192 2312

run soviet "$soviet" 2790 3 6
check_walk soviet
# A new Soviet pilot after the same success: mission 2, mails 1, 3, 36 (first
# completed mission's medal 12) and 41 (medal 17), 1 success, 1 completed
# mission, 1 victory, medals 12 and 17; the crash ends his career.
expect_name soviet rusplayerdata.dat Ivan
expect_ints soviet rusplayerdata.dat 20 "2 4 1 3 36 41 $(zeros 21) 0 1 1 1" "the updated counters and mail"
expect_as_default soviet rusplayerdata.dat 2276 144 2188
expect_ints soviet rusplayerdata.dat 2188 "2" "killed in action"
expect_as_default soviet rusplayerdata.dat 2276 2192 2248
expect_ints soviet rusplayerdata.dat 2248 "1" "medal 12"
expect_as_default soviet rusplayerdata.dat 2276 2252 2268
expect_ints soviet rusplayerdata.dat 2268 "1" "medal 17"
expect_as_default soviet rusplayerdata.dat 2276 2272 2276
echo "career walk: ok"
