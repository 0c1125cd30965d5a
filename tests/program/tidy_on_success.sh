#!/bin/sh
# Runs a program test's command and, when it passes, removes the test's work
# folder: each holds private copies of the stand-in data set (hundreds of
# megabytes), while a failed run's folder stays for a look at its traces and
# captures. A failed road ends with a line naming it (its work folder), the
# exit status and the last capture it took, whose name holds the pass; the
# line before it, from the road's script, names the capture or trace line
# that differs.
# Usage: tidy_on_success.sh WORK_FOLDER COMMAND [ARGUMENT...]
work=$1
shift
"$@" || {
  status=$?
  last=$(find "$work" -name 'frame-*.png' -printf '%f %p\n' 2> /dev/null | sort | tail -n 1 | cut -d' ' -f2-)
  echo "road $(basename "$work") broke (exit status $status), its folder kept: $work; last capture: ${last:-none}"
  exit $status
}
rm -rf "$work"
