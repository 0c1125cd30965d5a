#!/bin/sh
# Flies a career sortie headless as a programmer through its nav-point
# jumps, the autopilot and the altitude hold, and checks the flight trace:
# each jump goes forward to the next nav point on the route (the patrol
# point, the initial point and the final approach of the home runway) at
# its place, height and heading at the jump speed (250 knots, 422 ft/s),
# and after the last there is none to jump to; the autopilot turns toward
# the next nav point until the pilot's full stick takes it off; the hold
# keeps the height and heading.
# Usage: navigation.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 1500
cd "$work"

# expect_near SECOND FIELD VALUE TOLERANCE WHAT
expect_near() {
  expect_flight trace.txt "$1" "$2" ">=" "$(($3 - $4))" "$5"
  expect_flight trace.txt "$1" "$2" "<=" "$(($3 + $4))" "$5"
}
home_north=16762 home_east=-36085
expect_near 0 x $((home_north - 10560)) 1 "the start two miles south of the field"
expect_flight trace.txt 0 nav == 0 "nav point 0 next at the start"
# Jump to nav point 0 at 1.4 s: the patrol point 35 miles north at 6,000 ft
# above the field, heading north, at most a second of flight on at the
# jump speed.
expect_near 2 x $((home_north + 35 * 5280 + 211)) 215 "at the patrol point"
expect_near 2 y $home_east 1 "at the patrol point"
expect_near 2 alt 6527 5 "at the patrol height"
expect_near 2 speed 422 8 "at the jump speed"
expect_flight trace.txt 2 nav == 1 "nav point 1 next"

# The autopilot from 3 s banks the aircraft left and turns it toward nav
# point 1, the initial point 35 miles back south and 8 miles west, aiming
# three miles out toward it; the full stick at 7.7 s takes it off.
expect_flight trace.txt 3 autopilot == 0.00 "no autopilot before V"
for second in 4 5 6 7; do
  expect_flight trace.txt $second autopilot == 1.00 "the autopilot on"
  expect_near $second target 15840 800 "aiming three miles out"
done
expect_flight trace.txt 7 heading "<=" 357 "turning left, toward nav point 1"
expect_flight trace.txt 7 roll "<=" -15 "banked left, toward nav point 1"
expect_flight trace.txt 8 autopilot == 0.00 "the full stick took the autopilot off"

# The altitude hold from 9.4 s: height and heading held until A again.
for second in 11 12 13 14; do expect_flight trace.txt $second hold == 1 "the altitude hold on"; done
height=$(flight_value trace.txt 12 alt) heading=$(flight_value trace.txt 12 heading)
expect_near 14 alt "$height" 20 "the altitude held"
expect_flight trace.txt 14 heading == "$heading" "the heading held"
expect_flight trace.txt 16 hold == 0 "the altitude hold off"

# Jump to nav point 1 at 17 s: the initial point 8 miles west of the field
# at 2,500 ft above it, heading 90 along the runway.
expect_near 18 x $home_north 1 "on the runway's centre line"
expect_near 18 y $((home_east - 8 * 5280 + 211)) 215 "8 miles out"
expect_near 18 alt 3027 5 "2,500 ft above the field"
expect_flight trace.txt 18 heading == 90 "lined up with the runway"
expect_flight trace.txt 18 nav == 2 "nav point 2 next"
# Jump to nav point 2 at 18.6 s: the final approach 4 miles out at 1,500 ft
# above the field.
expect_near 20 x $home_north 1 "on the runway's centre line"
expect_near 20 y $((home_east - 4 * 5280 + 211)) 215 "4 miles out"
expect_near 20 alt 2027 5 "1,500 ft above the field"
expect_flight trace.txt 20 heading == 90 "lined up with the runway"
expect_flight trace.txt 20 nav == 3 "no nav point left"
# Z at 20.2 s finds none: the aircraft flies on toward the runway, not back
# to the start.
expect_near 22 y $((home_east - 4 * 5280 + 1100)) 300 "flying on along the approach"
expect_flight trace.txt 22 heading == 90 "still lined up"
echo "navigation: ok"
