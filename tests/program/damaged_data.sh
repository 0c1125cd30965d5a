#!/bin/sh
# Walks two roads headless on one copy of the stand-in data set, each time
# with one data file removed or cut short: the quick flight from a fresh
# start (road_input.txt: menus, flight, back, Esc and "Y") and the logon of
# a pilot from a player file (logon of row 1, Esc and "Y"). Each run must
# show its message and end with its exit code: a flight whose set-up fails
# goes back to the menus and the run ends in order (0); a run without its
# menu art or its sounds ends at the third failed frame (2); a plane without
# its overlay map, or with a damaged one, ends the run (1). No run writes over the damaged file or
# any settings or player file (the run counter aside).
# Usage: damaged_data.sh KELVORYN MAKE_DATA PLAYER_FILE FLIGHT_SCRIPT LOGON_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 player_file=$3 flight=$4 logon=$5 work=$6
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work/data" > /dev/null
"$player_file" "$work/data/PlayerData/afplayerdata.dat" 1 name=Able,tour=0,mission=2 name=Baker,tour=1,mission=3 \
  > /dev/null
cp -R "$work/data/PlayerData" "$work/player_data"

# damage MODE FILE: keeps the file as "original" (a second link, which no
# mode writes through: each puts a new file in its place), then removes it,
# puts its first half, nothing or as many random bytes in its place (a new
# file: the data set's files are links to the shared set's), puts a named
# pipe in its place, or (an archive) gives it a directory of no entries,
# without the end marker, or swaps its first two names (their offsets
# kept), so that the names are out of order, or gives it an entry count one
# short.
damage() {
  ln "$work/data/$2" "$work/original"
  case $1 in
    removed) rm "$work/data/$2" ;;
    cut) head -c $(($(wc -c < "$work/original") / 2)) "$work/original" > "$work/half" && mv "$work/half" "$work/data/$2" ;;
    pipe) rm "$work/data/$2" && mkfifo "$work/data/$2" ;;
    empty) rm "$work/data/$2" && : > "$work/data/$2" ;;
    random)
      python3 -c 'import random, sys; sys.stdout.buffer.write(random.Random(3).randbytes(int(sys.argv[1])))' \
        "$(wc -c < "$work/original")" > "$work/half" && mv "$work/half" "$work/data/$2" ;;
    one-short)
      n=$(($(od -An -tu4 -N4 "$work/original" | tr -d ' ') - 1))
      { printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((n & 255)) $((n >> 8 & 255)) $((n >> 16 & 255)) $((n >> 24)))"
        tail -c +5 "$work/original"; } > "$work/half" && mv "$work/half" "$work/data/$2" ;;
    no-entries) { printf '\000\000\000\000'; tail -c +5 "$work/original"; } > "$work/half" && mv "$work/half" "$work/data/$2" ;;
    unsorted)
      { head -c 8 "$work/original"; dd if="$work/original" bs=1 skip=43 count=31 2> /dev/null
        dd if="$work/original" bs=1 skip=39 count=4 2> /dev/null; dd if="$work/original" bs=1 skip=8 count=31 2> /dev/null
        tail -c +75 "$work/original"; } > "$work/half" &&
        mv "$work/half" "$work/data/$2" ;;
  esac
  [ ! -f "$work/data/$2" ] || cp "$work/data/$2" "$work/damaged"
}
# expect_saved_nothing WHAT FILE: the damaged file is as it was left, and so
# is every settings and player file.
expect_saved_nothing() {
  if [ -e "$work/damaged" ]; then
    cmp -s "$work/data/$2" "$work/damaged" || { echo "$1: the damaged $2 was written over"; exit 1; }
  fi
  for kept in "$work/player_data"/*; do
    name=${kept##*/}
    [ "$name" = GameVars.bin ] || [ "data/PlayerData/$name" = "data/$2" ] || cmp -s "$kept" "$work/data/PlayerData/$name" ||
      { echo "$1: PlayerData/$name was written"; exit 1; }
  done
}
# repair FILE: the file and the player data as they were before the run.
repair() {
  rm -f "$work/data/$1"
  mv "$work/original" "$work/data/$1"
  rm -f "$work/damaged"
  rm -rf "$work/data/PlayerData" && cp -R "$work/player_data" "$work/data/PlayerData"
}

# ROAD MODE FILE CODE MESSAGE: the road walked with the file damaged ends
# with the code and shows the message; the flight road comes back to the
# menus when its code is 0 (the demo main menu after the "Q" and "Y").
cases='flight removed KelvoData/RelArtWork.tmr 2 Could not find RelArtWork.tmr
flight cut KelvoData/RelArtWork.tmr 2 Could not find RelArtWork.tmr
flight cut KelvoData/RealTimeArt.tmr 0 Could not find KelvoData\RealTimeArt.tmr
flight removed KelvoData/Texmaps.tmr 0 Could not find KelvoData\Texmaps.tmr
flight cut KelvoData/Texmaps.tmr 0 Could not find KelvoData\Texmaps.tmr
flight removed Missions/CCombat.ssv 0 Cant find mission file: .\Missions\CCombat.ssv
flight cut Missions/CCombat.ssv 0 Mission file is cut short: .\Missions\CCombat.ssv
flight removed Models/KoreaMap.mdl 0 Could not find model file Models\KoreaMap.mdl
flight cut Models/KoreaMap.mdl 0 Models\KoreaMap.mdl has a bad map grid
flight cut Models/f86.mdl 0 Models\f86.mdl has a bad vertex count
flight cut Models/NewSky.mdl 0 Models\NewSky.mdl has a bad sky vertex count
flight removed Models/KelvoRynTargets.tdb 0 Could not find KelvoRynTargets.tdb in the Models Directory.
flight cut Models/KelvoRynTargets.tdb 0 Models\KelvoRynTargets.tdb has a bad target count
flight removed Sounds/jet.esc 2 926: InitSound FAILED
flight cut Sounds/jet.esc 2 926: InitSound FAILED
flight removed KelvoData/overlay_map.dat 1 Error opening overlay map file:.\KelvoData\overlay_map.dat
flight no-entries KelvoData/Texmaps.tmr 0 Could not find KelvoData\Texmaps.tmr
flight unsorted KelvoData/Texmaps.tmr 0 Could not find KelvoData\Texmaps.tmr
flight one-short KelvoData/Texmaps.tmr 0 Could not find KelvoData\Texmaps.tmr
flight one-short KelvoData/RelArtWork.tmr 2 Could not find RelArtWork.tmr
flight pipe Missions/CCombat.ssv 0 Cant find mission file: .\Missions\CCombat.ssv
flight pipe Models/KelvoRynTargets.tdb 0 Could not find KelvoRynTargets.tdb in the Models Directory.
flight pipe KelvoData/overlay_map.dat 1 Error opening overlay map file:.\KelvoData\overlay_map.dat
flight empty KelvoData/overlay_map.dat 1 Damaged overlay map file:.\KelvoData\overlay_map.dat - it holds 0 of
flight cut KelvoData/overlay_map.dat 1 Damaged overlay map file:.\KelvoData\overlay_map.dat - 
flight random KelvoData/overlay_map.dat 1 Damaged overlay map file:.\KelvoData\overlay_map.dat - 
flight random Missions/CCombat.ssv 0 Fatal Error - Mission file .\Missions\CCombat.ssv, slot 
flight pipe Models/f86.mdl 0 Could not find model file Models\f86.mdl
flight pipe Models/KoreaMap.mdl 0 Could not find model file Models\KoreaMap.mdl
flight pipe Models/NewSky.mdl 0 Could not find model file Models\NewSky.mdl
flight cut PlayerData/SetupVars.bin 0 Page: 109
flight cut PlayerData/JoyStick.bin 0 Page: 109
flight pipe PlayerData/SetupVars.bin 0 Could not save PlayerData\SetupVars.bin
logon cut PlayerData/afplayerdata.dat 0 221-an error occured during read of AFplayerdata.dat'

printf '%s\n' "$cases" | while read -r road mode file code message; do
  what="$road road, $file $mode"
  damage "$mode" "$file"
  [ "$road" = flight ] && script=$flight || script=$logon
  status=0
  (cd "$work/data" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=400 KELVO_INPUT_SCRIPT="$script" \
    timeout 120 "$kelvoryn" > "$work/out.txt" 2>&1) || status=$?
  grep -v '^Flight: ' "$work/out.txt" > "$work/messages.txt" || true
  [ "$status" -eq "$code" ] || { echo "$what: exit code $status, expected $code"; cat "$work/messages.txt"; exit 1; }
  grep -qF "$message" "$work/messages.txt" || { echo "$what: no \"$message\" in:"; cat "$work/messages.txt"; exit 1; }
  if [ "$road" = flight ] && [ "$code" -eq 0 ]; then
    tail -n 1 "$work/messages.txt" | grep -q '^Page: 109 ' ||
      { echo "$what: the run did not end on the demo main menu:"; cat "$work/messages.txt"; exit 1; }
  fi
  expect_saved_nothing "$what" "$file"
  repair "$file"
  echo "$what: ok"
done
echo "damaged data: ok"
