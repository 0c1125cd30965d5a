/*
 * Encodes a mission in memory as the fixed byte layout of a mission file. EncodeMission appends
 * the slots, ground objects, objectives, timed messages and environment in that order, each
 * through its own helper. The layout holds no tags or section lengths, so a field's place is its
 * only identity, and a change of order or width shifts everything after it.
 */
#include "tools/writers/mission_writer.h"

#include <cstring>

#include "core/aircraft_type_table.h"
#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

class MissionBytes : public platform::ByteWriter {
 public:
  // Splits the double into two 32-bit halves, low half first: 1.0 is written as 0 and then
  // 0x3FF00000. The memcpy reads the bits without breaking the aliasing rules.
  void F64(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    U32(uint32_t(bits));
    U32(uint32_t(bits >> 32));
  }
  void Position(double x, double y, double z) {
    F64(x);
    F64(y);
    F64(z);
  }
};

void WriteWaypoint(MissionBytes& out, const MsnWaypoint& w) {
  out.I32(w.Action);
  out.I32(w.Kind);
  out.I32(w.TargetSlot);
  out.F32(w.Radius);
  out.Position(w.X, w.Y, w.Z);
  for (double param : w.Param) out.F64(param);
  // Each message goes out as value 2, value 1, class, id. The route points below use another
  // order, with the id first.
  for (int32_t value : {w.Msg1Value2, w.Msg1Value1, w.Msg1Class, w.Msg1Id, w.Msg2Value2, w.Msg2Value1, w.Msg2Class,
                        w.Msg2Id})
    out.I32(value);
}

void WriteRoute(MissionBytes& out, const MsnRoute& route) {
  // The count says how many points are in use, but every point of the array is written, so the
  // record keeps its size whatever the count.
  out.I32(route.NumPoints);
  for (const MsnRoutePoint& p : route.Points) {
    out.F32(p.Speed);
    out.Position(p.X, p.Y, p.Z);
    for (int32_t value : {p.MsgId, p.MsgClass, p.MsgValue2, p.MsgValue1}) out.I32(value);
  }
}

void WriteSlot(MissionBytes& out, const MsnSlot& s) {
  // The type code is stored in the file as its number, not in the form the slot holds.
  for (int32_t value : {s.bInvulnerable, s.Side, s.Controller, s.Skill, TypeCodeNumber(s.TypeCode)}) out.I32(value);
  for (const MsnRelation& relation : s.Relation) {
    out.I32(relation.RelatedSlot);
    out.I32(relation.Role);
    // The role takes the first 4 bytes of its block, and zeros fill the rest.
    out.Zeros(kRoleBlockSize - 4);
  }
  for (int32_t value : {s.FlightNumber, s.LeaderSlot, s.Reserved, s.EscortSlot, s.Ammo, s.Rockets, s.BombLoad})
    out.I32(value);
  for (float value : {s.Speed, s.AIParamF, s.Fuel, s.Roll, s.Pitch, s.Heading}) out.F32(value);
  out.Position(s.X, s.Y, s.Z);
  out.I32(s.AdfStation);
  out.I32(s.AutopilotCode);
  out.I32(s.bStartOnGround);
  out.F32(s.ExtFuel);
  out.I32(s.FormationSlot);
  out.I32(s.AIParamI);
  for (const MsnWaypoint& waypoint : s.Waypoint) WriteWaypoint(out, waypoint);
  WriteRoute(out, s.Route);
  for (const MsnNavPoint& nav : s.NavPoint)
    for (float value : {nav.X, nav.Y, nav.Z, nav.NavCode}) out.F32(value);
  out.I32(s.NavJumpValue);
}

void WriteGroundObject(MissionBytes& out, const MsnGroundObject& object) {
  out.Zeros(4);
  out.I32(object.Side);
  out.I32(object.ObjIndex);
  // The three fields before this take 12 bytes, so the padding brings the record to
  // kGroundObjectFileSize.
  out.Zeros(kGroundObjectFileSize - 12);
}

void WriteObjectives(MissionBytes& out, const MsnObjectives& objectives) {
  // Memory keeps one array per column while the file keeps one record per objective, so the loop
  // gathers entry i of each column.
  for (int32_t i = 0; i < kNumObjectives; ++i) {
    out.I32(objectives.ObjAgent[i]);
    out.I32(objectives.ObjTarget[i]);
    out.I32(objectives.ObjKind[i]);
    for (const auto& column : objectives.ListCol) out.I32(column[i]);
  }
}

void WriteTimedMsgs(MissionBytes& out, const MsnTimedMsgs& msgs) {
  // Turned from columns to records like the objectives, at five 4-byte fields per message.
  for (int32_t i = 0; i < kNumTimedMsgs; ++i) {
    out.F32(msgs.fTime[i]);
    out.I32(msgs.MsgClass[i]);
    out.I32(msgs.MsgId[i]);
    out.I32(msgs.Value1[i]);
    out.F32(msgs.Value2[i]);
  }
}

void WriteEnvironment(MissionBytes& out, const MsnEnvironment& e) {
  out.F32(e.CloudBase);
  out.F32(e.CloudTop);
  out.I32(e.TimeOfDay);
  out.I32(e.bClouds);
  out.I32(e.CameraSlot);
  // The file holds the limit in units 60 times larger than memory does: 600 is written as 10.
  out.F32(e.TimeLimit / 60.0f);
}

}  // namespace

CMissionFile NewMission() {
  CMissionFile mission;
  for (MsnSlot& slot : mission.Slots) {
    slot.Side = 0;
    slot.TypeCode = kF86TypeCode;
    for (MsnWaypoint& waypoint : slot.Waypoint) waypoint.Action = 0;
  }
  return mission;
}

std::vector<uint8_t> EncodeMission(const CMissionFile& mission) {
  MissionBytes out;
  // Reserving the full size spares the vector from regrowing; the length itself comes from what
  // the helpers write.
  out.bytes.reserve(kMissionFileSize);
  for (const MsnSlot& slot : mission.Slots) WriteSlot(out, slot);
  for (const MsnGroundObject& object : mission.GroundObjects) WriteGroundObject(out, object);
  WriteObjectives(out, mission.Objectives);
  WriteTimedMsgs(out, mission.TimedMsgs);
  WriteEnvironment(out, mission.Environment);
  // The bytes are a member of a local object, which a plain return would copy, so the move is
  // explicit.
  return std::move(out.bytes);
}

bool WriteMission(const std::filesystem::path& path, const CMissionFile& mission, std::string& error) {
  return WriteFileBytes(path, EncodeMission(mission), error);
}

}  // namespace writers
