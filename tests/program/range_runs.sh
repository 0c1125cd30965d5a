#!/bin/sh
# Flies the stand-in bomb and rocket runs headless on a fixed clock, each as
# the programmer's test flight, the F-51's stick held by the scripted
# joystick. In the trace, the pair of bombs craters the ground by the
# range's first target and destroys every truck of its group (300), and the
# pair of rockets does the same to the second target's group (301): every
# crater and every truck the player's (slot 0), the other group standing.
# In the captures, no fire before the strike, the burning trucks after it,
# and then their smoke (more grey than before the strike, when only the haze
# at the horizon is grey).
# Usage: range_runs.sh KELVORYN MAKE_DATA BOMB_SCRIPT ROCKET_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 bombs=$3 rockets=$4 work=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"

# expect_craters TRACE KIND X Y: two craters of the kind (bomb, rocket), the
# player's, within 100 ft of the aiming point (world feet).
expect_craters() {
  craters=$(grep "^Ordnance: $2 crater" "$1") || { echo "no $2 crater"; exit 1; }
  [ "$(echo "$craters" | wc -l)" -eq 2 ] || { echo "two $2 craters expected: $craters"; exit 1; }
  echo "$craters" | awk -v tx="$3" -v ty="$4" '{
      split($5, x, "="); split($6, y, "=")
      d = sqrt((x[2] - tx) ^ 2 + (y[2] - ty) ^ 2)
      if (d > 100 || $8 != 0) { print "a crater " d " ft from the target or not the player'"'"'s: " $0; exit 1 } }'
}

# expect_group_destroyed TRACE GROUP: each of the group's four trucks
# destroyed once, by the player, and no other target.
expect_group_destroyed() {
  destroyed=$(grep '^Targets: .* destroyed by' "$1") || { echo "no target destroyed"; exit 1; }
  [ "$(echo "$destroyed" | sort)" = "$(printf "Targets: group $2 target %d destroyed by 0\n" 0 1 2 3)" ] ||
    { echo "every truck of group $2, once and nothing else, destroyed by the player expected: $destroyed"; exit 1; }
}

# The view above the rear panel and the forward view above the cockpit's
# panel; the fires' orange and the smoke's grey (little saturation, neither
# dark nor light) as shares of it, the rear view's grey headrest blacked out.
view=640x365+0+0
headrest=320,402,68  # centre and radius
fire_share() {
  "$KELVO_FRAME_PROBE" hsl-share "$1" "$view" 'hue<0.11' 'saturation>0.3' 'lightness>0.1'
}
grey_share() {
  "$KELVO_FRAME_PROBE" hsl-share "$1" "$view" --black-disc=$headrest 'saturation<0.3' 'lightness>0.25' 'lightness<0.6'
}
# expect_share WHAT FRAME TEST SHARE: the share of WHAT (fire, grey) in the
# run's captured frame compares with SHARE by the awk operator TEST.
expect_share() {
  file=capture/frame-$2.png
  [ -e "$file" ] || { echo "frame $2 was not captured"; exit 1; }
  s=$("$1_share" "$file")
  awk -v s="$s" -v x="$4" -v op="$3" 'BEGIN { exit !(op == "<" ? s < x : s > x) }' ||
    { echo "$PWD/$file: $1 share $s, not $3 $4"; exit 1; }
}
# expect_share_growth WHAT BEFORE AFTER GROWTH: the share of WHAT in the
# frame AFTER exceeds its share in the frame BEFORE by more than GROWTH.
expect_share_growth() {
  for f in "$2" "$3"; do [ -e "capture/frame-$f.png" ] || { echo "frame $f was not captured"; exit 1; }; done
  before=$("$1_share" "capture/frame-$2.png") after=$("$1_share" "capture/frame-$3.png")
  awk -v b="$before" -v a="$after" -v g="$4" 'BEGIN { exit !(a > b + g) }' ||
    { echo "$PWD: $1 share $before in frame $2, $after in frame $3: not more by $4"; exit 1; }
}

fly "$kelvoryn" "$make_data" "$bombs" "$work/bombs" 950 BombRun.ssv
cd "$work/bombs"
expect_flight trace.txt 4 bombs == 2 "the bombs aboard before the release button"
expect_flight trace.txt 5 bombs == 0 "the pair released"
expect_craters trace.txt bomb 655901 1290453
expect_group_destroyed trace.txt 300
expect_share fire 000500 "<" 0.0001
expect_share fire 000600 ">" 0.002
expect_share_growth grey 000500 000900 0.003

fly "$kelvoryn" "$make_data" "$rockets" "$work/rockets" 950 RocketRun.ssv
cd "$work/rockets"
expect_flight trace.txt 10 onground == 0 "flown out of the dive"
expect_craters trace.txt rocket 658434 1290339
expect_group_destroyed trace.txt 301
expect_share fire 000200 "<" 0.0001
expect_share fire 000270 ">" 0.0003
expect_share grey 000900 ">" 0.003
echo "range runs: ok"
