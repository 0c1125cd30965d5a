#!/bin/sh
# A LAN game of two headless runs on the loopback address, each on a machine
# of its own as the README's "Multiplayer" section has it: the host hosts
# through the local-network dialog, the joiner types the host's address
# (KELVO_NET_ADDRESS, the address dialog's default) and joins. The first TCP
# port of the range the README names is taken by another program, so the
# host listens on the next one and the joiner on one after it, both within
# the range; the joiner is given its slot.
# Usage: lan_ports.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 host_script=$3 join_script=$4 work=$5 players=2 frames=4000
. "$(dirname "$0")/lan_runs.sh"

# Another program holds the first port of the range until the game ends; it
# is no child of this shell, so waiting for the runs does not wait for it.
(python3 -c '
import socket, sys, time
holder = socket.socket()
holder.bind(("0.0.0.0", int(sys.argv[1])))
holder.listen(1)
time.sleep(300)' "$tcp_port" > /dev/null 2>&1 & echo $! > "$work.holder")
trap 'kill "$(cat "$work.holder")" 2> /dev/null || true; rm -f "$work.holder"' EXIT
waited=0
until ss -ltn "sport = :$tcp_port" | grep -q LISTEN; do
  [ $waited -lt 50 ] || fail "the first port of the range was never taken"
  sleep 0.1
  waited=$((waited + 1))
done

run_lan_game
check_slots
listening() { sed -n 's/^LAN: listening on TCP port \([0-9]*\)$/\1/p' "$work/$1/trace.txt"; }
host_port=$(listening host)
join_port=$(listening join1)
[ "$host_port" = $((tcp_port + 1)) ] || fail "the host listened on '$host_port', not on $((tcp_port + 1))"
[ -n "$join_port" ] && [ "$join_port" -gt "$tcp_port" ] && [ "$join_port" -lt $((tcp_port + 16)) ] &&
  [ "$join_port" != "$host_port" ] || fail "the joiner listened on '$join_port', outside the range's free ports"
echo "lan game on the ports from $tcp_port: ok"
