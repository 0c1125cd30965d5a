#!/bin/sh
# Flies a career sortie headless as a programmer and gives the wingman each
# of its six commands by the keys F7 to F12; checks in the trace that the
# wingman, and no other aircraft, took each command, and what it then did:
# it keeps the station that the echelon and trail keys choose, jumps with
# the player onto its station beside him, leaves the player to attack the
# enemy pair when ordered, comes back to follow the player with the enemies
# still in range when called back, and leaves for its landing at home when
# sent home. The "Wingman:" lines give the wingman's tactic (1 attack,
# 7 follow the leader, 9 landing pattern), its orders and its place from
# the player, in the player's axes, once a second.
# The sortie is the stand-in one with its enemy pair waiting two miles beyond
# the patrol point (kelvo-test-mission), so that the station keys are tried
# before any enemy is near.
# Usage: wingman.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4 test_mission=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
# The US Air Force pilot's second sortie (the F-86's mission 2), patrolled.
patrolled_data() { "$make_data" "$1" && "$test_mission" "$1" patrolled 1 2 2; }
fly "$kelvoryn" patrolled_data "$script" "$work" 6200
cd "$work"

fail() { echo "$*"; exit 1; }

# command_line NAME: the trace line of the wingman (slot 1) taking the
# command; there must be exactly one.
command_line() {
  lines=$(grep "^AICommand: $1 slot=1 " trace.txt) || fail "the wingman did not take the command $1"
  [ "$(echo "$lines" | wc -l)" -eq 1 ] || fail "the wingman took the command $1 more than once: $lines"
  echo "$lines"
}
# command_second NAME: the first second of the wingman's trace after it
# took the command.
command_second() {
  awk -v name="$1" '$1 == "AICommand:" && $2 == name && $3 == "slot=1" { taken = 1; next }
    taken && $1 == "Wingman:" { split($2, kv, "="); print kv[2]; exit }' trace.txt
}
# wingman_column FIELD FROM TO: the field of the wingman's lines of those
# seconds, one a line.
wingman_column() {
  awk -v field="$1" -v from="$2" -v to="$3" '$1 == "Wingman:" && $3 == "slot=1" {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      if (v["t"] >= from && v["t"] <= to) print v[field] }' trace.txt
}
# expect_all FIELD FROM TO VALUE WHAT: the field has the number in every
# second of the window, and the window has lines.
expect_all() {
  values=$(wingman_column "$1" "$2" "$3")
  [ -n "$values" ] || fail "no wingman line in seconds $2..$3 - $5"
  echo "$values" | awk -v x="$4" '$1 + 0 != x + 0 { bad = 1 } END { exit bad }' ||
    fail "seconds $2..$3: $1 not always $4 ($(echo $values)) - $5"
}
wingman_value() { wingman_column "$2" "$1" "$1"; }

# Each command reached the wingman once, with the orders it gives.
for taken in "echelon-right .* formation=0 " "echelon-left .* formation=1 " "trail .* formation=2 " \
             "attack .* order=1 " "rejoin .* order=7 " "home .* waypoint=9 "; do
  name=${taken%% *}
  command_line "$name" | grep -q "^AICommand: $taken" || fail "the command $name left: $(command_line "$name")"
done
! grep -E '^AICommand: (echelon-right|echelon-left|trail|attack|rejoin|home) ' trace.txt | grep -v ' slot=1 ' ||
  fail "a wingman command reached another aircraft than the wingman"

right=$(command_second echelon-right) left=$(command_second echelon-left) trail=$(command_second trail)
attack=$(command_second attack) rejoin=$(command_second rejoin) home=$(command_second home)
jump=$(awk '$1 == "AICommand:" && $2 == "jump" && $3 == "slot=1" { print prev; exit }
  $1 == "Wingman:" { split($2, kv, "="); prev = kv[2] }' trace.txt)
[ -n "$jump" ] || fail "the wingman did not jump with the player"

# Before any order the wingman follows the player (tactic 7).
expect_all tactic 2 "$jump" 7 "following the player"

# The jump puts the wingman on his station beside the player: his place
# after it is within 20 ft of his station along and across the player's
# heading.
after_jump=$((jump + 1))
for axis in ahead right; do
  place=$(wingman_value "$after_jump" "$axis") station=$(wingman_value "$after_jump" "station_$axis")
  awk -v p="$place" -v s="$station" 'BEGIN { d = p - s; exit !(d < 20 && d > -20) }' ||
    fail "after the jump the wingman is $place ft $axis of the player, his station $station ft"
done

# The station keys: the station lies 60 ft right, 60 ft left and straight
# behind; within each key's window the wingman closes on its new station
# side by at least 20 ft.
for window in "$right $((left - 1)) 60" "$left $((trail - 1)) -60" "$trail $jump 0"; do
  set -- $window
  expect_all station_right "$(($1 + 1))" "$2" "$3" "the station of the key at second $1"
  before=$(wingman_value "$1" right) after=$(wingman_value "$2" right)
  awk -v a="$before" -v b="$after" -v s="$3" 'BEGIN { ea = a - s; eb = b - s; exit !((ea < 0 ? -ea : ea) - (eb < 0 ? -eb : eb) >= 20) }' ||
    fail "seconds $1..$2: the wingman went from $before to $after ft right of the player, not toward $3"
done

# Attack: from the second after the order the wingman attacks (tactic 1)
# and closes on an enemy to under 1,500 ft.
expect_all order "$attack" "$((rejoin - 1))" 1 "the attack order"
expect_all tactic "$((attack + 1))" "$((rejoin - 1))" 1 "attacking"
closest=$(wingman_column range "$attack" "$((rejoin - 1))" | sort -n | head -1)
[ "$closest" -ge 0 ] && [ "$closest" -lt 1500 ] || fail "the wingman came no nearer than $closest ft to an enemy"

# Called back: it follows the player again although an enemy is in range,
# and closes on the player from the farthest point of its turn back. The
# enemy pair, passed head on, keeps its patrol and opens astern; the
# wingman's target stays an enemy within the 10,000 ft at which it holds
# one for the first seconds after the call.
expect_all tactic "$((rejoin + 1))" "$((home - 1))" 7 "following the player again"
ranges=$(wingman_column range "$((rejoin + 1))" "$((rejoin + 3))")
[ "$(echo "$ranges" | awk '$1 >= 0 && $1 < 10000' | wc -l)" -eq 3 ] ||
  fail "no enemy in range when called back: $(echo $ranges)"
farthest=$(wingman_column distance "$rejoin" "$((home - 1))" | sort -n | tail -1)
back=$(wingman_value "$((home - 1))" distance)
[ "$back" -le "$((farthest - 200))" ] || fail "the wingman closed only from $farthest to $back ft"

# Sent home: it flies its landing pattern (tactic 9) on its last waypoint
# and leaves the player more than a mile behind.
last=$(awk '$1 == "Wingman:" && $3 == "slot=1" { split($2, kv, "="); t = kv[2] } END { print t }' trace.txt)
expect_all waypoint "$home" "$last" 9 "the last waypoint"
expect_all tactic "$((home + 1))" "$last" 9 "the landing pattern"
gone=$(wingman_value "$last" distance)
[ "$gone" -gt 5280 ] || fail "the wingman is still $gone ft from the player"
echo "wingman: ok"
