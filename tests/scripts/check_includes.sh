#!/bin/sh
# Runs scripts/check-includes on a small tree with one fault of each kind (a
# permission of the table that no include uses among them) and on a clean
# one, and checks what it reports and its exit code.
# Usage: check_includes.sh CHECK_INCLUDES WORK_FOLDER
set -eu
check=$1 work=$2
rm -rf "$work" && mkdir -p "$work/docs" "$work/platform" "$work/core" "$work/render/room"
cat > "$work/docs/architecture.md" <<'DOC'
<!-- include-directions: begin -->
| folder | may include |
|---|---|
| platform | |
| core | platform |
| render | core, platform |
<!-- include-directions: end -->
DOC
printf '#pragma once\n' > "$work/platform/file.h"
printf '#pragma once\n#include "platform/file.h"\n#include <vector>\n' > "$work/core/base.h"
printf '#pragma once\n#include "core/base.h"\n#include "render/room/b.h"\n' > "$work/render/room/a.h"
printf '#pragma once\n#include "render/room/a.h"\n' > "$work/render/room/b.h"
printf '#include "render/room/a.h"\n#include <SDL.h>\n#include "core/missing.h"\n' > "$work/core/base.cpp"

if out=$("$check" "$work" 2>&1); then echo "a faulty tree passed: $out"; exit 1; fi
echo "$out"
expect() { echo "$out" | grep -qF "$1" || { echo "not reported: $1"; exit 1; }; }
expect 'core/base.cpp:1: core/ may not include render/'
expect 'core/base.cpp:2: <SDL.h> is an operating-system or library header'
expect 'core/base.cpp:3: "core/missing.h" is not a file of the tree'
expect 'include cycle: render/room/a.h -> render/room/b.h -> render/room/a.h'
expect 'table: render may include platform, but no file of render/ does'
[ "$(echo "$out" | grep -c '^core/base.h')" -eq 0 ] || { echo "an allowed include was reported"; exit 1; }

printf '#include "core/base.h"\n' > "$work/core/base.cpp"
printf '#pragma once\n' > "$work/render/room/b.h"
sed -i 's/^| render | core, platform |$/| render | core |/' "$work/docs/architecture.md"
"$check" "$work" || { echo "a clean tree failed"; exit 1; }
echo "check-includes: ok"
