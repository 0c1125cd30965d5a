// CMissionFile::FindFault: the rule is written down with its declaration in
// mission_file.h.

#include <cmath>
#include <optional>
#include <string>

#include "core/believed_speed.h"
#include "core/units.h"
#include "core/world_limits.h"
#include "sim/mission_file.h"

namespace {

constexpr double kTurnDegrees = 360.0;
// Lower bound for route speeds, so that the -1 that InitRoute gives an unset point passes.
constexpr double kNoRouteSpeed = -1.0;

// The fields of one slot judged in file order; the first that fails its
// check is kept.
class SlotJudge {
 public:
  explicit SlotJudge(int32_t slot) : slot_(slot) {}

  // Both limits are allowed values. Once a fault is held, later calls change nothing, so callers
  // can run every check without testing in between.
  void Within(const std::string& field, double value, double low, double high) {
    // Written so that a value that is not a number fails too.
    if (!fault_ && !(value >= low && value <= high)) fault_ = MissionFault{slot_, field, value};
  }
  void Code(const std::string& field, int32_t value, int32_t low, int32_t high) { Within(field, value, low, high); }
  // -1 passes as no slot.
  void SlotReference(const std::string& field, int32_t value) { Code(field, value, -1, kNumMissionSlots - 1); }
  void Angle(const std::string& field, float degrees) { Within(field, degrees, -kTurnDegrees, kTurnDegrees); }
  // Adds the axis letter to the field name. z runs down, so the highest altitude is the negative
  // limit and the deepest point the positive one.
  void Position(const std::string& field, double x, double y, double z) {
    Within(field + "X", x, -world_limits::kHalfExtentFeet, world_limits::kHalfExtentFeet);
    Within(field + "Y", y, -world_limits::kHalfExtentFeet, world_limits::kHalfExtentFeet);
    Within(field + "Z", z, -world_limits::kHighestFeet, world_limits::kDeepestFeet);
  }
  const std::optional<MissionFault>& Fault() const { return fault_; }

 private:
  int32_t slot_;
  std::optional<MissionFault> fault_;
};

// Indexed("Waypoint", 3, "Action") gives "Waypoint[3].Action". An empty field leaves the closing
// dot, which Position completes to "Waypoint[3].X".
std::string Indexed(const char* record, int32_t index, const char* field) {
  return std::string(record) + "[" + std::to_string(index) + "]." + field;
}

void JudgeCodes(const MsnSlot& slot, SlotJudge& judge) {
  judge.Code("Side", slot.Side, 0, kNumSides - 1);
  judge.Code("TypeCode", TypeCodeNumber(slot.TypeCode), 0, kNumTypeCodes - 1);
  for (int32_t i = 0; i < kNumRelations; ++i) {
    judge.SlotReference(Indexed("Relation", i, "RelatedSlot"), slot.Relation[i].RelatedSlot);
    judge.Code(Indexed("Relation", i, "Role"), slot.Relation[i].Role, -1, kMaxRole);
  }
  judge.SlotReference("LeaderSlot", slot.LeaderSlot);
  judge.SlotReference("EscortSlot", slot.EscortSlot);
}

// The fastest start or route speed of the slot's type, in miles per hour.
double FastestMph(const MsnSlot& slot) {
  return double(FastestBelieved(slot.TypeCode)) / kMissionFeetPerSecondPerMph<double>;
}

void JudgeStart(const MsnSlot& slot, SlotJudge& judge) {
  judge.Within("Speed", slot.Speed, 0.0, FastestMph(slot));
  judge.Angle("Roll", slot.Roll);
  judge.Angle("Pitch", slot.Pitch);
  judge.Angle("Heading", slot.Heading);
  judge.Position("", slot.X, slot.Y, slot.Z);
  judge.Code("FormationSlot", slot.FormationSlot, -1, kNumFormationSlots - 1);
}

void JudgeWay(const MsnSlot& slot, SlotJudge& judge) {
  // All waypoints are judged, in use or not, while route points are judged only up to NumPoints.
  for (int32_t i = 0; i < kNumWaypoints; ++i) {
    const MsnWaypoint& waypoint = slot.Waypoint[i];
    judge.Code(Indexed("Waypoint", i, "Action"), waypoint.Action, -1, kNumWaypointActions - 1);
    judge.SlotReference(Indexed("Waypoint", i, "TargetSlot"), waypoint.TargetSlot);
    judge.Position(Indexed("Waypoint", i, ""), waypoint.X, waypoint.Y, waypoint.Z);
  }
  judge.Code("Route.NumPoints", slot.Route.NumPoints, 0, kNumRoutePoints);
  // A count above kNumRoutePoints is already recorded as a fault, but the loop still runs, so the
  // second condition keeps it inside the array.
  for (int32_t i = 0; i < slot.Route.NumPoints && i < kNumRoutePoints; ++i) {
    const MsnRoutePoint& point = slot.Route.Points[i];
    judge.Within(Indexed("Route.Points", i, "Speed"), point.Speed, kNoRouteSpeed, FastestMph(slot));
    judge.Position(Indexed("Route.Points", i, ""), point.X, point.Y, point.Z);
  }
  for (int32_t i = 0; i < kNumNavPoints; ++i) {
    const MsnNavPoint& nav = slot.NavPoint[i];
    judge.Position(Indexed("NavPoint", i, ""), nav.X, nav.Y, nav.Z);
  }
}

}  // namespace

MissionFault CMissionFile::FindFault() const {
  for (int32_t i = 0; i < kNumMissionSlots; ++i) {
    const MsnSlot& slot = Slots[i];
    // A slot with a negative controller, the default from InitSlot, counts as empty and its other
    // values are not judged.
    if (slot.Controller < 0) continue;
    SlotJudge judge(i);
    // The codes go first so that a bad TypeCode is reported ahead of any speed limit derived from
    // it. FastestMph still runs with that code, so FastestBelieved has to accept any number.
    JudgeCodes(slot, judge);
    JudgeStart(slot, judge);
    JudgeWay(slot, judge);
    // Ends the search at the lowest-numbered faulty slot; faults in later slots stay unreported.
    if (judge.Fault()) return *judge.Fault();
  }
  // A default MissionFault means that no slot failed.
  return {};
}
