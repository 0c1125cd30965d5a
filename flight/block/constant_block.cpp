/*
 * Copies one class's constants into a plane, group by group, and registers model parts for its
 * propellers and stores. The block is not the sole input: the display switch and the model decide
 * whether propeller parts appear, and the store counts and external fuel already on the plane
 * decide which stores are hung, so these must be set first. Null pointers and empty spans in the
 * block skip their step and leave the plane's own values standing. Positions are stored in the
 * plane even where no part is added.
 */
#include "flight/block/constant_block.h"

#include <algorithm>

#include "flight/gear/gear_table.h"
#include "render/framework/render_context.h"
#include "render/model/model_instance.h"
#include "sim/plane/plane_object.h"
#include "sim/plane/store_counts.h"

namespace {

// The key ranges must not run into one another: eight rails take 20 to 27, two tanks 30 and 31,
// two napalm points 32 and 33, and six bomb points 34 to 39.
constexpr int32_t kPropellerKey = 96, kRocketKey = 20, kBombKey = 34, kNapalmKey = 32, kTankKey = 30;
constexpr int32_t kKeyedNapalmTanks = 2;  // keys 32 and 33; 34 is the first bomb's
constexpr float kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The transparency switch of the display also shows the spinning
// propellers.
bool PropellersShown() { return pRenderContext && pRenderContext->Detail[2]; }

void AddPart(CPlaneObject& plane, int32_t key, const Vec3& point) {
  if (!plane.pModel) return;
  const float offset[3] = {point.x, point.y, point.z};
  plane.pModel->AddPart(key);
  plane.pModel->SetPartOffset(key, offset);
}

void RegisterStore(CPlaneObject& plane, int32_t key, const Vec3& point) {
  AddPart(plane, key, point);
  if (plane.pModel) plane.pModel->SetPartTransform(key, kIdentity[0], kIdentity[1], kIdentity[2]);
}

void WriteEngines(CPlaneObject& plane, const ConstantBlock& b) {
  if (b.engines.empty()) return;
  // Capped at the plane's hub array, so a longer list of engines loses its tail instead of writing
  // past the end.
  plane.NumProps = int32_t(std::min(b.engines.size(), std::size(plane.vPropHub)));
  for (int32_t i = 0; i < plane.NumProps; ++i) plane.vPropHub[i] = b.engines[size_t(i)];
  // The hubs are stored before this test, so the count and positions hold even while the
  // propellers are hidden.
  if (!PropellersShown()) return;
  for (int32_t i = 0; i < plane.NumProps; ++i) AddPart(plane, kPropellerKey + i, plane.vPropHub[i]);
}

void WriteUndercarriage(CPlaneObject& plane, const Undercarriage& g) {
  plane.fMainGearSpring = g.mainSpring;
  plane.fMainGearDamping = g.mainDamping;
  plane.fGearRest = g.mainLength;
  plane.vRightMainWheel = g.rightMain;
  plane.vLeftMainWheel = g.leftMain;
  // Taken from the left wheel alone, so the right wheel's z should match it.
  plane.fGearHeight = g.leftMain.z;
  plane.fThirdGearSpring = g.thirdSpring;
  plane.fThirdGearDamping = g.thirdDamping;
  plane.fThirdGearLength = g.thirdLength;
  plane.vThirdWheel = g.third;
  plane.fGear1Value = plane.fGear2Value = g.mainStrutStart;
  plane.fThirdStrut = g.thirdStrutStart;
}

void WriteAutopilot(CPlaneObject& plane, const AutopilotGroup& a) {
  // The order is that of ApGains, which must have room for all 20. The bare numbers are the same
  // for every class; the station lead is the last entry and is also kept in fStationLead.
  const float gains[20] = {a.leadTime,  a.sideOffset, 0.0025f,     0.2f,           a.rollMatch,
                           a.nearRange, a.rollDamp,   a.pitchGain, 0.2f,           a.pitchMatch,
                           0.1f,        0.01f,        1,           a.throttleGain, 0.01f,
                           0.25f,       0.01f,        0,           0.0001f,        a.stationLead};
  std::copy(std::begin(gains), std::end(gains), plane.ApGains);
  plane.fStationLead = a.stationLead;
}

void WritePitchLoop(CPlaneObject& plane, const PitchLoop& l) {
  plane.fPitchLoopQLow = l.qLow;
  plane.fPitchLoopQHigh = l.qHigh;
  plane.fPullLoadGain = l.pullLoad;
  plane.fPushLoadGain = l.pushLoad;
  plane.fPitchLoopGain = l.gain;
  plane.fPitchLoopElevator = 0;
  plane.fPitchLoopQRef = l.qRef;
  plane.fPitchLoopStepLimit = l.stepLimit;
  plane.fPitchDampGain = l.dampGain;
}

// Seven gains come from the block; the numbers written out here are shared, so changing one alters
// every aircraft.
void WriteSteering(CPlaneObject& plane, const SteeringGains& s) {
  plane.fSteerLead = s.lead;
  plane.fSteerNearRange = 1000;
  plane.fSteerRollGain = s.rollGain;
  plane.fSteerNearFloor = 0.5f;
  plane.fSteerBankLevel = s.bankLevel;
  plane.fSteerRollMatch = 4;
  plane.fSteerRollDamp = s.rollDamp;
  plane.fSteerPitchGain = s.pitchGain;
  plane.fSteerPitchLevel = 0.2f;
  plane.fSteerPitchMatch = 0.5f;
  plane.fSteerPitchDamp = s.pitchDamp;
  plane.fSteerYawMatch = 0.5f;
  plane.fSteerYawSpeed = 0;
  plane.fSteerYawDamp = 1;
  plane.fSteerThrottleGain = s.throttleGain;
  plane.fSteerRollVel = 0.01f;
  plane.fSteerThrottleAccel = 0.01f;
  plane.fThrottleTrim = 0;
  plane.fThrottleTrimRate = 0.0001f;
  plane.fRollDampLowQ = 0;
  plane.fRollDampQLow = 25.6f;
  plane.fRollDampQHigh = 150;
  plane.fPitchDampLowQ = 0;
  plane.fPitchDampQLow = 25.6f;
  plane.fPitchDampQHigh = 150;
}

void WriteScalars(CPlaneObject& plane, const ConstantBlock& b) {
  plane.bJet = b.jet;
  plane.fWindSpeed = b.refSpeedA;
  plane.fRefSpeedB = b.refSpeedB;
  plane.fCruiseSpeed = b.cruiseSpeed;
  plane.fCruiseFuelFlow = b.cruiseFuelFlow;
  plane.fFuelFlow = plane.fFuelFlowHigh = b.fuelFlow;
  plane.fRocketLaunchAngle = b.rocketLaunchAngle;
  plane.fHoldKz = b.hold.alt;
  plane.fHoldKvz = b.hold.climb;
  plane.fHoldKheading = b.hold.heading;
  plane.fHoldKroll = b.hold.bank;
  plane.fHoldKrollRate = b.hold.rollRate;
  plane.fHoldKpitchRate = b.hold.pitchRate;
  WriteUndercarriage(plane, b.gear);
  plane.vHalfSize = b.hitHalfSize;
  WriteAutopilot(plane, b.autopilot);
  if (b.pitchLoop) WritePitchLoop(plane, *b.pitchLoop);
  WriteSteering(plane, b.steering);
}

// Pair p of a row: left for even indices, right for odd ones.
Vec3 PairPoint(const PointPairs& row, int32_t index) {
  // Integer division puts indices 0 and 1 in pair 0, 2 and 3 in pair 1. With kMustangRails, index
  // 5 is in pair 2: y = 10 + 2 * 2 = 14 and z = 2.1 - 0.2 = 1.9, on the right. z is positive
  // downward, so outer pairs sit higher.
  const int32_t p = index / 2;
  const float y = row.y0 + float(p) * row.d;
  const float z = row.z0 - 0.1f * float(p);
  return index % 2 == 0 ? Vec3{row.x, -y, z} : Vec3{row.x, y + row.rightExtra, z};
}

void WriteStores(CPlaneObject& plane, const ConstantBlock& b) {
  if (b.rails) {
    for (int32_t k = 0; k < 8; ++k) plane.vRocketRails[k] = PairPoint(*b.rails, k);
  }
  const StoreCounts before = CheckedStoreCounts(plane);
  // Reads the rails back from the plane, so its default rails serve when the block gives none.
  for (int32_t k = 0; k < before.rockets; ++k) RegisterStore(plane, kRocketKey + k, plane.vRocketRails[k]);
  for (int32_t k = 0; k < 6; ++k) plane.vBombPoints[k] = PairPoint(b.bombs, k);
  for (int32_t k = 0; k < before.bombs; ++k) RegisterStore(plane, kBombKey + k, plane.vBombPoints[k]);
  plane.vNapalmPoints[0] = b.napalm[0];
  plane.vNapalmPoints[1] = b.napalm[1];
  for (int32_t k = 0; k < std::min(before.napalm, kKeyedNapalmTanks); ++k) {
    RegisterStore(plane, kNapalmKey + k, plane.vNapalmPoints[k]);
  }
  plane.vTankPoints[0] = b.tanks[0];
  plane.vTankPoints[1] = b.tanks[1];
  // External fuel implies two drop tanks. This must come before the second count below, as the one
  // taken at the top may still hold the old number of tanks.
  if (plane.fExtFuel > 0) plane.nDropTanks = 2;
  const int32_t tanks = CheckedStoreCounts(plane).tanks;
  for (int32_t k = 0; k < tanks; ++k) RegisterStore(plane, kTankKey + k, plane.vTankPoints[k]);
}

void WriteGuns(CPlaneObject& plane, const ConstantBlock& b) {
  plane.fLastFireTime = 0;
  plane.fLastCannonTime = 0;
  // NumGuns may exceed the stations written below; clearing every type first leaves the remaining
  // guns as type 0, machine guns, with whatever positions the plane already had.
  std::fill(std::begin(plane.GunType), std::end(plane.GunType), 0);
  plane.NumGuns = b.guns;
  plane.RoundsPerShot = b.roundsPerShot;
  const size_t stations = std::min(b.stations.size(), std::size(plane.vGunPos));
  for (size_t i = 0; i < stations; ++i) {
    const GunStation& g = b.stations[i];
    plane.vGunPos[i] = g.point;
    Vec3Normalize(plane.vGunDir[i], g.aim);
    plane.GunType[i] = g.type;
    plane.bTurretGun[i] = g.turret;
    if (g.turret) plane.fTurretCone[i] = g.cone;
  }
}

}  // namespace

// Meant to run once per plane: nothing here removes parts, so a second call would add the same
// keys again.
void WriteConstantBlock(CPlaneObject& plane, const ConstantBlock& b) {
  WriteEngines(plane, b);
  plane.SetViewDistance(b.viewDistance);
  WriteScalars(plane, b);
  if (b.movingParts) InitMovingParts(plane, *b.movingParts);
  WriteStores(plane, b);
  WriteGuns(plane, b);
  if (!b.smokePoints.empty()) PickEnginePoint(plane, b.smokePoints);
}
