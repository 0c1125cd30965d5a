#!/bin/sh
# A LAN game of PLAYERS headless runs on the loopback address: one host and
# the joiners, each in a fresh data set of its own, on the real clock and
# paced so that they meet. Checks the exit codes, the slots the host gave (one
# each, all different), every joiner's network clock against the host's, the
# Network page's player boxes (names, ready lamp) and the new host taking
# slot 0 when the host has gone.
# Usage: lan_game.sh KELVORYN MAKE_DATA HOST_SCRIPT JOIN_SCRIPT WORK_FOLDER PLAYERS
set -eu
kelvoryn=$1 make_data=$2 host_script=$3 join_script=$4 work=$5 players=$6
rm -rf "$work" && mkdir -p "$work"
"$make_data" "$work/data" > /dev/null
port=$((52000 + $$ % 1500 * 8))

prepare() {  # prepare FOLDER
  cp -r "$work/data" "$work/$1" && mkdir -p "$work/$1/capture"
}
run() {  # run FOLDER SCRIPT
  (cd "$work/$1" && KELVO_HEADLESS=1 KELVO_PASS_MS=20 KELVO_MAX_FRAMES=1360 \
    KELVO_NET_PORT=$port KELVO_NET_ADDRESS=127.0.0.1 KELVO_DEBUG_TRACE=1 KELVO_INPUT_SCRIPT="$2" \
    KELVO_CAPTURE=capture "$kelvoryn" > trace.txt 2>&1; echo $? > exit_code)
}

prepare host
n=1
while [ $n -lt "$players" ]; do
  prepare "join$n"
  sed "s/NAME/Joiner$n/" "$join_script" > "$work/join$n.txt"
  n=$((n + 1))
done
run host "$host_script" &
n=1
while [ $n -lt "$players" ]; do
  run "join$n" "$work/join$n.txt" &
  n=$((n + 1))
done
wait

fail() { echo "lan game: $*"; exit 1; }
for folder in "$work"/host "$work"/join*/; do
  [ "$(cat "$folder/exit_code")" = 0 ] || fail "$folder exited with $(cat "$folder/exit_code")"
done

# One slot each, 1 .. PLAYERS-1, every one different.
slots=$(cat "$work"/join*/trace.txt | sed -n 's/^Setting my offset to  \([0-9]*\)$/\1/p' | sort -n | uniq | tr '\n' ' ')
expected=$(seq 1 $((players - 1)) | tr '\n' ' ')
[ "$slots" = "$expected" ] || fail "slots given: $slots, expected $expected"

# Once a joiner has its slot, its network clock stays within a second of the
# host's while the host runs (the traces pair each clock with the machine's
# monotonic time).
clock_check() {  # clock_check JOINER_TRACE
  awk -v host="$work/host/trace.txt" '
    BEGIN { while ((getline line < host) > 0) if (line ~ /^CLK - /) { split(line, f, " "); n++; hm[n] = f[3]; hc[n] = f[4] } }
    /^Setting my offset/ { adopted = 1; next }
    adopted && /^CLK - / {
      if ($3 > hm[n]) next
      best = 1
      for (i = 1; i <= n; i++) if ((hm[i] - $3) ^ 2 < (hm[best] - $3) ^ 2) best = i
      off = $4 - (hc[best] + ($3 - hm[best])); if (off < 0) off = -off
      if (off > worst) worst = off
      samples++
    }
    END {
      if (samples < 2) { print "only " samples " clock samples"; exit 1 }
      if (worst > 1000) { print "a clock " worst " ms off the host'"'"'s"; exit 1 }
    }' "$1"
}
for trace in "$work"/join*/trace.txt; do clock_check "$trace" || fail "$trace"; done

# Share of the pixels near a colour in an area of a captured frame.
has_colour() {  # FOLDER PASS AREA COLOUR
  share=$(convert "$work/$1/capture/frame-$2.png" -crop "$3" +repage -fuzz 10% -fill black +opaque "$4" \
    -fill white -opaque "$4" -colorspace gray -format '%[fx:mean]' info:)
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }'
}
name_strip() { echo "148x14+160+$((147 + ($1 - 1) * 42))"; }
lamp() { echo "120x28+372+$((140 + ($1 - 1) * 42))"; }
yellow='rgb(255,255,0)'
lit='rgb(232,176,40)'
for folder in host join1; do
  box=1
  while [ $box -le "$players" ]; do
    has_colour $folder 000500 "$(name_strip $box)" "$yellow" || fail "$folder: no name in box $box on page 106"
    box=$((box + 1))
  done
  [ "$players" -ge 8 ] || ! has_colour $folder 000500 "$(name_strip $((players + 1)))" "$yellow" ||
    fail "$folder: a name in an empty box"
done
# The host confirms at its pass 560 and flies until its pass 680; whenever
# that is in the joiner's passes, one of these captures shows its lamp lit
# (the host is in the first box) and no other.
lit_seen=no
for pass in 000600 000620 000640 000660 000680 000700 000720 000740 000760; do
  [ "$players" -lt 3 ] || ! has_colour join1 $pass "$(lamp 3)" "$lit" || fail "a lamp lit for a player who has not confirmed"
  ! has_colour join1 $pass "$(lamp 2)" "$lit" || lit_seen=yes
done
[ $lit_seen = yes ] || fail "the host's ready lamp after its confirm"

# The host has gone: one joiner hosts, tells the others and moves to slot 0
# (an information request and a clock request to all after its kind 15).
# (Runs end one by one afterwards, so later hosts may follow; the first is
# the one that heard of no other before it took over.)
new_host=""
for trace in "$work"/join*/trace.txt; do
  first=$(grep -n "^SND - 15 to 0\|^RCV - 15 from" "$trace" | head -1 | cut -d: -f2-)
  case "$first" in "SND - 15"*) new_host="$new_host$trace " ;; esac
done
[ "$(echo "$new_host" | wc -w)" = 1 ] || fail "not exactly one new host: $new_host"
new_host=$(echo $new_host)
tail -n +"$(grep -n '^SND - 15 to 0' "$new_host" | head -1 | cut -d: -f1)" "$new_host" | grep -q "^SND - 6 to 0" ||
  fail "the new host sent no clock request after taking over"
for trace in "$work"/join*/trace.txt; do
  [ "$trace" = "$new_host" ] || grep -q "^RCV - 15 from" "$trace" || fail "$trace did not hear of the new host"
done
echo "lan game of $players: ok"
