#!/bin/sh
# A two-player game of two headless runs over the connection named: a
# null-modem cable or two modems on one line between two pseudo-terminals
# (kelvo-null-modem), or the loopback address. The host and the joiner
# reach their lobbies (pages 36 and 4) from page 105; each change and chat
# line on one shows on the other; both fly the same mission and see each
# other's aircraft fly; both lobbies come back with the last settings; and
# when the joiner leaves through "main" the host shows "301" and darkens the
# joiner's ready lamp.
# Usage: modem_game.sh KELVORYN MAKE_DATA NULL_MODEM HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER cable|modem|tcp
set -eu
kelvoryn=$1 make_data=$2 null_modem=$3 host_script=$4 join_script=$5 work=$6 connection=$7 frames=4000
. "$(dirname "$0")/lan_runs.sh"

# The connection dialog's list is sorted: the local network, the modem, the
# serial cable.
case $connection in
  tcp) presses=1 ;;
  modem) presses=2 ;;
  cable) presses=3 ;;
  *) fail "no connection $connection" ;;
esac
# A run's script from its template: the CONNECTION line becomes the Down
# presses that select the connection.
modem_script() {  # TEMPLATE
  awk -v n=$presses '/CONNECTION/ { for (i = 0; i < n; i++) { line = $0; sub(/CONNECTION/, "DOWN", line); print line } next }
    { print }' "$1"
}
# A run on its end of the link: the device (the cable or modem bridge's) or
# the port, and for the modem the number the joiner dials (the host answers).
modem_run() {  # FOLDER SCRIPT DEVICE PHONE
  (cd "$work/$1" && { KELVO_HEADLESS=1 KELVO_PASS_MS=20 KELVO_MAX_FRAMES=$frames KELVO_NET_DEVICE="$3" \
    KELVO_NET_PHONE="$4" KELVO_NET_PORT=$port KELVO_NET_TCP_PORT=$tcp_port KELVO_NET_ADDRESS=127.0.0.1 \
    KELVO_DEBUG_TRACE=1 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn" > trace.txt 2>&1 & echo $! > pid
    if wait $!; then code=0; else code=$?; fi; echo $code > exit_code; })
}

rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work/data" > /dev/null
port=$((52000 + $$ % 1500 * 8)) tcp_port=$((12000 + $$ % 1250 * 16))
devices="" bridge=""
[ "$connection" = tcp ] || start_bridge "$null_modem" $connection
prepare_lan_run host
prepare_lan_run join
modem_script "$host_script" > "$work/host.txt"
modem_script "$join_script" > "$work/join.txt"
modem_run host "$work/host.txt" "$(echo "$devices" | sed -n 1p)" "" &
modem_run join "$work/join.txt" "$(echo "$devices" | sed -n 2p)" "555-0100" &
# The joiner's lobby marked for the host's script ("in_lobby") once the
# joiner's trace shows page 4: the joiner's join dialog tries again until it
# lists the host's session, however long that takes.
(until grep -q "^Page: 4 " "$work/join/trace.txt" 2>/dev/null; do
  [ ! -f "$work/join/exit_code" ] || exit 0
  sleep 0.1
done; touch "$work/join/in_lobby") &
while [ ! -f "$work/host/exit_code" ] || [ ! -f "$work/join/exit_code" ]; do sleep 0.2; done
# The bridge ends once both runs have closed their devices; one that a run
# never opened keeps it, which fails the test rather than holding it.
if [ -n "$bridge" ]; then
  waited=0
  while kill -0 $bridge 2> /dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -0 $bridge 2> /dev/null && { kill $bridge; fail "a device was never opened or never closed"; }
  wait $bridge || fail "the bridge failed"
fi
for folder in host join; do
  [ "$(cat "$work/$folder/exit_code")" = 0 ] || fail "$folder exited with $(cat "$work/$folder/exit_code")"
done

frame() { echo "$work/$1/capture/frame-$2.png"; }
# The number of pixels that differ between areas of two frames.
differing() {  # FOLDER PASS AREA FOLDER PASS AREA
  "$KELVO_FRAME_PROBE" differing "$(frame "$1" "$2")" "$3" "$(frame "$4" "$5")" "$6"
}
same() {  # FOLDER PASS AREA FOLDER PASS AREA WHAT
  n=$(differing "$1" "$2" "$3" "$4" "$5" "$6")
  [ "$n" = 0 ] || fail "$7: $1 $2 and $4 $5 differ in $n pixels"
}
changed() {  # FOLDER PASS AREA FOLDER PASS AREA WHAT
  n=$(differing "$1" "$2" "$3" "$4" "$5" "$6")
  [ "$n" -gt 100 ] || fail "$7: $1 $2 and $4 $5 differ in only $n pixels"
}
# A cell of the lobby pages' grid (column 0..4, row 0..10) as an area.
cell() { echo "120x28+$((4 + $1 * 128))+$((56 + $2 * 32))"; }

grep -q "^Page: 36 " "$work/host/trace.txt" || fail "the host never reached page 36"
grep -q "^Page: 4 " "$work/join/trace.txt" || fail "the joiner never reached page 4"

# The set-up (skill, time, area, sky and the limits of both players and the
# computer's pilots, rows 0 to 3) as the host set it shows on the joiner's
# page, and differs from where both began.
setup=504x128+4+56
changed host 000200 "$setup" host 000500 "$setup" "the host's set-up changes"
same host 000500 "$setup" join 000520 "$setup" "the joiner's page shows the host's set-up"
# The lit buttons of the rest: the clouds, the host's start and the
# separation on the joiner's page, the joiner's start on the host's.
has_colour join 000520 "$(cell 2 6)" "$lit" || fail "the joiner shows no clouds at 3,000 ft"
has_colour join 000520 "$(cell 2 8)" "$lit" || fail "the joiner shows the host starting below 30,000 ft"
has_colour join 000520 "$(cell 2 9)" "$lit" || fail "the joiner shows no 10 nm apart"
has_colour host 000620 "$(cell 1 8)" "$lit" || fail "the host shows the joiner starting off 20,000 ft"
# The chat lines: the host's on both, then the joiner's answer below it.
chat=504x48+132+408
same host 000560 "$chat" join 000575 "$chat" "the host's chat line"
same host 000620 "$chat" join 000600 "$chat" "the joiner's chat line"
changed host 000560 "$chat" host 000620 "$chat" "the joiner's chat line reaches the host"
has_colour host 000620 "$chat" "$yellow" || fail "no chat text"
# The flights: each one's aircraft in place 1 shows as the other's foe, and
# each one's count of aircraft lights the foe's count lamp on the other.
own_picture=160x88+4+184 foe_picture=160x88+388+184
for pair in "host join" "join host"; do
  set -- $pair
  same "$1" 000720 "$own_picture" "$2" 000720 "$foe_picture" "$1's aircraft on $2's page"
done
has_colour host 000720 "$(cell 2 2)" "$lit" || fail "the host shows no flight of three for the joiner"
has_colour join 000720 "$(cell 1 2)" "$lit" || fail "the joiner shows no flight of two for the host"

# Both fly one mission: the same slots, types, places, positions and sky.
for folder in host join; do
  grep "^Mission " "$work/$folder/trace.txt" > "$work/$folder.mission" || fail "$folder built no mission"
done
cmp -s "$work/host.mission" "$work/join.mission" || fail "the runs built different missions"
[ "$(grep -c "^Mission slot" "$work/host.mission")" -ge 5 ] || fail "fewer than the five aircraft chosen"
# Each sees the other's aircraft move (remote positions in its trace).
for folder in host join; do
  moves=$(awk '$1 == "POS" && $5 == 0 && $6 > -900000 { p[$6 " " $7 " " $8] = 1 } END { print length(p) }' "$work/$folder/trace.txt")
  [ "$moves" -ge 10 ] || fail "$folder saw the other's aircraft in only $moves places"
done

# Back in the lobbies after the flight: the same flights and set-up.
same host 000720 "$own_picture" host 001120 "$own_picture" "the host's flight after the flight"
same host 000500 "$setup" host 001150 "$setup" "the host's set-up after the flight"
same join 000720 "$foe_picture" join 001200 "$foe_picture" "the joiner's view of the host's flight after the flight"
# The joiner is ready again, then leaves: the host shows 301 and darkens his lamp.
has_colour host 001180 "$(cell 4 0)" "$lit" || fail "the host shows the joiner not ready"
grep -q "301 - Your opponent has dropped the connection" "$work/host/trace.txt" || fail "no 301 on the host"
! has_colour host 001260 "$(cell 4 0)" "$lit" || fail "the joiner's lamp stays lit after he left"
echo "two-player game over $connection: ok"
