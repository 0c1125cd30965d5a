#!/bin/sh
# A three-player LAN game headless on the loopback address (lan_runs.sh): the
# host and two joiners take the LAN flight's roads to the Network page and
# confirm (up to the joiners' pass 460). Once all fly, the first joiner
# leaves the flight (Shift+Q, Y: back on the Network page, which tells the
# others) and the second joiner's run is killed (no goodbye, as when its
# program crashes); the host flies on. The host's cockpit must name each
# once: "Joiner1 has left the battle" and "Joiner2 has left the battle".
# Usage: lan_joiners_leave.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 work=$5 players=3 frames=2000
. "$(dirname "$0")/lan_runs.sh"

# The LAN flight's scripts up to the flight. The first joiner leaves it at
# pass 540 and captures the Network page at 600; the second captures a
# frame of its flight at 540, where the test kills it. The host waits for
# both, flies on for two seconds and quits.
start_lan_game_of_own_scripts() {
  rm -rf "$work" && mkdir -p "$work"
  "$make_data" "$work/data" > /dev/null
  port=$((52000 + $$ % 1500 * 8))
  for folder in host join1 join2; do prepare_lan_run $folder; done
  awk '/^[0-9]/ && $1 <= 440' "$host_script" | lan_script /dev/stdin Host > "$work/host.txt"
  printf '550 await ../join1/capture/frame-000600.png\n550 await ../join2/exit_code\n650 quit\n' >> "$work/host.txt"
  for n in 1 2; do
    awk '/^[0-9]/ && $1 <= 460' "$join_script" | lan_script /dev/stdin "Joiner$n" > "$work/join$n.txt"
  done
  printf '540 text Q\n546 text Y\n600 capture\n700 quit\n' >> "$work/join1.txt"
  printf '540 capture\n' >> "$work/join2.txt"
  lan_run host "$work/host.txt" &
  lan_run join1 "$work/join1.txt" &
  lan_run join2 "$work/join2.txt" &
}
host_script=$3 join_script=$4
start_lan_game_of_own_scripts
kill_at_capture join2 000540
finish_lan_game join2

trace=$work/host/trace.txt
for folder in host join1 join2; do
  grep -q '^Flight built: mode=13 ' "$work/$folder/trace.txt" || fail "$folder flew no LAN flight"
done
grep -q '^Page: 106 ' "$work/join1/trace.txt" || fail "the first joiner never came back to the Network page"
for n in 1 2; do
  told=$(grep -c "^Cockpit message: Joiner$n has left the battle\$" "$trace" || true)
  [ "$told" = 1 ] || fail "the host's cockpit named Joiner$n as having left $told times"
done
echo "lan joiners leaving: ok"
