#!/bin/sh
# Lists a data set so that two listings differ when any of its files or
# folders was added, removed, renamed, written (its bytes or only its
# modification time) or given other permissions: each entry's kind, mode,
# size, modification time and path, then each file's SHA-256.
# Usage: data_listing.sh FOLDER
set -eu
cd "$1"
find . -printf '%y %m %s %T@ %p\n' | LC_ALL=C sort -k5
find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
