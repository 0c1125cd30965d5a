#!/bin/sh
# Flies the F-51 ground-attack lesson headless on a fixed clock from the
# menus, drops its pair of bombs by the scripted joystick's buttons and
# checks the trace: the bombs leave only on the release button and both
# crater the gunnery range by its first target, credited to the player
# (slot 0), and the instructor scores them; the view key F6 leaves the
# lesson running. Hands off, the F-51 drifts left of its line on the run in
# (the instructor holds the stick), so the craters lie a quarter mile off
# the aiming point and score "Close.".
# Usage: ground_attack.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 3000
cd "$work"

expect_flight trace.txt 29 bombs == 2 "the bombs aboard before the release button"
expect_flight trace.txt 30 throttle == 1.00 "full throttle on the run in"
expect_flight trace.txt 31 bombs == 0 "the pair released"

# The first training target of the range, world feet.
target_x=655901 target_y=1290453
craters=$(grep '^Ordnance: bomb crater' trace.txt) || { echo "no bomb crater"; exit 1; }
[ "$(echo "$craters" | wc -l)" -eq 2 ] || { echo "two craters expected: $craters"; exit 1; }
echo "$craters" | awk -v tx=$target_x -v ty=$target_y '{
    split($5, x, "="); split($6, y, "=")
    d = sqrt((x[2] - tx) ^ 2 + (y[2] - ty) ^ 2)
    if (d > 2000 || $8 != 0) { print "a crater " d " ft from the target or not the player'"'"'s: " $0; exit 1 } }'

# The pair scored between 500 and 2,000 ft from the target: cue 17.1.
grep -q '^Training: cue 6934$' trace.txt || { echo "the pair was not scored 'Close.'"; grep '^Training:' trace.txt; exit 1; }

# F6 shares its key code with "u", which quits the lesson; the key does not.
! grep -q '^Training: cue 6894' trace.txt || { echo "the lesson ended without a quit"; exit 1; }
for frame in 002560 002680; do
  [ -e "capture/frame-$frame.png" ] || { echo "frame $frame was not captured"; exit 1; }
done
