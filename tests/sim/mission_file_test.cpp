/*
 * Checks the reading of mission files by building missions in memory, encoding them to bytes with
 * the mission writer, and reading those bytes back through a string stream. The offset tests
 * compare the writer's bytes with fixed positions, and the round trip then ties the reader to that
 * same layout, so a mistake shared by reader and writer cannot hide. The remaining tests hand the
 * reader short, noisy, out-of-range or random bytes. Reading gives two answers: the return value
 * tells whether the whole file came in, and Fault names a field that no flight can start from.
 */
#include "sim/mission_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/believed_speed.h"
#include "core/process_ids.h"
#include "core/units.h"
#include "platform/byte_order.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"
#include "tests/shell/keyboard_stick_keys.h"
#include "tests/support/id_printing.h"

namespace {

// The string is built from a pair of iterators, so zero bytes in the middle of the file are kept;
// building it from a char pointer would end it at the first zero.
std::istringstream StreamOf(const std::vector<uint8_t>& bytes) {
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// Gives back what Read returns, 1 for a complete file and 0 for one that ends early. Each call
// makes a new stream, so reading starts at the first byte, while the mission keeps whatever it
// held in fields that are not reached.
int ReadBytes(CMissionFile& mission, const std::vector<uint8_t>& bytes) {
  std::istringstream in = StreamOf(bytes);
  return mission.Read(in);
}

// An offset past the end of the bytes throws from at(), so a wrong offset in a table fails the
// test instead of reading foreign memory.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) { return platform::LoadLEInt32(&bytes.at(offset)); }
float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) { return platform::LoadLEFloat(&bytes.at(offset)); }
double DoubleAt(const std::vector<uint8_t>& bytes, size_t offset) {
  // The low word comes first in the file. The high word is widened to 64 bits before the shift,
  // since shifting a 32-bit value by 32 is undefined, and the finished bits are copied into the
  // double rather than read through a cast pointer.
  uint64_t bits = uint64_t(platform::LoadLE32(&bytes.at(offset))) | uint64_t(platform::LoadLE32(&bytes.at(offset + 4))) << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Looks at the last element of each array, such as slot 15, route point 99 or ground object 79, so
// that defaults which reach only the first elements are noticed.
TEST(MissionFile, DefaultsOfEveryRecord) {
  CMissionFile mission;
  const MsnSlot& slot = mission.Slots[15];
  // In the fields that refer to a slot, -1 means none; 0 could not serve, because it is a valid
  // slot number.
  for (int32_t value : {slot.Side, slot.Controller, slot.Skill, slot.LeaderSlot, slot.EscortSlot, slot.NavJumpValue,
                        slot.Reserved, slot.Relation[7].RelatedSlot, slot.Relation[7].Role})
    EXPECT_EQ(value, -1);
  EXPECT_EQ(slot.TypeCode, kNoTypeCode);
  EXPECT_EQ(slot.FlightNumber, 1);
  EXPECT_EQ(slot.bLocal, 1);
  EXPECT_EQ(slot.Ammo, 0);
  EXPECT_EQ(slot.X, 0.0);
  const MsnWaypoint& waypoint = slot.Waypoint[9];
  EXPECT_EQ(waypoint.Action, -1);
  EXPECT_EQ(waypoint.Radius, 999999.0f);
  EXPECT_EQ(waypoint.Msg2Class, -1);
  EXPECT_EQ(waypoint.Msg2Value1, 0);
  EXPECT_EQ(slot.Route.NumPoints, 0);
  EXPECT_EQ(slot.Route.Points[99].Speed, -1.0f);
  EXPECT_EQ(slot.Route.Points[99].MsgClass, -1);
  EXPECT_EQ(mission.GroundObjects[79].ObjIndex, -1);
  EXPECT_EQ(mission.Objectives.ObjKind[49], -1);
  EXPECT_EQ(mission.Objectives.ListCol[9][49], 1);
  EXPECT_EQ(mission.TimedMsgs.fTime[9], 9999.0f);
  EXPECT_EQ(mission.TimedMsgs.Value2[9], -1.0f);
  EXPECT_EQ(mission.Environment.CameraSlot, -1);
  EXPECT_EQ(mission.Environment.CloudBase, -1.0f);
  // In seconds: the hour that the file would hold as 60 minutes.
  EXPECT_EQ(mission.Environment.TimeLimit, 3600.0f);
}

// Marks chosen fields and finds them at their offsets in the file.
TEST(MissionFile, EveryBlockAndRecordSitsAtItsOffset) {
  CMissionFile mission = writers::NewMission();
  MsnSlot& slot = mission.Slots[3];
  // The marks go into slot 3 rather than slot 0, so the length of a slot record counts in each
  // offset below. Most marks differ from one another, so two swapped fields show up as wrong
  // values.
  slot.bInvulnerable = 101;
  slot.TypeCode = kMig15TypeCode;
  slot.Relation[7] = {14, 7};
  slot.FlightNumber = 102;
  slot.Reserved = 103;
  slot.EscortSlot = 5;
  slot.Ammo = 104;
  slot.BombLoad = 304;
  slot.Speed = 400.5f;
  slot.Heading = 270.25f;
  slot.X = 211300.5;
  slot.Z = -12345.25;
  slot.AdfStation = 9;
  slot.ExtFuel = 55.5f;
  slot.FormationSlot = 5;
  slot.AIParamI = 106;
  slot.Waypoint[0].Action = 4;
  slot.Waypoint[9].Radius = 777.0f;
  slot.Waypoint[9].Z = -5000.5;
  slot.Waypoint[9].Param[7] = 8.5;
  slot.Waypoint[9].Msg2Id = 107;
  slot.Route.NumPoints = 100;
  slot.Route.Points[0].Speed = 350.0f;
  slot.Route.Points[99].Y = 12.5;
  slot.Route.Points[99].MsgValue1 = 108;
  slot.NavPoint[4].NavCode = 23045.0f;
  slot.NavJumpValue = 109;
  mission.GroundObjects[79] = {2, 81};
  // In memory the objectives are one array per field, but in the file they are one record per
  // objective. ObjAgent[49] and ListCol[9][49] therefore end up in the same 52-byte record, at 0
  // and at 12 + 9 * 4 = 48.
  mission.Objectives.ObjAgent[49] = 110;
  mission.Objectives.ListCol[9][49] = 2;
  mission.TimedMsgs.fTime[9] = 30.0f;
  mission.TimedMsgs.Value2[9] = 2.5f;
  // The last value is a limit in seconds; 1800 has to appear in the file as 30 minutes.
  mission.Environment = {3000.0f, 5000.0f, 3, 1, 3, 1800.0f};

  std::vector<uint8_t> bytes = writers::EncodeMission(mission);
  ASSERT_EQ(bytes.size(), size_t(kMissionFileSize));

  // Each block starts where the one before it ends: 16 slots of 6256 bytes reach 100096, 80 ground
  // objects of 124 reach 110016, 50 objectives of 52 reach 112616, and 10 timed messages of 20
  // reach 112816, where the environment starts. Slot 3 thus begins at 18768.
  const size_t s = 6256 * 3;
  // Inside a slot the ten waypoints of 136 bytes start at 408 and end at 1768, where the route
  // begins. The last waypoint of slot 3 is at 18768 + 408 + 1224 = 20400.
  const size_t w9 = s + 408 + 9 * 136;
  // The route is a 4-byte count followed by 100 points of 44 bytes, 4404 in all, so the nav points
  // start at 1768 + 4404 = 6172. Five of them at 16 bytes lead to NavJumpValue at 6252, the last
  // four bytes of the slot.
  const size_t route = s + 1768;
  const size_t g79 = 100096 + 124 * 79;
  const size_t o49 = 110016 + 52 * 49;
  const size_t t9 = 112616 + 20 * 9;
  const size_t env = 112816;
  struct IntCase {
    size_t offset;
    int32_t value;
  };
  // One entry, t9 + 4, was not marked above: it expects the -1 that a new mission has there.
  for (const IntCase& c : std::initializer_list<IntCase>{
           {s + 0, 101},          {s + 16, 6},           {s + 20 + 7 * 36, 14}, {s + 24 + 7 * 36, 7},
           {s + 308, 102},        {s + 316, 103},        {s + 320, 5},          {s + 324, 104},
           {s + 332, 304},        {s + 384, 9},          {s + 400, 5},          {s + 404, 106},
           {s + 408, 4},          {w9 + 132, 107},       {route, 100},          {route + 4 + 99 * 44 + 40, 108},
           {s + 6252, 109},       {g79 + 4, 2},          {g79 + 8, 81},         {o49, 110},
           {o49 + 12 + 9 * 4, 2}, {t9 + 4, -1},          {env + 8, 3},          {env + 12, 1},
           {env + 16, 3},
       })
    EXPECT_EQ(IntAt(bytes, c.offset), c.value) << "offset " << c.offset;
  // Holds both widths in one table. The expected values, such as 270.25 or 400.5, are exact in a
  // float too, so comparing them as doubles needs no tolerance.
  struct FloatCase {
    size_t offset;
    double value;
    bool isDouble;
  };
  for (const FloatCase& c : std::initializer_list<FloatCase>{
           {s + 336, 400.5, false},        {s + 356, 270.25, false},       {s + 360, 211300.5, true},
           {s + 376, -12345.25, true},     {s + 396, 55.5, false},         {w9 + 12, 777.0, false},
           {w9 + 32, -5000.5, true},       {w9 + 40 + 7 * 8, 8.5, true},   {route + 4, 350.0, false},
           {route + 4 + 99 * 44 + 12, 12.5, true}, {s + 6172 + 4 * 16 + 12, 23045.0, false},
           {t9, 30.0, false},              {t9 + 16, 2.5, false},          {env, 3000.0, false},
           {env + 4, 5000.0, false},       {env + 20, 30.0, false},  // minutes in the file
       })
    EXPECT_EQ(c.isDouble ? DoubleAt(bytes, c.offset) : FloatAt(bytes, c.offset), c.value) << "offset " << c.offset;
}

// Gives records values made from their index and finds them by stride, so a record that is
// skipped, repeated or of the wrong length shows at its own index. Slots are marked in their first
// and last field, which checks both ends of the record.
TEST(MissionFile, EveryRecordOfEachBlockFollowsTheOneBefore) {
  CMissionFile mission = writers::NewMission();
  for (int32_t k = 0; k < kNumMissionSlots; ++k) {
    mission.Slots[k].bInvulnerable = 1000 + k;
    mission.Slots[k].NavJumpValue = 2000 + k;
    // With ten waypoints to a slot, 100 * k + w is different for each pair: slot 3, waypoint 9
    // holds 309, and is looked for at 18768 + 408 + 1224 + 132 = 20532.
    for (int32_t w = 0; w < kNumWaypoints; ++w) mission.Slots[k].Waypoint[w].Msg2Id = 100 * k + w;
  }
  for (int32_t i = 0; i < kNumGroundObjects; ++i) mission.GroundObjects[i].ObjIndex = 3000 + i;
  for (int32_t i = 0; i < kNumObjectives; ++i) mission.Objectives.ObjKind[i] = 4000 + i;
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) mission.TimedMsgs.MsgId[i] = 5000 + i;
  std::vector<uint8_t> bytes = writers::EncodeMission(mission);
  for (int32_t k = 0; k < kNumMissionSlots; ++k) {
    EXPECT_EQ(IntAt(bytes, 6256 * k), 1000 + k);
    EXPECT_EQ(IntAt(bytes, 6256 * k + 6252), 2000 + k);
    for (int32_t w = 0; w < kNumWaypoints; ++w) EXPECT_EQ(IntAt(bytes, 6256 * k + 408 + 136 * w + 132), 100 * k + w);
  }
  for (int32_t i = 0; i < kNumGroundObjects; ++i) EXPECT_EQ(IntAt(bytes, 100096 + 124 * i + 8), 3000 + i);
  for (int32_t i = 0; i < kNumObjectives; ++i) EXPECT_EQ(IntAt(bytes, 110016 + 52 * i + 8), 4000 + i);
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) EXPECT_EQ(IntAt(bytes, 112616 + 20 * i + 8), 5000 + i);
}

// Fills every field of a mission with values within their ranges.
CMissionFile RandomMission(uint32_t seed) {
  // The generator's sequence is fixed by the standard, but what the distributions make of it is
  // left to the library. A seed therefore repeats its mission within one build, not necessarily
  // across platforms.
  std::mt19937 random(seed);
  // Both ends are included. The ranges of fields that the reader corrects must stay inside what it
  // accepts, or the round trip would find a changed value.
  auto any = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); };
  auto real = [&]() { return std::uniform_real_distribution<double>(-1e6, 1e6)(random); };
  CMissionFile mission = writers::NewMission();
  for (MsnSlot& slot : mission.Slots) {
    // Assigning a braced list resets the fields it leaves out, so this has to come before the
    // other assignments to the slot. The draws inside braces run from left to right, which keeps
    // the sequence repeatable.
    slot = {any(0, 1), any(0, 2), any(-1, 3), any(0, 3), TypeCodeOfNumber(any(0, kNumTypeCodes - 1))};
    // Roles start at 1 because the reader turns a role of 0 into -1, which would not encode to the
    // same bytes.
    for (MsnRelation& relation : slot.Relation) relation = {any(-1, 15), any(1, 7)};
    slot.FlightNumber = any(1, 4);
    slot.LeaderSlot = any(-1, 15);
    slot.Reserved = any(-5, 5);
    slot.EscortSlot = any(-1, 15);
    slot.Ammo = any(0, 3000);
    slot.Rockets = any(0, 16);
    slot.BombLoad = any(0, 999);
    // Speeds and headings may be negative or huge here. The reader records such values as a fault
    // but does not alter them, and the round trip does not look at the fault.
    slot.Speed = float(real());
    slot.Fuel = float(real());
    slot.Heading = float(real());
    slot.X = real();
    slot.Y = real();
    slot.Z = real();
    slot.AdfStation = any(0, 9);
    slot.AutopilotCode = any(0, 4);
    slot.FormationSlot = any(0, 7);
    slot.AIParamI = any(-100, 100);
    for (MsnWaypoint& w : slot.Waypoint) {
      // Resets the rest of the waypoint as well, so the parameters and message fields are filled
      // afterwards.
      w = {any(0, 6), any(0, 1), any(-1, 15), float(real()), real(), real(), real()};
      for (double& param : w.Param) param = real();
      w.Msg1Class = any(-1, MISSION_EVENT_MESSAGE_CLASS);
      w.Msg2Id = any(0, 50);
    }
    slot.Route.NumPoints = any(0, 100);
    for (MsnRoutePoint& p : slot.Route.Points) p = {float(real()), real(), real(), real(), any(0, 9), any(-1, 9), any(0, 9), any(0, 9)};
    // The code stays below the point where the reader replaces it with 0, and whole numbers of
    // this size are exact in a float.
    for (MsnNavPoint& nav : slot.NavPoint) nav = {float(real()), float(real()), float(real()), float(any(0, 999999))};
    slot.NavJumpValue = any(-1, 9);
    slot.bLocal = 1;
  }
  for (MsnGroundObject& object : mission.GroundObjects) object = {any(-1, 2), any(-1, 81)};
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    mission.Objectives.ObjAgent[i] = any(-1, 999);
    mission.Objectives.ObjKind[i] = any(-1, 20);
    for (auto& column : mission.Objectives.ListCol) column[i] = any(0, 2);
  }
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) {
    mission.TimedMsgs.fTime[i] = float(any(0, 9999));
    mission.TimedMsgs.Value1[i] = any(-1, 99);
  }
  // Whole minutes only: a limit such as 90 * 60 = 5400 seconds divides to exactly 90 for the file
  // and multiplies back unchanged, where a fraction might be rounded.
  mission.Environment = {float(any(-1, 9000)), float(any(-1, 11000)), any(0, 3), any(0, 1), any(0, 15), 60.0f * float(any(1, 90))};
  return mission;
}

TEST(MissionFile, RoundTripsThroughTheWriter) {
  std::vector<CMissionFile> missions = {writers::CustomCombatMission(), writers::ModemMission(),
                                        writers::TestMission(), writers::NewMission()};
  for (uint32_t seed = 1; seed <= 5; ++seed) missions.push_back(RandomMission(seed));
  for (size_t i = 0; i < missions.size(); ++i) {
    std::vector<uint8_t> bytes = writers::EncodeMission(missions[i]);
    ASSERT_EQ(bytes.size(), size_t(kMissionFileSize));
    CMissionFile read;
    ASSERT_EQ(ReadBytes(read, bytes), 1) << "mission " << i;
    // Compares encodings rather than structures, which covers what the writer puts in the file
    // without a list of fields to keep up to date.
    EXPECT_TRUE(writers::EncodeMission(read) == bytes) << "mission " << i << " changed on its way through the file";
    for (const MsnSlot& slot : read.Slots) EXPECT_EQ(slot.bLocal, 1);
  }
}

TEST(MissionFile, TheTimeLimitIsMinutesInTheFileAndSecondsInMemory) {
  std::vector<uint8_t> bytes = writers::EncodeMission(writers::NewMission());
  // Puts the minutes straight into the bytes, so the writer's own conversion has no part in the
  // result: 60 becomes 3600.
  platform::StoreLEFloat(&bytes[112816 + 20], 60.0f);
  CMissionFile mission;
  ASSERT_EQ(ReadBytes(mission, bytes), 1);
  EXPECT_EQ(mission.Environment.TimeLimit, 3600.0f);
}

TEST(MissionFile, TheBytesAfterEachRoleAreSkipped) {
  std::vector<uint8_t> plain = writers::EncodeMission(writers::CustomCombatMission());
  std::vector<uint8_t> noisy = plain;
  // A relation takes 36 bytes, of which the slot and the role use the first 8. For the first
  // relation of slot 0 the fill covers bytes 28 to 55, and the next relation starts at 56.
  for (int slot = 0; slot < kNumMissionSlots; ++slot)
    for (int relation = 0; relation < kNumRelations; ++relation)
      std::memset(&noisy[6256 * slot + 20 + 36 * relation + 8], 0xA5, 28);
  CMissionFile a, b;
  ASSERT_EQ(ReadBytes(a, plain), 1);
  ASSERT_EQ(ReadBytes(b, noisy), 1);
  // The two inputs differ, so the check is on what was read from them: encoding again shows
  // whether a filler byte reached a field.
  EXPECT_TRUE(writers::EncodeMission(a) == writers::EncodeMission(b));
}

TEST(MissionFile, AShortFileIsAnError) {
  std::vector<uint8_t> bytes = writers::EncodeMission(writers::CustomCombatMission());
  // The cuts fall at nothing at all, inside the first integer, after one whole slot, after all
  // sixteen slots, and one byte before the end.
  for (size_t length : {size_t(0), size_t(3), size_t(6256), size_t(100096), size_t(kMissionFileSize - 1)}) {
    CMissionFile mission;
    EXPECT_EQ(ReadBytes(mission, std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(length))), 0) << length;
    // The time limit is the last field of the file, so even the cut of a single byte must leave it
    // at its default.
    EXPECT_EQ(mission.Environment.TimeLimit, 3600.0f) << "fields never read keep their defaults";
  }
  bytes.push_back(0);
  CMissionFile longer;
  EXPECT_EQ(ReadBytes(longer, bytes), 1) << "bytes after the environment are not read";
}

// Values are put just outside their ranges and, where marked as kept, on the edge. References to
// slots fall back to -1, ammunition loads to 0, and the route count to its nearest limit. Reading
// still returns 1, since a bad value is not a short file.
TEST(MissionFile, ValuesThatIndexTablesAreBroughtIntoRangeWhenRead) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  CMissionFile hostile = writers::NewMission();
  MsnSlot& a = hostile.Slots[0];
  a.Side = 3;
  a.TypeCode = static_cast<AircraftTypeCode>(kNumTypeCodes);
  a.Relation[0] = {16, 0};
  a.Relation[1] = {-2, 8};
  a.Relation[2] = {15, 7};  // in range: kept
  a.LeaderSlot = 16;
  a.EscortSlot = -7;
  a.Ammo = -1;
  a.Rockets = -100;
  a.BombLoad = -304;
  a.FormationSlot = 8;
  a.Waypoint[0].Action = 7;
  a.Waypoint[1].Action = -1;
  a.Waypoint[2].Action = 6;  // kept
  a.Waypoint[0].TargetSlot = 16;
  a.Route.NumPoints = 101;
  // NaN compares false with everything, so a test for too low or too high alone would let it
  // through, and converting it to an integer is undefined. A code of 1e7 would give 1000 as its
  // first part when divided by 10000.
  a.NavPoint[0].NavCode = nan;
  a.NavPoint[1].NavCode = -1.0f;
  a.NavPoint[2].NavCode = 1e7f;
  a.NavPoint[3].NavCode = 23045.0f;  // kept
  // This slot tries the low side of the ranges whose high side slot 0 tries.
  MsnSlot& b = hostile.Slots[1];
  b.Side = -1;
  b.TypeCode = kNoTypeCode;
  b.Route.NumPoints = -5;
  b.FormationSlot = -1;
  // The highest values that are kept: side 2, formation slot 7 and a route of 100 points.
  MsnSlot& c = hostile.Slots[2];
  c.Side = 2;
  c.TypeCode = kTu2ModelTypeCode;
  c.FormationSlot = 7;
  c.Route.NumPoints = 100;
  hostile.Environment.CameraSlot = 16;

  CMissionFile read;
  ASSERT_EQ(ReadBytes(read, writers::EncodeMission(hostile)), 1);
  const MsnSlot& ra = read.Slots[0];
  EXPECT_EQ(ra.Side, 0);
  EXPECT_EQ(ra.TypeCode, kDefaultTypeCode);
  EXPECT_EQ(ra.Relation[0].RelatedSlot, -1);
  EXPECT_EQ(ra.Relation[0].Role, -1);
  EXPECT_EQ(ra.Relation[1].RelatedSlot, -1);
  EXPECT_EQ(ra.Relation[1].Role, -1);
  EXPECT_EQ(ra.Relation[2].RelatedSlot, 15);
  EXPECT_EQ(ra.Relation[2].Role, 7);
  EXPECT_EQ(ra.LeaderSlot, -1);
  EXPECT_EQ(ra.EscortSlot, -1);
  EXPECT_EQ(ra.Ammo, 0);
  EXPECT_EQ(ra.Rockets, 0);
  EXPECT_EQ(ra.BombLoad, 0);
  EXPECT_EQ(ra.FormationSlot, 3);
  EXPECT_EQ(ra.Waypoint[0].Action, 0);
  EXPECT_EQ(ra.Waypoint[1].Action, 0);
  EXPECT_EQ(ra.Waypoint[2].Action, 6);
  EXPECT_EQ(ra.Waypoint[0].TargetSlot, -1);
  EXPECT_EQ(ra.Route.NumPoints, 100);
  EXPECT_EQ(ra.NavPoint[0].NavCode, 0.0f);
  EXPECT_EQ(ra.NavPoint[1].NavCode, 0.0f);
  EXPECT_EQ(ra.NavPoint[2].NavCode, 0.0f);
  EXPECT_EQ(ra.NavPoint[3].NavCode, 23045.0f);
  const MsnSlot& rb = read.Slots[1];
  EXPECT_EQ(rb.Side, 0);
  EXPECT_EQ(rb.TypeCode, kDefaultTypeCode);
  EXPECT_EQ(rb.Route.NumPoints, 0);
  EXPECT_EQ(rb.FormationSlot, 3);
  const MsnSlot& rc = read.Slots[2];
  EXPECT_EQ(rc.Side, 2);
  EXPECT_EQ(rc.TypeCode, kTu2ModelTypeCode);
  EXPECT_EQ(rc.FormationSlot, 7);
  EXPECT_EQ(rc.Route.NumPoints, 100);
  EXPECT_EQ(read.Environment.CameraSlot, -1);
}

// Every mission of the data set, and every variant the program tests fly,
// is one a flight starts from.
TEST(MissionFile, EveryStandInMissionIsSound) {
  std::vector<writers::MissionFileEntry> missions = writers::StandInMissionFiles();
  for (const writers::StandInCareer& career : writers::StandInCareers()) {
    const auto [service, aircraft] = std::pair(career.service, career.aircraft);
    // The first string takes the place of a path and serves to tell the variants apart in a
    // failure message.
    missions.push_back({"won", writers::WonCareerMission(service, aircraft, 1)});
    missions.push_back({"moved", writers::MovedCareerMission(service, aircraft, 1, -1.0e6, 4.0e5)});
    missions.push_back({"patrolled", writers::PatrolledCareerMission(service, aircraft, 1)});
    missions.push_back({"target", writers::TargetCareerMission(service, aircraft, 1)});
    missions.push_back({"astern", writers::AsternCareerMission(service, aircraft, 1)});
  }
  for (const writers::MissionFileEntry& entry : missions) {
    CMissionFile read;
    ASSERT_EQ(ReadBytes(read, writers::EncodeMission(entry.mission)), 1) << entry.path;
    // An empty field name means no fault. This is asked separately because the reader returns 1
    // for a complete file even when a flight could not start from it.
    EXPECT_EQ(read.Fault.Field, "") << entry.path << ": slot " << read.Fault.Slot << " " << read.Fault.Value;
  }
}

// The first field of a flown slot that no flight starts from is named with
// its slot and value, as the file gives it; the edges of each range pass,
// and an empty slot or an unused route point may hold anything.
TEST(MissionFile, AFlownSlotsFieldThatNoFlightStartsFromIsNamed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* field;  // "": sound
    int32_t slot;
    std::function<void(MsnSlot&)> change;
  };
  // The sound cases come first: angles of 360 either way, positions on their limits, a third route
  // point while only two are in use, and an empty slot. The others overstep one range, some
  // narrowly, such as Y at -4.0001e6 against a limit of -4.0e6. Route cases set NumPoints too,
  // because a point beyond the count is not checked.
  const Case cases[] = {
      {"", 0, [](MsnSlot& s) { s.Heading = -360.0f, s.Roll = 360.0f, s.Pitch = -360.0f; }},
      {"", 0, [](MsnSlot& s) { s.X = 4.0e6, s.Y = -4.0e6, s.Z = -1.0e5, s.Speed = 0.0f; }},
      {"", 0, [](MsnSlot& s) { s.Route.NumPoints = 2, s.Route.Points[2].X = 1e300; }},
      {"", 5, [](MsnSlot& s) { s.Controller = -1, s.X = 1.8e124, s.Side = 7; }},
      {"X", 0, [](MsnSlot& s) { s.X = 1.8e124; }},
      {"Y", 1, [](MsnSlot& s) { s.Y = -4.0001e6; }},
      {"Z", 0, [](MsnSlot& s) { s.Z = -1.0001e5; }},
      {"Heading", 0, [](MsnSlot& s) { s.Heading = -1.5e13f; }},
      {"Heading", 1, [](MsnSlot& s) { s.Heading = 360.5f; }},
      {"Roll", 0, [](MsnSlot& s) { s.Roll = -400.0f; }},
      {"Pitch", 0, [nan](MsnSlot& s) { s.Pitch = float(nan); }},
      {"Speed", 0, [](MsnSlot& s) { s.Speed = -1.0f; }},
      {"Speed", 1, [](MsnSlot& s) { s.Speed = 2100.0f; }},
      {"Side", 0, [](MsnSlot& s) { s.Side = 7; }},
      {"Side", 1, [](MsnSlot& s) { s.Side = -1; }},
      {"TypeCode", 0, [](MsnSlot& s) { s.TypeCode = static_cast<AircraftTypeCode>(kNumTypeCodes); }},
      {"LeaderSlot", 1, [](MsnSlot& s) { s.LeaderSlot = 16; }},
      {"EscortSlot", 0, [](MsnSlot& s) { s.EscortSlot = -2; }},
      {"Relation[2].RelatedSlot", 0, [](MsnSlot& s) { s.Relation[2].RelatedSlot = 24; }},
      {"Relation[7].Role", 0, [](MsnSlot& s) { s.Relation[7].Role = 8; }},
      {"FormationSlot", 0, [](MsnSlot& s) { s.FormationSlot = 8; }},
      {"Waypoint[3].Action", 0, [](MsnSlot& s) { s.Waypoint[3].Action = 7; }},
      {"Waypoint[9].TargetSlot", 0, [](MsnSlot& s) { s.Waypoint[9].TargetSlot = 16; }},
      {"Waypoint[3].X", 0, [](MsnSlot& s) { s.Waypoint[3].X = 1e7; }},
      {"Route.NumPoints", 0, [](MsnSlot& s) { s.Route.NumPoints = 101; }},
      {"Route.Points[0].Speed", 0, [](MsnSlot& s) { s.Route.NumPoints = 1, s.Route.Points[0].Speed = 1e9f; }},
      {"Route.Points[0].Z", 0, [](MsnSlot& s) { s.Route.NumPoints = 1, s.Route.Points[0].Z = 2e5; }},
      {"NavPoint[4].Z", 0, [](MsnSlot& s) { s.NavPoint[4].Z = std::numeric_limits<float>::infinity(); }},
  };
  for (const Case& c : cases) {
    CMissionFile mission = writers::TestMission();
    // An empty slot is not checked, so it is made a flown one first. This must precede the change,
    // since the case of the empty slot sets the controller back to -1 itself.
    if (mission.Slots[c.slot].Controller < 0) mission.Slots[c.slot].Controller = 1;
    c.change(mission.Slots[c.slot]);
    CMissionFile read;
    ASSERT_EQ(ReadBytes(read, writers::EncodeMission(mission)), 1);
    EXPECT_EQ(read.Fault.Field, c.field) << c.field << " " << read.Fault.Value;
    // A sound mission has no faulty slot to compare.
    if (*c.field) {
      EXPECT_EQ(read.Fault.Slot, c.slot) << c.field;
    }
  }
  CMissionFile mission = writers::TestMission();
  // Far beyond the range of a float, so the value is matched only if it is carried as a double.
  mission.Slots[0].X = 1.8e124;
  CMissionFile read;
  ASSERT_EQ(ReadBytes(read, writers::EncodeMission(mission)), 1);
  EXPECT_EQ(read.Fault.Value, 1.8e124);
}

// A flown slot's start and route speeds (miles per hour, as the file holds
// them) reach up to its own type's top speed with the network check's
// margin and no further, for each type a player flies.
TEST(MissionFile, ASlotsSpeedIsBoundedByItsOwnTypesTopSpeed) {
  struct Where {
    const char* field;
    std::function<void(MsnSlot&, float)> set;
  };
  const Where places[] = {
      {"Speed", [](MsnSlot& s, float mph) { s.Speed = mph; }},
      {"Route.Points[1].Speed", [](MsnSlot& s, float mph) { s.Route.NumPoints = 2, s.Route.Points[1].Speed = mph; }},
  };
  // The table's top speed is in feet per second, so the bound is multiplied by the margin and then
  // divided into miles per hour, the unit of the file. One mile per hour to either side leaves
  // room for rounding in that conversion.
  for (const kelvo_test::PlayersType& type : kelvo_test::kPlayersTypes) {
    const float boundMph =
        AircraftTypeEntry(type.typeCode).TopSpeed * kTopSpeedMargin / kMissionFeetPerSecondPerMph<float>;
    for (const Where& where : places) {
      for (const auto& [mph, field] : {std::pair{boundMph - 1.0f, ""}, std::pair{boundMph + 1.0f, where.field}}) {
        CMissionFile mission = writers::TestMission();
        // Relies on slot 1 of the test mission being flown; in an empty slot no speed would be
        // refused. The bound has to follow this slot's type, not that of slot 0.
        mission.Slots[1].TypeCode = type.typeCode;
        where.set(mission.Slots[1], mph);
        CMissionFile read;
        ASSERT_EQ(ReadBytes(read, writers::EncodeMission(mission)), 1);
        EXPECT_EQ(read.Fault.Field, field) << type.name << " at " << mph << " mph";
      }
    }
  }
}

// A file of random bytes has flown slots at random places: it is refused.
TEST(MissionFile, AFileOfRandomBytesHasAFault) {
  // Uses the generator's raw output without a distribution, so each seed gives the same bytes on
  // every platform. The length is exact, hence the reader returns 1 and the refusal shows only in
  // the fault. A random controller is negative about half the time, which leaves some of the 16
  // slots flown.
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(kMissionFileSize);
    for (uint8_t& byte : bytes) byte = uint8_t(random());
    CMissionFile read;
    ASSERT_EQ(ReadBytes(read, bytes), 1);
    EXPECT_NE(read.Fault.Field, "") << "seed " << seed;
  }
}

// Both fields pack several numbers into decimal digits, and the reader must hand them over whole.
// 304 splits into 3 and 4; 23045 gives 2, leaves 3045, and that gives 3 and 45.
TEST(MissionFile, BombLoadAndNavCodeCarryTheirPartsAsTheFileGivesThem) {
  CMissionFile mission = writers::NewMission();
  mission.Slots[0].BombLoad = 304;
  mission.Slots[0].NavPoint[0].NavCode = 23045.0f;
  CMissionFile read;
  ASSERT_EQ(ReadBytes(read, writers::EncodeMission(mission)), 1);
  EXPECT_EQ(read.Slots[0].BombLoad % 100, 4);
  EXPECT_EQ(read.Slots[0].BombLoad / 100, 3);
  // The cast drops a fraction, so it relies on the float holding 23045 exactly; a value slightly
  // below would become 23044.
  int32_t code = int32_t(read.Slots[0].NavPoint[0].NavCode);
  EXPECT_EQ(code / 10000, 2);
  EXPECT_EQ(code % 10000 / 1000, 3);
  EXPECT_EQ(code % 10000 % 1000, 45);
}

}  // namespace
