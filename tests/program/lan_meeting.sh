#!/bin/sh
# A two-player LAN game headless on the loopback address (lan_runs.sh): the
# host and the joiner take the LAN flight's roads to the Network page and
# confirm (up to the joiner's pass 460), then both fly hands-off until each
# run's trace has shown the other player's aircraft within two miles or a
# minute has gone by, and quit. Each run's trace must show the other player's
# aircraft within two miles of its own within the first minute of its flight
# ("Contact:" lines: the nearest aircraft of the other side once a second,
# by the frame time): the two start near each other, facing each other.
# Neither run refuses anything of the other.
# Usage: lan_meeting.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 work=$5 players=2 frames=4400
. "$(dirname "$0")/lan_runs.sh"
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT
# The seconds from a run's first contact line to its first one within two
# miles; empty when there is none.
meeting_second() {  # TRACE
  awk '$1 == "Contact:" { split($2, t, "="); split($5, r, "="); if (start == "") start = t[2]
      if (r[2] < 10560) { print t[2] - start; exit } }' "$1"
}
# Whether a run's trace decides the meeting: the other player came within two
# miles, or its contact lines span more than a minute without that.
meeting_decided() {  # TRACE
  [ -f "$1" ] || return 1
  [ -n "$(meeting_second "$1")" ] || awk '$1 == "Contact:" { split($2, t, "="); if (start == "") start = t[2]
      if (t[2] - start > 60) { decided = 1; exit } } END { exit !decided }' "$1"
}

# The LAN flight's scripts up to the flight, then the quit once both traces
# decide the meeting (the file "decided" in the work folder); runs that never
# get there quit at their last pass.
awk '/^[0-9]/ && $1 <= 440' "$3" > "$scripts/host.txt" && printf '450 await ../decided\n450 quit\n' >> "$scripts/host.txt"
awk '/^[0-9]/ && $1 <= 460' "$4" > "$scripts/join.txt" && printf '470 await ../decided\n470 quit\n' >> "$scripts/join.txt"
host_script=$scripts/host.txt join_script=$scripts/join.txt
start_lan_game
until [ -f "$work/host/exit_code" ] || [ -f "$work/join1/exit_code" ] ||
  { meeting_decided "$work/host/trace.txt" && meeting_decided "$work/join1/trace.txt"; }; do
  sleep 0.5
done
touch "$work/decided"
finish_lan_game

for folder in host join1; do
  trace=$work/$folder/trace.txt
  grep -q '^Flight built: mode=13 ' "$trace" || fail "$folder: no LAN flight was built"
  met=$(meeting_second "$trace")
  [ -n "$met" ] || fail "$folder: the other player never came within two miles: $(grep '^Contact:' "$trace" | head -1)"
  [ "$met" -le 60 ] || fail "$folder: the other player came within two miles only $met s into the flight"
done
check_nothing_refused "$work/host/trace.txt" "$work/join1/trace.txt"
echo "lan meeting: ok"
