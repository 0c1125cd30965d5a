#!/bin/sh
# Runs a program test's script and, when it passes, removes the test's work
# folder, whose copies of the data set take hundreds of megabytes each; a
# failed test keeps its folder to be looked at.
# Usage: clean_run.sh WORK_FOLDER SCRIPT ARGUMENTS...
set -u
work=$1 script=$2
shift 2
sh "$script" "$@" || exit $?
rm -rf "$work"
