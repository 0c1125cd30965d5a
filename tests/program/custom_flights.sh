#!/bin/sh
# Flies one row of the table below headless on a fixed clock from a fresh
# start: a custom combat with the row's choices (the pilot's own aircraft
# from the personal list; his side's count, his place in the formation and
# his wingmen's types; the enemies' count and types; the time of day), or
# the quick flight. Over the table every aircraft of the list of all
# aircraft flies once at least, and slots left unchosen follow the side's
# first. The pilot's damage is limited, so his crash ends the flight: the
# stick is pushed forward from 10,000 ft until he meets the ground, and the
# mission director ends the flight 10 s after the loss; the menus open on the
# mission-over page (80), which leads on, when its voice ends, to the page
# the flight was chosen on (custom combat 9, quick flight 109).
# Checked by the trace: the built flight ("Flight built:" with the player's
# type and side, his side's other types and the enemy types, the sky's
# time), the director's end and the pages after it; the run quits by Esc and
# "Y" on the last.
# Usage: custom_flights.sh KELVORYN MAKE_DATA WORK_FOLDER ROW
set -eu
kelvoryn=$1 make_data=$2 work=$3 row=$4

# A row: the pilot's aircraft (personal list row), his side's count, his
# place, the wingmen of slots 2.. (list rows), the enemies' count, the
# enemies of slots 1.. (list rows), the time; then what the flight must be:
# the player's type, the sky, his side's other types and the enemy types, in
# slot order (the player's aircraft and slot 1's swap places).
# Personal rows: 0 F-51, 1 F-80, 2 F-86, 3 Yak-9, 4 MiG-15. List rows and
# type codes: 0 F-51 1, 1 F4U 5, 2 Yak-9 7, 3 F-80 3, 4 AD-4 4, 5 F-86 0,
# 6 F9F 2, 7 MiG-15 6, 8 F-82 8, 9 F-94 9, 10 F-84 10, 11 B-29 11,
# 12 B-26 12, 13 C-54 13, 14 C-119 14, 15 RB-45 16, 16 T-6 17, 17 PBM-5 18,
# 18 F3D 19, 19 F2H 20, 20 F7F 22, 21 La-7 24, 22 IL-10 25, 23 Po-2 26,
# 24 Tu-2 27. Sky: 0 day, 1 dusk, 2 dawn, 3 night.
table() {
  cat <<'EOF'
f51_dawn    0 2 2 1        3 2,5,4       dawn  1 2 5        7,0,4
f80_day     1 1 1 -        4 7,21,22,23  day   3 0 -        6,24,25,26
f86_dusk    2 4 4 10,9,8   4 24,12,11,20 dusk  0 1 8,10,9   27,12,11,22
yak9_night  3 3 3 6        3 0,3         night 7 3 7,2      1,3,1
mig15_dawn  4 4 1 13,14,15 4 16,17,18,19 dawn  6 2 13,14,16 17,18,19,20
EOF
}
fields=$(table | awk -v r="$row" '$1 == r')
quick=0
[ "$row" = quick ] && quick=1
[ -n "$fields" ] || [ $quick = 1 ] || { echo "custom_flights.sh: no row '$row'"; exit 1; }

# The way to the custom-combat page (9): the movies, "fly mission", the
# briefing room's air base lamp, the air base's "main", the main menu's
# "stand alone" and "confirm", the standalone page's "fly custom" and
# "confirm"; or to the quick flight: the main menu's "fly now" and
# "confirm".
to_menus() {
  cat <<EOF
66 click 320 240
76 click 210 164
82 click 150 414
90 click 150 455
EOF
}
to_custom_combat() {
  to_menus
  cat <<EOF
96 click 270 164
100 click 480 254
154 click 270 244
158 click 480 254
EOF
}
# On page 9, from pass 220, a click each 12 passes, or 40 after one that
# opens a list page (which comes within 40). Each line: the passes to the
# next click, and the spot. The spots: the centre of a row of the list of all
# aircraft, a time of day, a place in the formation.
list_row() {
  if [ "$1" -lt 13 ]; then echo "12 152 $((74 + 30 * $1))"; else echo "12 428 $((74 + 30 * ($1 - 13)))"; fi
}
time_spot() {
  case $1 in night) echo "12 448 248" ;; dawn) echo "12 488 248" ;; day) echo "12 488 288" ;; dusk) echo "12 448 288" ;; esac
}
position_spot() {
  case $1 in 2) echo "12 42 341" ;; 1) echo "12 80 341" ;; 3) echo "12 118 341" ;; 4) echo "12 156 341" ;; esac
}
# slots FIRST LAMP_X LIST_X ROWS: for each row from slot FIRST on, the
# slot's lamp (not for slot 1), the side's list and the row.
slots() {
  slot=$1
  for list_row in $(echo "$4" | tr , ' '); do
    [ "$slot" = 1 ] || echo "12 $(($2 + 37 * (slot - 1))) 162"
    echo "40 $3 68"
    list_row "$list_row"
    slot=$((slot + 1))
  done
}
choices() {
  set -- $fields
  aircraft=$2 allies=$3 position=$4 wingmen=$5 enemies=$6 enemy_rows=$7 time=$8
  echo "40 287 68"                            # the allied list: the personal list
  echo "12 145 $((74 + 30 * aircraft))"
  echo "12 281 $((100 + 18 * allies))"        # the allies' count
  position_spot "$position"
  [ "$wingmen" = - ] || slots 2 46 287 "$wingmen"
  echo "12 601 $((100 + 18 * enemies))"       # the enemies' count
  slots 1 366 607 "$enemy_rows"
  time_spot "$time"
  echo "12 460 445"                           # start at 10,000 ft
  echo "12 315 280"                           # the pilot's damage limited
  echo "12 157 424"                           # confirm
}

rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
input=$work/input.txt
# The flight is built within 200 passes of "confirm" (the last click); the
# stick is pushed then and held; the menus are back on the mission-over page
# before pass 3000, its voice of under 6 s (375 passes) has ended well before
# pass 3390, whose capture shows the page after it, and the run ends before
# the capture of pass 3450.
if [ $quick = 1 ]; then
  { to_menus; echo "100 click 270 244"; echo "106 click 480 254"; } > "$input"
else
  to_custom_combat > "$input"
  pass=220
  choices | while read -r wait x y; do echo "$pass click $x $y"; pass=$((pass + wait)); done >> "$input"
fi
cat >> "$input" <<EOF
$(($(tail -1 "$input" | cut -d' ' -f1) + 200)) joy 32768 0 0
3390 capture
3400 key ESCAPE press
3404 text Y
3450 capture
EOF

(cd "$work" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=3500 KELVO_INPUT_SCRIPT="$input" KELVO_CAPTURE=capture \
  "$kelvoryn" 2> trace.txt) || { cat "$work/trace.txt"; echo "$row: the run failed"; exit 1; }
trace=$work/trace.txt
fail() { grep -v '^Flight: t=' "$trace"; echo "$row: $1"; exit 1; }

built=$(grep '^Flight built:' "$trace") || fail "no flight was built"
if [ $quick = 1 ]; then
  page=109
  echo "$built" | grep -q ' mode=11 ' || fail "not the quick flight: $built"
else
  page=9
  set -- $fields
  want="mode=1 service=1 sky=${10} clouds=0 player=${9} side=0 friends=${11} enemies=${12}"
  case $built in
    "Flight built: $want pass="*) ;;
    *) fail "the flight built differs: $built, wanted $want" ;;
  esac
fi
over=$(grep -n 'MissionDir: flight over, end kind 3, next page 80' "$trace" | cut -d: -f1)
[ -n "$over" ] || fail "the mission director did not end the flight on the pilot's loss"
pages=$(sed -n "$over,\$p" "$trace" | awk '$1 == "Page:" { printf "%s ", $2 }')
[ "$pages" = "80 $page " ] || fail "the menus came back on pages $pages, not on 80 and then $page"
[ -e "$work/capture/frame-003390.png" ] || fail "no menu page was drawn at pass 3390"
[ ! -e "$work/capture/frame-003450.png" ] || fail "the run did not end at the exit prompt's Y"
echo "$row: ok"
