#!/bin/sh
# Locks on to the enemy beside the player with X, as a player without a
# joystick does (KELVO_NO_JOYSTICK: no hat ever reports, so none may end the
# lock), headless as a programmer's test flight over the target copy of the
# US Air Force's first F-86 sortie written by kelvo-test-mission (the player
# alone at 10,000 ft, heading north, one enemy flying beside him). Checks in
# the trace that the cockpit looks ahead until X and then, while the enemy
# flies 90 to 110 degrees right of the nose, looks right and to the rear at
# it (cockpit view 5, code 261), and that the capture at pass 400 shows the
# enemy in its orange target marker.
# Usage: target_lock.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4 test_mission=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
sortie_kind=target
export KELVO_NO_JOYSTICK=1
fly "$kelvoryn" f86_sortie_copy "$script" "$work" 500
trace=$work/trace.txt
fail() { echo "$1"; grep -E '^(Flight|Contact|Readout):' "$trace"; exit 1; }

# line_value KIND SECOND FIELD: a field of that second's trace line of the
# kind ("Readout:", "Contact:").
line_value() {
  awk -v kind="$1" -v t="t=$2" -v field="$3" '$1 == kind && $2 == t {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == field) { print kv[2]; exit } } }' "$trace"
}

# I goes down at pass 40; second 1 is pass 63, X goes down at pass 120.
[ "$(line_value Readout: 1 slot)" = 4 ] || fail "the readout did not select the enemy (slot 4)"
expect_flight "$trace" 1 view "==" 256 "the cockpit looks ahead before X"
for second in 2 3 4 5 6 7; do
  [ "$(line_value Readout: $second slot)" = 4 ] || fail "second $second: the readout lost the enemy"
  off_nose=$(line_value Contact: $second bearing)
  awk -v b="$off_nose" 'BEGIN { exit !(b >= 90 && b <= 110) }' ||
    fail "second $second: the enemy flew $off_nose degrees off the nose, not beside"
  expect_flight "$trace" $second view "==" 261 "the locked cockpit looks right and to the rear at the enemy"
done
# The marker blinks between a bright and a dim orange, each drawn in its own
# colour whatever the sun: a frame of it shows in the sky above the panel.
frame=$work/capture/frame-000400.png
marker=0
for orange in 'rgb(255,140,40)' 'rgb(150,60,20)'; do
  marker=$((marker + $("$KELVO_FRAME_PROBE" near-pixels "$frame" 640x360+0+0 "$orange" 20% | wc -l)))
done
[ "$marker" -ge 60 ] || fail "the target marker is not seen in its orange at pass 400 ($marker pixels)"
echo "target lock: ok"
