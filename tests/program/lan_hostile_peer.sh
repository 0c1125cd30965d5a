#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh) with
# a hostile peer of our own (kelvo-hostile-peer) attacking it three ways:
# - hijack: the peer joins first, so it is next in line, and claims to host
#   to the joiner while both fly; the joiner ignores the claim and keeps the
#   host, its flight does not end when the peer leaves;
# - kills: a peer joins in flight, claims a free place and sends kill
#   messages crediting the host's and the joiner's places; they arrive and
#   neither run counts a kill;
# - flood: links that never say who they are, opened as fast as one peer
#   can while the joiner joins; the join goes through and the host never
#   holds more than 16 such links (its trace names how many it held
#   whenever it closed one).
# - trust: a peer joins in flight, claims a free place and speaks for what it
#   does not own (kelvo-hostile-peer names each attack): rounds from its
#   never-flown place are dropped, the joiner's slot keeps its own states,
#   no honest machine sends damage on, absurd states are refused, ten lives
#   in two seconds give at most one kill, and through all of it and a flood
#   of small messages neither player's view of the other goes silent for
#   more than two seconds, unless the other's own frames ran that late.
#   Its damage of the host's and the joiner's aircraft comes once they have
#   flown long enough for a damage message to count, and neither takes it.
# - greet: a peer joins in flight, then a newcomer of its own joins; before
#   the newcomer links the joiner, the peer greets the joiner as the
#   newcomer with the token the host told it, and after the newcomer has
#   linked (0.3 s late) as the host, as itself again and with the
#   newcomer's own greeting replayed, and greets the host as the joiner:
#   each greeting is refused and traced, a kill sent under it counts
#   nowhere, and the newcomer's own greeting is taken.
# Usage: lan_hostile_peer.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER HOSTILE_PEER
set -eu
kelvoryn=$1 make_data=$2 work=$5 peer=$6 players=2 frames=3000
. "$(dirname "$0")/lan_runs.sh"
# The LAN flight's scripts up to the flight, a capture in flight, and the
# quit; the joiner joins only once the flood runs, so it runs behind the
# host. The host stays until the joiner's last pass (its capture of pass
# 2499), so that a "Host has left session" in the joiner's trace can only
# come from the peer's claim.
prepare_peer_game "$3"
{ awk '/^[0-9]/ && $1 <= 460 { if ($1 >= 260 && !flood) { print "250 await ../flooding"; flood = 1 } print }' "$4"
  echo "600 capture"; echo "2499 capture"; echo "2500 quit"; } > "$scripts/join.txt"
host_script=$scripts/host.txt join_script=$scripts/join.txt
start_lan_game
flying=$work/join1/capture/frame-000600.png

# The link port the host listens on, from its trace.
waited=0
until link_port=$(sed -n 's/^LAN: listening on TCP port \([0-9]*\)$/\1/p' "$work/host/trace.txt" | head -1) &&
  [ -n "$link_port" ]; do
  [ $waited -lt 600 ] || fail "the host never listened"
  sleep 0.1
  waited=$((waited + 1))
done
"$peer" hijack "$port" "$flying" > "$work/hijack.txt" 2>&1 & peers="$peers $!"
waited=0
until grep -q "^hijack: joined" "$work/hijack.txt"; do
  [ $waited -lt 600 ] || fail "the hostile peer never joined: $(cat "$work/hijack.txt")"
  sleep 0.1
  waited=$((waited + 1))
done
"$peer" flood "$link_port" "$work/join1/capture/frame-000450.png" > "$work/flood.txt" 2>&1 & peers="$peers $!"
sleep 1
touch "$work/flooding"
"$peer" kills "$port" "$flying" > "$work/kills.txt" 2>&1 & peers="$peers $!"
"$peer" trust "$port" "$flying" > "$work/trust.txt" 2>&1 & peers="$peers $!"
waited=0
until join_link_port=$(sed -n 's/^LAN: listening on TCP port \([0-9]*\)$/\1/p' "$work/join1/trace.txt" | head -1) &&
  [ -n "$join_link_port" ]; do
  [ $waited -lt 600 ] || fail "the joiner never listened"
  sleep 0.1
  waited=$((waited + 1))
done
"$peer" greet "$port" "$flying" "$link_port" "$join_link_port" > "$work/greet.txt" 2>&1 & peers="$peers $!"
finish_lan_game
for p in $peers; do wait "$p" || fail "a hostile peer failed: $(cat "$work"/hijack.txt "$work"/flood.txt "$work"/kills.txt "$work"/trust.txt "$work"/greet.txt)"; done
peers=""

for folder in host join1; do
  grep -q '^Flight built: mode=13 ' "$work/$folder/trace.txt" || fail "$folder: no LAN flight was built"
done
host_trace=$work/host/trace.txt join_trace=$work/join1/trace.txt

# Hijack: the joiner linked to the peer, heard its claim, and kept the host.
grep -q "^hijack: claimed to host to [1-9]" "$work/hijack.txt" || fail "no member took the peer's link: $(cat "$work/hijack.txt")"
! grep -q "302 - Host has left session" "$join_trace" || fail "the joiner's flight ended on the peer's claim to host"
grep -q "^LAN: ignored a new-host claim from" "$join_trace" || fail "the joiner's session did not ignore the claim"

# Kills: the messages reached both runs; neither counted one.
raider=$(sed -n 's/^kills: \([0-9A-F]*\) sent.*/\1/p' "$work/kills.txt")
[ -n "$raider" ] || fail "the kill peer sent nothing: $(cat "$work/kills.txt")"
for trace in "$host_trace" "$join_trace"; do
  grep -q "^RCV - 13 from $raider " "$trace" || fail "$trace: no kill message from the peer arrived"
  ! grep -q "^KIL - from $raider " "$trace" || fail "$trace counted a kill: $(grep "^KIL - " "$trace" | head -1)"
done

# Flood: hundreds of links while the joiner joined, and the host never held
# more than 16 waiting to say who they are.
opened=$(sed -n 's/^flood: opened \([0-9]*\) links$/\1/p' "$work/flood.txt")
[ "${opened:-0}" -ge 200 ] || fail "the flood opened only ${opened:-no} links"
grep -q "^Setting my offset to" "$join_trace" || fail "the joiner never joined during the flood"
held=$(sed -n 's/^LAN: .* link.* of \([0-9A-F]*\)$/\1/p' "$host_trace")
[ -n "$held" ] || fail "the host never closed a link that did not say who it was"
for count in $held; do
  [ "$(printf %d "0x$count")" -le 16 ] || fail "the host held $((0x$count)) links waiting to say who they are"
done
# Trust: every attack was made and none acted.
trust=$(sed -n 's/^trust: \([0-9A-F]*\) attacks$/\1/p' "$work/trust.txt")
[ -n "$trust" ] || fail "the trust peer never attacked: $(cat "$work/trust.txt")"
grep -q "^trust: [0-9]* left-battle messages sent" "$work/trust.txt" || fail "the trust peer stopped: $(cat "$work/trust.txt")"
for trace in "$host_trace" "$join_trace"; do
  grep -q "^GUN - dropped a round" "$trace" || fail "$trace: the rounds from nowhere were not seen dropped"
  ! grep -q "^GUN - 6 " "$trace" || fail "$trace: a round from the never-flown place flew"
  grep -q "^NET - refused a plane state of slot 6 from $trust: beyond the world" "$trace" ||
    fail "$trace: the absurd states were not refused"
  ! grep "^RCV - 10 from " "$trace" | grep -qv "from $trust " || fail "$trace: an honest machine sent damage on"
  [ "$(grep -c "^KIL - from $trust " "$trace")" -le 1 ] || fail "$trace: more than one life ended in two seconds"
done
# Silence: a gap between two states of the other player counts only when
# neither run's own lateness explains it (check_silences); the peer's
# dropped states excuse none.
check_silences "$host_trace" "$join_trace" "$trust"
grep -q "^RCV - 10 from $trust " "$join_trace" || fail "the forged damage never reached the joiner"
! grep -q "^DMG - .* from $trust$" "$host_trace" "$join_trace" || fail "an honest machine took the forged damage"
grep -q "^NET - refused a plane state of slot 1 from $trust: not its holder" "$host_trace" ||
  fail "the host did not refuse the states of the joiner's slot"
grep -q "^RCV - 12 from $trust " "$host_trace" || fail "the small messages never reached the host"

# Greet: each greeting under another's name was refused and traced, nothing
# sent under one counted, and the newcomer's own greeting was taken.
set -- $(sed -n 's/^greet: member \([0-9A-F]*\), newcomer \([0-9A-F]*\), joiner \([0-9A-F]*\), host \([0-9A-F]*\)$/\1 \2 \3 \4/p' \
  "$work/greet.txt")
[ $# = 4 ] || fail "the greeting peer never greeted: $(cat "$work/greet.txt")"
member=$1 newcomer=$2 joiner=$3 host=$4
grep -q "^LAN: refused a greeting with a wrong token as $newcomer$" "$join_trace" ||
  fail "the joiner did not refuse a member's greeting as the newcomer: $(cat "$work/greet.txt")"
for id in $host $member $newcomer; do
  grep -q "^LAN: refused a greeting as member $id$" "$join_trace" || fail "the joiner did not refuse a greeting as $id"
  ! grep -q "^RCV - 13 from $id " "$join_trace" || fail "the joiner took a kill sent under $id's greeting"
done
grep -q "^LAN: refused a greeting as member $joiner$" "$host_trace" || fail "the host did not refuse a greeting as the joiner"
! grep -q "^RCV - 13 from $joiner " "$host_trace" || fail "the host took a kill sent under the joiner's greeting"
grep -q "^RCV - 0 from $newcomer " "$join_trace" || fail "the joiner did not take the newcomer's own greeting"
echo "lan hostile peer: ok"
