#!/bin/sh
# Flies the take-off lesson headless from the runway by the keys and a
# scripted joystick, and checks the flight trace (the plane rolls, lifts off
# and climbs, the stick follows the joystick, the gear travels up and down),
# the captured outside views (the gear's legs and wheels on screen while
# down and travelling, none while up; the cockpit panel) and the stick
# forces recorded from the force-feedback monitor's requests.
# Usage: takeoff.sh KELVORYN MAKE_DATA INPUT_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 script=$3 work=$4
. "$(cd "$(dirname "$0")" && pwd)/flight_probes.sh"
fly "$kelvoryn" "$make_data" "$script" "$work" 2700
cd "$work"

# The take-off: standing on the runway with the gear down, rolling, off the
# ground, climbing away. The wheels on the ground are counted (1 to 3 on the
# ground, 0 off it); the T-33 lifts off after about 2000 ft of runway.
expect_flight trace.txt 0 onground ">=" 1 "on the runway at the start"
expect_flight trace.txt 0 speed == 0 "standing still at the start"
expect_flight trace.txt 0 agl "<" 10 "on its wheels at the start"
expect_flight trace.txt 0 gear == 1.00 "the gear down at the start"
expect_flight trace.txt 8 speed ">" 80 "rolling at full throttle"
expect_flight trace.txt 8 onground == 3 "still rolling on all three wheels"
expect_flight trace.txt 12 airborne == 0 "not yet lifted off"
expect_flight trace.txt 20 airborne == 1 "lifted off"
expect_flight trace.txt 20 onground == 0 "every wheel off the runway"
expect_flight trace.txt 35 agl ">" 200 "climbing away"
expect_flight trace.txt 38 pitch ">" 6 "the climb held with the stick centred"
# The joystick's pull, push and bank reach the stick.
expect_flight trace.txt 16 sticky ">" 0.15 "the joystick pulled"
expect_flight trace.txt 20 sticky "<" -0.1 "the joystick pushed"
expect_flight trace.txt 21 sticky == 0.00 "the joystick centred"
expect_flight trace.txt 40 stickx ">" 0.2 "the joystick to the right"
expect_flight trace.txt 41 roll ">" 5 "banked right by the joystick"
# The gear goes up in its travel time and comes down again.
expect_flight trace.txt 22 gear == 1.00 "the gear down before Shift+G"
expect_flight trace.txt 25 gear "<" 0.9 "the gear travelling up"
expect_flight trace.txt 25 gear ">" 0.1 "the gear travelling up"
expect_flight trace.txt 30 gear == 0.00 "the gear up"
expect_flight trace.txt 35 gear ">" 0.1 "the gear travelling down"
expect_flight trace.txt 35 gear "<" 0.9 "the gear travelling down"
expect_flight trace.txt 40 gear == 1.00 "the gear down again"
expect_flight trace.txt 39 view == 15 "the outside view from the side"
expect_flight trace.txt 41 view == 256 "the cockpit view"

# On screen: the stand-in gear's legs and wheels around the aircraft in the
# outside view.
gear='rgb(107,44,24)'
around='640x200+0+150'
expect_share_at_least capture/frame-000060.png $around "$gear" 12% 0.001 "the gear down on the runway"
expect_share_at_least capture/frame-001600.png $around "$gear" 12% 0.0003 "the gear travelling up"
expect_share_below capture/frame-001900.png $around "$gear" 12% 0.0002 "the gear up and hidden"
expect_share_at_least capture/frame-002100.png $around "$gear" 12% 0.0003 "the gear travelling down"
expect_share_at_least capture/frame-002450.png $around "$gear" 12% 0.001 "the gear down in flight"
expect_share_at_least capture/frame-002470.png 640x150+0+250 'rgb(60,60,56)' 20% 0.3 "the cockpit panel"

# The stick forces: the monitor's requests as the force-feedback stick played
# them. Effects 0-10 are made at the start; the flight's first pass starts
# the stick-force effect (10) without end.
[ "$(grep -c '^1 create ' force.log)" = 11 ] || { echo "the stick's eleven effects were not made"; exit 1; }
start=$(awk '$2 == "set" && $3 == 10 && / duration=-1 / { print $1; exit }' force.log)
[ -n "$start" ] && grep -q "^$start start 10 x1$" force.log || { echo "no stick force at the flight's start"; exit 1; }
# A ground bump (the rumble, 6) for every 20 ft by which the distance from
# the map origin changes while rolling, and none once airborne: the last
# take-off change (which stops the shaker, 5) marks the lift-off.
lift_off=$(awk '$2 == "stop" && $3 == 5 { pass = $1 } END { print pass }' force.log)
[ -n "$lift_off" ] || { echo "no take-off change when the wheels left the runway"; exit 1; }
bumps=$(grep -c ' start 6 x1$' force.log)
awk -v off="$lift_off" '$2 == "start" && $3 == 6 && $1 > off { exit 1 }' force.log ||
  { echo "ground bumps after the wheels left the runway"; exit 1; }
# Each bump comes at the first pass 20 ft on, so a bump's step is 20 ft plus
# at most one pass of rolling (under 3 ft); the rotation lifts the wheels
# off now and then before the aircraft climbs away, and no bump comes while
# they are off: between the distance rolled by the last second on the ground
# before the first hop over 23 ft and that by the first second airborne
# over 20 ft.
steps=$(awk '$1 != "Flight:" { next } { split($3, x, "="); split($4, y, "="); r = sqrt(x[2] ^ 2 + y[2] ^ 2) }
  $2 == "t=0" { r0 = r } / onground=0 / { hopped = 1 } / onground=[1-3] / && !hopped { ground = r }
  / airborne=1 / && !air { air = r }
  END { g = r0 - ground; a = r0 - air; printf "%d %d", (g < 0 ? -g : g) / 23, (a < 0 ? -a : a) / 20 }' trace.txt)
echo "$bumps $steps" | awk '{ exit !($1 >= $2 && $1 <= $3) }' ||
  { echo "$bumps ground bumps; between $steps expected"; exit 1; }
# No engine vibration (the shaker, 5) for a jet on the ground, at low Mach
# or without brakes at speed: the shaker only as the flap buffet (at the
# value 1.0, a period of 25 ms) once the climb is fast enough with the flaps
# still half down.
awk -v off="$lift_off" '$3 == 5 && ($2 == "set" && !/ period=25000 / || $2 == "start" && $1 <= off) { exit 1 }' force.log ||
  { echo "vibration requested"; exit 1; }
flap_buffet_seconds force.log trace.txt > /dev/null || exit 1
# The stall buffet (the stick shaker, 2) every pass while the angle of attack
# is above 14 degrees below 185 ft/s, and not otherwise: checked at the pass
# of each second of the trace.
awk 'FNR == NR { if ($2 == "start" && $3 == 2) buffet[$1] = 1; next }
  $1 == "Flight:" { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    wanted = v["speed"] < 185 && v["alpha"] > 14
    if (wanted && !buffet[v["pass"]]) { print "no stall buffet at t=" v["t"]; bad = 1 }
    if (!wanted && buffet[v["pass"]]) { print "a stall buffet at t=" v["t"]; bad = 1 } }
  END { exit bad }' force.log trace.txt || exit 1
# The T-33 starts a little above the runway and drops onto its wheels in its
# first passes: falling, its angle of attack is far above 14 degrees, so the
# buffet shakes the stick then; the take-off and the climb stay below it.
awk '$2 == "start" && $3 == 2 { n++; if ($1 > 100) late = 1 } END { exit !(n > 0 && !late) }' force.log ||
  { echo "no stall buffet while dropping onto the runway, or one later"; exit 1; }
# The gear at either end of each travel thumps the stick (the cannon's
# kick, 4): once after Shift+G and once after G.
[ "$(awk '$2 == "start" && $3 == 4 && $1 > 1402 && $1 < 2000' force.log | wc -l)" = 1 ] ||
  { echo "no single thump after the gear went up"; exit 1; }
[ "$(awk '$2 == "start" && $3 == 4 && $1 > 2000' force.log | wc -l)" = 1 ] ||
  { echo "no single thump after the gear came down"; exit 1; }
tail -n 1 force.log | grep -q ' release all$' || { echo "the effects were not released at the end"; exit 1; }
echo "takeoff: ok"
