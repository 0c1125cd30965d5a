#!/usr/bin/env bash
# Saves that cannot be finished. Under a file size limit (ulimit -f) the
# logon's first save of a new pilot fails with its message, the run goes on
# to its orderly end and no temporary file is left. A temporary file that a
# save killed midway left behind is removed at the next start, and the
# saved files beside it are kept as they were.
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
grep -q "Could not create initial player data file" "$work/messages.txt" ||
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
