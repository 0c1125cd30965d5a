#!/bin/sh
# Runs kelvoryn headless where it must fail and checks the exit code and the
# message of each: an unusable input script refuses the start-up (1); a
# missing or unreadable movie, or one that is no regular file or too large,
# ends the run in order when its page comes up (10); a flight that cannot be set up reports why and goes back to the
# menus, and the run ends in order (0).
# Usage: exit_codes.sh KELVORYN MAKE_DATA WORK_FOLDER
set -u
kelvoryn=$1 make_data=$2 work=$3
rm -rf "$work" && mkdir -p "$work/script-folder"
"$make_data" "$work/data" > /dev/null || { echo "making the data set failed"; exit 1; }

# expect CODE MESSAGE WHAT: the last run's exit code and a line of its output.
expect() {
  [ "$status" -eq "$1" ] || { echo "$3: exit code $status, expected $1"; echo "$out"; exit 1; }
  echo "$out" | grep -qF "$2" || { echo "$3: no \"$2\" in:"; echo "$out"; exit 1; }
}

# expect_teardown WHAT: the last run in "$work/movies" released the stick.
expect_teardown() {
  tail -n 1 "$work/movies/force.log" | grep -q "release all" || { echo "$1: no orderly teardown"; exit 1; }
}

out=$(cd "$work/data" && KELVO_MAX_FRAMES=50 KELVO_INPUT_SCRIPT="$work/script-folder" "$kelvoryn" 2>&1)
status=$?
expect 1 "KELVO_INPUT_SCRIPT: cannot read $work/script-folder" "an input script that is a folder"

# A movie that is not there, and one that is no movie: the publisher movie
# at once, the logo movie after the publisher movie has played. The quit is
# orderly: the teardown releases the (scripted stand-in) force-feedback stick.
"$make_data" "$work/movies" > /dev/null || { echo "making the data set failed"; exit 1; }
rm "$work/movies/KelvoData/olvane.smk"
out=$(cd "$work/movies" && rm -f force.log && KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=50 "$kelvoryn" 2>&1)
status=$?
expect 10 "600: SmackInit: Failed to open smacker file KelvoData\\olvane.smk" "a missing publisher movie"
expect_teardown "a missing publisher movie"
printf 'not a movie' > "$work/movies/KelvoData/olvane.smk"
out=$(cd "$work/movies" && rm -f force.log && KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=50 "$kelvoryn" 2>&1)
status=$?
expect 10 "600: SmackInit: Failed to open smacker file KelvoData\\olvane.smk" "a publisher movie that is no movie"
expect_teardown "a publisher movie that is no movie"
cp "$work/data/KelvoData/olvane.smk" "$work/movies/KelvoData/olvane.smk"
# A new file in the place of the logo movie: the copy's files are links to
# the shared data set's.
rm "$work/movies/KelvoData/logo.smk"
printf 'not a movie' > "$work/movies/KelvoData/logo.smk"
out=$(cd "$work/movies" && rm -f force.log && KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=150 "$kelvoryn" 2>&1)
status=$?
expect 10 "600: SmackInit: Failed to open smacker file KelvoData\\logo.smk" "a logo movie that is no movie"
expect_teardown "a logo movie that is no movie"
# A named pipe in the publisher movie's place and a logo movie grown to 3 GB
# (the movie, then a hole): each is refused at once, saying why, and ends
# the run as a missing movie does; neither holds the start (the runs are
# bounded all the same).
rm "$work/movies/KelvoData/olvane.smk" && mkfifo "$work/movies/KelvoData/olvane.smk"
out=$(cd "$work/movies" && rm -f force.log &&
  KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=50 timeout 60 "$kelvoryn" 2>&1)
status=$?
expect 10 "KelvoData\\olvane.smk is not a regular file" "a named pipe in the publisher movie's place"
expect_teardown "a named pipe in the publisher movie's place"
rm "$work/movies/KelvoData/olvane.smk" && cp "$work/data/KelvoData/olvane.smk" "$work/movies/KelvoData/olvane.smk"
rm "$work/movies/KelvoData/logo.smk" && cp "$work/data/KelvoData/logo.smk" "$work/movies/KelvoData/logo.smk" &&
  truncate -s 3G "$work/movies/KelvoData/logo.smk"
out=$(cd "$work/movies" && rm -f force.log &&
  KELVO_FORCE_LOG=force.log KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=150 timeout 60 "$kelvoryn" 2>&1)
status=$?
expect 10 "KelvoData\\logo.smk is larger than 1024 MB" "a logo movie grown to 3 GB"
expect_teardown "a logo movie grown to 3 GB"
rm "$work/movies/KelvoData/logo.smk"

rm "$work/data/KelvoData/RealTimeArt.tmr"
# From a fresh start the publisher movie plays, a click skips the logo movie;
# "fly mission" on the demo main menu, the briefing room's air base lamp,
# "main" on the air base, then the knob's "fly now" line and "confirm" on the
# main menu.
printf '66 click 320 240\n76 click 210 164\n82 click 150 414\n90 click 150 455\n96 click 270 244\n102 click 480 254\n' \
  > "$work/fly.txt"
out=$(cd "$work/data" && KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=188 KELVO_INPUT_SCRIPT="$work/fly.txt" "$kelvoryn" 2>&1)
status=$?
expect 0 "Could not find KelvoData\\RealTimeArt.tmr" "a flight whose set-up fails"
echo "exit codes: ok"
