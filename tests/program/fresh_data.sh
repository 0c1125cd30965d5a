#!/bin/sh
# Fills a folder with a private copy of the stand-in data set that the
# kelvo-mkdata fixture wrote once for all program tests, so each run may write
# its settings and player files without touching the others.
# Usage: fresh_data.sh FOLDER   (KELVO_TEST_DATA names the written data set)
set -eu
[ -d "${KELVO_TEST_DATA:-}" ] || { echo "fresh_data.sh: no stand-in data set at '${KELVO_TEST_DATA:-}'"; exit 1; }
mkdir -p "$1"
cp -R "$KELVO_TEST_DATA/." "$1/"
