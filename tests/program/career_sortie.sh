#!/bin/sh
# Flies the first sortie of a new pilot headless on the stand-in data set as
# players get it, from the first page through the logon page (the road of
# the service's career walk up to the briefing room's "confirm"): a USAF
# pilot's F-86 or a Soviet pilot's Yak-9. The pilot holds his start height
# and heading ("A"), out along the briefed route at cruise speed (below its
# height; every start clears the ground of its first leg); two minutes into
# the flight he pushes the stick fully forward. Checked in the
# trace: the enemy flight comes within two miles within two minutes of the
# start ("Contact:" lines: the nearest aircraft of the other side once a
# second, by the frame time), nothing ends the flight in that time, and the
# flight ends only when the pilot is killed (end kind 3), with no air
# victory he never flew for.
# Usage: career_sortie.sh KELVORYN MAKE_DATA WALK WORK_FOLDER NAME
set -eu
kelvoryn=$1 make_data=$2 walk=$3 work=$4 name=$5
fail() { echo "$1: $2"; exit 1; }

# The walk's road up to the start of its first flight (which starts at
# about pass 470), the altitude hold, then the dive.
sortie_script() {  # WALK_SCRIPT
  awk '/^[0-9]/ && $1 <= 438' "$1"
  echo "500 key A press"
  echo "8100 joy 32768 0 0"
}

run() {  # NAME WALK_SCRIPT
  dir=$work/$1
  rm -rf "$dir" && mkdir -p "$dir"
  "$make_data" "$dir" > /dev/null
  sortie_script "$2" > "$dir/input.txt"
  (cd "$dir" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=10500 KELVO_INPUT_SCRIPT=input.txt \
    "$kelvoryn" 2> trace.txt) || { tail -20 "$dir/trace.txt"; fail "$1" "the run failed"; }
}

# The seconds from the flight's first contact line to its first one within
# two miles; empty when there is none.
meeting_second() {  # TRACE
  awk '$1 == "Contact:" { split($2, t, "="); split($5, r, "="); if (start == "") start = t[2]
      if (r[2] < 10560) { print t[2] - start; exit } }' "$1"
}

check_sortie() {  # NAME
  trace=$work/$1/trace.txt
  grep -q '^Flight built: mode=0 ' "$trace" || fail "$1" "no career flight was built"
  met=$(meeting_second "$trace")
  [ -n "$met" ] || fail "$1" "the enemy never came within two miles: $(grep '^Contact:' "$trace" | head -1)"
  [ "$met" -le 120 ] || fail "$1" "the enemy came within two miles only $met s into the flight"
  # The flight goes on past the first two minutes: nothing ends it before.
  early=$(awk '$1 == "Contact:" { split($2, t, "="); if (start == "") start = t[2]; if (t[2] - start >= 120) exit }
    /^MissionDir: flight over/ { print; exit }' "$trace")
  [ -z "$early" ] || fail "$1" "the flight ended before its second 120: $early"
  ending=$(grep '^MissionDir: flight over' "$trace") || fail "$1" "the flight never ended"
  echo "$ending" | grep -q 'end kind 3, next page 80, air kills 0,' || fail "$1" "the flight ended: $ending"
}

run "$name" "$walk"
check_sortie "$name"
echo "career sortie ($name): ok"
