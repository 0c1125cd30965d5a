#!/bin/sh
# A serial-cable game of two headless runs on the two ends of a null-modem
# cable (kelvo-null-modem), each following the README's "Multiplayer" steps
# in the README's own words: every control a script clicks is named by its
# words, which must stand quoted in the README's "Multiplayer" section, and
# every click must land on that control (the trace names the control hit).
# Both reach their lobbies, press "ready" and fly the same mission.
# Usage: multiplayer_readme.sh KELVORYN MAKE_DATA NULL_MODEM README HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER
set -eu
kelvoryn=$1 make_data=$2 null_modem=$3 readme=$4 host_script=$5 join_script=$6 work=$7 frames=1300
. "$(dirname "$0")/lan_runs.sh"

# The controls by the README's words: the run, the page, the control's name
# in the trace and where a player clicks it.
controls='host|multiplayer|109|flymulti lite|210 204
host|modem host|105|modem host|80 164
host|confirm|105|confirm btn|500 327
host|flights >|36|page sw box|576 389
host|ready|36|Im ready sw|576 294
join|multiplayer|109|flymulti lite|210 204
join|modem join|105|modem join|80 204
join|confirm|105|confirm btn|500 327
join|flights >|4|page sw box|576 389
join|ready|4|confirm|576 294'

section=$(awk '/^## Multiplayer/ { on = 1; next } /^## / { on = 0 } on' "$readme")
# A run's script from its template: each click by words becomes a click at
# the control's place, "EMPTY PASS" ten Backspace presses from PASS on
# (about eight a second), and DEVICE its end of the cable.
readme_script() {  # RUN TEMPLATE DEVICE
  echo "$controls" | awk -F'|' -v run="$1" -v device="$3" '
    FNR == NR { if ($1 == run) at[$2] = $5; next }
    { split($0, w, " ") }
    /^[0-9]+ click "/ { split($0, q, "\""); print w[1] " click " at[q[2]]; next }
    /^EMPTY / { for (i = 0; i < 10; i++) print w[2] + 6 * i " key BACK"; next }
    { gsub(/DEVICE/, device); print }' - "$2"
}
# The clicks a template names, in order, as the trace has them.
expected_clicks() {  # RUN TEMPLATE
  echo "$controls" | awk -F'|' -v run="$1" '
    FNR == NR { if ($1 == run) hit[$2] = "Click: " $3 " \"" $4 "\""; next }
    /^[0-9]+ click "/ { split($0, q, "\""); print hit[q[2]] }' - "$2"
}

rm -rf "$work" && mkdir -p "$work"
for template in "$host_script" "$join_script"; do
  for words in $(sed -n 's/^[0-9]* click "\(.*\)"$/\1/p' "$template" | tr ' ' '_'); do
    words=$(echo "$words" | tr '_' ' ')
    echo "$section" | grep -qF "\"$words\"" || fail "the README's steps never name \"$words\""
    echo "$controls" | grep -qF "|$words|" || fail "no control \"$words\""
  done
done

"$make_data" "$work/data" > /dev/null
start_bridge "$null_modem" cable
prepare_lan_run host
prepare_lan_run join
readme_script host "$host_script" "$(echo "$devices" | sed -n 1p)" > "$work/host.txt"
readme_script join "$join_script" "$(echo "$devices" | sed -n 2p)" > "$work/join.txt"
readme_run() {  # FOLDER SCRIPT
  (cd "$work/$1" && { KELVO_HEADLESS=1 KELVO_PASS_MS=20 KELVO_MAX_FRAMES=$frames KELVO_DEBUG_TRACE=1 \
    KELVO_INPUT_SCRIPT="$2" "$kelvoryn" > trace.txt 2>&1 & echo $! > pid
    if wait $!; then code=0; else code=$?; fi; echo $code > exit_code; })
}
readme_run host "$work/host.txt" &
readme_run join "$work/join.txt" &
# Each run's lobby marked for the scripts once its trace shows it.
for pair in "host 36" "join 4"; do
  set -- $pair
  (until grep -q "^Page: $2 " "$work/$1/trace.txt" 2> /dev/null; do
    [ ! -f "$work/$1/exit_code" ] || exit 0
    sleep 0.1
  done; touch "$work/$1/in_lobby") &
done
while [ ! -f "$work/host/exit_code" ] || [ ! -f "$work/join/exit_code" ]; do sleep 0.2; done
waited=0
while kill -0 $bridge 2> /dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
bridge_left=no
kill -0 $bridge 2> /dev/null && { kill $bridge; bridge_left=yes; }
for run in host join; do
  [ "$(cat "$work/$run/exit_code")" = 0 ] || fail "$run exited with $(cat "$work/$run/exit_code")"
  template=$host_script
  [ $run = host ] || template=$join_script
  expected_clicks $run "$template" > "$work/$run.expected"
  grep '^Click: ' "$work/$run/trace.txt" | sed 's/ pass=.*//' > "$work/$run.clicks"
  cmp -s "$work/$run.expected" "$work/$run.clicks" ||
    fail "$run's clicks missed the README's controls: $(diff "$work/$run.expected" "$work/$run.clicks" | tr '\n' ' ')"
  grep "^Mission " "$work/$run/trace.txt" > "$work/$run.mission" || fail "$run never flew"
done
grep -q "^Page: 36 " "$work/host/trace.txt" || fail "the host never reached his lobby"
grep -q "^Page: 4 " "$work/join/trace.txt" || fail "the joiner never reached his lobby"
cmp -s "$work/host.mission" "$work/join.mission" || fail "the runs flew different missions"
[ $bridge_left = no ] || fail "a device was never opened or never closed"
echo "serial game by the README's steps: ok"
