#!/bin/sh
# Flies the stand-in bomb run headless on a fixed clock as the programmer's
# test flight: the F-51, its stick held by the scripted joystick, fires a
# pair of rockets down the gunnery range and drops its pair of bombs on the
# range's first target. Checks the trace: both bombs crater the ground by
# the aiming point and their blast destroys every truck of the target's
# group (300), each credited to the player (slot 0), while the second
# group stands; both rockets crater the range, the player's too. Checks the
# rear view: no fire before the burst, the burning trucks after it, and
# then their smoke.
# Usage: bomb_run.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 950 BombRun.ssv
cd "$work"

expect_flight trace.txt 4 bombs == 2 "the bombs aboard before the release button"
expect_flight trace.txt 5 bombs == 0 "the pair released"

# The first training target of the range (group 300), world feet.
target_x=655901 target_y=1290453
craters=$(grep '^Ordnance: bomb crater' trace.txt) || { echo "no bomb crater"; exit 1; }
[ "$(echo "$craters" | wc -l)" -eq 2 ] || { echo "two bomb craters expected: $craters"; exit 1; }
echo "$craters" | awk -v tx=$target_x -v ty=$target_y '{
    split($5, x, "="); split($6, y, "=")
    d = sqrt((x[2] - tx) ^ 2 + (y[2] - ty) ^ 2)
    if (d > 100 || $8 != 0) { print "a bomb crater " d " ft from the target or not the player'"'"'s: " $0; exit 1 } }'

destroyed=$(grep '^Targets: .* destroyed by' trace.txt) || { echo "no target destroyed"; exit 1; }
[ "$(echo "$destroyed" | sort -u)" = "$(printf 'Targets: group 300 target %d destroyed by 0\n' 0 1 2 3)" ] ||
  { echo "every truck of group 300, and nothing else, destroyed by the player expected: $destroyed"; exit 1; }
[ "$(echo "$destroyed" | wc -l)" -eq 4 ] || { echo "a truck destroyed twice: $destroyed"; exit 1; }

rockets=$(grep '^Ordnance: rocket crater' trace.txt) || { echo "no rocket crater"; exit 1; }
[ "$(echo "$rockets" | awk '$8 == 0' | wc -l)" -eq 2 ] || { echo "two rocket craters by the player expected: $rockets"; exit 1; }

# The view above the rear panel: the share of the fires' orange, and of the
# grey of smoke (little saturation, neither dark nor light).
view=640x365+0+0
fire='rgb(240,120,30)'
grey_share() {
  convert "$1" -crop "$view" +repage -fx '(saturation < 0.3 && lightness > 0.25 && lightness < 0.6) ? 1 : 0' \
    -format '%[fx:mean]' info:
}
for frame in 000500 000600 000900; do
  [ -e "capture/frame-$frame.png" ] || { echo "frame $frame was not captured"; exit 1; }
done
expect_share_below capture/frame-000500.png "$view" "$fire" 25% 0.0001 "no fire before the burst"
expect_share_at_least capture/frame-000600.png "$view" "$fire" 25% 0.002 "the trucks burning"
before=$(grey_share capture/frame-000500.png) after=$(grey_share capture/frame-000900.png)
awk -v a="$after" -v b="$before" 'BEGIN { exit !(a > 0.003 && a > 3 * b) }' ||
  { echo "no smoke over the trucks: grey share $before before the burst, $after after it"; exit 1; }
echo "bomb run: ok"
