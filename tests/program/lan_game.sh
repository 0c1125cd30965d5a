#!/bin/sh
# A LAN game of PLAYERS headless runs on the loopback address (lan_runs.sh),
# met on the Network page. Checks the slots the host gave (one each, all
# different), every joiner's network clock against the host's, the Network
# page's player boxes (names, ready lamp) and the new host taking slot 0
# when the host has gone.
# Usage: lan_game.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER PLAYERS
set -eu
kelvoryn=$1 make_data=$2 host_script=$3 join_script=$4 work=$5 players=$6 frames=4000
. "$(dirname "$0")/lan_runs.sh"
run_lan_game
check_slots
check_clocks

for folder in host join1; do
  box=1
  while [ $box -le "$players" ]; do
    has_colour $folder 000500 "$(name_strip $box)" "$yellow" || fail "$folder: no name in box $box on page 106"
    box=$((box + 1))
  done
  [ "$players" -ge 8 ] || ! has_colour $folder 000500 "$(name_strip $((players + 1)))" "$yellow" ||
    fail "$folder: a name in an empty box"
done
# The host confirms at its pass 560 and quits only after the joiners' last
# capture here, all taken after its confirm: they show its lamp lit (the
# host is in the first box) and no other.
lit_seen=no
for pass in 000600 000620 000640 000660 000680 000700 000720 000740 000760; do
  [ "$players" -lt 3 ] || ! has_colour join1 $pass "$(lamp 3)" "$lit" || fail "a lamp lit for a player who has not confirmed"
  ! has_colour join1 $pass "$(lamp 2)" "$lit" || lit_seen=yes
done
[ $lit_seen = yes ] || fail "the host's ready lamp after its confirm"

# The host has gone: one joiner hosts, tells the others and moves to slot 0
# (an information request and a clock request to all after its kind 15).
new_host=$(first_new_host)
tail -n +"$(grep -n '^SND - 15 to 0' "$new_host" | head -1 | cut -d: -f1)" "$new_host" | grep -q "^SND - 6 to 0" ||
  fail "the new host sent no clock request after taking over"
for trace in "$work"/join*/trace.txt; do
  [ "$trace" = "$new_host" ] || grep -q "^RCV - 15 from" "$trace" || fail "$trace did not hear of the new host"
done
echo "lan game of $players: ok"
