#!/bin/sh
# Changes every setting of the set-up page and the joystick map, and
# restarts the program twice in the same data set on a fixed clock:
# - first run: on the set-up page every box but box 7 (transparency) is
#   switched (box 8, alpha textures, before box 7 could switch it off again),
#   each of the four sliders is moved a step, "confirm" saves; on the
#   joystick page the altitude-hold box (22) takes joystick button word 2
#   from the release box (24), "confirm" saves;
# - second run: the settings loaded are the changed ones ("Settings:" trace
#   of the live values and of the joystick map) and the set-up page shows
#   them; box 7 is switched off (and box 8 with it) and saved; a quick
#   flight is flown and button 2 switches the altitude hold on;
# - third run: the settings loaded have transparency and alpha textures off
#   too, and every other change is still there.
# Usage: settings_restart.sh KELVORYN MAKE_DATA WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 work=$3
probes=$(cd "$(dirname "$0")" && pwd)/capture_probes.sh
. "$probes"
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work" > /dev/null
cd "$work"

# The first run: through the movies, "fly mission", the briefing room's air
# base lamp and the air base's "main" to the main menu and its set-up page
# (70): boxes 1-6 and 8, the effects volume up, the voice volume down, the
# texture distance up and the texture detail down, "confirm" (back to 104);
# the set-up page again, its "joystick" button, box 22 waits and button 2
# binds it; "confirm", Esc and "Y" quit.
cat > first.txt <<'EOF'
66 click 320 240
76 click 210 164
82 click 150 414
90 click 150 455
98 click 576 405
130 click 100 59
134 click 100 93
138 click 100 127
142 click 100 161
146 click 100 195
150 click 100 229
154 click 100 297
158 click 603 62
162 click 373 133
166 click 603 204
170 click 373 275
182 click 407 411
228 click 576 405
258 click 241 419
288 click 490 180
294 joy 32768 32768 2
298 joy 32768 32768 0
312 click 407 411
360 key ESCAPE press
364 text Y
EOF
# The second run: a click skips each movie; the demo main menu's "setup";
# the page captured, box 7 switched off, captured again, "confirm" (back to
# 109); "fly mission" and on to the main menu's quick flight; in flight
# button 2 is pressed at pass 400; "Q" and "Y" back to the menus, Esc and
# "Y" quit.
cat > second.txt <<'EOF'
10 click 320 240
24 click 320 240
40 click 210 244
70 move 300 470
74 capture
78 click 100 263
82 move 300 470
86 capture
90 click 407 411
140 click 210 164
146 click 150 414
154 click 150 455
162 click 270 244
168 click 480 254
400 joy 32768 32768 2
410 joy 32768 32768 0
600 text Q
604 text Y
660 key ESCAPE press
664 text Y
EOF
# The third run: the movies skipped, Esc and "Y" on the demo main menu.
cat > third.txt <<'EOF'
10 click 320 240
24 click 320 240
40 key ESCAPE press
44 text Y
EOF

run() {  # run NAME FRAMES: the run's trace in NAME.trace, captures in NAME/
  mkdir -p "$1"
  KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$2 KELVO_INPUT_SCRIPT="$PWD/$1.txt" KELVO_CAPTURE="$1" \
    "$kelvoryn" 2> "$1.trace" || { cat "$1.trace"; echo "$1 run: failed"; exit 1; }
}
# expect_loaded RUN WHAT LINE: the run loaded the settings of the line.
expect_loaded() {
  grep -qx "Settings: $3" "$1.trace" ||
    { grep '^Settings:' "$1.trace"; echo "$1 run: the settings loaded are not $2 ($3)"; exit 1; }
}
# expect_box RUN FRAME BOX on|off: the set-up page's box lit or dark.
expect_box() {
  share=$(colour_share "$1/frame-$2.png" "3x3+58+$((57 + 34 * ($3 - 1)))" "$lit")
  case $4 in on) want='s > 0.5' ;; *) want='s < 0.5' ;; esac
  awk -v s="$share" "BEGIN { exit !($want) }" || { echo "$1 run, frame $2: box $3 is not $4 ($share)"; exit 1; }
}
# expect_knob RUN FRAME SLIDER POSITION: the slider's knob (white) there.
expect_knob() {
  x=$(echo "393 411 429 447 465 483 502 521 540 559 578" | cut -d' ' -f$(($4 + 1)))
  expect_share "$1/frame-$2.png" "1x1+$((x + 1))+$((62 + 71 * $3))" 'rgb(255,255,255)' 0.5 \
    "$1 run: slider $3's knob at position $4"
}
defaults='sky=1 fog=1 gouraud=1 rudder=0 zbuffer=0 bilinear=1 transparency=1 alpha=0 effects=-1500 voice=-1500 music=-1500 distance=66000 detail=92400'
changed='sky=0 fog=0 gouraud=0 rudder=1 zbuffer=1 bilinear=0 transparency=1 alpha=1 effects=-1200 voice=-1800 music=-1500 distance=79200 detail=79200'
transparency_off='sky=0 fog=0 gouraud=0 rudder=1 zbuffer=1 bilinear=0 transparency=0 alpha=0 effects=-1200 voice=-1800 music=-1500 distance=79200 detail=79200'

run first 400
expect_loaded first "the defaults" "$defaults"
expect_loaded first "the default joystick map" "joystick 1:1 2:25 4:2 8:14 16:3 32:4 64:5 128:6"

run second 720
expect_loaded second "the first run's" "$changed"
expect_loaded second "the remapped joystick map" "joystick 1:1 2:23 4:2 8:14 16:3 32:4 64:5 128:6"
for box in 1 2 3 6; do expect_box second 000074 $box off; done
for box in 4 5 7 8; do expect_box second 000074 $box on; done
expect_knob second 000074 0 6
expect_knob second 000074 1 4
expect_knob second 000074 2 6
expect_knob second 000074 3 4
expect_box second 000086 7 off
expect_box second 000086 8 off
hold() {  # the altitude hold of the flight trace's second ending at pass $1..$2
  awk -v a="$1" -v b="$2" '/^Flight: t=/ { p = $NF; sub("pass=", "", p); if (p + 0 >= a && p + 0 <= b) { for (i = 1; i <= NF; i++) if ($i ~ /^hold=/) print substr($i, 6) } }' second.trace | sort -u
}
[ "$(hold 300 399)" = 0 ] || { echo "second run: the altitude hold was on before button 2 (passes 300-399: $(hold 300 399))"; exit 1; }
[ "$(hold 420 590)" = 1 ] || { echo "second run: button 2 did not switch the altitude hold on (passes 420-590: $(hold 420 590))"; exit 1; }

run third 100
expect_loaded third "the second run's" "$transparency_off"
expect_loaded third "the remapped joystick map" "joystick 1:1 2:23 4:2 8:14 16:3 32:4 64:5 128:6"
echo "settings restart: ok"
