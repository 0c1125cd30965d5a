/*
 * Fills a mission with defaults and then overwrites it from a binary stream. The order and sizes
 * of the Field and Skip calls are the file layout: values are little-endian, follow one another
 * without padding and carry no tags, so one call added, dropped or moved shifts everything after
 * it. Read takes the blocks in turn, looks for a fault while the values are still as read, and
 * only then brings them into range. A short stream does not stop the sequence; it shows in the
 * return value.
 */
#include "sim/mission_file.h"

#include <cstring>

#include "platform/byte_order.h"

namespace {

// One field, one read of its size. A field the stream cannot deliver whole
// keeps its value; the stream is then failed and Read reports it.
void Field(std::istream& in, int32_t& value) {
  uint8_t bytes[4];
  if (in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) value = platform::LoadLEInt32(bytes);
}

void Field(std::istream& in, float& value) {
  uint8_t bytes[4];
  if (in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) value = platform::LoadLEFloat(bytes);
}

void Field(std::istream& in, double& value) {
  uint8_t bytes[8];
  if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return;
  // Joins the two halves, low one first, into the bit pattern, which memcpy then moves into the
  // double without breaking the aliasing rules.
  uint64_t bits = uint64_t(platform::LoadLE32(bytes)) | uint64_t(platform::LoadLE32(bytes + 4)) << 32;
  std::memcpy(&value, &bits, sizeof value);
}

// Reads in pieces of at most 64 bytes: 100 bytes take one of 64 and one of 36. A count of zero or
// less reads nothing, and a failed stream ends the loop.
void Skip(std::istream& in, int32_t count) {
  char scratch[64];
  while (count > 0 && in) {
    int32_t chunk = count < int32_t(sizeof scratch) ? count : int32_t(sizeof scratch);
    in.read(scratch, chunk);
    count -= chunk;
  }
}

constexpr int32_t kGroundObjectReservedBefore = 4;
// The 12 bytes are the 4 skipped ahead and the two 4-byte fields, so the parts add up to the full
// record.
constexpr int32_t kGroundObjectReservedAfter = kGroundObjectFileSize - 12;

}  // namespace

CMissionFile::CMissionFile() {
  for (MsnSlot& slot : Slots) InitSlot(slot);
  for (MsnGroundObject& object : GroundObjects) InitGroundObject(object);
  InitObjectives();
  InitTimedMsgs();
  InitEnvironment();
}

void CMissionFile::InitSlot(MsnSlot& slot) {
  // Zeroing the raw bytes requires MsnSlot to stay trivially copyable; a string or vector member
  // would be corrupted. It must also come before the other defaults, which it would wipe.
  std::memset(&slot, 0, sizeof slot);
  slot.Side = slot.Controller = slot.Skill = -1;
  slot.TypeCode = kNoTypeCode;
  for (MsnRelation& relation : slot.Relation) relation = {-1, -1};
  slot.FlightNumber = 1;
  slot.LeaderSlot = slot.Reserved = slot.EscortSlot = slot.NavJumpValue = -1;
  slot.bLocal = 1;
  for (MsnWaypoint& waypoint : slot.Waypoint) InitWaypoint(waypoint);
  InitRoute(slot.Route);
}

void CMissionFile::InitWaypoint(MsnWaypoint& waypoint) {
  std::memset(&waypoint, 0, sizeof waypoint);
  waypoint.Action = waypoint.Kind = waypoint.TargetSlot = -1;
  waypoint.Radius = 999999.0f;
  waypoint.Msg1Class = waypoint.Msg1Id = waypoint.Msg2Class = waypoint.Msg2Id = -1;
}

void CMissionFile::InitRoute(MsnRoute& route) {
  route.NumPoints = 0;
  // The values fill the members in declaration order, so reordering MsnRoutePoint would change
  // these defaults.
  for (MsnRoutePoint& point : route.Points) point = {-1.0f, 0.0, 0.0, 0.0, -1, -1, 0, 0};
}

void CMissionFile::InitGroundObject(MsnGroundObject& object) { object = {-1, -1}; }

void CMissionFile::InitObjectives() {
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    Objectives.ObjAgent[i] = Objectives.ObjTarget[i] = Objectives.ObjKind[i] = -1;
    // ListCol holds one array per column, so the objective number is the inner index.
    for (auto& column : Objectives.ListCol) column[i] = 1;
  }
}

void CMissionFile::InitTimedMsgs() {
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) {
    TimedMsgs.fTime[i] = 9999.0f;
    TimedMsgs.MsgClass[i] = TimedMsgs.MsgId[i] = TimedMsgs.Value1[i] = -1;
    TimedMsgs.Value2[i] = -1.0f;
  }
}

void CMissionFile::InitEnvironment() { Environment = {-1.0f, -1.0f, 0, 0, -1, 3600.0f}; }

int CMissionFile::Read(std::istream& in) {
  for (MsnSlot& slot : Slots) ReadSlot(in, slot);
  ReadGroundObjects(in);
  ReadObjectives(in);
  ReadTimedMsgs(in);
  ReadEnvironment(in);
  // Must run before ClampToRanges, or a value already pulled into range would no longer show as a
  // fault.
  Fault = FindFault();
  ClampToRanges();
  // The stream tests false after any field that came up short, but reaching the end exactly after
  // the last field still counts as success.
  return in ? 1 : 0;
}

void CMissionFile::ReadSlot(std::istream& in, MsnSlot& slot) {
  Field(in, slot.bInvulnerable);
  Field(in, slot.Side);
  Field(in, slot.Controller);
  Field(in, slot.Skill);
  // Field has no overload for the enum, so the code is read as an integer. The cast checks
  // nothing; FindFault judges the number later.
  int32_t typeCode = 0;
  Field(in, typeCode);
  slot.TypeCode = static_cast<AircraftTypeCode>(typeCode);  // kept as read until ClampToRanges
  for (MsnRelation& relation : slot.Relation) {
    Field(in, relation.RelatedSlot);
    Field(in, relation.Role);
    // The role is the first 4 bytes of its block; the rest is passed over to reach the next
    // relation.
    Skip(in, kRoleBlockSize - 4);
  }
  // The order of this list is the file order, whatever the order of the members in MsnSlot.
  for (int32_t* value : {&slot.FlightNumber, &slot.LeaderSlot, &slot.Reserved, &slot.EscortSlot, &slot.Ammo,
                         &slot.Rockets, &slot.BombLoad})
    Field(in, *value);
  for (float* value : {&slot.Speed, &slot.AIParamF, &slot.Fuel, &slot.Roll, &slot.Pitch, &slot.Heading})
    Field(in, *value);
  Field(in, slot.X);
  Field(in, slot.Y);
  Field(in, slot.Z);
  Field(in, slot.AdfStation);
  Field(in, slot.AutopilotCode);
  Field(in, slot.bStartOnGround);
  Field(in, slot.ExtFuel);
  Field(in, slot.FormationSlot);
  Field(in, slot.AIParamI);
  for (MsnWaypoint& waypoint : slot.Waypoint) ReadWaypoint(in, waypoint);
  ReadRoute(in, slot.Route);
  for (MsnNavPoint& nav : slot.NavPoint)
    for (float* value : {&nav.X, &nav.Y, &nav.Z, &nav.NavCode}) Field(in, *value);
  Field(in, slot.NavJumpValue);
}

void CMissionFile::ReadWaypoint(std::istream& in, MsnWaypoint& waypoint) {
  Field(in, waypoint.Action);
  Field(in, waypoint.Kind);
  Field(in, waypoint.TargetSlot);
  Field(in, waypoint.Radius);
  Field(in, waypoint.X);
  Field(in, waypoint.Y);
  Field(in, waypoint.Z);
  for (double& param : waypoint.Param) Field(in, param);
  // Here the file stores Value2, Value1, Class, Id, while a route point stores Id, Class, Value2,
  // Value1.
  for (int32_t* value : {&waypoint.Msg1Value2, &waypoint.Msg1Value1, &waypoint.Msg1Class, &waypoint.Msg1Id,
                         &waypoint.Msg2Value2, &waypoint.Msg2Value1, &waypoint.Msg2Class, &waypoint.Msg2Id})
    Field(in, *value);
}

void CMissionFile::ReadRoute(std::istream& in, MsnRoute& route) {
  Field(in, route.NumPoints);
  // Reads all the points whatever NumPoints says, so the record has a fixed size and a wrong count
  // cannot shift the fields after it.
  for (MsnRoutePoint& point : route.Points) {
    Field(in, point.Speed);
    Field(in, point.X);
    Field(in, point.Y);
    Field(in, point.Z);
    for (int32_t* value : {&point.MsgId, &point.MsgClass, &point.MsgValue2, &point.MsgValue1}) Field(in, *value);
  }
}

void CMissionFile::ReadGroundObjects(std::istream& in) {
  for (MsnGroundObject& object : GroundObjects) {
    Skip(in, kGroundObjectReservedBefore);
    Field(in, object.Side);
    Field(in, object.ObjIndex);
    Skip(in, kGroundObjectReservedAfter);
  }
}

void CMissionFile::ReadObjectives(std::istream& in) {
  // The file goes objective by objective, while memory keeps one array per field.
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    Field(in, Objectives.ObjAgent[i]);
    Field(in, Objectives.ObjTarget[i]);
    Field(in, Objectives.ObjKind[i]);
    for (auto& column : Objectives.ListCol) Field(in, column[i]);
  }
}

void CMissionFile::ReadTimedMsgs(std::istream& in) {
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) {
    Field(in, TimedMsgs.fTime[i]);
    Field(in, TimedMsgs.MsgClass[i]);
    Field(in, TimedMsgs.MsgId[i]);
    Field(in, TimedMsgs.Value1[i]);
    Field(in, TimedMsgs.Value2[i]);
  }
}

void CMissionFile::ReadEnvironment(std::istream& in) {
  Field(in, Environment.CloudBase);
  Field(in, Environment.CloudTop);
  Field(in, Environment.TimeOfDay);
  Field(in, Environment.bClouds);
  Field(in, Environment.CameraSlot);
  // The file gives minutes and memory holds seconds: 45 becomes 2700. Starting from the current
  // limit keeps the default 3600 when the read fails.
  float minutes = Environment.TimeLimit / 60.0f;
  Field(in, minutes);
  Environment.TimeLimit = minutes * 60.0f;
}
