#!/bin/sh
# A career sortie left by Shift+Q and Y, and flown again from the menus in
# the same run (career_again_input.txt): the first key of each flight, pressed
# in the pass after the one that builds it, is taken; the trim of the first
# flight (three presses of T with Down held) is not carried into the second,
# which starts as the first did and flies hands off untrimmed; Shift+Q and Y
# open the briefing room the flight left from. Checks the trace's flight lines.
# Usage: career_again.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work" > /dev/null
(cd "$work" && KELVO_NO_JOYSTICK=1 KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=1380 \
  KELVO_INPUT_SCRIPT="$script" "$kelvoryn" 2> trace.txt) || { cat "$work/trace.txt"; echo "the run failed"; exit 1; }
trace=$work/trace.txt

page=$(awk '/^Flight built: / { flown = 1 } flown && /^Page: / { print $2; exit }' "$trace")
[ "$page" = 23 ] || { echo "Shift+Q and Y opened page $page, not the briefing room (23)"; exit 1; }
built=$(sed -n 's/^Flight built: .* pass=\([0-9]*\)$/\1/p' "$trace" | tr '\n' ' ')
[ "$built" = "493 973 " ] || { echo "the flights were built at passes $built, not 493 and 973: move the script's keys"; exit 1; }
# The seconds of the flight lines at the builds: the first flight's from 7,
# the second's from 15.
expect_flight "$trace" 8 sticky ">=" 0.3 "Down pressed in the first flight's first pass pulls the stick"
expect_flight "$trace" 9 trim "==" 0.30 "three presses of T with Down held trim 0.30 nose up"
# The flight line at each build, without its second and pass.
start_line() { grep "^Flight: t=$1 " "$trace" | sed 's/^Flight: t=[0-9]* //; s/ pass=[0-9]*$//'; }
[ "$(start_line 7)" = "$(start_line 15)" ] ||
  { printf 'the second flight did not start as the first:\n%s\n%s\n' "$(start_line 7)" "$(start_line 15)"; exit 1; }
for second in 16 17 18 19 20 21; do
  expect_flight "$trace" $second trim "==" 0.00 "the second flight is not trimmed"
  expect_flight "$trace" $second pitch "<=" 2 "the second flight flies hands off as the first started"
  expect_flight "$trace" $second pitch ">=" -2 "the second flight flies hands off as the first started"
done
echo "career again: ok"
