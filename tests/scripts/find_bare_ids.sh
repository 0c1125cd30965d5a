#!/bin/sh
# Runs scripts/find-bare-ids on a small tree with the id headers of the real
# one and a file of planted page numbers, each written as the compiler no
# longer catches it (turned into a page, compared with a page's number) or as
# it did before pages had a type (passed where a function takes a page, given
# to a page field of a table's row), and checks what it reports; then on the
# same tree with the page numbers named.
# Usage: find_bare_ids.sh SOURCE_TREE WORK_FOLDER
set -eu
tree=$1 work=$2
rm -rf "$work" && mkdir -p "$work/scripts" "$work/core" "$work/menus" "$work/tests"
cp "$tree/scripts/find-bare-ids" "$work/scripts/"
cp "$tree/core/page_ids.h" "$tree/core/sound_ids.h" "$tree/core/process_ids.h" "$work/core/"
cat > "$work/menus/planted.h" <<'CODE'
#pragma once
void EnterPage(PageId page, int32_t times);
int32_t Shown(PageId page);
CODE
cat > "$work/tests/planted_test.cpp" <<'CODE'
struct Case {
  const char* what;
  PageId page;
  int32_t count;
};
const Case kCases[] = {{"barracks", 20, 20}, {"named", USAF_BARRACKS_PAGE_ID, 20}};
int32_t Count(int32_t n);
void Run(PageId page) {
  EnterPage(20, 20);
  EnterPage(USAF_BARRACKS_PAGE_ID, 20);
  EXPECT_EQ(PageNumber(page), 20);
  page = PageOfNumber(20);
  page = PageId{20};
  page = PageOfNumber(-1);
  page = PageOfNumber(2);
  Count(20);
  struct Row {
    PageId page;
    int32_t count;
  } rows[] = {{
      20, 20}};
}
CODE
cat > "$work/tests/hiding_test.cpp" <<'CODE'
int32_t Shown(int32_t spot) { return spot; }
int32_t Spot() { return Shown(20); }
CODE
(cd "$work" && git init -q && git add -A)

if out=$("$work/scripts/find-bare-ids" 2>&1); then echo "planted page numbers passed: $out"; exit 1; fi
echo "$out"
expect() { echo "$out" | grep -qF "$1" || { echo "not reported: $1"; exit 1; }; }
expect 'tests/planted_test.cpp:6: page 20: const Case kCases[] = {{"barracks", 20, 20}'
expect 'tests/planted_test.cpp:9: page 20: EnterPage(20, 20);'
expect 'tests/planted_test.cpp:11: page 20: EXPECT_EQ(PageNumber(page), 20);'
expect 'tests/planted_test.cpp:12: page 20: page = PageOfNumber(20);'
expect 'tests/planted_test.cpp:13: page 20: page = PageId{20};'
expect 'tests/planted_test.cpp:21: page 20: 20, 20}};'
[ "$(echo "$out" | wc -l)" -eq 6 ] || { echo "more than the planted numbers were reported"; exit 1; }

sed -i 's/\b20, 20/USAF_BARRACKS_PAGE_ID, 20/; s/(20)/(USAF_BARRACKS_PAGE_ID)/; s/{20}/{USAF_BARRACKS_PAGE_ID}/; s/page), 20/page), PageNumber(USAF_BARRACKS_PAGE_ID)/' \
  "$work/tests/planted_test.cpp"
sed -i 's/Count(USAF_BARRACKS_PAGE_ID)/Count(20)/' "$work/tests/planted_test.cpp"
"$work/scripts/find-bare-ids" || { echo "the named pages were reported"; exit 1; }
echo "find-bare-ids: ok"
