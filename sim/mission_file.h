#pragma once
// The in-memory image of one mission file (".ssv"): 16 aircraft slots, 80
// ground objects, 50 objectives, 10 timed messages and the environment.
// The file is a fixed sequence of little-endian fields, 112,840 bytes long,
// with no header: 16 slots of 6,256 bytes, 80 ground objects of 124 bytes,
// 50 objectives of 52 bytes, 10 timed messages of 20 bytes, then the
// 24-byte environment. Positions are feet in simulation axes (x north,
// y east, z down), angles degrees, speeds miles per hour.

#include <cstdint>
#include <istream>
#include <string>

#include "core/aircraft_type_table.h"
#include "core/mission_slots.h"

inline constexpr int32_t kMissionFileSize = 112840;
inline constexpr int32_t kNumRelations = 8;
inline constexpr int32_t kNumWaypoints = 10;
inline constexpr int32_t kNumRoutePoints = 100;
inline constexpr int32_t kNumNavPoints = 5;
inline constexpr int32_t kNumGroundObjects = 80;
inline constexpr int32_t kNumObjectives = 50;
inline constexpr int32_t kNumListColumns = 10;
inline constexpr int32_t kNumTimedMsgs = 10;
inline constexpr int32_t kNumSides = 3;
inline constexpr int32_t kNumWaypointActions = 7;
inline constexpr int32_t kNumFormationSlots = 8;
inline constexpr int32_t kDefaultFormationSlot = 3;
inline constexpr int32_t kMaxRole = 7;

// Records whose file form holds bytes that are not kept in memory.
inline constexpr int32_t kGroundObjectFileSize = 124;
inline constexpr int32_t kRoleBlockSize = 32;  // Role, then 28 bytes that are skipped

struct MsnRelation {
  int32_t RelatedSlot;
  int32_t Role;
};

struct MsnWaypoint {
  int32_t Action;      // what the AI pilot does on this leg, 0..6
  int32_t Kind;        // 0 a point, 1 another aircraft
  int32_t TargetSlot;  // for kind 1
  float Radius;        // arrival distance, feet
  double X, Y, Z;
  double Param[8];
  // The two arrival messages, posted as stored: every class mission data may
  // post reads value 2 as a float, so it holds a float's bits.
  int32_t Msg1Value2, Msg1Value1, Msg1Class, Msg1Id;  // class negative: no message
  int32_t Msg2Value2, Msg2Value1, Msg2Class, Msg2Id;
};

struct MsnRoutePoint {
  float Speed;
  double X, Y, Z;
  int32_t MsgId, MsgClass, MsgValue2, MsgValue1;  // value 2 a float's bits, as above
};

struct MsnRoute {
  int32_t NumPoints;  // points in use; all 100 are always stored
  MsnRoutePoint Points[kNumRoutePoints];
};

struct MsnNavPoint {
  float X, Y, Z;
  float NavCode;  // route point x 10,000 + waypoint x 1,000 + heading in degrees
};

struct MsnSlot {
  int32_t bInvulnerable;
  int32_t Side;
  int32_t Controller;  // -1 empty, 0 the player, anything else an AI pilot
  int32_t Skill;
  AircraftTypeCode TypeCode;
  MsnRelation Relation[kNumRelations];
  int32_t FlightNumber;
  int32_t LeaderSlot;
  int32_t Reserved;
  int32_t EscortSlot;
  int32_t Ammo;
  int32_t Rockets;
  int32_t BombLoad;  // bombs + 100 x napalm tanks
  float Speed;
  float AIParamF;
  float Fuel;
  float Roll, Pitch, Heading;
  double X, Y, Z;
  int32_t AdfStation;
  int32_t AutopilotCode;
  int32_t bStartOnGround;
  float ExtFuel;
  int32_t FormationSlot;
  int32_t AIParamI;
  MsnWaypoint Waypoint[kNumWaypoints];
  MsnRoute Route;
  MsnNavPoint NavPoint[kNumNavPoints];
  int32_t NavJumpValue;
  int32_t bLocal;  // not in the file: 1, the aircraft is simulated on this machine
};

// Only the side and the object index of a ground object carry meaning; the
// other 116 bytes of the record are skipped.
struct MsnGroundObject {
  int32_t Side;
  int32_t ObjIndex;  // -1 empty entry
};

struct MsnObjectives {
  int32_t ObjAgent[kNumObjectives];
  int32_t ObjTarget[kNumObjectives];
  int32_t ObjKind[kNumObjectives];  // -1 empty entry
  int32_t ListCol[kNumListColumns][kNumObjectives];
};

struct MsnTimedMsgs {
  float fTime[kNumTimedMsgs];  // seconds after the start of the flight
  int32_t MsgClass[kNumTimedMsgs];
  int32_t MsgId[kNumTimedMsgs];
  int32_t Value1[kNumTimedMsgs];
  float Value2[kNumTimedMsgs];
};

struct MsnEnvironment {
  float CloudBase;
  float CloudTop;
  int32_t TimeOfDay;
  int32_t bClouds;
  int32_t CameraSlot;
  float TimeLimit;  // seconds in memory, minutes in the file
};

// A field of a flown slot that holds a value no flight starts from, as the
// file gives it: the slot, the field's name as the mission format names it
// ("Heading", "Waypoint[3].X") and the value. No field: the mission is sound.
struct MissionFault {
  int32_t Slot = -1;
  std::string Field;
  double Value = 0;
};

class CMissionFile {
 public:
  MsnSlot Slots[kNumMissionSlots];
  MsnGroundObject GroundObjects[kNumGroundObjects];
  MsnObjectives Objectives;
  MsnTimedMsgs TimedMsgs;
  MsnEnvironment Environment;
  // What Read found wrong with the file (FindFault), before ClampToRanges.
  MissionFault Fault;

  // Every record at its defaults.
  CMissionFile();
  virtual ~CMissionFile() = default;

  // Reads the whole file field by field, notes the first field no flight
  // starts from (Fault), then brings the values that index tables into range
  // (ClampToRanges). 0 when the stream ends before the last field: a short
  // file is not a mission.
  int Read(std::istream& in);

  // The first field of a slot that is flown (Controller not -1) whose value
  // is one no flight starts from; the fields are judged in file order:
  //  - Side 0..2, TypeCode a code of the aircraft type table;
  //  - the slot references (RelatedSlot, LeaderSlot, EscortSlot, a
  //    waypoint's TargetSlot) -1 (none) or 0..15, a relation's Role -1 or
  //    0..7, FormationSlot -1..7, a waypoint's Action -1..6;
  //  - Speed 0 up to the fastest its type is believed to fly (its top
  //    speed with the network check's margin, believed_speed.h), and a used
  //    route point's speed at most that, -1 keeping the speed;
  //  - Roll, Pitch and Heading within a turn (-360..360 degrees);
  //  - the start, every waypoint, the used route points and the nav points
  //    inside the world's box (world_limits.h);
  //  - NumPoints 0..100.
  // A field that is not a number fails its check too.
  MissionFault FindFault() const;

  static void InitSlot(MsnSlot& slot);
  static void InitWaypoint(MsnWaypoint& waypoint);
  static void InitRoute(MsnRoute& route);
  static void InitGroundObject(MsnGroundObject& object);
  void InitObjectives();
  void InitTimedMsgs();
  void InitEnvironment();

  // The one rule for values read from a mission file that later index a
  // table or count entries of one; everything else is kept as read and
  // judged where it is used.
  //  - Counts are clamped: a route's NumPoints into 0..100; Ammo, Rockets
  //    and BombLoad to at least 0.
  //  - References to a slot (RelatedSlot, LeaderSlot, EscortSlot, a
  //    waypoint's TargetSlot, the environment's CameraSlot) outside 0..15
  //    become -1, "none"; a relation's Role outside 1..7 becomes -1.
  //  - A slot's Side outside 0..2 becomes 0; a FormationSlot outside 0..7
  //    becomes 3; a waypoint Action outside 0..6 becomes 0.
  //  - A slot's TypeCode outside the aircraft type table is read as the code
  //    of its default entry (TypeCodeOfNumber), so no slot holds one.
  //  - A nav point's NavCode that is not a number in 0..999,999 becomes 0,
  //    so that its route point, waypoint and heading stay in range.
  void ClampToRanges();

 private:
  static void ReadSlot(std::istream& in, MsnSlot& slot);
  static void ReadWaypoint(std::istream& in, MsnWaypoint& waypoint);
  static void ReadRoute(std::istream& in, MsnRoute& route);
  void ReadGroundObjects(std::istream& in);
  void ReadObjectives(std::istream& in);
  void ReadTimedMsgs(std::istream& in);
  void ReadEnvironment(std::istream& in);
};
