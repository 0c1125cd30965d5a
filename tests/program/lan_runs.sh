# The runs of a LAN game on the loopback address, sourced by the LAN program
# tests: one host and the joiners, each in a fresh data set of its own, on
# the real clock, meeting at their scripts' "await" lines, with their traces
# and captures. Expects kelvoryn, make_data, host_script, join_script, work,
# players and frames (the most passes a run may take, far past its script's
# quit) to be set.

fail() { echo "$(basename "$work"): $*" >&2; exit 1; }

# The first of the sixteen TCP ports the runs listen on for links, below the
# ports the system hands out to outgoing links; a test may name its own.
tcp_port=${tcp_port:-$((12000 + $$ % 1250 * 16))}

# Starts the null-modem bridge of CONNECTION (cable or modem) between two
# pseudo-terminals: its process id in bridge, its two devices, one a line,
# in devices.
start_bridge() {  # NULL_MODEM CONNECTION
  "$1" "$2" "$work/devices" & bridge=$!
  waited=0
  until [ -f "$work/devices" ]; do
    [ $waited -lt 100 ] || fail "the bridge gave no devices"
    sleep 0.1
    waited=$((waited + 1))
  done
  devices=$(cat "$work/devices")
}
# A run's data set: links to the files of the one copied for the game (the
# program writes a file only by renaming a new one over it, so the runs'
# writes stay apart), which keeps eight runs to one data set on the disk.
prepare_lan_run() {  # FOLDER
  cp -al "$work/data" "$work/$1" && mkdir -p "$work/$1/capture"
}
# The run's process id goes to FOLDER/pid, its exit code to FOLDER/exit_code.
lan_run() {  # FOLDER SCRIPT
  (cd "$work/$1" && { KELVO_HEADLESS=1 KELVO_PASS_MS=20 KELVO_MAX_FRAMES=$frames \
    KELVO_NET_PORT=$port KELVO_NET_TCP_PORT=$tcp_port KELVO_NET_ADDRESS=127.0.0.1 KELVO_DEBUG_TRACE=1 KELVO_INPUT_SCRIPT="$2" \
    KELVO_CAPTURE=capture "$kelvoryn" > trace.txt 2>&1 & echo $! > pid
    if wait $!; then code=0; else code=$?; fi; echo $code > exit_code; })
}

# A run's script from its template: NAME becomes the name given, and a line
# naming JOINER stands for one line per joiner folder ("join1", ...).
lan_script() {  # TEMPLATE NAME
  awk -v name="$2" -v players="$players" '
    /JOINER/ { for (i = 1; i < players; i++) { line = $0; gsub(/JOINER/, "join" i, line); print line } next }
    { gsub(/NAME/, name); print }' "$1"
}

# Starts the host ("host") and PLAYERS-1 joiners ("join1", ...; NAME in the
# joiner's script becomes "Joiner1", ...).
start_lan_game() {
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
}
# The scripts of a game against kelvo-hostile-peer, in a folder of their
# own (scripts) that goes, with the peers whose process ids the test adds
# to peers, when the test ends. The host's is the LAN flight's
# (HOST_TEMPLATE) up to the flight, a capture in flight, and the quit once
# the joiner has captured its pass 2499, so the host stays while the joiner
# flies.
prepare_peer_game() {  # HOST_TEMPLATE
  scripts=$(mktemp -d)
  peers=""
  trap 'for p in $peers; do kill "$p" 2> /dev/null || true; done; rm -rf "$scripts"' EXIT
  { awk '/^[0-9]/ && $1 <= 440' "$1"; echo "600 capture"; echo "2500 await ../join1/capture/frame-002499.png"
    echo "2600 quit"; } > "$scripts/host.txt"
}
# Starts a game against kelvo-hostile-peer whose joiner flies on hands-off:
# the LAN flight's scripts (HOST_TEMPLATE, JOIN_TEMPLATE) up to the flight,
# a capture in flight (the file that flying names) and the quit; the host
# stays until the joiner's last pass.
start_peer_game() {  # HOST_TEMPLATE JOIN_TEMPLATE
  prepare_peer_game "$1"
  { awk '/^[0-9]/ && $1 <= 460' "$2"; echo "600 capture"; echo "2499 capture"; echo "2500 quit"; } > "$scripts/join.txt"
  host_script=$scripts/host.txt join_script=$scripts/join.txt
  start_lan_game
  flying=$work/join1/capture/frame-000600.png
}
# Ends a game against kelvo-hostile-peer: both runs ended with code 0 and
# flew the LAN flight; their traces in host_trace and join_trace.
finish_peer_game() {
  finish_lan_game
  host_trace=$work/host/trace.txt join_trace=$work/join1/trace.txt
  for trace in "$host_trace" "$join_trace"; do
    grep -q '^Flight built: mode=13 ' "$trace" || fail "$trace: no LAN flight was built"
  done
}
# Waits for every run to end; each must end with code 0, but the run in
# KILLED (if named), which must end killed (code 137).
finish_lan_game() {  # [KILLED]
  wait
  for folder in "$work"/host "$work"/join*/; do
    folder=${folder%/}
    code=0
    [ "$folder" != "$work/${1:-}" ] || code=137
    [ "$(cat "$folder/exit_code")" = $code ] || fail "$folder exited with $(cat "$folder/exit_code")"
  done
}
# Runs the game to its end; each run must end with code 0.
run_lan_game() {
  start_lan_game
  finish_lan_game
}
# Kills the run in FOLDER at once (no orderly quit) when it has written the
# capture of PASS, waiting up to 250 s for it.
kill_at_capture() {  # FOLDER PASS
  waited=0
  until [ -f "$work/$1/capture/frame-$2.png" ]; do
    [ ! -f "$work/$1/exit_code" ] || fail "$1 ended before its pass $2"
    [ $waited -lt 1250 ] || fail "$1 never reached its pass $2"
    sleep 0.2
    waited=$((waited + 1))
  done
  kill -KILL "$(cat "$work/$1/pid")"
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
# without a sample) in the 5 s before it. A joiner's first clock comes from
# one round trip, and on a loaded machine (eight sanitized runs on two
# processors) that trip may take seconds: the clock then says how far off
# it may be (the trace's third figure) until the host's next answers
# narrow it. Such a settling clock may be that far off and a little more
# (the host's samples are 2 s apart), never more; only settled samples
# (under a second's doubt) count towards the two the check needs.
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
      if ($5 > 1000) {
        if (off > $5 + 250) { print "a settling clock " off " ms off the host'"'"'s, doubting " $5; failed = 1; exit 1 }
        next
      }
      if (off > worst) worst = off
      samples++
    }
    END {
      if (failed) exit 1
      if (samples < 2) { print "only " samples + 0 " settled clock samples"; exit 1 }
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

# How far a run shows another player's aircraft from where that player flies
# it, in feet: each remote position against the flyer's own positions,
# interpolated between the two frames around the same network clock. The
# viewer reckons a remote aircraft from the last state it has (the trace
# names its stamp), and a frame longer than the flight's longest step
# (0.2 s) moves an aircraft less than the clock advanced; so a position
# counts only when the viewer's frame was no longer than that and showed
# the aircraft the frame before too (not parked, nor just come into its
# flight), the viewer's clock ran forward over both frames (not set back by
# the host), the viewer took no clock from the host in that frame (a clock
# request, a slot assignment or the reply to its ping; its
# aircraft are reckoned to the frame's earlier clock, and follow a new one
# from the next frame), and the flyer had no longer frame from the one that
# sent the state to the position's clock.
# Then the comparison holds at any frame rate; in a slow build fewer frames
# qualify. The comparison ends when the host changes, as the new host's
# clock takes over. Prints the samples compared and the worst distance.
view_error() {  # FLYER_TRACE VIEWER_TRACE
  awk -v flyer="$1" '
    BEGIN {
      while ((getline line < flyer) > 0) {
        split(line, f, " ")
        if (f[1] != "POS" || f[5] != 1) continue
        n++; c[n] = f[4]; x[n] = f[6]; y[n] = f[7]; z[n] = f[8]; slot = f[3]
        long[n] = n > 1 && c[n] - c[n - 1] > 0.2 ? c[n] : long[n - 1]
      }
    }
    /^SND - 15 |^RCV - 15 / { exit }
    /^RCV - [568] from / { took_clock = 1 }
    $1 == "POS" && $4 != frame { older = previous; previous = frame; frame = $4; clock_taken = took_clock; took_clock = 0 }
    $1 == "POS" && $3 == slot && $5 == 0 {
      before = shown; shown = $6 < -900000 ? "" : $4
      if (shown == "" || n < 2 || previous == "" || before != previous || clock_taken) next
      t = $4
      if (t - previous > 0.2 || t <= previous || previous <= older || t < c[1] || t > c[n] || $9 > t) next
      lo = 1; hi = n
      while (hi - lo > 1) { mid = int((lo + hi) / 2); if (c[mid] <= t) lo = mid; else hi = mid }
      if (c[hi] - c[lo] > 0.2 || long[lo] >= $9) next
      k = c[hi] > c[lo] ? (t - c[lo]) / (c[hi] - c[lo]) : 0
      dx = $6 - (x[lo] + k * (x[hi] - x[lo])); dy = $7 - (y[lo] + k * (y[hi] - y[lo])); dz = $8 - (z[lo] + k * (z[hi] - z[lo]))
      d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d > worst) worst = d
      samples++
    }
    END { printf "%d %.0f\n", samples, worst }' "$2"
}
# How far from its shooter each round a flyer fired starts on a viewer, in
# feet: the round's start against where the flyer flew at the network clock
# the round was fired at (a run fires in a frame it traces with that
# clock), so neither the time the round took between the runs nor the
# frame rates count. A round whose clock the flyer never traced is not
# counted. Prints the rounds compared and the worst distance.
round_error() {  # FLYER_TRACE VIEWER_TRACE
  awk -v flyer="$1" '
    BEGIN {
      while ((getline line < flyer) > 0) {
        split(line, f, " ")
        if (f[1] != "POS" || f[5] != 1) continue
        x[f[4]] = f[6]; y[f[4]] = f[7]; z[f[4]] = f[8]; slot = f[3]
      }
    }
    $1 == "GUN" && $3 == slot && ($8 in x) {
      dx = $5 - x[$8]; dy = $6 - y[$8]; dz = $7 - z[$8]
      d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d > worst) worst = d
      samples++
    }
    END { printf "%d %.0f\n", samples, worst }' "$2"
}
# A gap between two states of the other player (traced "STA - ") counts
# only when neither run's own lateness explains it: the sender traced the
# state that ends it as sent late (its frames stalled, as a loaded machine
# makes them), or the receiver traced a state of an honest sender (any but
# PEER) stamped within the gap as dropped while its own frames fell behind.
# Any other gap is a state lost or held back on the way.
check_silences() {  # TRACE OTHER_TRACE [PEER]
  peer=${3:-none}
  for pair in "$1 $2" "$2 $1"; do
    set -- $pair
    sed -n 's/^STA - .* from \([0-9.]*\) until \([0-9.]*\)$/\1 \2/p' "$1" | while read -r from until; do
      grep -q "^NET - own state sent .* until $until$" "$2" && continue
      sed -n 's/^RCV - dropped a plane state of \([0-9A-F]*\) stamped \([0-9.]*\): .*/\1 \2/p' "$1" |
        awk -v from="$from" -v until="$until" -v peer="$peer" \
          '$1 != peer && $2 > from && $2 < until { behind = 1 } END { exit !behind }' && continue
      fail "$1: a player went silent: $(grep "^STA - .* until $until$" "$1")"
    done
  done
}

# An honest game refuses nothing: no run traced a refused plane state, kill
# or round.
check_nothing_refused() {  # TRACE...
  for trace in "$@"; do
    ! grep -q "^NET - refused \|^GUN - dropped " "$trace" ||
      fail "$trace refused an honest player: $(grep "^NET - refused \|^GUN - dropped " "$trace" | head -1)"
  done
}

# Share of the pixels near a colour in an area of a captured frame, above 1%.
has_colour() {  # FOLDER PASS AREA COLOUR
  share=$("$KELVO_FRAME_PROBE" colour-share "$work/$1/capture/frame-$2.png" "$3" "$4" 10%)
  awk -v s="$share" 'BEGIN { exit !(s > 0.01) }'
}
# The Network page's name strip, kill field and ready lamp of a player box
# (1..8), and the colours of names, kill counts and lit lamps.
name_strip() { echo "148x14+160+$((147 + ($1 - 1) * 42))"; }
kill_field() { echo "39x24+320+$((142 + ($1 - 1) * 42))"; }
lamp() { echo "120x28+372+$((140 + ($1 - 1) * 42))"; }
yellow='rgb(255,255,0)'
kill_count='rgb(255,255,110)'
lit='rgb(232,176,40)'
