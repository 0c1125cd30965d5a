#!/bin/sh
# Flies the eight training lessons headless on a fixed clock, each from a
# fresh start of its own copy of the data set through the menus (the
# training walk's pages with a new US Air Force or Soviet pilot), with the
# mix paced
# by the passes so the voice cues end at the same pass every run. The
# director's trace names every cue it speaks; each lesson must speak its
# cues in order up to its end cue:
# - the navigation lessons fly their course on the instructor's altitude
#   hold to the last waypoint's end cue;
# - the T-6 take-off lesson is answered with "k" through the briefing and
#   the engine start, then the trainee stays on the runway until the
#   instructor gives up; the Yak-18 trainee never answers;
# - a T-6 trainee without a joystick takes off by the arrow keys, raises
#   the gear and levels off low: the instructor says he has the aircraft
#   and flies it himself (held arrow keys do nothing) until he hands it
#   back, level 500 ft up, on the altitude hold, which a held key then
#   takes off, banking the aircraft;
# - a second T-6 trainee answers as the first, and on "Roll now" opens the
#   throttle fully, releases the brakes, lifts off with the stick a little
#   back, raises the gear, levels off on the altitude hold and flies on:
#   the instructor calls the lift-off, the climb-out and the turn
#   crosswind, with no "You did not take off" and no take-over;
# - the ground-attack lessons fly to the range of their stores and the
#   trainee quits with "u";
# - the T-33 and MiG-15UTI lessons are the advanced trainers of a trained
#   pilot: the pilots named in the T-6 and Yak-18 runs, marked trained in
#   their player files, log on again; their trainees hold the brakes on the
#   runway until the instructor gives up.
# The lessons fly in four groups, one a run of the script, so that the
# groups can run side by side: navigation, ground_attack, usaf_takeoff (the
# T-6, then the T-33 of its trained pilot) and soviet_takeoff (the Yak-18,
# then the MiG-15UTI).
# Usage: training_lessons.sh KELVORYN MAKE_DATA WORK_FOLDER GROUP
set -eu
kelvoryn=$1 make_data=$2 work=$3 group=$4
rm -rf "$work" && mkdir -p "$work"

# Through the movies, the demo main menu, the briefing room's air base lamp
# and the air base's "main" to the main menu, the standalone page's training
# line and a new pilot of the service to the training choice page, where
# the lesson's line is chosen and confirmed, then the training menu.
usaf_walk() {
  cat <<EOF
66 click 320 240
76 click 210 164
82 click 150 414
90 click 150 455
96 click 270 164
100 click 480 254
154 click 270 204
158 click 480 254
212 click 480 254
266 click 350 108
${3:-272 text Maverick}
${4:-284 key RETURN press}
290 click 320 454
342 click 270 $1
346 click 480 254
${2:-}
408 click 576 154
EOF
}
ussr_walk() {
  cat <<EOF
66 click 320 240
76 click 210 164
82 click 150 414
90 click 150 455
98 click 270 164
104 click 480 254
148 click 270 204
154 click 480 254
198 click 270 244
204 click 480 254
248 click 350 258
${2:-258 text Ivan}
${3:-264 key RETURN press}
270 click 320 454
328 click 270 $1
332 click 480 254
388 click 576 154
EOF
}
ground_attack=204 navigation=244 takeoff=284
every() {  # every FIRST LAST STEP WHAT: the line at each pass
  pass=$1
  while [ "$pass" -le "$2" ]; do echo "$pass $4"; pass=$((pass + $3)); done
}

# fly NAME FRAMES [PLAYER_FILE]: runs the lesson of NAME.txt in a fresh copy
# of the data set (with that player file), keeps its trace as NAME.trace and
# its player files in NAME.players, and removes the copy. With keys_only=1
# the run has no joystick.
fly() {
  rm -rf "$work/run" && "$make_data" "$work/run" > /dev/null && mv "$work/$1.txt" "$work/run/input.txt"
  [ -z "${3:-}" ] || { mkdir -p "$work/run/PlayerData" && cp "$3" "$work/run/PlayerData/"; }
  (cd "$work/run" && KELVO_NO_JOYSTICK=${keys_only:-0} KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$2 \
    KELVO_INPUT_SCRIPT=input.txt KELVO_AUDIO_CAPTURE=mix.wav "$kelvoryn" > /dev/null 2> "$work/$1.trace")
  mkdir -p "$work/$1.players" && cp "$work/run/PlayerData/"*playerdata.dat "$work/$1.players/" 2> /dev/null || true
  rm -rf "$work/run"
}
# trained FILE ROW RECORD_SIZE: sets the training status (the 32-bit field
# at 2184 in a pilot record) of that row to 1.
trained() {
  printf '\001\000\000\000' | dd of="$1" bs=1 seek=$(($2 * $3 + 2184)) conv=notrunc 2> /dev/null
}
# never NAME CUE...: the lesson spoke none of these cues.
never() {
  name=$1
  shift
  for cue in "$@"; do
    ! grep -q "^Training: cue $cue\$" "$work/$name.trace" || { echo "$name: spoke $cue"; exit 1; }
  done
}
# expect NAME CUE...: the lesson spoke these cues in this order (others may
# come between).
expect() {
  name=$1
  shift
  spoken=$(sed -n 's/^Training: cue //p' "$work/$name.trace" | tr '\n' ' ')
  echo "$spoken" | awk -v want="$*" '{
    n = split(want, w, " "); i = 1
    for (f = 1; f <= NF && i <= n; f++) if ($f == w[i]) i++
    exit i <= n }' || { echo "$name: spoke $spoken- expected in order: $*"; exit 1; }
}

# never_after NAME FIRST LATER: the lesson spoke LATER at no time after FIRST.
never_after() {
  sed -n 's/^Training: cue //p' "$work/$1.trace" | awk -v first="$2" -v later="$3" '
    $1 == first { seen = 1 } seen && $1 == later { exit 1 }' || { echo "$1: spoke $3 after $2"; exit 1; }
}
# words NAME: the words of every cue the lesson spoke went up on the screen,
# one cue's at a time, in the order the cues were spoken.
words() {
  spoken=$(sed -n 's/^Training: cue //p' "$work/$1.trace" | tr '\n' ' ')
  shown=$(sed -n 's/^Training: words //p' "$work/$1.trace" | tr '\n' ' ')
  [ -n "$spoken" ] && [ "$spoken" = "$shown" ] || { echo "$1: spoke $spoken- showed the words of $shown"; exit 1; }
}

# hold FIRST LAST KEY: the key held from one pass to the other.
hold() { printf '%s key %s down\n%s key %s up\n' "$1" "$3" "$2" "$3"; }
# flight_check NAME SECOND FIELD TEST VALUE WHAT: the field of the flight
# line of that second compares with the value by the awk operator TEST.
flight_check() {
  awk -v t="t=$2" -v field="$3" -v op="$4" -v x="$5" '$1 == "Flight:" && $2 == t {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == field) v = kv[2] }
      found = 1; exit }
    END { ok = op == "<=" ? v <= x : op == ">=" ? v >= x : v == x; exit !(found && ok) }' "$work/$1.trace" ||
    { echo "$1, second $2: $3 not $4 $5 - $6"; exit 1; }
}

case $group in
navigation)
  usaf_walk $navigation > "$work/nav_t6.txt"
  fly nav_t6 4608
  expect nav_t6 6107 6108 6109 6110 6111 6112 6113 6114 6115 6216

  ussr_walk $navigation > "$work/nav_yak18.txt"
  fly nav_yak18 4608
  expect nav_yak18 6366 6367 6368 6369 6370 6371 6372 6373 6374 6505
  ;;
ground_attack)
  # The F-51 carries rockets (the rockets button of the training menu) to
  # the range of waypoint 3.
  { usaf_walk $ground_attack "398 click 460 372"; echo "1408 text u"; } > "$work/ground_attack_f51.txt"
  fly ground_attack_f51 2008
  expect ground_attack_f51 6881 6882 6885 6886 6894

  { ussr_walk $ground_attack; echo "1308 text u"; } > "$work/ground_attack_yak9.txt"
  fly ground_attack_yak9 1908
  expect ground_attack_yak9 6983 6984 6985 6986 6989

  # A trainee who opens the throttle (0) while the instructor still speaks
  # his first words ("Ground attack lesson. Throttle back.") keeps it open.
  { usaf_walk $ground_attack "398 click 460 372"; echo "560 key 0 press"; } > "$work/throttle_f51.txt"
  fly throttle_f51 1100
  expect throttle_f51 6881 6882 6885
  words throttle_f51
  for second in 12 15; do flight_check throttle_f51 $second throttle == 1.00 "the throttle opened in the briefing"; done

  # Hands off: the instructor closes the throttle while he briefs and hands
  # the aircraft back ("Your aircraft: full power", then the range's first
  # cue) well above the ground; left alone with the throttle closed, it
  # glides into the ground about half a minute after the start, as the
  # README says.
  usaf_walk $ground_attack "398 click 460 372" > "$work/hands_off_f51.txt"
  fly hands_off_f51 4500
  expect hands_off_f51 6881 6882 6885
  awk -v handover="Training: cue 6885" '
    $1 == "Flight:" {
      for (i = 2; i <= NF; ++i) { split($i, kv, "="); field[kv[1]] = kv[2] }
      if (first == "") first = field["t"]
      agl = field["agl"] }
    $0 == handover && handed == "" { handed = agl; at = field["t"] - first }
    /^MissionDir: destroyed victim 0 / && down == "" { down = field["t"] - first }
    END {
      printf "hands off: handed over after %s s at %s ft, down after %s s\n", at, handed, down
      exit !(handed >= 1500 && down != "" && down >= 27 && down <= 40) }' "$work/hands_off_f51.trace" ||
    { echo "hands_off_f51: not handed back well above the ground, or not down in 27 to 40 s"; exit 1; }
  ;;
usaf_takeoff)
  { usaf_walk $takeoff; every 708 2108 200 "text k"; } > "$work/takeoff_t6.txt"
  fly takeoff_t6 7208
  expect takeoff_t6 6135 6136 6137 6138 6139 6140 6142 6144 6145 6146 6147 6148 6150 6167 6170
  never takeoff_t6 6141

  # "Roll now" comes at about pass 2450.
  { usaf_walk $takeoff; every 708 2108 200 "text k"
    printf '%s\n' "2560 key 0 press" "2564 key B press" "2900 joy 32768 37000 0" "3500 key 16 down" \
      "3502 key G press" "3504 key 16 up" "4050 joy 32768 32768 0" "4052 key A press"; } |
    sort -n -s -k1,1 > "$work/takeoff_t6_flown.txt"
  fly takeoff_t6_flown 6300
  expect takeoff_t6_flown 6148 6150 6153 6154 6156
  never takeoff_t6_flown 6167 6170 6217 6093
  never_after takeoff_t6_flown 6144 6143
  words takeoff_t6_flown

  # A slower trainee: K soon after "Good. Let's begin." (before the call to
  # start the engine), and after "Roll now" the brakes off, a tenth of the
  # throttle, and full throttle only 30 s later: he rolls all the while and
  # hears neither the call to start the engine again nor "You did not take
  # off".
  { usaf_walk $takeoff; every 708 1708 200 "text k"
    printf '%s\n' "1950 text k" "2470 key B press" "2530 key 1 press" "4400 key 0 press" "4800 joy 32768 37000 0" \
      "5300 key 16 down" "5302 key G press" "5304 key 16 up"; } | sort -n -s -k1,1 > "$work/takeoff_t6_slow.txt"
  fly takeoff_t6_slow 6000
  expect takeoff_t6_slow 6142 6144 6145 6150 6153
  never takeoff_t6_slow 6167 6170
  never_after takeoff_t6_slow 6144 6143
  words takeoff_t6_slow

  # By the keys, after the later "Roll now": lift-off at about 52 s, the
  # gear up at once and the nose pushed level some 25 ft up, then a little
  # lower as it comes level; "Pull up! I have it." (6098) at about 57 s. Left, Right and Down held while he flies,
  # which move nothing, "Yours, on altitude hold." (6226) at about 78 s,
  # then Left held a second.
  { usaf_walk $takeoff; every 708 2108 200 "text k"
    printf '%s\n' "2560 key 0 press" "2564 key B press" "3230 key 16 down" "3232 key G press" "3234 key 16 up"
    hold 2950 2990 DOWN; hold 3100 3140 DOWN; hold 3280 3335 UP; hold 3440 3470 UP
    hold 3700 3762 LEFT; hold 4000 4062 RIGHT; hold 4500 4540 DOWN; hold 4700 4740 DOWN; hold 6200 6262 LEFT; } |
    sort -n -s -k1,1 > "$work/takeoff_t6_keys.txt"
  keys_only=1 fly takeoff_t6_keys 6500
  expect takeoff_t6_keys 6153 6098 6226
  for second in 61 66; do
    flight_check takeoff_t6_keys $second roll ">=" -1 "no bank by the keys while the instructor flies"
    flight_check takeoff_t6_keys $second roll "<=" 1 "no bank by the keys while the instructor flies"
  done
  flight_check takeoff_t6_keys 99 hold == 1 "handed back on the altitude hold"
  flight_check takeoff_t6_keys 102 hold == 0 "the held key took the altitude hold off"
  flight_check takeoff_t6_keys 102 roll "<=" -5 "the held key banked the aircraft"

  trained "$work/takeoff_t6.players/afplayerdata.dat" 0 2312
  usaf_walk $takeoff "" "#" "#" > "$work/takeoff_t33.txt"
  fly takeoff_t33 7008 "$work/takeoff_t6.players/afplayerdata.dat"
  expect takeoff_t33 6539 6541 6542 6543 6567 6544 6170
  ;;
soviet_takeoff)
  ussr_walk $takeoff > "$work/takeoff_yak18.txt"
  fly takeoff_yak18 5408
  expect takeoff_yak18 6404 6405 6406 6407 6408 6409 6410 6435 6437

  trained "$work/takeoff_yak18.players/rusplayerdata.dat" 5 2276
  ussr_walk $takeoff "#" "#" > "$work/takeoff_mig15.txt"
  fly takeoff_mig15 7008 "$work/takeoff_yak18.players/rusplayerdata.dat"
  expect takeoff_mig15 6704 6706 6707 6708 6732 6709 6437
  ;;
*)
  echo "training_lessons.sh: unknown group $group" >&2
  exit 2
  ;;
esac
echo "training lessons ($group): ok"
