/*
 * Loads the groups of ground targets and applies weapon damage to them. ReadTargets loads the
 * models first, since each group finds its model by name among them, and ReadGroup then places the
 * visual and its targets and works out their world boxes. CheckHit uses those boxes to find where
 * a shot lands and passes damage to AddDamage, which swaps the shape and posts the event when a
 * target is destroyed. Boxes and positions are worked out once at load, so moving a target later
 * would mean updating them along with the visual.
 */
#include "render/targets/target_group_object.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/error_report.h"
#include "core/mission_events.h"
#include "platform/debug_trace.h"
#include "render/model/model_stream.h"
#include "render/targets/target_group_instance.h"
#include "render/world/world.h"

namespace {

// The smallest records the file can hold, for checking counts against its
// size: a name is at least its zero byte; a group is two empty names, its
// number, its position and a target count.
constexpr size_t kMinNameBytes = 1;
// The terms add up to 18 bytes in the order they are read: name, number, model name, x, y and
// target count.
constexpr size_t kMinGroupBytes = 1 + 4 + 1 + 4 + 4 + 4;
// Six 4-byte values (id, type, state, strength and the two offsets), one flag byte and the 4-byte
// effect scale make 29.
constexpr size_t kTargetRecordBytes = 29;
// Group boxes reach this far beyond their targets' boxes.
constexpr float kGroupBoxMargin = 500.0f;
// Blasts of radius below 10 count ten times wider at this group.
constexpr int32_t kWideBlastGroup = 616;

// The tests are strict, so a point on a face is outside and a box of no thickness contains
// nothing.
bool Inside(const Vec3& p, const Vec3& min, const Vec3& max) {
  return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y && p.z > min.z && p.z < max.z;
}

void Grow(Vec3& min, Vec3& max, const Vec3& boxMin, const Vec3& boxMax) {
  min = {std::fmin(min.x, boxMin.x), std::fmin(min.y, boxMin.y), std::fmin(min.z, boxMin.z)};
  max = {std::fmax(max.x, boxMax.x), std::fmax(max.y, boxMax.y), std::fmax(max.z, boxMax.z)};
}

Vec3 Scaled(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }

float Distance(const Vec3& a, const Vec3& b) {
  Vec3 d;
  return Vec3Length(Vec3Sub(d, a, b));
}

// The model's load name: the name cut at its first ".", in the models folder.
std::string ModelPath(const std::string& name) { return "Models\\" + name.substr(0, name.find('.')); }

}  // namespace

// An optional hook shared by all objects of the class; while it is null, AddDamage skips the
// effects.
CTargetGroupObject::DestroyedEffects CTargetGroupObject::StartDestroyedEffects = nullptr;

// pVisual is null when loading stopped before the visual was made. Otherwise the world must still
// exist here, as it is asked to remove the visual.
CTargetGroup::~CTargetGroup() {
  if (pVisual) pWorld->RemoveVisual(pVisual, kTargetList);
}

CTargetGroupObject::CTargetGroupObject(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                       CGameHandle* gameHandle, CWorld* world, uint32_t classMask)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindTargetGroups, kFirstModelIndex,
                   kTargetList, classMask) {
  SetViewDistance(90.0f);
  ViewMode = 256;
}

CTargetGroupObject::~CTargetGroupObject() = default;

int CTargetGroupObject::ReadTargets(ModelStream& stream) {
  const int32_t modelCount = stream.Int32();
  if (!stream.CheckCount(modelCount, kMinNameBytes, "target model")) return 0;
  std::vector<std::string> modelNames(static_cast<size_t>(modelCount));
  for (size_t i = 0; i < modelNames.size(); ++i) {
    modelNames[i] = stream.String();
    if (!stream.CheckEnd()) return 0;
    // A model's index is kFirstModelIndex plus its place in the name list, the same sum that gives
    // a group its modelIndex below.
    if (!pWorld->LoadModel(ModelPath(modelNames[i]).c_str(), kFirstModelIndex + int32_t(i))) return 0;
  }
  const int32_t groupCount = stream.Int32();
  const int32_t defaultStrength = stream.Int32();
  if (!stream.CheckCount(groupCount, kMinGroupBytes, "target group")) return 0;
  Groups.reserve(size_t(groupCount));
  for (int32_t g = 0; g < groupCount; ++g) {
    auto group = std::make_unique<CTargetGroup>();
    group->pWorld = pWorld;
    // The group's name is not kept, but it has to be read to reach the fields after it.
    stream.String();
    group->groupNumber = stream.Int32();
    const std::string modelName = stream.String();
    if (!stream.CheckEnd()) return 0;
    // Whole names are compared, extension included, and the first match wins if a name occurs
    // twice.
    size_t model = 0;
    while (model < modelNames.size() && modelNames[model] != modelName) ++model;
    if (model == modelNames.size()) {
      ReportError("Could not find the mesh needed for Target Group #%d", int(group->groupNumber));
      return 0;
    }
    group->modelIndex = kFirstModelIndex + int32_t(model);
    // The group is stored before it is filled. One that fails halfway stays in Groups, and its
    // destructor removes any visual it had been given.
    Groups.push_back(std::move(group));
    if (!ReadGroup(stream, *Groups.back(), defaultStrength)) return 0;
  }
  return 1;
}

int CTargetGroupObject::ReadGroup(ModelStream& stream, CTargetGroup& group, int32_t defaultStrength) {
  const float x = stream.Float();
  const float y = stream.Float();
  if (!stream.CheckEnd()) return 0;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    ReportError("Target Group #%d has a position that is not a number.", int(group.groupNumber));
    return 0;
  }
  float height;
  Vec3 normal;
  pWorld->GetGroundHeight({x + 1, y + 1, 0}, height, normal);
  group.position = {x, y, height};
  // A model of another type makes another kind of visual, which cannot
  // hold targets.
  CVisualInstance* made = pWorld->CreateVisual(group.modelIndex, kTargetList);
  group.pVisual = dynamic_cast<CTargetGroupInstance*>(made);
  if (!group.pVisual) {
    // A visual of the wrong kind is not held in pVisual, so the group's destructor would not
    // remove it; it has to go here.
    if (made) pWorld->RemoveVisual(made, kTargetList);
    ReportError("Could not obtain a visual instance for target group #%d", int(group.groupNumber));
    return 0;
  }
  CTargetGroupInstance& visual = *group.pVisual;
  // The box starts as the single point of the group's position and grows with each target, so a
  // group without targets still gets a box from the margin alone.
  group.boxMin = group.boxMax = group.position;
  const float placed[3] = {x, y, height};
  if (std::memcmp(visual.position, placed, sizeof placed) != 0) {
    std::memcpy(visual.position, placed, sizeof placed);
    visual.positionChanged = 1;
  }

  const int32_t targetCount = stream.Int32();
  if (!stream.CheckCount(targetCount, kTargetRecordBytes, "target")) return 0;
  group.targets.resize(size_t(targetCount));
  for (CTarget& target : group.targets) {
    target.id = stream.Int32();
    target.type = stream.Int32();
    const int32_t state = stream.Int32();
    target.flags = stream.Byte();
    target.strength = stream.Int32();
    // Values in braces are evaluated from left to right, so x is read before y. Constructor
    // parentheses would not promise that order. The height offset is 0, which puts the target
    // level with its group.
    target.offset = {stream.Float(), stream.Float(), 0};
    target.effectScale = stream.Float();
    if (!stream.CheckEnd()) return 0;
    if (!std::isfinite(target.offset.x) || !std::isfinite(target.offset.y) || !std::isfinite(target.effectScale)) {
      ReportError("Target %d of Target Group #%d has a value that is not a number.", int(target.id),
                  int(group.groupNumber));
      return 0;
    }
    // Target 7 of group 616 becomes 616007. Target ids must stay below 1000 to be unique across
    // groups. The sum is unsigned because signed overflow is undefined.
    target.globalId = int32_t(uint32_t(target.id) + uint32_t(group.groupNumber) * 1000u);
    if (target.strength == -1) target.strength = defaultStrength;
    Vec3Add(target.worldPosition, group.position, target.offset);
    // AddTarget comes first, as the calls after it need the entry id, and it starts the target in
    // state 0 until the file's state is applied.
    target.entryId = visual.AddTarget(target.type);
    visual.SetTargetState(target.entryId, state);
    target.state = state;
    visual.SetTargetPosition(target.entryId, &target.offset.x);
    if (target.flags & kTargetFlagDrawFirst) visual.SetTargetDrawFirst(target.entryId, 1);
    // The corners are zeroed because GetTargetBox leaves them alone for a type without parts. Such
    // a target has an empty box at its position, so it cannot be hit directly but can still be
    // hurt by a nearby blast.
    Vec3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
    visual.GetTargetBox(target.entryId, &boxMin.x, &boxMax.x);
    Vec3Add(target.boxMin, boxMin, target.worldPosition);
    Vec3Add(target.boxMax, boxMax, target.worldPosition);
    Vec3Add(target.centre, target.boxMin, target.boxMax);
    target.centre = Scaled(target.centre, 0.5f);
    Grow(group.boxMin, group.boxMax, target.boxMin, target.boxMax);
  }
  const Vec3 margin{kGroupBoxMargin, kGroupBoxMargin, kGroupBoxMargin};
  Vec3Sub(group.boxMin, group.boxMin, margin);
  Vec3Add(group.boxMax, group.boxMax, margin);
  return 1;
}

// Tests one step of a shot, from previousPoint to currentPoint. In each group whose box holds the
// current point it looks for a target the step has passed through, or else for an impact on the
// ground, and then shares out damage around the impact. It returns 1 only for a direct hit; a
// ground blast can do damage and still return 0.
int CTargetGroupObject::CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                                 int32_t damage) {
  const Vec3& p = currentPoint;
  Vec3 d;
  Vec3Sub(d, p, previousPoint);
  // The floor keeps the division below from being by zero when the shot has not moved.
  const float pathLength = std::fmax(Vec3Length(d), 1e-8f);
  int result = 0;
  for (const std::unique_ptr<CTargetGroup>& groupPointer : Groups) {
    CTargetGroup& group = *groupPointer;
    if (!Inside(p, group.boxMin, group.boxMax)) continue;
    Vec3 impact;
    bool direct = false;
    for (const CTarget& target : group.targets) {
      // Draw-first targets do not stop a shot, but the damage loop below still includes them.
      if (target.flags & kTargetFlagDrawFirst) continue;
      Vec3 toCurrent, toPrevious;
      Vec3Sub(toCurrent, target.centre, p);
      Vec3Sub(toPrevious, target.centre, previousPoint);
      // The centre must lie behind the current point and ahead of the previous one, so it was
      // passed during this step.
      if (!(Vec3Dot(toCurrent, d) < 0 && Vec3Dot(toPrevious, d) > 0)) continue;
      Vec3 x;
      // Steps back along the path by the distance to the centre. Going from x = 0 to x = 100 past
      // a centre at 60, the shot is 40 beyond it, so the tested point is 100 - 40 = 60.
      Vec3Sub(x, p, Scaled(d, Vec3Length(toCurrent) / pathLength));
      if (!Inside(x, target.boxMin, target.boxMax)) continue;
      impact = x;
      direct = true;
      result = 1;
      break;
    }
    if (!direct) {
      // z points down, so this skips a shot still more than one foot above the group's ground.
      // With the group at -50, a shot at -60 is skipped and one at -50.5 goes on.
      if (!(p.z > group.position.z - 1)) continue;
      float height;
      Vec3 normal;
      pWorld->GetGroundHeight(p, height, normal);
      impact = {p.x, p.y, p.z + height};
    }
    for (CTarget& target : group.targets) {
      float dealt = 0;
      if (Inside(impact, target.boxMin, target.boxMax)) {
        // A target whose box holds the impact takes the full damage, whatever the radius.
        dealt = float(damage);
      } else {
        if (group.groupNumber == kWideBlastGroup && radius < 10) radius *= 10;
        const float e = Distance(impact, target.worldPosition);
        // Damage falls off with the cube of the distance. With damage 100 and radius 40, a target
        // 20 away takes 100 * (1 - 0.125) = 87.5. A radius of 0 fails the test, so it never
        // becomes a divisor.
        if (e < radius) dealt = float(damage) * (1 - std::pow(e / radius, 3.0f));
      }
      if (dealt > 0) AddDamage(group, target, dealt, shooter);
    }
  }
  return result;
}

void CTargetGroupObject::AddDamage(CTargetGroup& group, CTarget& target, float damage, int32_t shooter) {
  // Taken before the damage is added, so that the destruction steps below run once, on the hit
  // that crosses the strength. A target with a strength of 0 or less never counts as intact and
  // never reaches them.
  const bool intact = target.damage < target.strength;
  // The fraction is dropped: 60 plus 55.9 gives 115, and a blast worth less than 1 adds nothing.
  // Adding in double and capping at the int32_t maximum keeps repeated hits on a wreck from
  // overflowing.
  const double total = double(target.damage) + double(int64_t(damage));
  target.damage = int32_t(std::fmin(total, double(std::numeric_limits<int32_t>::max())));
  if (!intact || target.damage < target.strength) return;
  target.state = 1;
  char trace[96];
  std::snprintf(trace, sizeof trace, "Targets: group %d target %d destroyed by %d\n", group.groupNumber, target.id,
                shooter);
  platform::OutputDebugTrace(trace);
  group.pVisual->SetTargetState(target.entryId, 1);
  if (StartDestroyedEffects) StartDestroyedEffects(*this, target);
  // The event names the shooter and the target's global id, and is posted after the state and
  // shape have changed, so a handler that looks at the target finds it destroyed.
  Post(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed, MessageValue::FromInt(shooter), EventValue2(target.globalId));
}
