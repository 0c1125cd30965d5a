#!/bin/sh
# Flies the programmer's test flight whole, headless, with the force-feedback
# stick's calls recorded (KELVO_FORCE_LOG), and checks them against what the
# force-feedback monitor must ask for in this flight, read from the flight
# trace: the stick force at the start, the take-off change of a flight that
# starts in the air, the guns' rattle while the trigger is held, the flap
# buffet on every pass with the flaps down at a dynamic term between 180 and
# 350, the thump of the flaps fully up, no stall buffet, ground bump or
# turbulence, one impact when the aircraft meets the ground, every effect
# stopped at the flight's end and released when the program quits.
# Usage: force_feedback.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 2600
cd "$work"
fail() { echo "$1"; exit 1; }
# count PATTERN [FROM TO]: lines of the log matching, within the passes.
count() { awk -v p="$1" -v from="${2:-0}" -v to="${3:-999999}" '$1 >= from && $1 <= to && $0 ~ p' force.log | wc -l; }

# The effects (0 guns, 1 rockets, 2 stick shaker, 3 impact, 4 cannon, 5
# shaker, 6 rumble, 7 buffet, 8 touchdown, 9 switch click, 10 stick force)
# are made at the first pass; the flight's first pass starts the stick force.
[ "$(count '^1 create ')" = 11 ] || fail "the stick's eleven effects were not made"
start=$(awk '$2 == "set" && $3 == 10 && / duration=-1 / { print $1; exit }' force.log)
[ -n "$start" ] && [ "$(count ' start 10 x1$' "$start" "$start")" = 1 ] || fail "no stick force at the flight's start"
# The flight starts in the air with its airborne flag clear (set only by a
# climb): one take-off change (the shaker stops) at the next pass, and at
# most one more should the aircraft climb.
[ "$(count ' stop 5$' 0 "$((start + 1))")" = 1 ] || fail "no take-off change at the flight's second pass"
# The aircraft, flown hands-off, holds its shallow descent until
# it meets the ground: one impact (direction 0, a crash) about 27 s in.
impact=$(awk '$2 == "start" && $3 == 3 { print $1 }' force.log)
[ "$(echo "$impact" | wc -w)" = 1 ] || fail "not one impact: $impact"
awk -v p="$impact" -v s="$start" 'BEGIN { exit !(p - s >= 1670 && p - s <= 1740) }' || fail "the impact at pass $impact"
grep -q "^$impact set 3 .* direction=0 " force.log || fail "the impact's direction is not a crash's"
# The flight's end, ten seconds on: every effect stopped in one pass.
over=$(awk '$2 == "stop" && $3 == 10 { print $1 }' force.log)
[ "$(count ' stop ' "$over" "$over")" = 11 ] || fail "not every effect stopped at the flight's end ($over)"
awk -v p="$over" -v i="$impact" 'BEGIN { exit !(p - i >= 600 && p - i <= 650) }' || fail "the flight ended at pass $over"
[ "$(count '' "$((over + 1))")" = 1 ] && tail -n 1 force.log | grep -q ' release all$' ||
  fail "more than the release after the flight's end"
[ "$(count ' stop 5$' "$((start + 2))" "$((over - 1))")" -le 1 ] || fail "more than one later take-off change"

# The guns' rattle every eighth pass while the trigger is held (101-160),
# stopped at its release.
[ "$(count ' start 0 x1$' 101 160)" = 8 ] && [ "$(count ' start 0 x1$')" = 8 ] || fail "not eight rattles"
[ "$(count ' stop 0$' 161 161)" = 1 ] || fail "the rattle not stopped at the trigger's release"

# The flap buffet: the shaker set to the value 1.0 and started on every
# pass with the flaps down at a dynamic term k = density x speed x 249.1
# between 180 and 350, checked at the pass of each second of the trace; none
# at any other pass.
checked=$(flap_buffet_seconds force.log trace.txt) || exit 1
[ "$checked" -ge 3 ] || fail "only $checked seconds with the flaps down"
[ "$(count ' start 5 x1$' 301 503)" = "$(count ' start 5 x1$')" ] || fail "flap buffets outside the flaps' time"
# The shaker's frequency follows the request's value: 1.0 is 40 Hz.
grep -q " set 5 .* period=25000 " force.log || fail "the flap buffet is not at the value 1.0"
# The flaps fully up thump the stick once (the cannon's kick).
[ "$(count ' start 4 x1$')" = 1 ] && [ "$(count ' start 4 x1$' 503 700)" = 1 ] || fail "not one thump of the flaps up"

# Never a stall buffet (the angle of attack stays below 14 degrees), a ground
# bump or turbulence (no cloud layer) in this flight.
awk '$1 == "Flight:" { split($11, a, "="); if (a[2] >= 14) exit 1 }' trace.txt || fail "the flight stalled"
[ "$(count ' start [267] x1$')" = 0 ] || fail "a stall buffet, ground bump or turbulence"
echo "force_feedback: ok"
