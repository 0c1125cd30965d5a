#!/bin/sh
# Walks a new player's road in the game's window on an X display, as a person
# at the mouse and keyboard would, and hands the flight over to
# kelvo-screen-player's window mode, which flies it by what the window shows
# and presses real X keys at a person's pace.
#
# Usage: walk-in-window.sh DISPLAY BIN_FOLDER WORK_FOLDER ROAD [left|right]
#   DISPLAY      the X display to play on (":63")
#   BIN_FOLDER   where kelvoryn, kelvo-mkdata and kelvo-screen-player are
#   WORK_FOLDER  a fresh data set, the trace, the player's log, screenshots
#   ROAD         mig15 or il10: custom combat against that type, flown until
#                a gun kill, then Q and Y end the flight; land: a new US Air
#                Force career pilot's first sortie, Z to the final approach
#                and the landing at home
#   left|right   the way the gun fight turns after a pass (default left)
# The walk clicks through the menus at about two actions a second, each once
# the trace says its page is up (KELVO_DEBUG_TRACE=1 names every page shown),
# and prints the wall-clock seconds from the start at each step. It waits at
# most WALK_MINUTES (default 10) for the kill or the end of the flight, then
# follows the pages after the flight for WALK_AFTER seconds (default 40),
# printing how long each showed and saving a screenshot of each in
# WORK_FOLDER (xwd, converted by xwd_to_png.py).
set -eu
display=$1 bin=$2 work=$3 road=$4 turn=${5:-left}
case $road in
  mig15) enemy="152 283" ;;
  il10) enemy="428 343" ;;
  land) enemy="" ;;
  *) echo "walk-in-window.sh: ROAD is mig15, il10 or land" >&2; exit 2 ;;
esac
export DISPLAY=$display
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
work=$(cd "$work" && pwd) bin=$(cd "$bin" && pwd)
rm -rf "$work/data"
"$bin/kelvo-mkdata" "$work/data" > /dev/null
trace=$work/trace.txt
started=$(date +%s.%N)

say() { echo "$(echo "$(date +%s.%N) - $started" | bc | xargs printf '%6.1f s'): $*"; }
shot() { xwd -root -silent > "$work/$1.xwd" && python3 "$here/xwd_to_png.py" "$work/$1.xwd" "$work/$1.png" && rm "$work/$1.xwd"; }
last_page() { grep '^Page: ' "$trace" 2> /dev/null | tail -1 | cut -d' ' -f2; }
# wait_page ID: until the page last shown is ID (at most 60 s).
wait_page() {
  tries=0
  while [ "$(last_page)" != "$1" ]; do
    tries=$((tries + 1))
    [ $tries -le 300 ] || { say "page $1 never came (last $(last_page))"; shot stuck; exit 1; }
    sleep 0.2
  done
  sleep 0.5
}
# click X Y: a click at the frame's pixel X Y (640x480), wherever the window
# shows the frame and at whatever scale.
click() {
  set -- $(xdotool getwindowgeometry "$window" | awk -v x="$1" -v y="$2" '/Geometry/ {
      split($2, s, "x"); k = s[1] / 640; if (s[2] / 480 < k) k = s[2] / 480
      printf "%d %d", (s[1] - 640 * k) / 2 + (x + 0.5) * k, (s[2] - 480 * k) / 2 + (y + 0.5) * k }')
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
key() { xdotool key "$1"; sleep 0.4; }

(cd "$work/data" && exec env SDL_AUDIODRIVER=dummy KELVO_DEBUG_TRACE=1 KELVO_NO_JOYSTICK=1 "$bin/kelvoryn" 2> "$trace") &
game=$!
player=""
finish() {
  [ -z "$player" ] || kill "$player" 2> /dev/null || true
  kill "$game" 2> /dev/null || true
  wait "$game" 2> /dev/null || true
}
trap finish EXIT
window=""
while [ -z "$window" ]; do
  kill -0 "$game" 2> /dev/null || { say "the game did not start: $(head -1 "$trace")"; exit 1; }
  sleep 0.5
  window=$(xdotool search --pid "$game" 2> /dev/null | head -1) || true
done
say "the game's window $window"

# The publisher movie plays whole, a click skips the logo movie; "fly
# mission", the briefing room's air base lamp, the air base's "main".
wait_page 82; click 320 240
wait_page 109; click 210 164
wait_page 23; click 150 414
wait_page 19; click 150 455
wait_page 104; click 270 164; click 480 254
if [ "$road" = land ]; then
  # The standalone page's career line and "confirm", the start-career page's
  # "confirm" (US Air Force); a new pilot named in row 1 of the logon page
  # and confirmed; the F-86 tour movie plays (a click on the air base after
  # it would open training); the air base's briefing lamp and the briefing
  # room's "confirm".
  wait_page 3; click 270 164; click 480 254
  wait_page 7; click 480 254
  wait_page 47; click 350 108; xdotool type --delay 150 Able; key Return; shot pilot; click 350 108; click 320 454
  wait_page 19; click 256 414
  wait_page 23; shot briefing; click 556 456
  mode=land ending='^MissionDir: flight over'
else
  # "fly custom" and "confirm"; the enemy list, the type's row, "fly".
  wait_page 3; click 270 244; click 480 254
  wait_page 9; click 607 68
  wait_page 16; click $enemy
  wait_page 9; shot custom; click 157 424
  mode=$turn ending='^MissionDir: destroyed victim [1-9][0-9]* by killer 0,'
fi
until grep -q '^Flight:' "$trace"; do sleep 0.2; done
say "flying"
pages=$(grep -c '^Page: ' "$trace")
sleep 1
if [ "$road" != land ]; then
  # Full throttle, the enemy contacts, the first one selected.
  key 0; key i; key n
fi
"$bin/kelvo-screen-player" --window "$window" "$mode" > "$work/player.log" 2>&1 &
player=$!
limit=$(($(date +%s) + ${WALK_MINUTES:-10} * 60))
shots=0
until grep -q "$ending" "$trace" || grep -q '^MissionDir: flight over' "$trace"; do
  kill -0 "$game" 2> /dev/null || { say "the game ended"; exit 1; }
  [ "$(date +%s)" -lt "$limit" ] || { say "no ${road} ending in ${WALK_MINUTES:-10} minutes"; shot timeout; break; }
  shots=$((shots + 1))
  [ $((shots % 150)) -ne 0 ] || shot "flight-$((shots / 5))s"
  sleep 0.2
done
say "$(grep -m1 -e "$ending" -e '^MissionDir: flight over' "$trace" || echo "no ending")"
flown=$(date +%s.%N)
shot ending
kill "$player" 2> /dev/null || true
wait "$player" 2> /dev/null || true
player=""
# A gun kill ends the flight as a person would: Shift+Q, and Y to confirm.
if ! grep -q '^MissionDir: flight over' "$trace"; then sleep 2; key shift+q; key y; fi

# The pages after the flight: when each came, how long it showed (to a tenth
# of a second: the screenshot is taken aside), a screenshot of each.
page="the flight" since=$flown
until=$(($(date +%s) + ${WALK_AFTER:-40}))
while [ "$(date +%s)" -lt "$until" ] && kill -0 "$game" 2> /dev/null; do
  shown=$(grep -c '^Page: ' "$trace")
  if [ "$shown" -gt "$pages" ]; then
    pages=$shown now=$(last_page)
    say "page $now; $page showed $(echo "$(date +%s.%N) - $since" | bc | xargs printf '%.1f') s"
    page="page $now" since=$(date +%s.%N)
    (sleep 0.3 && shot "page-$now") &
  fi
  sleep 0.05
done
say "$page still up after $(echo "$(date +%s.%N) - $since" | bc | xargs printf '%.1f') s"
