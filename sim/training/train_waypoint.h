#pragma once
// The training waypoints: a lesson's course is a chain of nodes read from a
// waypoint file ".\Missions\Training\Waypts\<name>.ssv", a sequence of
// 162-byte little-endian records up to the end of the file:
//
//   0 i32 Id, 4 3 x f32 X Y Z (feet), 16 char[25] Name (zero-terminated),
//   41 15 x i32 Cue (-1 none), 101 12 x f32 Tol, 149 i32 AwaitKey,
//   153 byte AwaitChar, 154 i32 AwaitSound, 158 i32 AwaitDelay.
//
// Tol: 0 target speed (knots), 1 allowed excess, 2 allowed shortfall, 3 not
// used, 4 / 5 height above / below the leg before a warning, 6 / 7 above /
// below that counts as far off, 8 end marker (-99 ends the course before
// this node), 9 not used, 10 sideways distance before a warning, 11 sideways
// distance that counts as far off (feet).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct CTrainWaypoint {
  static constexpr int32_t kNumCues = 15;
  static constexpr int32_t kNumTols = 12;
  static constexpr int32_t kNameSize = 25;
  static constexpr float kEndMarker = -99.0f;

  // The defaults of a node that no record filled.
  void Init();
  // Frees the node and every node after it.
  static void DeleteList(CTrainWaypoint* first);
  bool EndsCourse() const { return Tol[8] == kEndMarker; }
  // A leg runs from this node to the next, unless the next one ends the
  // course: this node is then the last one flown.
  bool HasLegAhead() const { return pNext && !pNext->EndsCourse(); }

  int32_t Id = 0;
  float X = 0, Y = 0, Z = 0;
  char Name[kNameSize] = {};
  float Tol[kNumTols] = {};
  int32_t Cue[kNumCues] = {};
  int32_t AwaitKey = 0;
  uint8_t AwaitChar = 0;
  int32_t AwaitSound = -1;
  int32_t AwaitDelay = -1;
  CTrainWaypoint* pNext = nullptr;
  CTrainWaypoint* pPrev = nullptr;
};

// Where each field of a record begins.
namespace train_waypoint_record {
inline constexpr size_t kId = 0, kPosition = 4, kName = 16, kCues = 41, kTols = 101, kAwaitKey = 149,
                        kAwaitChar = 153, kAwaitSound = 154, kAwaitDelay = 158, kSize = 162;
}
// A course longer than this is not a waypoint file.
inline constexpr size_t kMaxTrainWaypoints = 1000;

// The records of a waypoint file as nodes, each linked to the next, with one
// default node after the last record; null with the reason in error when the
// file is not whole records, holds too many, or has a name without its zero
// within its 25 bytes.
CTrainWaypoint* ReadTrainWaypoints(std::span<const uint8_t> bytes, std::string& error);
