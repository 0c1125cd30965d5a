#!/bin/sh
# A LAN flight of PLAYERS headless runs on the loopback address
# (lan_runs.sh): they meet on the Network page, confirm and fly together.
# Checks the slots and clocks, that no run refuses anything of another,
# that every run shows every other player's aircraft where that player
# flies it (each trace pairs the network clock with where the run shows its
# own and every remote aircraft), that the
# rounds each player fires reach every other run from where the shooter is,
# that each run's radio readout names an aircraft at the bearing, distance
# and height where the run shows it, that when the host's run is killed in
# flight (once every run has fired) one joiner becomes host and every
# joiner's flight ends with "302 - Host has left session", and that the new
# host, back on the Network page in slot 0, shows itself once and every
# other joiner with name and kills.
# Usage: lan_flight.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER PLAYERS
set -eu
kelvoryn=$1 make_data=$2 host_script=$3 join_script=$4 work=$5 players=$6 frames=4000
. "$(dirname "$0")/lan_runs.sh"
start_lan_game
kill_at_capture host 000910
finish_lan_game host
check_slots
check_clocks

# Each run shows every other aircraft within 100 ft (a sixth of a second of
# flight at 400 mph) of where it flies, and gets every round the others fire
# within 100 ft of where the shooter was when it fired (the guns' muzzles
# are about 50 ft ahead of the aircraft's position).
traces="$work/host/trace.txt $(ls "$work"/join*/trace.txt)"
check_nothing_refused $traces
for flyer in $traces; do
  fired=$(grep -c "^SND - 3 to 0" "$flyer" || true)
  [ "$fired" -ge 5 ] || fail "$flyer fired only $fired rounds"
  for viewer in $traces; do
    [ "$flyer" != "$viewer" ] || continue
    set -- $(view_error "$flyer" "$viewer")
    [ "$1" -ge 1 ] || fail "$viewer showed $flyer's aircraft in no frame it could compare"
    [ "$2" -le 100 ] || fail "$viewer showed $flyer's aircraft $2 ft from where it flew"
    set -- $(round_error "$flyer" "$viewer")
    [ "$1" = "$fired" ] || fail "$viewer got $1 of the $fired rounds $flyer fired"
    [ "$2" -le 100 ] || fail "$viewer got $flyer's rounds $2 ft from where the shooter fired them"
  done
done

# Each run's radio readout, once a second, against where that run shows its
# own aircraft and the one the readout names (their last positions traced
# before the readout's line): the distance within 0.03 miles (160 ft, a
# frame of a remote aircraft's reckoning at most), the bearing from north
# within a degree beyond half a mile, the height within 50 ft. Prints the
# readouts compared and the first that differs.
readout_error() {  # TRACE
  awk '
    $1 == "POS" { x[$3] = $6; y[$3] = $7; z[$3] = $8; if ($5 == 1) own = $3 }
    /^SND - 15 |^RCV - 15 / { exit }
    $1 == "Readout:" {
      split($3, s, "="); split($4, b, "="); split($5, m, "="); split($6, a, "=")
      slot = s[2]
      if (slot < 0 || own == "" || !(slot in x) || x[slot] < -900000) next
      dx = x[slot] - x[own]; dy = y[slot] - y[own]; dz = z[slot] - z[own]
      miles = sqrt(dx * dx + dy * dy + dz * dz) / 5280
      bearing = atan2(dy, dx) * 57.29578; if (bearing < 0) bearing += 360
      off = b[2] - bearing; if (off > 180) off -= 360; if (off < -180) off += 360
      height = z[slot] < 0 ? -z[slot] : z[slot]
      samples++
      if ((m[2] - miles > 0.03 || miles - m[2] > 0.03 || (miles > 0.5 && (off > 1 || off < -1)) ||
           a[2] - height > 50 || height - a[2] > 50) && bad == "")
        bad = sprintf("%s (slot %d is %.2f miles at %.1f degrees, %.0f ft)", $0, slot, miles, bearing, height)
    }
    END { printf "%d %s\n", samples, bad }' "$1"
}
for trace in $traces; do
  set -- $(readout_error "$trace")
  [ "$1" -ge 5 ] || fail "$trace compared only $1 radio readouts with where its aircraft flew"
  [ $# -eq 1 ] || { shift; fail "$trace: the radio readout differs from where the aircraft flew: $*"; }
done

# The host's run was killed in flight: one joiner becomes host; every
# joiner's flight ends with the message.
new_host=$(first_new_host)
for trace in "$work"/join*/trace.txt; do
  grep -q "302 - Host has left session" "$trace" || fail "$trace: no 302 after the host had gone"
done
# Back on the Network page the new host is in slot 0: no capture shows a
# box for its old slot or the old host, and one shows its own box and a box
# for each other joiner, each with a name and a kill count.
folder=$(basename "$(dirname "$new_host")")
all_seen=no
for pass in 001200 001240 001280 001320 001360; do
  ! has_colour "$folder" $pass "$(name_strip "$players")" "$yellow" || fail "$folder: a name too many after the flight"
  ! has_colour "$folder" $pass "$(kill_field "$players")" "$kill_count" || fail "$folder: kills in an empty box"
  box=1
  while [ $box -lt "$players" ] && has_colour "$folder" $pass "$(name_strip $box)" "$yellow" &&
    has_colour "$folder" $pass "$(kill_field $box)" "$kill_count"; do box=$((box + 1)); done
  [ $box -lt "$players" ] || all_seen=yes
done
[ $all_seen = yes ] || fail "$folder: never showed every joiner after the flight"
echo "lan flight of $players: ok"
