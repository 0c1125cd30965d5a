#!/bin/sh
# A new USAF pilot's first sortie slowed hard on the final approach by the
# keyboard (KELVO_NO_JOYSTICK): the career walk's road to the briefing
# room's "confirm", a minute's flight (aircraft collide only after that),
# the jumps to the final approach, then speed brakes, throttle back, gear
# and flaps at a person's pace (INPUT_SCRIPT). The wingman overruns its
# slowing leader. Checked: it never crosses the leader's line while beside
# or ahead of him and within 500 ft (its side of the line, in the
# once-a-second "Wingman:" trace, stays the same), and it is not destroyed.
# Usage: career_formation.sh KELVORYN MAKE_DATA WALK INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 walk=$3 keys=$4 work=$5
fail() { echo "career formation: $1"; exit 1; }

rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work" > /dev/null
{ awk '/^[0-9]/ && $1 <= 438' "$walk"; grep '^[0-9]' "$keys"; } > "$work/input.txt"
(cd "$work" && KELVO_NO_JOYSTICK=1 KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=6500 \
  KELVO_INPUT_SCRIPT=input.txt "$kelvoryn" 2> trace.txt) ||
  { tail -20 "$work/trace.txt"; fail "the run failed"; }
trace=$work/trace.txt

grep -q '^Flight built: mode=0 ' "$trace" || fail "no career flight was built"
# The last jump lands at the final approach by pass 4467; from the next
# second on, the wingman's side while beside or ahead of the leader and near.
sides=$(awk '/^Flight:/ { pass = $NF; sub("pass=", "", pass) }
    /^Wingman:/ && pass > 4470 { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      if (v["ahead"] > -20 && v["distance"] < 500) print (v["right"] > 0 ? "right" : "left") }' "$trace" | sort -u | tr '\n' ' ')
[ -n "$sides" ] || fail "the wingman never overran the slowing leader"
[ "$sides" = "right " ] || [ "$sides" = "left " ] || fail "the wingman crossed ahead of its leader ($sides)"
if grep -q '^MissionDir: destroyed victim 1 ' "$trace"; then fail "the wingman was destroyed"; fi
echo "career formation: ok"
