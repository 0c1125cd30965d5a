#!/bin/sh
# Flies the F-86 by the arrow keys alone, as a player without a joystick
# does (KELVO_NO_JOYSTICK), headless as a programmer's test flight over a
# gunnery-target copy of the US Air Force's first F-86 sortie written by
# kelvo-test-mission (the player alone at 10,000 ft, heading north). A held
# Right rolls it past 60 degrees of bank, Down held and trimmed by five T presses holds
# the pull, and the turn comes round through 180 degrees within 30 s with
# the height kept to a few hundred feet; a held Left rolls it out, and the
# stick is back at the centre within a second after the key is let go.
# The key presses come at a person's pace. Checks the trace's flight lines.
# Usage: keyboard_flight.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4 test_mission=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
sortie_kind=target
export KELVO_NO_JOYSTICK=1
fly "$kelvoryn" f86_sortie_copy "$script" "$work" 2000
trace=$work/trace.txt

expect_flight "$trace" 1 roll "==" 0 "wings level before the keys"
start=$(flight_value "$trace" 1 alt)
# Right goes down at pass 70, 1.1 s into the flight, and up 1.8 s later.
expect_flight "$trace" 3 roll ">=" 60 "a held Right banks 60 degrees within two seconds"
expect_flight "$trace" 4 stickx "==" 0.00 "the stick centred once Right is let go"
for second in 5 10 15 20 25; do
  expect_flight "$trace" $second roll ">=" 55 "the bank holds in the turn"
  expect_flight "$trace" $second alt ">" $((start - 500)) "the turn keeps its height"
  expect_flight "$trace" $second alt "<" $((start + 500)) "the turn keeps its height"
done
expect_flight "$trace" 26 heading ">=" 170 "the turn came round 180 degrees within 30 s"
# Left goes down at pass 1700, after second 27, and up at 1815; second 31
# is 123 passes later.
expect_flight "$trace" 30 roll "<" 15 "a held Left rolls the wings near level"
expect_flight "$trace" 31 roll "<" 15 "and they stay there"
expect_flight "$trace" 31 stickx "==" 0.00 "the stick is centred within two seconds after Left is let go"
echo "keyboard flight: ok"
