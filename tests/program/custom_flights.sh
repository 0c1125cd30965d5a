#!/bin/sh
# Flies one row of the table below headless on a fixed clock from a fresh
# start: a custom combat with the row's choices (the pilot's own aircraft
# from the personal list, his side's count, his place in the formation and
# a wingman's type, the enemies' count and types from the list of all
# aircraft, the time of day), or the quick flight. The pilot's damage is
# limited, so his crash ends the flight: the stick is pushed forward from
# 10,000 ft until he meets the ground, and the mission director ends the
# flight 10 s after the loss and sends the menus to the page the flight was
# chosen on (custom combat 9, quick flight 109). Checked by the trace: the
# built flight ("Flight built:" with the player's type and side, his side's
# other types and the enemy types, the sky's time), the director's end and
# the page after it; the run quits by Esc and "Y" on that page.
# Usage: custom_flights.sh KELVORYN MAKE_DATA WORK_FOLDER ROW
set -eu
kelvoryn=$1 make_data=$2 work=$3 row=$4

# row: pilot's aircraft (personal list row), allies, position, wingman 2
# (list row or -), enemies, enemy 1, enemy 2 (list rows or -), time; then
# what the flight must be: player type, sky, his side's others, enemies.
# Personal rows: 0 F-51, 1 F-80, 2 F-86, 3 Yak-9, 4 MiG-15. List rows:
# 0 F-51, 2 Yak-9, 5 F-86, 7 MiG-15, 10 F-84, 12 B-26, 21 La-7, 24 Tu-2.
# Sky: 0 day, 1 dusk, 2 dawn, 3 night.
table() {
  cat <<'EOF'
f51_dawn    0 2 2 -  1 2  -  dawn  1 2 1         7
f80_day     1 1 1 -  4 7  -  day   3 0 -         6,6,6,6
f86_dusk    2 4 4 10 3 24 12 dusk  0 1 0,10,0    27,12,27
yak9_night  3 3 3 -  2 0  5  night 7 3 7,7       1,0
mig15_dawn  4 4 1 21 2 5  -  dawn  6 2 24,6,6    0,0
EOF
}
spec=$(table | awk -v r="$row" '$1 == r')
quick=0
[ "$row" = quick ] && quick=1
[ -n "$spec" ] || [ $quick = 1 ] || { echo "custom_flights.sh: no row '$row'"; exit 1; }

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
# On page 9, from pass 220, one click every 40 passes; a list page opens
# and closes again well within that. The centre of a row of the list of all
# aircraft:
list_row() {
  if [ "$1" -lt 13 ]; then echo "152 $((74 + 30 * $1))"; else echo "428 $((74 + 30 * ($1 - 13)))"; fi
}
time_spot() {
  case $1 in night) echo "448 248" ;; dawn) echo "488 248" ;; day) echo "488 288" ;; dusk) echo "448 288" ;; esac
}
position_spot() {
  case $1 in 2) echo "42 341" ;; 1) echo "80 341" ;; 3) echo "118 341" ;; 4) echo "156 341" ;; esac
}
choices() {
  set -- $spec
  aircraft=$2 allies=$3 position=$4 wingman=$5 enemies=$6 enemy1=$7 enemy2=$8 time=$9
  echo "287 68"                               # the allied list: the personal list
  echo "145 $((74 + 30 * aircraft))"
  echo "281 $((100 + 18 * allies))"           # the allies' count
  echo "$(position_spot "$position")"
  if [ "$wingman" != - ]; then
    echo "83 162"                             # slot 2, and the list of all aircraft
    echo "287 68"
    echo "$(list_row "$wingman")"
  fi
  echo "601 $((100 + 18 * enemies))"          # the enemies' count
  echo "607 68"
  echo "$(list_row "$enemy1")"
  if [ "$enemy2" != - ]; then
    echo "403 162"                            # enemy slot 2
    echo "607 68"
    echo "$(list_row "$enemy2")"
  fi
  echo "$(time_spot "$time")"
  echo "460 445"                              # start at 10,000 ft
  echo "315 280"                              # the pilot's damage limited
  echo "157 424"                              # confirm
}

rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
input=$work/input.txt
# The flight is built within 200 passes of "confirm" (the last click); the
# stick is pushed then and held; the menus are back well before pass 3000,
# whose capture shows the page, and the run ends before the capture of pass
# 3050.
if [ $quick = 1 ]; then
  { to_menus; echo "100 click 270 244"; echo "106 click 480 254"; } > "$input"
else
  to_custom_combat > "$input"
  pass=220
  choices | while read -r x y; do echo "$pass click $x $y"; pass=$((pass + 40)); done >> "$input"
fi
cat >> "$input" <<EOF
$(($(tail -1 "$input" | cut -d' ' -f1) + 200)) joy 32768 0 0
2990 capture
3000 key ESCAPE press
3004 text Y
3050 capture
EOF

(cd "$work" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=3100 KELVO_INPUT_SCRIPT="$input" KELVO_CAPTURE=capture \
  "$kelvoryn" 2> trace.txt) || { cat "$work/trace.txt"; echo "$row: the run failed"; exit 1; }
trace=$work/trace.txt
fail() { grep -v '^Flight: t=' "$trace"; echo "$row: $1"; exit 1; }

built=$(grep '^Flight built:' "$trace") || fail "no flight was built"
if [ $quick = 1 ]; then
  page=109
  echo "$built" | grep -q ' mode=11 ' || fail "not the quick flight: $built"
else
  page=9
  set -- $spec
  want="mode=1 service=1 sky=${11} clouds=0 player=${10} side=0 friends=${12} enemies=${13}"
  case $built in
    "Flight built: $want pass="*) ;;
    *) fail "the flight built differs: $built, wanted $want" ;;
  esac
fi
over=$(grep -n 'MissionDir: flight over, end kind 3, next page 80' "$trace" | cut -d: -f1)
[ -n "$over" ] || fail "the mission director did not end the flight on the pilot's loss"
sed -n "$over,\$p" "$trace" | grep -q "^Page: $page " || fail "the menus did not come back on page $page"
[ -e "$work/capture/frame-002990.png" ] || fail "no menu page was drawn at pass 2990"
[ ! -e "$work/capture/frame-003050.png" ] || fail "the run did not end at the exit prompt's Y"
echo "$row: ok"
