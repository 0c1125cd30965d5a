#!/bin/sh
# A new USAF pilot's first sortie flown home by the keyboard alone
# (KELVO_NO_JOYSTICK) on the data set as players get it: the career walk's
# road to the briefing room's "confirm", then the jumps along the route to
# the final approach and the approach, touchdown and roll-out by hand, at a
# person's pace (INPUT_SCRIPT). Checked: the mission director ends the
# flight by the landing (end kind 1) at rest on the home runway, the pilot
# alive, without the mission-over page, straight on to the debrief (page
# 69). The briefing asked for an enemy shot down before the landing, and
# none was: the debrief shows the mission neither completed nor successful,
# and his record, saved, still holds the same mission to fly again.
# Usage: career_landing.sh KELVORYN MAKE_DATA WALK INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 walk=$3 landing=$4 work=$5
. "$(cd "$(dirname "$0")" && pwd)/capture_probes.sh"
fail() { echo "career landing: $1"; exit 1; }

rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
# The walk up to the start of its first flight, then the landing's keys.
{ awk '/^[0-9]/ && $1 <= 438' "$walk"; grep '^[0-9]' "$landing"; } > "$work/input.txt"
(cd "$work" && KELVO_NO_JOYSTICK=1 KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=5320 \
  KELVO_INPUT_SCRIPT=input.txt KELVO_CAPTURE=capture "$kelvoryn" 2> trace.txt) ||
  { tail -20 "$work/trace.txt"; fail "the run failed"; }
trace=$work/trace.txt

grep -q '^Flight built: mode=0 ' "$trace" || fail "no career flight was built"
ending=$(grep '^MissionDir: flight over' "$trace") || fail "the flight never ended"
[ "$ending" = "MissionDir: flight over, end kind 1, next page 69, air kills 0, ground kills 0" ] ||
  fail "the flight ended: $ending"
# The last flight line before the end: at rest on the home runway (the
# landing zone 16,637..16,887 ft north, 37,535..34,635 ft west), its wheels
# on the ground, the gear down.
last=$(grep '^Flight:' "$trace" | tail -1)
echo "$last" | awk '{ for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    exit !(v["speed"] < 20 && v["agl"] < 10 && v["gear"] == 1 && v["x"] > 16637 && v["x"] < 16887 &&
           v["y"] > -37535 && v["y"] < -34635) }' || fail "not at rest on the home runway: $last"
pages=$(sed -n 's/^Page: \([0-9]*\) .*/\1/p' "$trace" | tail -n 2 | tr '\n' ' ')
[ "$pages" = "23 69 " ] || fail "the pages after the briefing were $pages, not 23 69"
grep -q '^Debrief: career record saved: killed=0 captured=0 rescued land=0 rescued sea=0 complete=0$' "$trace" ||
  fail "the record was not saved as a mission left to fly: $(grep '^Debrief' "$trace")"

# The debrief's ticks: neither completed (box 5) nor successful (box 6) but
# not completed (box 7), the pilot not killed (box 0).
box() { echo "10x10+45+$((105 + 26 * $1))"; }
frame=$work/capture/frame-005300.png
expect_no_share "$frame" "$(box 5)" "$lit" "the debrief: mission not completed"
expect_no_share "$frame" "$(box 6)" "$lit" "the debrief: mission not successful"
expect_share "$frame" "$(box 7)" "$lit" 0.5 "the debrief: mission not completed"
expect_no_share "$frame" "$(box 0)" "$lit" "the debrief: the pilot lives"

# The record of the new pilot (tour 2, mission 1, 15 completed missions,
# mail 18) unchanged: mission 1 again, the one mail 18, no success, 15
# completed missions, no victory.
got=$(od -An -v -t d4 -j 20 -N 128 "$work/PlayerData/afplayerdata.dat" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
zeros=$(printf '0 %.0s' $(seq 24) | sed 's/ $//')
[ "$got" = "1 1 18 0 $zeros 0 15 0 0" ] || fail "the pilot's record holds '$got'"
echo "career landing: ok"
