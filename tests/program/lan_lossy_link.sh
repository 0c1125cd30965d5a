#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh) whose
# joiner reaches the host only through a lossy link (kelvo-hostile-peer
# lossy): one piece of the link's stream in ten lost and sent again, and
# every piece delayed by 250 +/- 250 ms, by a seeded pattern. Both players fly
# and fire four times. Checks that the link lost and delayed, that each run
# got every round the other fired, none dropped, from where the shooter
# was, that each run showed the other's aircraft where it flew (as far as
# the clocks' measured uncertainty allows) and refused
# none of its states, and that a player's states went silent on the other
# run only when either run's own lateness explains it (check_silences).
# Usage: lan_lossy_link.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER HOSTILE_PEER
set -eu
kelvoryn=$1 make_data=$2 work=$5 peer=$6 players=2 frames=3000
. "$(dirname "$0")/lan_runs.sh"
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT
# The LAN flight's scripts up to their first burst of fire, three more
# bursts 6 s apart, and the quit: the joiner first, the host once the
# joiner's last capture is there.
bursts() { for pass in 1000 1300 1600; do echo "$pass key SPACE down"; echo "$((pass + 60)) key SPACE up"; done; }
{ awk '/^[0-9]/ && $1 <= 760' "$3"; bursts
  echo "1900 await ../join1/capture/frame-001899.png"; echo "1910 quit"; } > "$scripts/host.txt"
{ awk '/^[0-9]/ && $1 <= 760' "$4"; bursts; echo "1899 capture"; echo "1900 quit"; } > "$scripts/join.txt"

# The joiner looks for sessions at the relay's enumeration ports (port); the
# host answers at its own (host_port), which only the relay asks.
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work/data" > /dev/null
port=$((52000 + $$ % 1500 * 8))
host_port=$((52000 + ($$ + 750) % 1500 * 8))
prepare_lan_run host
prepare_lan_run join1
lan_script "$scripts/host.txt" Host > "$work/host.txt"
lan_script "$scripts/join.txt" Joiner1 > "$work/join1.txt"
"$peer" lossy "$host_port" "$port" "$work/host/exit_code" > "$work/lossy.txt" 2>&1 &
(port=$host_port && lan_run host "$work/host.txt") &
lan_run join1 "$work/join1.txt" &
finish_lan_game
check_slots

host_trace=$work/host/trace.txt join_trace=$work/join1/trace.txt
for trace in "$host_trace" "$join_trace"; do
  grep -q '^Flight built: mode=13 ' "$trace" || fail "$trace: no LAN flight was built"
done

# The link lost about one piece in ten, each held past the jitter.
set -- $(sed -n 's/^lossy: \([0-9]*\) pieces relayed, \([0-9]*\) lost and sent again, the longest held \([0-9]*\) ms$/\1 \2 \3/p' \
  "$work/lossy.txt")
[ $# = 3 ] || fail "the lossy link relayed nothing: $(cat "$work/lossy.txt")"
pieces=$1 lost=$2 longest_held=$3
[ "$pieces" -ge 50 ] && [ $((lost * 100)) -ge $((pieces * 5)) ] && [ $((lost * 100)) -le $((pieces * 20)) ] &&
  [ "$longest_held" -gt 500 ] || fail "the link was not lossy: $(cat "$work/lossy.txt")"

# The joiner's clock follows the host's only to within the uncertainty its
# exchanges with the host measured in flight (its trace names it with each
# clock, in ms): half the shortest round trip, which a link this poor
# leaves at up to a few hundred ms. A viewer's picture of the other at one
# clock reading may lie that time's flight off besides, at most 1 ft a ms.
uncertainty=$(awk '/^Flight built/ { flying = 1 } flying && /^CLK - / && $5 > u { u = $5 } END { print u + 0 }' \
  "$join_trace")
view_allowed=$((100 + uncertainty))

# Rounds and states: each run got every round the other fired, within
# 100 ft of where the shooter was, and showed the other's aircraft within
# 100 ft and the clocks' uncertainty of where it flew; no round or state
# was refused.
for flyer in "$host_trace" "$join_trace"; do
  viewer=$host_trace
  [ "$flyer" != "$host_trace" ] || viewer=$join_trace
  fired=$(grep -c "^SND - 3 to 0" "$flyer" || true)
  [ "$fired" -ge 20 ] || fail "$flyer fired only $fired rounds"
  set -- $(round_error "$flyer" "$viewer")
  [ "$1" = "$fired" ] || fail "$viewer got $1 of the $fired rounds $flyer fired"
  [ "$2" -le 100 ] || fail "$viewer got $flyer's rounds $2 ft from where the shooter fired them"
  set -- $(view_error "$flyer" "$viewer")
  [ "$1" -ge 1 ] || fail "$viewer showed $flyer's aircraft in no frame it could compare"
  [ "$2" -le "$view_allowed" ] || fail "$viewer showed $flyer's aircraft $2 ft from where it flew (at most $view_allowed)"
  ! grep -q "^GUN - dropped a round" "$viewer" || fail "$viewer dropped an honest round"
  ! grep -q "^NET - refused a plane state" "$viewer" || fail "$viewer refused an honest state: $(grep "^NET - " "$viewer" | head -1)"
done
check_silences "$host_trace" "$join_trace"
echo "lan lossy link: ok"
