#!/bin/sh
# Runs scripts/check-unity-groups on a small tree whose one group holds a file
# of each kind of fault, and on the same group mended, and checks what it
# reports and its exit code.
# Usage: check_unity_groups.sh CHECK_UNITY_GROUPS WORK_FOLDER
set -eu
check=$1 work=$2
rm -rf "$work" && mkdir -p "$work/src/lib" "$work/build/lib/CMakeFiles/lib.dir/Unity"
src=$work/src
printf 'CMAKE_HOME_DIRECTORY:INTERNAL=%s\n' "$src" > "$work/build/CMakeCache.txt"
printf '#pragma once\nnamespace record {\nconstexpr int kSize = 162;\nint Pitch(int a);\n}  // namespace record\n' \
  > "$src/lib/record.h"
# texture.cpp: a constant that hides the record's size from writer.cpp, a
# helper that writer.cpp's overload meets, a namespace brought in for good.
cat > "$src/lib/texture.cpp" <<'CPP'
#include "lib/record.h"
namespace lib {
namespace {
constexpr int kSize = 64;
int Colour(int shade) { return shade; }
}  // namespace
using namespace record;
int Texture() { return Colour(kSize); }
}  // namespace lib
CPP
cat > "$src/lib/writer.cpp" <<'CPP'
#include "lib/record.h"
namespace lib {
namespace {
int Colour(int shade, int tint = 0) { return shade + tint; }
}  // namespace
int Write() {
  using namespace record;
  return Colour(kSize);
}
namespace {
int Pitch(double a) { return int(a); }
}  // namespace
int Tilt() { return Pitch(2.5); }
}  // namespace lib
CPP
# macro.cpp: a macro left defined; local.cpp: its own local of the same name.
printf '#define SQUARE(x) ((x) * (x))\nint Area(int a) { return SQUARE(a); }\n' > "$src/lib/macro.cpp"
printf 'namespace lib {\nint Local() {\n  int kSize = 3;\n  return kSize;\n}\n}  // namespace lib\n' \
  > "$src/lib/local.cpp"
unity=$work/build/lib/CMakeFiles/lib.dir/Unity/unity_0_cxx.cxx
for file in texture writer macro local; do printf '#include "%s/lib/%s.cpp"\n' "$src" "$file"; done > "$unity"

if out=$("$check" "$work/build" 2>&1); then echo "a faulty group passed: $out"; exit 1; fi
echo "$out"
expect() { echo "$out" | grep -qF "$1" || { echo "not reported: $1"; exit 1; }; }
expect 'lib/writer.cpp: names kSize, which lib/texture.cpp defines at file scope (lib)'
expect 'lib/writer.cpp: names Colour, which lib/texture.cpp defines at file scope (lib)'
expect 'lib/writer.cpp: names Pitch, which `using namespace record` at namespace scope in lib/texture.cpp brings in (lib)'
expect 'lib/macro.cpp: defines macro SQUARE and does not undefine it (lib)'
[ "$(echo "$out" | grep -c '^lib/local.cpp')" -eq 0 ] || { echo "a file's own local was reported"; exit 1; }

# Mended: names that say whose they are, the namespace named where it is
# used, the macro undefined.
sed -i 's/kSize = 64/kTextureSide = 64/; s/Colour(kSize)/TextureColour(kTextureSide)/; s/int Colour/int TextureColour/' \
  "$src/lib/texture.cpp"
sed -i 's/^using namespace record;$//; s/return TextureColour/return record::Pitch(0) + TextureColour/' "$src/lib/texture.cpp"
printf '#undef SQUARE\n' >> "$src/lib/macro.cpp"
"$check" "$work/build" || { echo "a clean group failed"; exit 1; }
echo "check-unity-groups: ok"
