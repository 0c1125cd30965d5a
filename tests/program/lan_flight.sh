#!/bin/sh
# A LAN flight of PLAYERS headless runs on the loopback address
# (lan_runs.sh): they meet on the Network page, confirm and fly together.
# Checks the slots and clocks, that every run shows every other player's
# aircraft where that player flies it (each trace pairs the network clock
# with where the run shows its own and every remote aircraft), that the
# rounds each player fires reach every other run from where the shooter is,
# that when the host quits in flight one joiner becomes host and every
# joiner's flight ends with "302 - Host has left session", and that the new
# host, back on the Network page in slot 0, shows itself once.
# Usage: lan_flight.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER PLAYERS
set -eu
kelvoryn=$1 make_data=$2 host_script=$3 join_script=$4 work=$5 players=$6 frames=1400
. "$(dirname "$0")/lan_runs.sh"
run_lan_game
check_slots
check_clocks

# How far a run shows another player's aircraft from where that player flies
# it, in feet: each remote position against the flyer's own positions on
# the network clock, interpolated between the two samples around it. Each
# run stalls now and then (most while its flight loads), and a frame after
# a stall shows states sent before it: a position counts only when the
# viewer's frame before it is at most 0.1 s older and the flyer has had no
# 0.1-s gap between frames in the 0.5 s before. The comparison ends when the
# host changes, as the new host's clock takes over. A round is compared at
# the network clock of its arrival. Prints the samples compared and the
# worst distance.
view_error() {  # FLYER_TRACE VIEWER_TRACE KIND (POS or GUN)
  awk -v flyer="$1" -v kind="$3" '
    BEGIN {
      while ((getline line < flyer) > 0) {
        split(line, f, " ")
        if (f[1] != "POS" || f[5] != 1) continue
        n++; c[n] = f[4]; x[n] = f[6]; y[n] = f[7]; z[n] = f[8]; slot = f[3]
        gap[n] = n > 1 && c[n] - c[n - 1] > 0.1 ? c[n] : gap[n - 1]
      }
    }
    /^SND - 15 |^RCV - 15 / { exit }
    $1 == kind && $3 == slot && (kind == "GUN" || $5 == 0) {
      t = $4; px = kind == "GUN" ? $5 : $6; py = kind == "GUN" ? $6 : $7; pz = kind == "GUN" ? $7 : $8
      last = previous; previous = t
      if (px < -900000 || n < 2 || t < c[1] || t > c[n]) next
      lo = 1; hi = n
      while (hi - lo > 1) { mid = int((lo + hi) / 2); if (c[mid] <= t) lo = mid; else hi = mid }
      if (c[hi] - c[lo] > 0.1) next
      if (kind == "POS" && (last == "" || t - last > 0.1 || t - gap[lo] < 0.5)) next
      k = c[hi] > c[lo] ? (t - c[lo]) / (c[hi] - c[lo]) : 0
      dx = px - (x[lo] + k * (x[hi] - x[lo])); dy = py - (y[lo] + k * (y[hi] - y[lo])); dz = pz - (z[lo] + k * (z[hi] - z[lo]))
      d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d > worst) worst = d
      samples++
    }
    END { printf "%d %.0f\n", samples, worst }' "$2"
}
# Each run shows every other aircraft within 100 ft (a sixth of a second of
# flight at 400 mph) of where it flies, and gets every round the others fire
# within 250 ft of the shooter (the message's way between the runs added).
traces="$work/host/trace.txt $(ls "$work"/join*/trace.txt)"
for flyer in $traces; do
  fired=$(grep -c "^SND - 3 to 0" "$flyer" || true)
  [ "$fired" -ge 5 ] || fail "$flyer fired only $fired rounds"
  for viewer in $traces; do
    [ "$flyer" != "$viewer" ] || continue
    set -- $(view_error "$flyer" "$viewer" POS)
    [ "$1" -ge 200 ] || fail "$viewer showed $flyer's aircraft in only $1 frames"
    [ "$2" -le 100 ] || fail "$viewer showed $flyer's aircraft $2 ft from where it flew"
    set -- $(view_error "$flyer" "$viewer" GUN)
    [ "$1" = "$fired" ] || fail "$viewer got $1 of the $fired rounds $flyer fired"
    [ "$2" -le 250 ] || fail "$viewer got $flyer's rounds $2 ft from the shooter"
  done
done

# The host quits in flight: one joiner becomes host; every joiner's flight
# ends with the message.
new_host=$(first_new_host)
for trace in "$work"/join*/trace.txt; do
  grep -q "302 - Host has left session" "$trace" || fail "$trace: no 302 after the host had gone"
done
# Back on the Network page the new host is in slot 0: no capture shows a
# box for its old slot or the old host, and one shows its own box and a box
# for each other joiner.
folder=$(basename "$(dirname "$new_host")")
all_seen=no
for pass in 001200 001240 001280 001320 001360; do
  ! has_colour "$folder" $pass "$(name_strip "$players")" "$yellow" || fail "$folder: a name too many after the flight"
  box=1
  while [ $box -lt "$players" ] && has_colour "$folder" $pass "$(name_strip $box)" "$yellow"; do box=$((box + 1)); done
  [ $box -lt "$players" ] || all_seen=yes
done
[ $all_seen = yes ] || fail "$folder: never showed every joiner after the flight"
echo "lan flight of $players: ok"
