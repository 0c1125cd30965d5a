#!/bin/sh
# A LAN flight of PLAYERS headless runs on the loopback address
# (lan_runs.sh): they meet on the Network page, confirm and fly together.
# Checks the slots and clocks, that every run shows every other player's
# aircraft where that player flies it (each trace pairs the network clock
# with where the run shows its own and every remote aircraft), that the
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

# How far a run shows another player's aircraft from where that player flies
# it, in feet: each remote position against the flyer's own positions,
# interpolated between the two frames around the same network clock. The
# viewer reckons a remote aircraft from the last state it has (the trace
# names its stamp), and a frame longer than the flight's longest step
# (0.2 s) moves an aircraft less than the clock advanced; so a position
# counts only when the viewer's frame was no longer than that and showed
# the aircraft the frame before too (not parked, nor just come into its
# flight), the viewer's clock ran forward over both frames (not set back by
# the host), the viewer took no clock from the host in that frame (its
# aircraft are reckoned to the frame's earlier clock, and follow a new one
# from the next frame), and the flyer had no longer frame from the one that
# sent the state to the position's clock.
# Then the comparison holds at any frame rate; in a slow build fewer frames
# qualify. The comparison ends when the host changes, as the new host's
# clock takes over. Prints the samples compared and the worst distance.
view_error() {  # FLYER_TRACE VIEWER_TRACE
  awk -v flyer="$1" '
    BEGIN {
      while ((getline line < flyer) > 0) {
        split(line, f, " ")
        if (f[1] != "POS" || f[5] != 1) continue
        n++; c[n] = f[4]; x[n] = f[6]; y[n] = f[7]; z[n] = f[8]; slot = f[3]
        long[n] = n > 1 && c[n] - c[n - 1] > 0.2 ? c[n] : long[n - 1]
      }
    }
    /^SND - 15 |^RCV - 15 / { exit }
    /^RCV - [68] from / { took_clock = 1 }
    $1 == "POS" && $4 != frame { older = previous; previous = frame; frame = $4; clock_taken = took_clock; took_clock = 0 }
    $1 == "POS" && $3 == slot && $5 == 0 {
      before = shown; shown = $6 < -900000 ? "" : $4
      if (shown == "" || n < 2 || previous == "" || before != previous || clock_taken) next
      t = $4
      if (t - previous > 0.2 || t <= previous || previous <= older || t < c[1] || t > c[n] || $9 > t) next
      lo = 1; hi = n
      while (hi - lo > 1) { mid = int((lo + hi) / 2); if (c[mid] <= t) lo = mid; else hi = mid }
      if (c[hi] - c[lo] > 0.2 || long[lo] >= $9) next
      k = c[hi] > c[lo] ? (t - c[lo]) / (c[hi] - c[lo]) : 0
      dx = $6 - (x[lo] + k * (x[hi] - x[lo])); dy = $7 - (y[lo] + k * (y[hi] - y[lo])); dz = $8 - (z[lo] + k * (z[hi] - z[lo]))
      d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d > worst) worst = d
      samples++
    }
    END { printf "%d %.0f\n", samples, worst }' "$2"
}
# How far from its shooter each round a flyer fired starts on a viewer, in
# feet: the round's start against where the flyer flew at the network clock
# the round was fired at (a run fires in a frame it traces with that
# clock), so neither the time the round took between the runs nor the
# frame rates count. A round whose clock the flyer never traced is not
# counted. Prints the rounds compared and the worst distance.
round_error() {  # FLYER_TRACE VIEWER_TRACE
  awk -v flyer="$1" '
    BEGIN {
      while ((getline line < flyer) > 0) {
        split(line, f, " ")
        if (f[1] != "POS" || f[5] != 1) continue
        x[f[4]] = f[6]; y[f[4]] = f[7]; z[f[4]] = f[8]; slot = f[3]
      }
    }
    $1 == "GUN" && $3 == slot && ($8 in x) {
      dx = $5 - x[$8]; dy = $6 - y[$8]; dz = $7 - z[$8]
      d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d > worst) worst = d
      samples++
    }
    END { printf "%d %.0f\n", samples, worst }' "$2"
}
# Each run shows every other aircraft within 100 ft (a sixth of a second of
# flight at 400 mph) of where it flies, and gets every round the others fire
# within 100 ft of where the shooter was when it fired (the guns' muzzles
# are about 50 ft ahead of the aircraft's position).
traces="$work/host/trace.txt $(ls "$work"/join*/trace.txt)"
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
