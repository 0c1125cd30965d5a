#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh): the
# host and the joiner take the LAN flight's roads to the Network page and
# confirm (up to the joiner's pass 460); once both fly the joiner's run is
# killed (no goodbye, as when its program crashes) and the host flies on.
# The host's cockpit must name the joiner ("Joiner1 has left the battle")
# within the two seconds it flies on.
# Usage: lan_crashed_joiner.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 work=$5 players=2 frames=2000
. "$(dirname "$0")/lan_runs.sh"
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT

# The LAN flight's scripts up to the flight; the joiner captures a frame of
# its flight, where the test kills it; the host waits for that end, flies on
# for two seconds and quits.
awk '/^[0-9]/ && $1 <= 440' "$3" > "$scripts/host.txt" &&
  printf '550 await ../join1/exit_code\n650 quit\n' >> "$scripts/host.txt"
awk '/^[0-9]/ && $1 <= 460' "$4" > "$scripts/join.txt" && printf '540 capture\n' >> "$scripts/join.txt"
host_script=$scripts/host.txt join_script=$scripts/join.txt
start_lan_game
kill_at_capture join1 000540
finish_lan_game join1

trace=$work/host/trace.txt
grep -q '^Flight built: mode=13 ' "$trace" || fail "the host flew no LAN flight"
grep -q '^Flight built: mode=13 ' "$work/join1/trace.txt" || fail "the joiner was killed before its flight"
left=$(grep -c '^Cockpit message: Joiner1 has left the battle$' "$trace" || true)
[ "$left" = 1 ] || fail "the host's cockpit named the killed joiner $left times"
echo "lan crashed joiner: ok"
