#!/bin/sh
# Flies a career sortie headless as a programmer through three nav-point
# jumps, the autopilot and the altitude hold, and checks the flight trace:
# each jump lands at its nav point's place, height and heading at the jump
# speed (250 knots, 422 ft/s); the autopilot turns toward the next nav
# point until the pilot's full stick takes it off; the hold keeps the height
# and heading.
# Usage: navigation.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 1200
cd "$work"

# expect_near SECOND FIELD VALUE TOLERANCE WHAT
expect_near() {
  expect_flight trace.txt "$1" "$2" ">=" "$(($3 - $4))" "$5"
  expect_flight trace.txt "$1" "$2" "<=" "$(($3 + $4))" "$5"
}
home_north=16762 home_east=-36085
expect_near 0 x $((home_north - 10560)) 1 "the start two miles south of the field"
expect_flight trace.txt 0 nav == 0 "nav point 0 next at the start"
# Jump to nav point 0 at 1.4 s: the start again, heading north, at most a
# second of flight on at the jump speed.
expect_near 2 x $((home_north - 10560 + 211)) 215 "jumped back to the start"
expect_near 2 y $home_east 1 "jumped back to the start"
expect_near 2 alt 2027 5 "at the start's height"
expect_near 2 speed 422 8 "at the jump speed"
expect_flight trace.txt 2 nav == 1 "nav point 1 next"
# Jump to nav point 1 at 3 s: the patrol point 35 miles north at 6,000 ft
# above the field.
expect_near 4 x $((home_north + 35 * 5280 + 211)) 215 "at the patrol point"
expect_near 4 y $home_east 1 "at the patrol point"
expect_near 4 alt 6527 5 "at the patrol height"
expect_flight trace.txt 4 nav == 2 "nav point 2 next"
# Jump to nav point 2 at 4.6 s: over the field at 1,500 ft, heading 90.
expect_near 5 x $home_north 1 "over the home field"
expect_near 5 y $((home_east + 211)) 215 "over the home field"
expect_near 5 alt 2027 5 "1,500 ft over the field"
expect_flight trace.txt 5 heading == 90 "lined up with the runway"
expect_flight trace.txt 5 nav == 3 "nav point 3 next"

# The autopilot from 6.2 s banks the aircraft right and turns it toward the
# next nav point, nav point 3 (the start, two miles south of the field),
# aiming three miles out toward it (not at the map's origin, eight miles
# off); the full stick at 11 s takes it off.
expect_flight trace.txt 6 autopilot == 0.00 "no autopilot before V"
for second in 7 8 9 10 11; do
  expect_flight trace.txt $second autopilot == 1.00 "the autopilot on"
  expect_near $second target 15840 50 "aiming three miles out"
done
turned=$(($(flight_value trace.txt 11 heading) - $(flight_value trace.txt 7 heading)))
[ "$turned" -ge 3 ] || { echo "the autopilot turned right by $turned degrees only"; exit 1; }
expect_flight trace.txt 11 roll ">=" 15 "banked right, toward nav point 3"
expect_flight trace.txt 12 autopilot == 0.00 "the full stick took the autopilot off"
expect_flight trace.txt 12 stickx == 0.00 "the stick back in the centre"

# The altitude hold from 12.6 s: height and heading held.
for second in 14 15 16 17; do expect_flight trace.txt $second hold == 1 "the altitude hold on"; done
height=$(flight_value trace.txt 15 alt) heading=$(flight_value trace.txt 15 heading)
expect_near 17 alt "$height" 20 "the altitude held"
expect_flight trace.txt 17 heading == "$heading" "the heading held"
echo "navigation: ok"
