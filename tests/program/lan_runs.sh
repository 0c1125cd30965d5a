# The runs of a LAN game on the loopback address, sourced by the LAN program
# tests: one host and the joiners, each in a fresh data set of its own, on
# the real clock, meeting at their scripts' "await" lines, with their traces
# and captures. Expects kelvoryn, make_data, host_script, join_script, work,
# players and frames (the most passes a run may take, far past its script's
# quit) to be set.

fail() { echo "$(basename "$work"): $*" >&2; exit 1; }

prepare_lan_run() {  # FOLDER
  cp -r "$work/data" "$work/$1" && mkdir -p "$work/$1/capture"
}
lan_run() {  # FOLDER SCRIPT
  (cd "$work/$1" && KELVO_HEADLESS=1 KELVO_PASS_MS=20 KELVO_MAX_FRAMES=$frames \
    KELVO_NET_PORT=$port KELVO_NET_ADDRESS=127.0.0.1 KELVO_DEBUG_TRACE=1 KELVO_INPUT_SCRIPT="$2" \
    KELVO_CAPTURE=capture "$kelvoryn" > trace.txt 2>&1; echo $? > exit_code)
}

# A run's script from its template: NAME becomes the name given, and a line
# naming JOINER stands for one line per joiner folder ("join1", ...).
lan_script() {  # TEMPLATE NAME
  awk -v name="$2" -v players="$players" '
    /JOINER/ { for (i = 1; i < players; i++) { line = $0; gsub(/JOINER/, "join" i, line); print line } next }
    { gsub(/NAME/, name); print }' "$1"
}

# Runs the host ("host") and PLAYERS-1 joiners ("join1", ...; NAME in the
# joiner's script becomes "Joiner1", ...) to their ends; each must end with
# code 0.
run_lan_game() {
  rm -rf "$work" && mkdir -p "$work"
  "$make_data" "$work/data" > /dev/null
  port=$((52000 + $$ % 1500 * 8))
  prepare_lan_run host
  lan_script "$host_script" Host > "$work/host.txt"
  n=1
  while [ $n -lt "$players" ]; do
    prepare_lan_run "join$n"
    lan_script "$join_script" "Joiner$n" > "$work/join$n.txt"
    n=$((n + 1))
  done
  lan_run host "$work/host.txt" &
  n=1
  while [ $n -lt "$players" ]; do
    lan_run "join$n" "$work/join$n.txt" &
    n=$((n + 1))
  done
  wait
  for folder in "$work"/host "$work"/join*/; do
    [ "$(cat "$folder/exit_code")" = 0 ] || fail "$folder exited with $(cat "$folder/exit_code")"
  done
}

# One slot each, 1 .. PLAYERS-1, every one different.
check_slots() {
  slots=$(cat "$work"/join*/trace.txt | sed -n 's/^Setting my offset to  \([0-9]*\)$/\1/p' | sort -n | uniq | tr '\n' ' ')
  expected=$(seq 1 $((players - 1)) | tr '\n' ' ')
  [ "$slots" = "$expected" ] || fail "slots given: $slots, expected $expected"
}

# Once a joiner has its slot, its network clock stays near the host's while
# the host runs (the traces pair each clock with the machine's monotonic
# time, every 2 s). The host gives a player its clock again when a state
# read from it is more than a second off, and a state is read a frame or
# more after it was stamped (several frames in a slow build), so a clock
# may stay up to a second and that delay off: 1.5 s at most. A run that
# stalls (most while its flight loads, for long in a slow build) may come
# back with its clock further off until the host has its states, so a
# sample counts only when neither run has stalled (gone more than 3 s
# without a sample) in the 5 s before it.
clock_check() {  # JOINER_TRACE
  awk -v host="$work/host/trace.txt" '
    BEGIN {
      while ((getline line < host) > 0) {
        if (line !~ /^CLK - /) continue
        split(line, f, " "); n++; hm[n] = f[3]; hc[n] = f[4]
        stalled[n] = n > 1 && hm[n] - hm[n - 1] > 3000 ? hm[n] : stalled[n - 1]
      }
    }
    /^Setting my offset/ { adopted = 1; next }
    /^CLK - / {
      if (previous != "" && $3 - previous > 3000) own_stall = $3
      previous = $3
    }
    adopted && /^CLK - / {
      if ($3 > hm[n]) next
      best = 1
      for (i = 1; i <= n; i++) if ((hm[i] - $3) ^ 2 < (hm[best] - $3) ^ 2) best = i
      before = best; while (before > 1 && hm[before] > $3) before--
      if ($3 - own_stall < 5000 || $3 - stalled[before] < 5000) next
      off = $4 - (hc[best] + ($3 - hm[best])); if (off < 0) off = -off
      if (off > worst) worst = off
      samples++
    }
    END {
      if (samples < 2) { print "only " samples " clock samples"; exit 1 }
      if (worst > 1500) { print "a clock " worst " ms off the host'"'"'s"; exit 1 }
    }' "$1"
}
check_clocks() {
  for trace in "$work"/join*/trace.txt; do clock_check "$trace" || fail "$trace"; done
}

# The joiner (a trace) that became host when the host had gone: the one
# that sent a new-host message (kind 15) before it heard of any other. Runs
# end one by one afterwards, so later hosts may follow; there must be
# exactly one first.
first_new_host() {
  new_host=""
  for trace in "$work"/join*/trace.txt; do
    first=$(grep -n "^SND - 15 to 0\|^RCV - 15 from" "$trace" | head -1 | cut -d: -f2-)
    case "$first" in "SND - 15"*) new_host="$new_host$trace " ;; esac
  done
  [ "$(echo "$new_host" | wc -w)" = 1 ] || fail "not exactly one new host: $new_host"
  echo $new_host
}

# Share of the pixels near a colour in an area of a captured frame, above 1%.
has_colour() {  # FOLDER PASS AREA COLOUR
  share=$(convert "$work/$1/capture/frame-$2.png" -crop "$3" +repage -fuzz 10% -fill black +opaque "$4" \
    -fill white -opaque "$4" -colorspace gray -format '%[fx:mean]' info:)
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }'
}
# The Network page's name strip and ready lamp of a player box (1..8), and
# the colours of names and lit lamps.
name_strip() { echo "148x14+160+$((147 + ($1 - 1) * 42))"; }
lamp() { echo "120x28+372+$((140 + ($1 - 1) * 42))"; }
yellow='rgb(255,255,0)'
lit='rgb(232,176,40)'
