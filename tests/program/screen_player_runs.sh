# A game flown by kelvo-screen-player, sourced by its program tests: expects
# kelvoryn and screen_player to be set.

# fly_by_screen_player FOLDER SCRIPT FIRST_LOOK LAST_PASS MODE END: runs the
# game in FOLDER on SCRIPT, headless on a 16-ms fixed clock, with the screen
# player looking from pass FIRST_LOOK on and flying in MODE (the way to turn
# after a pass, or "land"); ends the game when its trace has a line matching
# END. The game quits in order on that signal, so it is sent once and the
# game is waited for.
fly_by_screen_player() {
  printf '%s capture\n%s follow %s/look-%s\n' "$3" $(($3 + 1)) "$1/looks" "$3" >> "$2"
  (cd "$1" && exec env KELVO_DEBUG_TRACE=1 KELVO_NO_JOYSTICK=1 KELVO_FIXED_STEP_MS=16 \
    KELVO_MAX_FRAMES=$4 KELVO_INPUT_SCRIPT="$2" KELVO_CAPTURE=capture "$kelvoryn" 2> trace.txt) &
  game=$!
  "$screen_player" "$1/capture" "$1/looks" "$3" 16 "$game" "$5" &
  player=$!
  while kill -0 "$game" 2> /dev/null; do
    if grep -q "$6" "$1/trace.txt" 2> /dev/null; then
      kill "$game" 2> /dev/null || true
      break
    fi
    sleep 0.2
  done
  wait "$game" || true
  wait "$player" || echo "$1: the screen player failed" >&2
}
