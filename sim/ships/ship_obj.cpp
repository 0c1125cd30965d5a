/*
 * Models a ship as a row of box-shaped hull segments for hit tests, and turns the damage they
 * collect into fire and sinking. The constructor fills position, length, strength and id from a
 * table row and lays out the segments. CheckHit adds to Damage and stores HitPoint; Execute later
 * compares Damage with Strength and starts the effects. bBurning and bSunk let each of these start
 * just once.
 */
#include "sim/ships/ship_obj.h"

#include <cmath>
#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/mission_events.h"
#include "core/sound_ids.h"
#include "render/model/model_instance.h"
#include "render/world/world.h"
#include "sim/effects/effect_starts.h"

namespace {

struct ShipRow {
  int32_t kind;
  Vec3 position;
  float length;
  float strength;
  int32_t shipId;
};

// A ship's kind is its type row's model index, which for the three ships is
// also their type code; the two kinds no flight builds are the numbers of the
// default type and the F-86 model.
static_assert(CShipObj::kValleyForge == TypeCodeNumber(kValleyForgeTypeCode) &&
              CShipObj::kHeloScow == TypeCodeNumber(kHeloScowTypeCode) &&
              CShipObj::kEverston == TypeCodeNumber(kEverstonTypeCode));

// By kind; the last row also stands for every kind not listed.
constexpr ShipRow kShips[] = {
    {TypeCodeNumber(kDefaultTypeCode), {554400, -523585, -5}, 150, 150, 500},
    {CShipObj::kValleyForge, {-183916, -80801, -5}, 800, 500, 501},
    {CShipObj::kHeloScow, {688548, 283795, -5}, 450, 275, 502},
    {TypeCodeNumber(kF86ModelTypeCode), {554400, -523585, -5}, 150, 175, 503},
    {CShipObj::kEverston, {524155, -558087, -5}, 650, 400, 504},
};

const ShipRow& RowOf(int32_t kind) {
  for (const ShipRow& row : kShips) {
    if (row.kind == kind) return row;
  }
  // The index is fixed, so adding or reordering rows can change which row an unlisted kind gets.
  return kShips[4];
}

// The small vessel does not burn at half damage.
constexpr int32_t kNoFireKind = CShipObj::kHeloScow;
// Coarse box around a segment centre, world axes.
constexpr Vec3 kCoarseBox{500, 300, 300};

Vec3 Axis(const float (&orient)[3][3], int k) { return {orient[k][0], orient[k][1], orient[k][2]}; }

// z points down, so a negative `down` raises the point: -50 puts it 50 ft higher.
Vec3 Moved(const Vec3& p, float north, float down) { return {p.x + north, p.y, p.z + down}; }

// Raises `changed` only when the bytes differ and otherwise leaves it alone, so one flag can
// gather the result of several calls.
bool SetIfDifferent(float (&field)[3], const Vec3& value, int32_t& changed) {
  const float v[3] = {value.x, value.y, value.z};
  if (std::memcmp(field, v, sizeof v) == 0) return false;
  std::memcpy(field, v, sizeof v);
  changed = 1;
  return true;
}

}  // namespace

CShipObj::CShipObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                   CWorld* world, int32_t, int32_t shipKind)
    : CWorldObject(game, executeList, postOffice, gameHandle, world, kKindShip, shipKind, kMovingList, 0),
      ShipKind(shipKind) {
  const ShipRow& row = RowOf(shipKind);
  vPosition = row.position;
  Length = row.length;
  Strength = row.strength;
  ShipId = row.shipId;
  for (int k = 0; k < 3; ++k) mOrient[k][k] = 1;

  CModelInstance* model = ShipModel();
  // Variant 0 is the ship afloat; Sink changes to variant 1. A missing model or variant is
  // reported, but construction goes on.
  if (model && model->HasVariant(0)) {
    model->SelectVariant(0);
  } else {
    ReportError("visual state doesnt exist");
  }
  // Segments are 2 * HalfSize.x long, and a fraction is dropped. A length of 800 gives 800 / 100 =
  // 8 segments, with centres from 350 at the bow down to -350. The count must stay within
  // kMaxSegments.
  NumSegments = int32_t(Length / (2 * HalfSize.x));
  for (int32_t i = 0; i < NumSegments; ++i) SegmentOffsets[i] = (Length / 2 - HalfSize.x) - 2 * HalfSize.x * float(i);
  if (pVisual) {
    SetIfDifferent(pVisual->position, vPosition, pVisual->positionChanged);
    SetIfDifferent(pVisual->forward, Axis(mOrient, 0), pVisual->orientationChanged);
    SetIfDifferent(pVisual->right, Axis(mOrient, 1), pVisual->orientationChanged);
  }
}

CModelInstance* CShipObj::ShipModel() const { return dynamic_cast<CModelInstance*>(pVisual); }

int CShipObj::Execute() {
  if (!pGame->bFlightBuilt || bSunk) return 1;
  // With a strength of 500, fire starts above 250 and sinking above 500. One heavy hit can bring
  // on both in the same call.
  if (Damage > Strength / 2 && !bBurning && ShipKind != kNoFireKind) StartFire();
  if (Damage > Strength) Sink();
  return 1;
}

// Uses the HitPoint left by the latest hit, so the fire burns where the ship was struck.
void CShipObj::StartFire() {
  bBurning = 1;
  StartOrdnanceEffect(*this, pWorld, kOrdnanceFireEffect, Moved(HitPoint, -40, -50), mOrient, {0, 0, 0}, ShipId, 1.0f);
  Post(SOUND_CUE_MESSAGE_CLASS, kNearBlastSound);
  StartSmokeColumn(*this, pWorld, Moved(HitPoint, -40, -20), 3.0f, 0.5f);
}

void CShipObj::Sink() {
  CModelInstance* model = ShipModel();
  if (model && model->HasVariant(1)) model->SelectVariant(1);
  bSunk = 1;
  StartOrdnanceEffect(*this, pWorld, kOrdnanceNapalm, Moved(vPosition, 0, -40), mOrient, {0, 0, 100}, ShipId,
                      1.0f);
  StartSmokeColumn(*this, pWorld, Moved(vPosition, 0, -20), 3.0f, 1.0f);
}

// Tests the step from previousPoint to currentPoint against the segments from bow to stern. The
// first one struck takes the damage and ends the search, so a call adds damage at most once.
int CShipObj::CheckHit(const Vec3& currentPoint, float radius, int32_t shooter, const Vec3& previousPoint,
                       int32_t damage) {
  if (shooter == ShipId) return 0;
  const Vec3& p = currentPoint;
  Vec3 dir;
  Vec3Sub(dir, p, previousPoint);
  Vec3Normalize(dir, dir);
  const Vec3 nose = Axis(mOrient, 0);
  const float half[3] = {HalfSize.x, HalfSize.y, HalfSize.z};
  for (int32_t i = 0; i < NumSegments; ++i) {
    const Vec3 centre{vPosition.x + SegmentOffsets[i] * nose.x, vPosition.y + SegmentOffsets[i] * nose.y,
                      vPosition.z + SegmentOffsets[i] * nose.z};
    Vec3 delta, fromPrevious;
    Vec3Sub(delta, centre, p);
    if (!(std::fabs(delta.x) < kCoarseBox.x && std::fabs(delta.y) < kCoarseBox.y && std::fabs(delta.z) < kCoarseBox.z)) {
      continue;
    }
    Vec3Sub(fromPrevious, centre, previousPoint);
    // The centre must lie behind the current point and ahead of the previous one, so the shot
    // passed it during this step. Going north from 0 to 100 past a centre at 60 gives -40 and 60,
    // which counts.
    if (!(Vec3Dot(dir, delta) < 0 && Vec3Dot(dir, fromPrevious) > 0)) continue;
    const float reach = Vec3Length(delta);
    // Steps back from the current point by the full distance to the centre. With the centre 40
    // behind and 30 aside, that is 50.
    const Vec3 closest{p.x - reach * dir.x, p.y - reach * dir.y, p.z - reach * dir.z};
    Vec3 v;
    Vec3Sub(v, closest, centre);
    bool hit = true;
    // The point must lie within the half extent plus radius on all three ship axes; the first axis
    // that fails ends the loop.
    for (int k = 2; k >= 0 && hit; --k) {
      const float along = Vec3Dot(v, Axis(mOrient, k));
      hit = -(half[k] + radius) < along && along < half[k] + radius;
    }
    if (!hit) continue;
    const float before = Damage;
    Damage += float(damage);
    HitPoint = closest;
    // The hit that destroys the ship reports the kill; hits on the wreck
    // report none, so the director counts the ship once.
    if (before < Strength && Strength <= Damage) {
      Post(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed, MessageValue::FromInt(shooter), EventValue2(ShipId));
    }
    return 1;
  }
  return 0;
}
