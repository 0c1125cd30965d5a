#!/bin/sh
# A career flight with no pilot logged on: a fresh start of the program
# whose player files hold pilots from earlier runs (a US Air Force pilot
# and a Soviet pilot, the last logged on); the first page's "fly mission",
# the briefing room's "confirm", and the aircraft dived into the ground by
# the stick pushed forward. The screen says whose flight it is as it starts;
# the crash leads to the mission-over page and the debrief, which saves no
# record: every player file keeps its bytes, and the debrief's "confirm"
# does not lead to the retired pages of a fallen pilot.
# Usage: no_logon_crash.sh KELVORYN MAKE_DATA PLAYER_FILE INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 script=$4 dir=$5
rm -rf "$dir" && mkdir -p "$dir"
"$make_data" "$dir" > /dev/null
"$player_file" "$dir/PlayerData/afplayerdata.dat" 1 "name=Able,tour=0,mission=1" > /dev/null
"$player_file" "$dir/PlayerData/rusplayerdata.dat" 3 "name=Ivan,tour=0,mission=3" > /dev/null
# The player files (not the settings files beside them) as they lie before
# the flight, each as its name and bytes.
digest() { (cd "$dir/PlayerData" && for f in *playerdata.dat; do echo "$f $(od -An -v -t x1 "$f" | cksum)"; done); }
before=$(digest)
(cd "$dir" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=2150 KELVO_INPUT_SCRIPT="$script" \
  "$kelvoryn" 2> trace.txt)
trace=$dir/trace.txt
grep -q '^Flight: no pilot logged on, the flight goes in no record$' "$trace" ||
  { echo "the flight did not say that it goes in no record"; exit 1; }
grep -q '^MissionDir: flight over, end kind 3, next page 80,' "$trace" ||
  { echo "no crash to the mission-over page:"; grep '^MissionDir\|^Page' "$trace"; exit 1; }
grep -q '^Debrief: career record of no pilot, nothing saved: killed=1 ' "$trace" ||
  { echo "the debrief did not keep the death out of every record:"; grep '^Debrief' "$trace"; exit 1; }
pages=$(sed -n 's/^Page: \([0-9]*\) .*/\1/p' "$trace" | tr '\n' ' ')
case "$pages" in
  *" 23 80 69 "*) ;;
  *) echo "the pages were $pages, without 23 80 69"; exit 1 ;;
esac
case "$pages" in
  *" 84 "*) echo "the debrief led to the retired pages: $pages"; exit 1 ;;
esac
after=$(digest)
[ "$before" = "$after" ] || { printf 'the player files changed:\n%s\n--\n%s\n' "$before" "$after"; exit 1; }
[ "$(echo "$before" | wc -l)" -ge 2 ] || { echo "the player files were not there: $before"; exit 1; }
echo "no-logon crash: ok"
