#!/bin/sh
# Fills a folder with a private copy of the stand-in data set that the
# kelvo-mkdata fixture wrote once for all program tests, so each run may write
# its settings and player files without touching the others.
# On the data set's own file system the copy is made of hard links, which
# cost no copying: the program and the test tools replace a file by renaming
# a new one over it, and a script that changes a data file in place first
# gives its copy a file of its own (cp --remove-destination, or a new file
# renamed over the old). The fixture's digest check finds any run that wrote
# through a link into the shared set.
# Usage: fresh_data.sh FOLDER   (KELVO_TEST_DATA names the written data set)
set -eu
[ -d "${KELVO_TEST_DATA:-}" ] || { echo "fresh_data.sh: no stand-in data set at '${KELVO_TEST_DATA:-}'"; exit 1; }
mkdir -p "$1"
if [ "$(stat -c %d "$KELVO_TEST_DATA")" = "$(stat -c %d "$1")" ]; then
  cp -al "$KELVO_TEST_DATA/." "$1/"
else
  cp -R "$KELVO_TEST_DATA/." "$1/"
fi
