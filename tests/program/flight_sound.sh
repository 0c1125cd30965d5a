#!/bin/sh
# Runs the programmer's test flight headless on a fixed clock with
# KELVO_AUDIO_CAPTURE and reads the mix pass by pass: the engine runs in
# flight and is centred, the guns add sound that differs between the left
# and right channels while they fire, and nothing sounds while the flight
# is paused.
# Usage: flight_sound.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work" > /dev/null
cd "$work"
for capture in flight.wav again.wav; do
  KELVO_FIXED_STEP_MS=16 KELVO_MAX_FRAMES=550 KELVO_INPUT_SCRIPT="$script" KELVO_AUDIO_CAPTURE=$capture \
    "$kelvoryn" -isprogrammer
done
cmp flight.wav again.wav || { echo "flight sound: the two captures of the flight differ"; exit 1; }
python3 - <<'PY'
import array, math, sys
data = open("flight.wav", "rb").read()
samples = array.array("h", data[44:])
frames_a_pass = 22050 * 16 // 1000

def loudness(first_pass, last_pass):
    """Root-mean-square level of each channel over passes [first, last)."""
    part = samples[2 * first_pass * frames_a_pass:2 * last_pass * frames_a_pass]
    left, right = part[0::2], part[1::2]
    rms = lambda channel: math.sqrt(sum(s * s for s in channel) / max(len(channel), 1))
    return rms(left), rms(right)

def channel_difference(first_pass, last_pass):
    part = samples[2 * first_pass * frames_a_pass:2 * last_pass * frames_a_pass]
    return max(abs(part[i] - part[i + 1]) for i in range(0, len(part) - 1, 2))

engine, firing, paused = loudness(20, 140), loudness(160, 240), loudness(360, 440)
problems = []
if min(engine) < 100:
    problems.append("no engine in flight: %s" % (engine,))
if channel_difference(20, 140) != 0:
    problems.append("the engine alone is not centred")
if channel_difference(160, 240) == 0:
    problems.append("the guns sound the same left and right")
if min(firing) <= min(engine):
    problems.append("the guns add nothing: %s against %s" % (firing, engine))
if max(paused) != 0:
    problems.append("sound while paused: %s" % (paused,))
if min(loudness(470, 540)) < 100:
    problems.append("no engine after the pause")
if problems:
    sys.exit("flight sound: " + "; ".join(problems))
PY
echo "flight sound: ok"
