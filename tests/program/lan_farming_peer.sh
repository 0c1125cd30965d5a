#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh) with
# a hostile peer of our own (kelvo-hostile-peer) that tries to win what no
# aircraft of its could have won, once both players fly:
# - farm: it moves through the places 2 to 7 and then joins eight times
#   under new ids into place 5; each time it enters the world at its start
#   beside the joiner (two miles off him, as a flight starts an aircraft)
#   and at once sends a kill crediting the joiner. Every kill is refused and
#   traced on both runs (a place just taken starts no life before a restart
#   could have run) and the joiner counts none.
# - teleport: it enters the world at its start, flies 2 s, then puts its
#   aircraft 600 ft behind the joiner and fires at him, then 1,500 ft ahead
#   of the host flying at him. Both runs believe its entry, refuse and trace
#   the states that jumped, drop its rounds, and the host never sees its
#   aircraft near.
# Usage: lan_farming_peer.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER HOSTILE_PEER
set -eu
kelvoryn=$1 make_data=$2 work=$5 peer=$6 players=2 frames=3000
. "$(dirname "$0")/lan_runs.sh"
start_peer_game "$3" "$4"
"$peer" farm "$port" "$flying" > "$work/farm.txt" 2>&1 & farm=$!
peers=$farm
wait "$farm" || fail "the farming peer failed: $(cat "$work/farm.txt")"
"$peer" teleport "$port" "$flying" > "$work/teleport.txt" 2>&1 & peers=$!
wait "$peers" || fail "the teleporting peer failed: $(cat "$work/teleport.txt")"
peers=""
finish_peer_game

# Farm: every kill arrived and was refused on both runs, the joiner counted none.
hopper=$(sed -n 's/^farm: \([0-9A-F]*\) hopped through places.*/\1/p' "$work/farm.txt")
rejoiners=$(sed -n 's/^farm: rejoined as \([0-9A-F]*\) with a kill$/\1/p' "$work/farm.txt")
[ -n "$hopper" ] && [ "$(echo "$rejoiners" | wc -w)" = 8 ] || fail "the farming peer did not farm: $(cat "$work/farm.txt")"
for trace in "$host_trace" "$join_trace"; do
  refused=$(grep -c "^NET - refused a kill from $hopper crediting slot 1: its aircraft took its place too lately$" "$trace" || true)
  [ "$refused" = 6 ] || fail "$trace: $refused of the 6 place-hopping kills refused as too soon: $(grep "^NET - .* $hopper" "$trace" | head -3)"
  for id in $rejoiners; do
    grep -q "^NET - refused a kill from $id crediting slot 1: its aircraft took its place too lately$" "$trace" ||
      fail "$trace: the kill of the rejoin $id was not refused as too soon: $(grep "^NET - .* $id" "$trace" | head -3)"
  done
done
! grep -q "^KIL - " "$join_trace" || fail "the joiner counted a farmed kill: $(grep "^KIL - " "$join_trace" | head -1)"

# Teleport: the entry believed, the jumps refused on both runs, no round
# taken, and the aircraft never near the host.
set -- $(sed -n 's/^teleport: \([0-9A-F]*\) flew at the host$/\1/p' "$work/teleport.txt")
[ $# = 1 ] || fail "the teleporting peer did not attack: $(cat "$work/teleport.txt")"
jumper=$1
for trace in "$host_trace" "$join_trace"; do
  ! grep -q "^NET - refused a plane state of slot 4 from $jumper: a new holder's" "$trace" ||
    fail "$trace: the jumper's entry at its start was refused"
  grep -q "^NET - refused a plane state of slot 4 from $jumper: further than it could have flown$" "$trace" ||
    fail "$trace: the jumps were not refused"
done
grep -q "^RCV - 3 from $jumper " "$join_trace" || fail "the jumper's rounds never reached the joiner"
! grep -q "^GUN - 4 " "$join_trace" || fail "the joiner took a round fired from behind him: $(grep "^GUN - 4 " "$join_trace" | head -1)"
near=$(awk '/^Contact: .* slot=4 / { for (i = 1; i <= NF; i++) if ($i ~ /^range=/) { r = substr($i, 7) + 0; if (r < 3000) print r } }' \
  "$host_trace" | head -1)
[ -z "$near" ] || fail "the host saw the jumper's aircraft $near ft away"
echo "lan farming peer: ok"
