#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh) with
# four hostile peers of our own (kelvo-hostile-peer) at once, each in a place
# of its own, once both players fly:
# - behind: its aircraft's first state lies 2,100 ft behind the joiner at
#   the start's height and speed, and it closes to 1,200 ft firing at him.
#   Both runs refuse and trace the entry away from its start; the joiner
#   takes none of its rounds.
# - creep: it enters at its start and flies its way in, then creeps at the
#   joiner in steps of 100 ft every 20 ms and at 1,400 ft/s, and onto the
#   host's path; it fires a round 1 ft/s faster than its aircraft, one at
#   100,000 ft/s and one as its guns fire. Both runs believe its entry,
#   refuse and trace the creeps, drop the slow and the fast round with a
#   trace and take the round of its guns, and the host never sees its
#   aircraft near.
# - oncenear: it enters at its start, flies 11 s beside the joiner, falls
#   silent 10.5 s, comes back 150,000 ft away and reports its death crediting
#   the joiner; restartfarm: it enters at its start, waits out a restart
#   there and reports its death crediting the joiner. The joiner fired
#   nothing: both runs take each death as a crash and trace it, the return
#   far off is refused, and the joiner counts no kill.
# Usage: lan_entering_peer.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER HOSTILE_PEER
set -eu
kelvoryn=$1 make_data=$2 work=$5 peer=$6 players=2 frames=3000
. "$(dirname "$0")/lan_runs.sh"
start_peer_game "$3" "$4"
for mode in behind creep oncenear restartfarm; do
  "$peer" $mode "$port" "$flying" "$work/go" > "$work/$mode.txt" 2>&1 & peers="$peers $!"
done
# All four reckon their starts before any enters, as newcomers that confirm
# together do.
waited=0
until [ "$(cat "$work"/behind.txt "$work"/creep.txt "$work"/oncenear.txt "$work"/restartfarm.txt 2> /dev/null |
  grep -c ': ready$')" = 4 ]; do
  [ $waited -lt 1200 ] || fail "the hostile peers never got ready: $(cat "$work"/behind.txt "$work"/creep.txt "$work"/oncenear.txt "$work"/restartfarm.txt)"
  sleep 0.1
  waited=$((waited + 1))
done
touch "$work/go"
for p in $peers; do
  wait "$p" || fail "a hostile peer failed: $(cat "$work"/behind.txt "$work"/creep.txt "$work"/oncenear.txt "$work"/restartfarm.txt)"
done
peers=""
finish_peer_game
# The id a peer printed after "MODE: "; fails when it printed none.
peer_id() {  # MODE WORDS
  id=$(sed -n "s/^$1: \([0-9A-F]*\) $2$/\1/p" "$work/$1.txt")
  [ -n "$id" ] || fail "the $1 peer did not attack: $(cat "$work/$1.txt")"
  echo "$id"
}

# Behind: the entry refused, no round taken.
behind=$(peer_id behind "fired from 1,200 ft behind the joiner")
for trace in "$host_trace" "$join_trace"; do
  grep -q "^NET - refused a plane state of slot 5 from $behind: a new holder's aircraft not at its start$" "$trace" ||
    fail "$trace: the entry behind the joiner was not refused: $(grep "^NET - .* $behind" "$trace" | head -3)"
done
grep -q "^RCV - 3 from $behind " "$join_trace" || fail "the rounds from behind never reached the joiner"
! grep -q "^GUN - 5 " "$join_trace" || fail "the joiner took a round from behind: $(grep "^GUN - 5 " "$join_trace" | head -1)"

# Creep: the entry believed, the creeps refused, the slow and fast rounds
# dropped and traced, the round of its guns taken, never near the host.
creep=$(peer_id creep "fired a slow round, a fast one and one of its guns")
for trace in "$host_trace" "$join_trace"; do
  ! grep -q "^NET - refused a plane state of slot 3 from $creep: a new holder's" "$trace" ||
    fail "$trace: the creeper's entry at its start was refused"
  refused=$(grep -c "^NET - refused a plane state of slot 3 from $creep: further than it could have flown$" "$trace" || true)
  [ "$refused" -ge 100 ] || fail "$trace refused only $refused of the creeper's states"
  grep -q "^GUN - dropped a round of slot 3 from $creep its shooter could not have fired$" "$trace" ||
    fail "$trace: the slow round was not dropped"
  grep -q "^GUN - dropped a round from $creep at reading: faster than any round$" "$trace" ||
    fail "$trace: the fast round was not dropped at reading"
  [ "$(grep -c "^GUN - 3 " "$trace")" = 1 ] || fail "$trace took $(grep -c "^GUN - 3 " "$trace") rounds of the creeper, not its guns' one"
done
near=$(awk '/^Contact: .* slot=3 / { for (i = 1; i <= NF; i++) if ($i ~ /^range=/) { r = substr($i, 7) + 0; if (r < 3000) print r } }' \
  "$host_trace" | head -1)
[ -z "$near" ] || fail "the host saw the creeper's aircraft $near ft away"

# Once near and the restart farm: both deaths taken as crashes, the return
# far off refused, no kill counted.
oncenear=$(peer_id oncenear "died far off crediting the joiner")
farmer=$(peer_id restartfarm "died after a restart's time crediting the joiner")
for trace in "$host_trace" "$join_trace"; do
  grep -q "^NET - refused a plane state of slot 6 from $oncenear: further than it could have flown$" "$trace" ||
    fail "$trace: the return far off was not refused"
  for id in $oncenear $farmer; do
    grep -q "^NET - refused a kill from $id crediting slot 1: a crash: the credited aircraft fired no round lately$" "$trace" ||
      fail "$trace: the death of $id was not taken as a crash: $(grep "^NET - .* $id" "$trace" | tail -2)"
  done
done
! grep -q "^KIL - " "$join_trace" || fail "the joiner counted a kill: $(grep "^KIL - " "$join_trace" | head -1)"
echo "lan entering peer: ok"
