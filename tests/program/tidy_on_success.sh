#!/bin/sh
# Runs a program test's command and, when it passes, removes the test's work
# folder: each holds private copies of the stand-in data set (hundreds of
# megabytes), while a failed run's folder stays for a look at its traces and
# captures.
# Usage: tidy_on_success.sh WORK_FOLDER COMMAND [ARGUMENT...]
work=$1
shift
"$@" || exit $?
rm -rf "$work"
