#!/bin/sh
# Walks every page of the front end headless on a fixed clock from a fresh
# start (front_end_input.txt) and checks, from the "Page:" trace, that each
# click leads to the page it should, in order, that the credits end the
# program with code 0, and that the standalone and start-career pages show
# their knob's choice in the captured frames.
# Usage: front_end.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
status=0
KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=1700 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture \
  "$kelvoryn" 2> trace.txt ||
  status=$?

# The pages in the order the walk comes to them (the page left last is the
# one whose frame ends the program after the credits).
expected="81 82 109 70 109 105 109 23 19 104 70 104 3 104 3 10 104 3 9 3 7 47 67 39 51 39 104
3 7 3 7 104 70 71 70 104 83 3"
grep '^Page: ' trace.txt | awk '{ print $2, $3 }' > pages.txt
step=0
for page in $expected; do
  step=$((step + 1))
  got=$(sed -n "${step}p" pages.txt)
  [ "${got%% *}" = "$page" ] || {
    echo "front end: step $step came to '${got:-no page}', not page $page; the walk so far:"
    head -n "$step" pages.txt | tr '\n' ' '; echo; exit 1
  }
done
[ "$(wc -l < pages.txt)" -eq "$step" ] || { echo "front end: pages after the credits:"; sed -n "$((step + 1)),\$p" pages.txt; exit 1; }
[ "$status" -eq 0 ] || { echo "front end: the credits ended the program with code $status"; tail -20 trace.txt; exit 1; }

# The knob's mark (left), its label (right) and the seals are lit buttons.
. "$probes"
lit_at() { expect_share "capture/frame-$1.png" "$2" "$lit" 0.5 "$3"; }
dark_at() { expect_no_share "capture/frame-$1.png" "$2" "$lit" "$3"; }
expect_share capture/frame-000320.png 200x40+220+60 "$title" 0.05 "the standalone page's title"
lit_at 000320 120x28+20+150 "page 3: the mark at \"start career\""
lit_at 000320 120x28+420+190 "page 3: the knob's label"
dark_at 000320 120x28+20+270 "page 3: no mark at \"a/c info\""
lit_at 000387 120x28+20+270 "page 3: the mark moved to \"a/c info\""
dark_at 000387 120x28+20+150 "page 3: the mark left \"start career\""
expect_share capture/frame-000700.png 200x40+220+60 "$title" 0.05 "the start-career page's title"
lit_at 000700 120x28+20+150 "page 7: the mark at the air force"
lit_at 000700 120x28+100+300 "page 7: the air force's seal"
dark_at 000700 120x28+420+300 "page 7: the Soviet seal dark"
lit_at 001290 120x28+20+230 "page 7: the mark moved to the Soviet air force"
lit_at 001290 120x28+420+300 "page 7: the Soviet seal"
dark_at 001290 120x28+100+300 "page 7: the air force's seal dark"
echo "front end: ok"
