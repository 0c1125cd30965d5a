#!/bin/sh
# Runs kelvoryn headless on a fixed clock twice in one data set and checks
# the movies in the captured frames. The first run (a fresh start) plays the
# publisher and the logo movie to their ends without input and shows the
# demo main menu; a click during the publisher movie does not shorten it.
# The second run skips both movies with a click each, and "exit" on the demo
# main menu plays the credits, after which the program quits with code 0.
# Usage: movies.sh KELVORYN MAKE_DATA WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 work=$3
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
rm -rf "$work" && mkdir -p "$work/first" "$work/second"
"$make_data" "$work" > /dev/null
cd "$work"

printf '10 click 320 240\n30 capture\n90 capture\n130 capture\n' > first.txt
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=140 KELVO_INPUT_SCRIPT=first.txt KELVO_CAPTURE=first "$kelvoryn"
printf '10 click 320 240\n20 capture\n24 click 320 240\n34 move 210 284\n36 capture\n40 click 210 284\n50 capture\n150 capture\n' > second.txt
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=200 KELVO_INPUT_SCRIPT=second.txt KELVO_CAPTURE=second "$kelvoryn" ||
  { echo "the credits did not end the program with code 0"; exit 1; }

. "$probes"
expect_colour() { expect_share "$1.png" "$2" "$3" 0.5 "$4"; }
expect_colour first/frame-000030 640x120+0+0 "$publisher" "the publisher movie plays on after the click"
expect_colour first/frame-000090 640x120+0+0 "$logo" "the logo movie follows"
expect_colour first/frame-000130 100x20+160+154 "$button" "the demo main menu after both movies"
expect_colour second/frame-000020 640x120+0+0 "$logo" "a click skips the publisher movie on a later run"
expect_colour second/frame-000036 100x20+160+274 "$lit" "a click skips the logo movie: the demo main menu"
expect_colour second/frame-000050 640x120+0+0 "$credits" "\"exit\" plays the credits"
[ ! -e second/frame-000150.png ] || { echo "the program went on after the credits"; exit 1; }
echo "movies: ok"
