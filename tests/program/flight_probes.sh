# Scripted flights and their probes, sourced by the program tests: the run,
# the flight data that the camera plane traces once a second
# (KELVO_DEBUG_TRACE), and the needles and colours of the captured frames.

# fly KELVORYN MAKE_DATA SCRIPT FOLDER FRAMES [MISSION]: a programmer's run of
# that many passes in a fresh data set in the folder, with the trace in
# trace.txt, the stick's forces in force.log and the captures in capture/;
# MISSION, a file of the data set's "Missions" folder, is flown as the test
# flight in place of "Testin.ssv".
fly() {
  rm -rf "$4" && mkdir -p "$4/capture"
  "$2" "$4" > /dev/null
  [ -z "${6:-}" ] || cp --remove-destination "$4/Missions/$6" "$4/Missions/Testin.ssv"
  (cd "$4" && KELVO_DEBUG_TRACE=1 KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES="$5" \
    KELVO_INPUT_SCRIPT="$3" KELVO_CAPTURE=capture "$1" -isprogrammer 2> trace.txt) ||
    { cat "$4/trace.txt"; echo "the run in $4 failed"; exit 1; }
}

# f86_sortie_copy FOLDER: a fresh data set whose test flight ("Testin.ssv")
# is the copy of the US Air Force's first F-86 sortie that kelvo-test-mission
# ($test_mission) writes of the kind $sortie_kind; for fly's MAKE_DATA, with
# the stand-in data set made by $make_data.
f86_sortie_copy() {
  "$make_data" "$1" && "$test_mission" "$1" "$sortie_kind" 1 2 1 &&
    cp --remove-destination "$1/Missions/AirForce/F86msn1.ssv" "$1/Missions/Testin.ssv"
}

# flight_value TRACE SECOND FIELD: the field's value in the flight line of
# that second ("Flight: t=12 x=... alt=..."); empty when there is none.
flight_value() {
  awk -v t="t=$2" -v field="$3" '$1 == "Flight:" && $2 == t {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == field) { print kv[2]; exit } } }' "$1"
}

# expect_flight TRACE SECOND FIELD TEST VALUE WHAT: the field compares with
# the value by the awk operator TEST (<, <=, ==, >=, >, !=).
expect_flight() {
  value=$(flight_value "$1" "$2" "$3")
  [ -n "$value" ] || { echo "no flight line at second $2 - $6"; exit 1; }
  awk -v v="$value" -v x="$5" -v op="$4" 'BEGIN {
      ok = op == "<" ? v < x : op == "<=" ? v <= x : op == "==" ? v == x : op == ">=" ? v >= x : op == ">" ? v > x : v != x
      exit !ok }' || { echo "second $2: $3=$value, not $4 $5 - $6"; exit 1; }
}

# flap_buffet_seconds FORCE_LOG TRACE: checks the flap buffet (the shaker,
# 5, started) at the pass of each second of the trace: on every pass with
# the flaps down at a dynamic term k = density x speed x 249.1 between 180
# and 350, never with the flaps up. Prints how many seconds wanted it, or
# fails saying where it was missing or too much.
flap_buffet_seconds() {
  awk 'FNR == NR { if ($2 == "start" && $3 == 5) shaker[$1] = 1; next }
    $1 == "Flight:" { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      pass = v["pass"]; k = v["density"] * v["speed"] * 249.10818
      wanted = v["flaps"] > 0 && k > 180 && k < 350; checked += wanted
      if (wanted && !shaker[pass]) { print "no flap buffet at t=" v["t"] " (k " k ")" > "/dev/stderr"; bad = 1 }
      if (!wanted && v["flaps"] == 0 && shaker[pass]) { print "a flap buffet at t=" v["t"] > "/dev/stderr"; bad = 1 } }
    END { print checked + 0; exit bad }' "$1" "$2"
}

# The needles of the stand-in panels are drawn in this grey.
needle='rgb(189,190,189)'

# dial_pixels FRAME CX CY R COLOUR: the pixels near the colour in the square
# of half side R round (CX, CY), as lines "X Y" relative to its corner.
dial_pixels() {
  "$KELVO_FRAME_PROBE" near-pixels "$1" "$(($4 * 2))x$(($4 * 2))+$(($2 - $4))+$(($3 - $4))" "$5" 4%
}

# needle_tip FRAME CX CY R: the needle pixel farthest from the dial centre
# (CX, CY) within R pixels, as "x y".
needle_tip() {
  dial_pixels "$1" "$2" "$3" "$4" "$needle" |
    awk -v r="$4" -v cx="$2" -v cy="$3" '{
        dx = $1 - r; dy = $2 - r; d = dx * dx + dy * dy
        if (d <= r * r && d > best) { best = d; x = $1 - r + cx; y = $2 - r + cy } }
      END { if (best == "") print "none"; else print x, y }'
}

# horizon_tilt FRAME CX CY R COLOUR: how much higher (in pixels) the horizon
# bar of that colour stands right of the centre than left of it, within
# R / 2 above and below the centre (clear of the bank pointer at the top).
horizon_tilt() {
  dial_pixels "$1" "$2" "$3" "$4" "$5" |
    awk -v r="$4" '($2 - r) ^ 2 < r * r / 4 {
        if ($1 < r) { left += $2; nl++ } else { right += $2; nr++ } }
      END { if (!nl || !nr) print "none"; else printf "%.1f", left / nl - right / nr }'
}

# expect_tip_moved FRAME1 FRAME2 CX CY R LEAST WHAT: the needle tip moved at
# least LEAST pixels between the frames, or the test fails saying WHAT.
expect_tip_moved() {
  a=$(needle_tip "$1" "$3" "$4" "$5") b=$(needle_tip "$2" "$3" "$4" "$5")
  [ "$a" != none ] && [ "$b" != none ] || { echo "$1, $2: no needle at ($3, $4) - $7"; exit 1; }
  echo "$a $b" | awk -v least="$6" '{ exit !(($3 - $1) ^ 2 + ($4 - $2) ^ 2 >= least * least) }' ||
    { echo "$1 -> $2: the needle tip at ($3, $4) went from $a to $b only - $7"; exit 1; }
}
# expect_tip_still FRAME1 FRAME2 CX CY R WHAT: the needle tip stayed put.
expect_tip_still() {
  a=$(needle_tip "$1" "$3" "$4" "$5") b=$(needle_tip "$2" "$3" "$4" "$5")
  [ "$a" = "$b" ] || { echo "$1 -> $2: the needle tip at ($3, $4) went from $a to $b - $6"; exit 1; }
}

# colour_share_in FRAME AREA COLOUR FUZZ: the share of the area near the colour.
colour_share_in() {
  "$KELVO_FRAME_PROBE" colour-share "$1" "$2" "$3" "$4"
}
# expect_share_at_least / expect_share_below FRAME AREA COLOUR FUZZ SHARE WHAT
expect_share_at_least() {
  s=$(colour_share_in "$1" "$2" "$3" "$4")
  awk -v s="$s" -v x="$5" 'BEGIN { exit !(s >= x) }' || { echo "$1, $2: too little $3 ($s) - $6"; exit 1; }
}
expect_share_below() {
  s=$(colour_share_in "$1" "$2" "$3" "$4")
  awk -v s="$s" -v x="$5" 'BEGIN { exit !(s < x) }' || { echo "$1, $2: too much $3 ($s) - $6"; exit 1; }
}
