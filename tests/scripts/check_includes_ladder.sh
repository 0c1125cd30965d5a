#!/bin/sh
# Runs scripts/check-includes on small trees in a temporary folder: a table
# that lets two folders include each other fails, so does one whose
# directions run round a longer cycle, and so does a tree whose libraries
# include each other; a one-way table over one-way includes passes.
# Usage: check_includes_ladder.sh CHECK_INCLUDES
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/docs" "$work/core" "$work/sim" "$work/flight/room"
printf '#pragma once\n' > "$work/core/base.h"
printf '#pragma once\n#include "core/base.h"\n' > "$work/sim/plane.h"
printf '#pragma once\n#include "sim/plane.h"\n' > "$work/flight/room/model.h"

table() {
  { echo '<!-- include-directions: begin -->'
    echo '| folder | may include |'
    echo '|---|---|'
    echo '| core | |'
    echo "| sim | $1 |"
    echo "| flight | $2 |"
    echo '<!-- include-directions: end -->'
  } > "$work/docs/architecture.md"
}
refused() {
  if out=$("$check" "$work" 2>&1); then echo "passed, but $1: $out"; exit 1; fi
  echo "$out" | grep -qF "$2" || { echo "not reported: $2"; echo "$out"; exit 1; }
}

table 'core' 'sim'
"$check" "$work" || { echo "a one-way tree failed"; exit 1; }

table 'flight, core' 'sim, core'
refused "sim and flight may include each other" 'table: flight and sim may include each other'

table 'core' 'sim'
sed -i 's/^| core | |$/| core | flight |/' "$work/docs/architecture.md"
refused "the table runs round core, flight and sim" 'table: the directions run round a cycle: core -> flight -> sim -> core'

table 'core' 'sim, core'
printf '#include "flight/room/model.h"\n' > "$work/sim/plane.cpp"
refused "sim and flight include each other" \
  'library include cycle: flight -> sim -> flight (flight/room/model.h:2 includes sim/plane.h, sim/plane.cpp:1 includes flight/room/model.h)'
echo "check-includes ladder: ok"
