# Probes of captured frames, sourced by the program tests.

# colour_share FILE AREA COLOUR: the share of the area's pixels (AREA as
# WxH+X+Y) near the colour.
colour_share() {
  "$KELVO_FRAME_PROBE" colour-share "$1" "$2" "$3" 10%
}

# expect_share FILE AREA COLOUR MINIMUM WHAT: more than MINIMUM of the area
# is near the colour, or the test fails saying WHAT was missing.
expect_share() {
  share=$(colour_share "$1" "$2" "$3")
  awk -v s="$share" -v m="$4" 'BEGIN { exit !(s > m) }' || { echo "$1, $2: no $3 ($share) - $5"; exit 1; }
}

# expect_no_share FILE AREA COLOUR WHAT: less than 1 % of the area is near
# the colour, or the test fails saying WHAT was there.
expect_no_share() {
  share=$(colour_share "$1" "$2" "$3")
  awk -v s="$share" 'BEGIN { exit !(s < 0.01) }' || { echo "$1, $2: $3 ($share) - $4"; exit 1; }
}

# The colours of the stand-in data: the menu art's buttons (dark, lit), the
# confirm animation's bar and the titles, and the backdrops of the publisher,
# logo and credits movies.
button='rgb(40,52,84)'
lit='rgb(232,176,40)'
progress='rgb(48,200,64)'
title='rgb(255,232,96)'
publisher='rgb(16,32,49)'
logo='rgb(33,69,99)'
credits='rgb(57,109,165)'
# The career pages' paper (letters, files, captions) and the tints of their
# close-ups and pictures (frame k of a picture takes tint k mod 8).
paper='rgb(236,226,196)'
tint0='rgb(96,96,96)' tint1='rgb(60,140,60)' tint2='rgb(60,100,180)' tint3='rgb(170,90,40)'
tint4='rgb(140,60,140)' tint5='rgb(40,150,150)'

# run_test_flight KELVORYN MAKE_DATA SCRIPT FOLDER: a programmer's 100-pass
# run of the test flight in a fresh data set in the folder, which it leaves
# as the working folder, with the captures in capture/ and the standard
# error in trace.txt.
run_test_flight() {
  rm -rf "$4" && mkdir -p "$4/capture"
  "$2" "$4" > /dev/null
  cd "$4"
  KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=100 KELVO_INPUT_SCRIPT="$3" KELVO_CAPTURE=capture \
    "$1" -isprogrammer 2> trace.txt || { cat trace.txt; echo "the run failed"; exit 1; }
}
