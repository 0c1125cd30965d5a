#!/usr/bin/env bash
# Saves that cannot be finished. Under a file size limit (ulimit -f) the
# logon's first save of a new pilot fails with its message, the run goes on
# to its orderly end and no temporary file is left. A temporary file that a
# save killed midway left behind is removed at the next start, and the
# saved files beside it are kept as they were. Links, a named pipe and an
# empty folder at the temporary names are removed at the start, never
# written through, and the run saves its files; a folder with a file in it
# at the player file's temporary name is kept, and the logon's saves are
# refused with that cause, the new pilot's in one message.
# Usage: interrupted_saves.sh KELVORYN MAKE_DATA LOGON_SCRIPT WORK_FOLDER
set -euo pipefail
kelvoryn=$1 make_data=$2 logon=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work/data" > /dev/null
cd "$work/data"

# run FRAMES SCRIPT LIMIT: the program's exit code; its messages, written
# through a pipe that the limit does not cut, in messages.txt.
run() {
  local status
  set +e
  (ulimit -f "$3" && KELVO_DEBUG_TRACE=1 KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=$1 KELVO_INPUT_SCRIPT=$2 \
    exec timeout 120 "$kelvoryn") 2>&1 | grep -v '^Flight: ' > "$work/messages.txt"
  status=${PIPESTATUS[0]}
  set -e
  return "$status"
}
leftovers() { find PlayerData -name '*.tmp'; }

rm -f PlayerData/afplayerdata.dat
status=0
run 398 "$logon" 8 || status=$?
[ "$status" -eq 0 ] || { echo "file size limit: exit code $status, expected 0"; cat "$work/messages.txt"; exit 1; }
grep -q "Could not create initial player data file: the file would be larger than the file size limit allows" \
  "$work/messages.txt" ||
  { echo "file size limit: no message of the failed save in:"; cat "$work/messages.txt"; exit 1; }
[ ! -e PlayerData/afplayerdata.dat ] || { echo "file size limit: a cut player file was made"; exit 1; }
[ -z "$(leftovers)" ] || { echo "file size limit: left $(leftovers)"; exit 1; }
echo "file size limit: ok"

cp PlayerData/SetupVars.bin "$work/SetupVars.bin"
head -c 100 /dev/zero > PlayerData/afplayerdata.dat.tmp
head -c 40 /dev/zero > PlayerData/SetupVars.bin.tmp
run 120 /dev/null unlimited
[ -z "$(leftovers)" ] || { echo "a killed save: left $(leftovers)"; exit 1; }
cmp -s PlayerData/SetupVars.bin "$work/SetupVars.bin" || { echo "a killed save: SetupVars.bin changed"; exit 1; }
echo "a killed save's leftovers: ok"

outside="$work/outside.txt"
echo "someone else's" > "$outside"
cp PlayerData/GameVars.bin "$work/GameVars.bin"
ln -s "$outside" PlayerData/GameVars.bin.tmp
ln -s "$outside" PlayerData/afplayerdata.dat.tmp
ln -s "$work/made.txt" PlayerData/JoyStick.bin.tmp
mkfifo PlayerData/SetupVars.bin.tmp
mkdir PlayerData/navyplayerdata.dat.tmp
status=0
run 398 "$logon" unlimited || status=$?
[ "$status" -eq 0 ] || { echo "links at the temporary names: exit code $status"; cat "$work/messages.txt"; exit 1; }
[ "$(cat "$outside")" = "someone else's" ] || { echo "links at the temporary names: the outside file was written"; exit 1; }
[ ! -e "$work/made.txt" ] || { echo "links at the temporary names: a file was made through a link"; exit 1; }
[ -z "$(find PlayerData -name '*.tmp')" ] || { echo "links at the temporary names: left $(find PlayerData -name '*.tmp')"; exit 1; }
[ -f PlayerData/GameVars.bin ] && [ ! -L PlayerData/GameVars.bin ] && ! cmp -s PlayerData/GameVars.bin "$work/GameVars.bin" ||
  { echo "links at the temporary names: the run counter was not saved"; exit 1; }
[ ! -L PlayerData/afplayerdata.dat ] && grep -q Maverick PlayerData/afplayerdata.dat ||
  { echo "links at the temporary names: the new pilot was not saved"; exit 1; }
! grep -q "Kelvo Ryn Message" "$work/messages.txt" ||
  { echo "links at the temporary names: messages shown:"; cat "$work/messages.txt"; exit 1; }
echo "links, a pipe and a folder at the temporary names: ok"

rm PlayerData/afplayerdata.dat
mkdir PlayerData/afplayerdata.dat.tmp && echo kept > PlayerData/afplayerdata.dat.tmp/kept
status=0
run 398 "$logon" unlimited || status=$?
[ "$status" -eq 0 ] || { echo "a folder in the way: exit code $status"; cat "$work/messages.txt"; exit 1; }
in_the_way="a folder with files in it is in the way of its temporary file"
grep -qF "220-PlayerFile: Could not create initial player data file: $in_the_way" "$work/messages.txt" ||
  { echo "a folder in the way: no cause of the failed creation in:"; cat "$work/messages.txt"; exit 1; }
[ "$(grep -cF "226-afplayerdata.dat failed to open for write of new player: $in_the_way. The new pilot is not saved." \
  "$work/messages.txt")" = 3 ] ||
  { echo "a folder in the way: not one message for each pilot named in:"; cat "$work/messages.txt"; exit 1; }
[ "$(cat PlayerData/afplayerdata.dat.tmp/kept)" = kept ] && [ ! -e PlayerData/afplayerdata.dat ] ||
  { echo "a folder in the way: the folder or the player file changed"; exit 1; }
echo "a folder in the way: ok"
