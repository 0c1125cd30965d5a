#!/bin/sh
# Runs scripts/find-bare-ids on a small tree with the id headers of the real
# one and a file of planted page numbers, each written as the compiler no
# longer catches it (turned into a page, compared with a page's number) or as
# it did before pages had a type (passed where a function takes a page, given
# to a page field of a table's row), and a file of planted game modes,
# services and sounds, each a named number turned into its type (at once, or
# held in a row of a table, of a named struct or not, a walk over a list of
# numbers or of rows, or a constant until then) or compared with one's number
# (by a field named service too), and medals, letters, aircraft types and
# career aircraft turned into theirs or compared; checks what it reports, and that numbers no
# name gives are left alone; then on the same tree with the numbers named.
# Usage: find_bare_ids.sh SOURCE_TREE WORK_FOLDER
set -eu
tree=$1 work=$2
rm -rf "$work" && mkdir -p "$work/scripts" "$work/core/pilots" "$work/menus" "$work/tests"
cp "$tree/scripts/find-bare-ids" "$work/scripts/"
cp "$tree/core/page_ids.h" "$tree/core/sound_ids.h" "$tree/core/process_ids.h" "$tree/core/game_mode.h" \
  "$tree/core/service_id.h" "$tree/core/aircraft_type_table.h" "$work/core/"
cp "$tree/core/pilots/medals.h" "$tree/core/pilots/mail_ids.h" "$tree/core/pilots/career_aircraft.h" "$work/core/pilots/"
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
  for (const Case& c : {Case{"walked", 20, 20}}) Shown(c.page);
}
CODE
cat > "$work/tests/hiding_test.cpp" <<'CODE'
int32_t Shown(int32_t spot) { return spot; }
int32_t Spot() { return Shown(20); }
CODE
cat > "$work/tests/typed_test.cpp" <<'CODE'
struct Case {
  int32_t service;
  int32_t mode;
  int32_t count;
};
const Case kCases[] = {{1, 13, 3}, {7, 14, 3}};
constexpr int32_t kAirForce = 1;
void Run(CGame& game) {
  game.GameMode = GameModeOfNumber(13);
  game.Service = ServiceOfNumber(3);
  Post(SOUND_CUE_MESSAGE_CLASS, SoundOfNumber(9));
  EXPECT_EQ(GameModeNumber(game.GameMode), 13);
  for (const Case& c : kCases) {
    game.Service = ServiceOfNumber(c.service);
    game.GameMode = GameModeOfNumber(c.mode);
  }
  for (int32_t service : {kAirForce, 2}) game.Service = ServiceOfNumber(service);
  game.Service = ServiceOfNumber(7);
  game.GameMode = GameModeOfNumber(14);
  Post(SOUND_CUE_MESSAGE_CLASS, SoundOfNumber(99999));
  for (const Case& c : {Case{1, 13, 3}, Case{7, 14, 3}}) game.GameMode = GameModeOfNumber(c.mode);
  for (const Case& c : kCases) if (c.service == 2) Count(c.count);
}
const struct {
  int32_t mode;
} kUnnamedCases[] = {{12}};
void Award(CAFPlayerData& pilot) {
  pilot.AwardMedal(MedalOfNumber(7));
  pilot.AddMail(MailOfNumber(9));
  pilot.AddMail(MailOfNumber(30));
  EXPECT_EQ(MedalNumber(kAirMedal), 7);
  pilot.AddMail(MailOfNumber(99));
}
void Fly(CPlaneObject& plane, CPlayerData& pilot) {
  plane.nAircraftType = TypeCodeOfNumber(6);
  pilot.SetNextAircraft(CareerAircraftOfNumber(2));
  EXPECT_EQ(TypeCodeNumber(plane.nAircraftType), 7);
  if (CareerAircraftNumber(pilot.CurAircraft) == 2) Count(1);
  plane.nAircraftType = TypeCodeOfNumber(99);
}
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
expect 'tests/planted_test.cpp:22: page 20: for (const Case& c : {Case{"walked", 20, 20}}) Shown(c.page);'
expect 'tests/typed_test.cpp:6: mode 13: const Case kCases[] = {{1, 13, 3}, {7, 14, 3}};'
expect 'tests/typed_test.cpp:6: service 1: const Case kCases[] = {{1, 13, 3}, {7, 14, 3}};'
expect 'tests/typed_test.cpp:7: service 1: constexpr int32_t kAirForce = 1;'
expect 'tests/typed_test.cpp:9: mode 13: game.GameMode = GameModeOfNumber(13);'
expect 'tests/typed_test.cpp:10: service 3: game.Service = ServiceOfNumber(3);'
expect 'tests/typed_test.cpp:11: sound 9: Post(SOUND_CUE_MESSAGE_CLASS, SoundOfNumber(9));'
expect 'tests/typed_test.cpp:12: mode 13: EXPECT_EQ(GameModeNumber(game.GameMode), 13);'
expect 'tests/typed_test.cpp:17: service 2: for (int32_t service : {kAirForce, 2}) game.Service = ServiceOfNumber(service);'
expect 'tests/typed_test.cpp:21: mode 13: for (const Case& c : {Case{1, 13, 3}, Case{7, 14, 3}}) game.GameMode = GameModeOfNumber(c.mode);'
expect 'tests/typed_test.cpp:21: service 1: for (const Case& c : {Case{1, 13, 3}, Case{7, 14, 3}}) game.GameMode = GameModeOfNumber(c.mode);'
expect 'tests/typed_test.cpp:22: service 2: for (const Case& c : kCases) if (c.service == 2) Count(c.count);'
expect 'tests/typed_test.cpp:26: mode 12: } kUnnamedCases[] = {{12}};'
expect 'tests/typed_test.cpp:28: medal 7: pilot.AwardMedal(MedalOfNumber(7));'
expect 'tests/typed_test.cpp:29: mail 9: pilot.AddMail(MailOfNumber(9));'
expect 'tests/typed_test.cpp:30: mail 30: pilot.AddMail(MailOfNumber(30));'
expect 'tests/typed_test.cpp:31: medal 7: EXPECT_EQ(MedalNumber(kAirMedal), 7);'
expect 'tests/typed_test.cpp:35: type 6: plane.nAircraftType = TypeCodeOfNumber(6);'
expect 'tests/typed_test.cpp:36: career 2: pilot.SetNextAircraft(CareerAircraftOfNumber(2));'
expect 'tests/typed_test.cpp:37: type 7: EXPECT_EQ(TypeCodeNumber(plane.nAircraftType), 7);'
expect 'tests/typed_test.cpp:38: career 2: if (CareerAircraftNumber(pilot.CurAircraft) == 2) Count(1);'
[ "$(echo "$out" | wc -l)" -eq 27 ] || { echo "more than the planted numbers were reported"; exit 1; }

sed -i 's/\b20, 20/USAF_BARRACKS_PAGE_ID, 20/; s/(20)/(USAF_BARRACKS_PAGE_ID)/; s/{20}/{USAF_BARRACKS_PAGE_ID}/; s/page), 20/page), PageNumber(USAF_BARRACKS_PAGE_ID)/' \
  "$work/tests/planted_test.cpp"
sed -i 's/Count(USAF_BARRACKS_PAGE_ID)/Count(20)/' "$work/tests/planted_test.cpp"
cat > "$work/tests/typed_test.cpp" <<'CODE'
struct Case {
  ServiceId service;
  GameModeId mode;
  int32_t count;
};
const Case kCases[] = {{kAirForceService, kNetworkMode, 3}, {ServiceOfNumber(7), GameModeOfNumber(14), 3}};
void Run(CGame& game) {
  game.GameMode = kNetworkMode;
  game.Service = kSovietService;
  Post(SOUND_CUE_MESSAGE_CLASS, kFlapsUpSound);
  EXPECT_EQ(game.GameMode, kNetworkMode);
  for (const Case& c : kCases) {
    game.Service = c.service;
    game.GameMode = c.mode;
  }
  for (ServiceId service : {kAirForceService, kNavyService}) game.Service = service;
  game.Service = ServiceOfNumber(ReadInt(file));
  for (const Case& c : {Case{kSovietService, kCareerMode, 3}}) game.GameMode = c.mode;
  for (const Case& c : kCases) if (c.service == kNavyService) Count(c.count);
  for (int service = 0; service < 3; ++service) Count(service);
}
const struct {
  GameModeId mode;
} kUnnamedCases[] = {{kModemMode}};
void Award(CAFPlayerData& pilot) {
  pilot.AwardMedal(kAirMedal);
  pilot.AddMail(MedalMail(kAirForceService, kAirMedal));
  pilot.AddMail(MailOfNumber(ReadInt(file)));
}
void Fly(CPlaneObject& plane, CPlayerData& pilot) {
  plane.nAircraftType = kMig15TypeCode;
  pilot.SetNextAircraft(kCareerF86);
  plane.nAircraftType = TypeCodeOfNumber(ReadInt(file));
}
CODE
"$work/scripts/find-bare-ids" || { echo "the named pages were reported"; exit 1; }
echo "find-bare-ids: ok"
