#!/bin/sh
# Finds, turns onto and shoots down an enemy by the keys alone, as a player
# without a joystick does (KELVO_NO_JOYSTICK), headless as a programmer's
# test flight over the astern copy of the US Air Force's first F-86 sortie
# written by kelvo-test-mission: a lone unarmed Yak-9 of the lowest skill
# ahead, a little right of the nose, flying a course 17 degrees right of the
# player's, slower than he flies and blind to him behind it. The radio
# readout names the Yak where it is, the keys turn the F-86 onto its track,
# and the guns down it: the mission director takes the kill as the player's
# and the player is never taken for killed.
# Usage: gun_kill.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4 test_mission=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
sortie_kind=astern
export KELVO_NO_JOYSTICK=1
fly "$kelvoryn" f86_sortie_copy "$script" "$work" 1600
trace=$work/trace.txt
fail() { echo "$1"; grep '^MissionDir' "$trace"; exit 1; }

# line_value KIND SECOND FIELD: a field of that second's trace line of the
# kind ("Readout:", "Contact:").
line_value() {
  awk -v kind="$1" -v t="t=$2" -v field="$3" '$1 == kind && $2 == t {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == field) { print kv[2]; exit } } }' "$trace"
}
# N goes down at pass 60; second 1 is pass 63.
[ "$(line_value Readout: 0 slot)" = -1 ] || fail "the readout named a contact before N"
[ "$(line_value Readout: 1 slot)" = 4 ] || fail "N did not select the Yak (slot 4) on the readout"
readout=$(line_value Readout: 1 bearing) off_nose=$(line_value Contact: 1 bearing) heading=$(flight_value "$trace" 1 heading)
awk -v r="$readout" -v b="$off_nose" -v h="$heading" 'BEGIN { d = r - (h + b); exit !(d > -2 && d < 2 && b >= 4) }' ||
  fail "the readout's bearing $readout is not the Yak's, $off_nose right of the nose at heading $heading"

expect_flight "$trace" 1 heading "==" 0 "the F-86 starts heading north"
expect_flight "$trace" 4 roll ">=" 45 "Right held banks the F-86"
expect_flight "$trace" 12 heading ">=" 15 "the turn comes round onto the Yak's track"
expect_flight "$trace" 12 roll ">" -10 "Left held rolls the wings level"
expect_flight "$trace" 12 roll "<" 10 "Left held rolls the wings level"
# Space is tapped from pass 1262, second 20.
for second in 21 22; do
  range=$(line_value Contact: $second range) bearing=$(line_value Contact: $second bearing)
  awk -v r="$range" -v b="$bearing" 'BEGIN { exit !(r > 700 && r < 1200 && b >= -3 && b <= 3) }' ||
    fail "second $second: the Yak is $range ft off at $bearing degrees, not in the sights in range"
done

grep -q '^MissionDir: destroyed victim 4 by killer 0, air kills 1$' "$trace" ||
  fail "the Yak was not shot down by the player, his first air kill"
# Each round into the Yak is traced with the damage it has reached: the
# player's hits build up to its strength, the last of them the killing one.
awk '$1 == "Hit:" && $2 == "victim=4" && $3 == "shooter=0" { hits++; split($4, d, "="); split($5, s, "=")
       if (d[2] + 0 >= s[2] + 0) killed = 1 }
     END { exit !(hits >= 2 && killed) }' "$trace" ||
  fail "the player's hits on the Yak were not traced up to its strength: $(grep '^Hit:' "$trace" | head -3)"
! grep -q '^MissionDir: destroyed victim 0 \|^MissionDir: flight over, end kind 3,' "$trace" ||
  fail "the player was taken for killed"
echo "gun kill: ok"
