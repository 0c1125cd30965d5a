#!/bin/sh
# kelvo-mkdata: --help prints the usage and succeeds; an unknown option or a
# wrong count of arguments prints it and fails; none of them writes anything.
# Usage: mkdata_usage.sh KELVO_MKDATA WORK_FOLDER
set -u
mkdata=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

# run EXPECTED_CODE ARGUMENTS...: the exit code, the usage text, nothing written.
run() {
  expected=$1
  shift
  out=$("$mkdata" "$@" 2>&1)
  status=$?
  [ "$status" -eq "$expected" ] || { echo "kelvo-mkdata $*: exit code $status, expected $expected"; exit 1; }
  echo "$out" | grep -q "usage: kelvo-mkdata OUTDIR" || { echo "kelvo-mkdata $*: no usage in: $out"; exit 1; }
  [ -z "$(ls -A)" ] || { echo "kelvo-mkdata $*: wrote $(ls -A)"; exit 1; }
}
run 0 --help
run 0 -h
run 2 --out
run 2 -x data
run 2
run 2 one two
run 2 --contact-sheet

# --contact-sheet FILE writes that picture and nothing else.
"$mkdata" --contact-sheet sheet.png >/dev/null || { echo "kelvo-mkdata --contact-sheet: failed"; exit 1; }
[ "$(ls -A)" = sheet.png ] || { echo "kelvo-mkdata --contact-sheet: wrote $(ls -A)"; exit 1; }
file sheet.png | grep -q "PNG image data, 5120 x 5500" || { echo "contact sheet: $(file sheet.png)"; exit 1; }
echo "mkdata usage: ok"
