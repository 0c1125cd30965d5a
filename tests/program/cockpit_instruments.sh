#!/bin/sh
# Flies the programmer's test flight (an F-86) headless twice: once moving
# the main view's needles by the throttle, a climb and a bank, probed at
# their tips in the captured frames; once stepping through the cockpit views
# 1-11 and the outside views 12-14 back to view 0, checked in the flight
# trace and in the frames.
# Usage: cockpit_instruments.sh KELVORYN MAKE_DATA NEEDLES_SCRIPT VIEWS_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 needles=$3 views=$4 work=$5
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$needles" "$work/needles" 1200
fly "$kelvoryn" "$make_data" "$views" "$work/views" 1200

# The F-86 main view's dials (centres): airspeed (223, 281), RPM (131, 293),
# altimeter (422, 280), vertical speed (595, 363), G-meter (58, 367) and the
# horizon (313, 356), whose bar is drawn in its own grey.
cd "$work/needles/capture"
low=frame-000150.png full=frame-000250.png climb=frame-000330.png bank=frame-000380.png
expect_tip_moved $low $full 131 293 34 15 "the RPM needle with the throttle from 10 % to full"
expect_tip_moved $full $climb 595 363 34 10 "the vertical speed needle in the climb"
expect_tip_moved $full $climb 422 280 34 3 "the altimeter's needle in the climb"
expect_tip_moved $full $climb 58 367 34 5 "the G-meter's needle in the pull"
bar='rgb(173,170,173)'
for frame in $low $full $climb; do
  tilt=$(horizon_tilt $frame 313 356 40 "$bar")
  [ "$tilt" = 0.0 ] || { echo "$frame: the horizon bar tilts by $tilt in wings-level flight"; exit 1; }
done
tilt=$(horizon_tilt $bank 313 356 40 "$bar")
awk -v t="$tilt" 'BEGIN { exit !(t != "none" && t > 5) }' || { echo "the horizon bar did not bank right ($tilt)"; exit 1; }
expect_flight ../trace.txt 6 roll ">" 10 "the bank right"

# The views in their order, a second each, as the trace shows them: cockpit
# views are 256 + n, outside views n.
cd "$work/views"
seen=$(awk '$1 == "Flight:" { for (i = 2; i <= NF; ++i) if ($i ~ /^view=/) v = substr($i, 6)
    if (v != last) printf "%s ", v; last = v }' trace.txt)
expected="256 257 263 262 261 265 256 259 264 258 260 267 266 12 13 14 256 "
[ "$seen" = "$expected" ] || { echo "views shown: $seen; expected $expected"; exit 1; }
# Every step changes the picture; the cockpit views draw the panel art, the
# outside views 12-14 none, with the speed readout above.
previous=""
for frame in capture/frame-*.png; do
  if [ -n "$previous" ]; then
    whole="$("$KELVO_FRAME_PROBE" size "$frame")+0+0"
    changed=$("$KELVO_FRAME_PROBE" differing "$previous" "$whole" "$frame" "$whole")
    awk -v n="$changed" 'BEGIN { exit !(n > 5000) }' || { echo "$frame: no new view after $previous ($changed pixels)"; exit 1; }
  fi
  previous=$frame
done
# The panel's own green-grey, unlike the aircraft's greys seen outside.
panel='rgb(57,65,57)'
for pass in 000450 001017; do
  expect_share_at_least capture/frame-$pass.png 640x150+0+250 "$panel" 3% 0.2 "the main view's panel"
done
for pass in 000828 000891 000954; do
  expect_share_below capture/frame-$pass.png 640x150+0+250 "$panel" 3% 0.02 "no panel in an outside view"
  expect_share_at_least capture/frame-$pass.png 640x30+0+0 'rgb(255,255,0)' 25% 0.002 "the speed readout outside"
done
echo "cockpit_instruments: ok"
