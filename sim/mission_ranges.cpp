// CMissionFile::ClampToRanges: the rule is written down with its declaration
// in mission_file.h.

#include "sim/aircraft_types.h"
#include "sim/mission_file.h"

namespace {

// Both ends count as inside, so callers pass a table's size less one as the upper end.
bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

void KeepSlotReference(int32_t& slot) {
  if (!Within(slot, 0, kNumMissionSlots - 1)) slot = -1;
}

void AtLeastZero(int32_t& count) {
  if (count < 0) count = 0;
}

constexpr float kLargestNavCode = 999999.0f;

// Changes the slot in place, and the checks don't depend on one another's order.
void ClampSlot(MsnSlot& slot) {
  if (!Within(slot.Side, 0, kNumSides - 1)) slot.Side = 0;
  slot.TypeCode = ValidTypeCode(slot.TypeCode);
  for (MsnRelation& relation : slot.Relation) {
    KeepSlotReference(relation.RelatedSlot);
    // Role 0 becomes -1 as well, while 0 stays a valid slot reference.
    if (!Within(relation.Role, 1, kMaxRole)) relation.Role = -1;
  }
  KeepSlotReference(slot.LeaderSlot);
  KeepSlotReference(slot.EscortSlot);
  AtLeastZero(slot.Ammo);
  AtLeastZero(slot.Rockets);
  AtLeastZero(slot.BombLoad);
  if (!Within(slot.FormationSlot, 0, kNumFormationSlots - 1)) slot.FormationSlot = kDefaultFormationSlot;
  for (MsnWaypoint& waypoint : slot.Waypoint) {
    if (!Within(waypoint.Action, 0, kNumWaypointActions - 1)) waypoint.Action = 0;
    KeepSlotReference(waypoint.TargetSlot);
  }
  if (slot.Route.NumPoints < 0) slot.Route.NumPoints = 0;
  if (slot.Route.NumPoints > kNumRoutePoints) slot.Route.NumPoints = kNumRoutePoints;
  // The test is negated so that NaN, which fails both comparisons, becomes 0 too. The largest code
  // kept, 999,999, names route point 99 and waypoint 9, the last index of each table.
  for (MsnNavPoint& nav : slot.NavPoint)
    if (!(nav.NavCode >= 0.0f && nav.NavCode <= kLargestNavCode)) nav.NavCode = 0.0f;
}

}  // namespace

void CMissionFile::ClampToRanges() {
  // Empty slots are clamped like flown ones.
  for (MsnSlot& slot : Slots) ClampSlot(slot);
  KeepSlotReference(Environment.CameraSlot);
}
