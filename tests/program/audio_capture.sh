#!/bin/sh
# Runs kelvoryn headless twice on a fixed clock with KELVO_AUDIO_CAPTURE and
# checks that both runs write the same whole WAVE file of the mix, and that
# the scripted run records its stand-in force-feedback stick.
# Usage: audio_capture.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work" > /dev/null
cd "$work"
for run in a b; do
  KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=228 KELVO_INPUT_SCRIPT="$script" KELVO_AUDIO_CAPTURE=$run.wav \
    KELVO_FORCE_LOG=force-$run.log "$kelvoryn"
done
[ "$(grep -c ' create ' force-a.log)" = 11 ] || { echo "the stand-in stick did not get its eleven effects"; exit 1; }
cmp a.wav b.wav || { echo "the two captures differ"; exit 1; }
python3 - <<'PY'
import struct, sys
data = open("a.wav", "rb").read()
riff, size, wave = struct.unpack_from("<4sI4s", data)
channels, rate, bits = struct.unpack_from("<HI", data, 22) + struct.unpack_from("<H", data, 34)
frames = struct.unpack_from("<I", data, 40)[0] // 4
ok = riff == b"RIFF" and wave == b"WAVE" and size == len(data) - 8 and (channels, rate, bits) == (2, 22050, 16)
# About 227 passes of 16 ms mixed after the sound device opened in the first.
if not ok or abs(frames - 227 * 16 * 22050 // 1000) > 400:
    sys.exit("capture: bad header or %d frames" % frames)
PY
echo "audio capture: ok"
