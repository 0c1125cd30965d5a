#!/bin/sh
# Runs kelvoryn headless in programmer mode and, on the demo main menu after
# the start-up movies, toggles the window with Alt+Enter twice: fullscreen the screen layer paints the cursor into the
# frame, windowed the system's cursor shows instead.
# Usage: alt_enter.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work/capture"
"$make_data" "$work" > /dev/null
cd "$work"
KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=104 KELVO_INPUT_SCRIPT="$script" KELVO_CAPTURE=capture "$kelvoryn" -isprogrammer

pixel() {
  "$KELVO_FRAME_PROBE" pixel "capture/frame-$1.png" "$2" "$3"
}
[ "$(pixel 000078 103 110)" = "255,255,255" ] || { echo "fullscreen: no painted cursor"; exit 1; }
[ "$(pixel 000086 203 160)" != "255,255,255" ] || { echo "windowed: the layer still paints the cursor"; exit 1; }
[ "$("$KELVO_FRAME_PROBE" size capture/frame-000086.png)" = "640x480" ] || { echo "windowed: not 640x480"; exit 1; }
[ "$(pixel 000094 303 210)" = "255,255,255" ] || { echo "fullscreen again: no painted cursor"; exit 1; }
echo "alt+enter: ok"
