#!/bin/sh
# kelvo-mkdata held to one processor writes its steps one after the other on
# one thread: the bytes of every file are those of the shared stand-in data
# set, which it wrote on as many threads as the processors allowed.
# Usage: mkdata_one_thread.sh KELVO_MKDATA SHARED_SET WORK_FOLDER
set -eu
rm -rf "$3"
mkdir -p "$3"
first=$(taskset -pc $$ | sed 's/.*: *//' | cut -d, -f1 | cut -d- -f1)
taskset -c "$first" "$1" "$3/set" > /dev/null
sums() { (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum); }
sums "$2" > "$3/shared.sums"
sums "$3/set" > "$3/one_thread.sums"
diff "$3/shared.sums" "$3/one_thread.sums"
rm -rf "$3"
