#!/bin/sh
# Finishes the first tour of a USAF and of a Soviet career headless on a
# fixed clock, each in a fresh data set with a player file written by
# kelvo-player-file: the pilot of row 1 is on the last mission of tour 0
# (USAF F-51 mission 8, Soviet Yak-9 mission 10). In the test's data set
# kelvo-test-mission has written that mission, and mission 1 of the next
# tour, scripted to win themselves.
# The pilot logs on, flies it and wins; the debrief's preset dial ("carry
# on") leads to the movie of the next tour (USAF 74, Soviet 77) and on to
# the air base; the next flight is mission 1 of tour 1 in the new aircraft
# (F-80, MiG-15), won too, and its debrief saves the record: tour 1,
# mission 2, trained, with the transfer mail 7 queued after the first
# tour's mails. Checked by the trace (pages, built flights) and the player
# file.
# Usage: tour_change.sh KELVORYN MAKE_DATA PLAYER_FILE WORK_FOLDER TEST_MISSION
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 work=$4 test_mission=$5

# The start pages to the logon page (the standalone page's career line and
# the start-career page's line of the service), row 1 and "confirm"; a
# click on open ground; the air base's briefing lamp and the briefing
# room's "confirm" fly the last mission of the tour. The debrief's
# "confirm" (the preset) plays the next tour's movie, which ends by itself
# on the air base; its briefing lamp and "confirm" fly again; on that
# debrief Esc and "Y" quit.
walk() {
  cat <<EOF
66 click 320 240
76 click 210 164
82 click 150 414
90 click 150 455
98 click 270 164
104 click 480 254
148 click 270 164
154 click 480 254
EOF
  if [ "$1" = usaf ]; then echo "198 click 480 254"; else echo "198 click 270 244"; echo "204 click 480 254"; fi
  cat <<EOF
248 click 350 108
258 click 320 454
308 click 430 220
338 click 256 414
358 click 556 456
998 click 540 400
1120 click 256 414
1140 click 556 456
1810 key ESCAPE press
1814 text Y
EOF
}

# career NAME SERVICE FILE PILOT AIRCRAFT LAST_MISSION NEXT_AIRCRAFT: the
# aircraft codes of the two tours.
career() {
  dir=$work/$1
  rm -rf "$dir" && mkdir -p "$dir"
  "$make_data" "$dir" > /dev/null
  "$player_file" "$dir/PlayerData/$3" "$2" "$4" > /dev/null
  "$test_mission" "$dir" won "$2" "$5" "$6"
  "$test_mission" "$dir" won "$2" "$7" 1
  walk "$1" > "$dir/input.txt"
  (cd "$dir" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=1900 KELVO_INPUT_SCRIPT=input.txt \
    "$kelvoryn" 2> trace.txt) || { cat "$dir/trace.txt"; echo "$1: the run failed"; exit 1; }
}
fail() { grep '^Page\|^Flight built\|^MissionDir' "$work/$1/trace.txt"; echo "$1: $2"; exit 1; }
# expect_pages NAME PAGES: the pages from the first debrief on.
expect_pages() {
  pages=$(sed -n 's/^Page: \([0-9]*\) .*/\1/p' "$work/$1/trace.txt" | sed -n '/^69$/,$p' | tr '\n' ' ')
  [ "$pages" = "$2 " ] || fail "$1" "the pages from the debrief on were '$pages', not '$2'"
}
# expect_players NAME TYPES: the human aircraft's type of each flight built.
expect_players() {
  types=$(sed -n 's/^Flight built: mode=0 .* player=\([0-9]*\) .*/\1/p' "$work/$1/trace.txt" | tr '\n' ' ')
  [ "$types" = "$2 " ] || fail "$1" "the flights were flown in types '$types', not '$2'"
  [ "$(grep -c '^MissionDir: flight over, end kind 1, next page 69' "$work/$1/trace.txt")" = 2 ] ||
    fail "$1" "the two flights did not both end landed on the debrief"
}
# expect_ints NAME FILE OFFSET INTS WHAT: row 1's 32-bit integers from OFFSET.
expect_ints() {
  count=$(echo "$4" | wc -w)
  got=$(od -An -v -t d4 -j "$3" -N $((4 * count)) "$work/$1/PlayerData/$2" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
  [ "$got" = "$4" ] || fail "$1" "$2 at $3 holds '$got', not '$4' - $5"
}

# The record of row 1: mission number, mail count and queue at 20; the
# disciplinary actions, successful, completed missions and victories at 128;
# training and retirement status and the tour's aircraft at 2184.
career usaf 1 afplayerdata.dat "name=Able,tour=0,mission=8" 0 8 1
expect_pages usaf "69 74 19 23 69"
expect_players usaf "1 3"
# A new USAF pilot's mail 18; the last mission of tour 0: victory (1),
# success (3) and the transfer (7); mission 1 of tour 1: victory, its
# special award's mail 12 and success.
expect_ints usaf afplayerdata.dat 20 "2 7 18 1 3 7 1 12 3" "mission 2 of the new tour and the mail"
expect_ints usaf afplayerdata.dat 128 "0 2 17 2" "the counters after two won missions"
expect_ints usaf afplayerdata.dat 2184 "1 0 1" "trained, not retired, on tour 1 (the F-80)"

career soviet 3 rusplayerdata.dat "name=Yuri,tour=0,mission=10" 6 10 7
expect_pages soviet "69 77 46 60 69"
expect_players soviet "7 6"
# The last mission of tour 0: victory, success and the transfer, then the
# first completed mission's medal 12 (36) and medal 17 (41); mission 1 of
# tour 1: victory and success.
expect_ints soviet rusplayerdata.dat 20 "2 7 1 3 7 36 41 1 3" "mission 2 of the new tour and the mail"
expect_ints soviet rusplayerdata.dat 128 "0 2 2 2" "the counters after two won missions"
expect_ints soviet rusplayerdata.dat 2184 "1 0 1" "trained, not retired, on tour 1 (the MiG-15)"
echo "tour change: ok"
