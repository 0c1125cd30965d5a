/*
 * Moves the bailed-out pilot and places its model and shadow. Integrate clears force and moment,
 * lets Move collect them from the pilot's state and from the ground, adds gravity, and then
 * advances velocity, turning rates, orientation and position. Forces, moments and rates are in the
 * pilot's body axes, the rows of mOrient; vVelocity and vPosition are in world axes with z
 * pointing down, so height is -z. PlaceModel and PlaceShadow use the pose that results.
 */
#include <algorithm>
#include <cmath>

#include "core/rotate_axes.h"
#include "core/units.h"
#include "render/model/model_instance.h"
#include "render/model/visual_pose.h"
#include "render/world/world.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"
#include "sim/smoke/smoke_obj.h"

using plane_math::Minus;
using plane_math::Plus;
using plane_math::Row;
using plane_math::SetRow;
using plane_math::Times;
using plane_math::ToBody;
using plane_math::ToWorld;
using plane_math::Unit;

namespace {

constexpr float kMaxRate = 8.0f;
constexpr float kSmokeSpacing = 15.0f;

// Drag factor c, moment axis k (in body terms, given the pilot's axes),
// moment factor D and damping C of the falling states.
struct FallCoefficients {
  // Negative in each state, because it multiplies the direction of motion and has to act against
  // it.
  float c;
  Vec3 k;
  float D, C;
};

FallCoefficients FallOf(int32_t state, const float (&m)[3][3]) {
  switch (state) {
    case CBailOutObj::kFalling: return {-0.4f, {m[0][1], m[1][0], m[0][0]}, 0.025f, 0.01f};
    case CBailOutObj::kFreeFall: return {-0.8f, {0, -1, 0}, -0.1f, 1.5f};
    case CBailOutObj::kChuteOpening: return {-34.0f, {0, 0, 1}, 0.025f, 0.3f};
    // The open chute ends up here, with a drag factor of 640 against 34 while it opens.
    default: return {-640.0f, {0, 0, 10}, -0.1f, 3.0f};
  }
}

}  // namespace

void CBailOutObj::Integrate(float step) {
  fAirDensity = AirDensity(-vPosition.z);
  const float speed = Vec3Length(vVelocity);
  fDynPressure = 0.5f * fAirDensity * speed * speed;
  // Move adds to the force, so last step's values must be gone first.
  vForce = vMoment = {0, 0, 0};
  vInertia = vBaseInertia;
  fMass = fBaseMass;
  Move();
  // The third column of mOrient is the world's down axis seen from the body. Move must have run by
  // now, since it may replace the orientation.
  vForce = Plus(vForce, Times({mOrient[0][2], mOrient[1][2], mOrient[2][2]}, fMass * kGravity));
  vBodyVelocity = Plus(vBodyVelocity, Times(vForce, step / fMass));
  vVelocity = ToWorld(mOrient, vBodyVelocity);
  vRates = Plus(vRates, {vMoment.x * step / vInertia.x, vMoment.y * step / vInertia.y, vMoment.z * step / vInertia.z});
  const float rate = Vec3Length(vRates);
  // Scales all three rates alike, which keeps the turning axis: a rate of 16 is halved.
  if (rate > kMaxRate) vRates = Times(vRates, kMaxRate / rate);
  const Vec3 acceleration = ToWorld(mOrient, Times(vForce, 1.0f / fMass));
  Vec3 x = Row(mOrient, 0), y = Row(mOrient, 1), z = Row(mOrient, 2);
  RotateAxes(vRates, x, y, z, step);
  SetRow(mOrient, 0, x);
  SetRow(mOrient, 1, y);
  SetRow(mOrient, 2, z);
  // The turn leaves the world velocity as it was, so the body velocity is worked out again for the
  // new axes.
  vBodyVelocity = ToBody(mOrient, vVelocity);
  // With the aircraft, StateForces has already set the position from the aircraft's.
  if (State != kWithAircraft) {
    vPosition = Plus(vPosition, Plus(Times(vVelocity, step), Times(acceleration, 0.5f * step * step)));
  }
}

// The order matters: StateForces assigns vMoment, while GroundContact adds to it. The other way
// round, the righting moment would be lost.
void CBailOutObj::Move() {
  StateForces();
  GroundContact();
}

// With the aircraft the pilot moves as part of it; leaving, it is pushed
// up and out; falling, drag and the body's own turning moments act.
void CBailOutObj::StateForces() {
  const Vec3 dragDirection = Unit(vBodyVelocity);
  if (State == kWithAircraft) {
    const CPlaneObject& aircraft = *pPlane;
    vVelocity = aircraft.vVelocity;
    vBodyVelocity = aircraft.vBodyVelocity;
    vRates = aircraft.vRates;
    std::copy(&aircraft.mOrient[0][0], &aircraft.mOrient[0][0] + 9, &mOrient[0][0]);
    // vOffset is in the aircraft's axes, so the pilot's place turns with the aircraft.
    vPosition = Plus(aircraft.vPosition, ToWorld(aircraft.mOrient, vOffset));
    return;
  }
  if (State == kLeaving) {
    // Negative z is up along the pilot's own axis; a jump pushes less than the other ways out.
    vForce.z += Mode == kJump ? -200.0f : -700.0f;
    vForce = Plus(vForce, Times(dragDirection, -0.4f * fDynPressure));
    vMoment = Times(vRates, -0.1f);
    if (Mode == kEjectionSeat) SeatSmoke();
    return;
  }
  const FallCoefficients f = FallOf(State, mOrient);
  vForce = Plus(vForce, Times(dragDirection, f.c * fDynPressure));
  Vec3 turn;
  Vec3Cross(turn, vBodyVelocity, f.k);
  // The turning part vanishes when the motion lies along k; the second part damps the rates.
  vMoment = Minus(Times(turn, f.D), Times(vRates, f.C));
}

// A puff 10 ft below the seat and 10 ft back along its path, every 15 ft.
void CBailOutObj::SeatSmoke() {
  if (!(Vec3Length(Minus(vPosition, vLastSmokePos)) > kSmokeSpacing)) return;
  auto* puff = new CSmokeObj(pGame, pExecuteList, pPostOffice, pGameHandle, pWorld, kSmokeSmallPuff);
  const Vec3 path = Unit(vVelocity);
  const Vec3 down = Row(mOrient, 2);
  puff->vPosition = Minus(Plus(vPosition, Times(down, 10)), Times(path, 10));
  const Vec3 back = Times(path, -1);
  Vec3 across;
  Vec3Cross(across, back, down);
  SetRow(puff->mOrient, 0, back);
  SetRow(puff->mOrient, 1, Unit(across));
  puff->TrailSlot = 0;
  puff->TrailValue = 15;
  NewestPuff[0] = puff;
  // The next gap is measured from the pilot's position, not from the puff's.
  vLastSmokePos = vPosition;
}

// Near the ground a spring holds the pilot up, friction slows it and a
// righting moment turns it upright.
void CBailOutObj::GroundContact() {
  float h;
  Vec3 n;
  pWorld->GetGroundHeight(vPosition, h, n);
  // Once landed, contact stays on at any height. Before that, friction and righting start below 5
  // ft and the spring below 3 ft.
  if (!(h < 5.0f || bLanded)) return;
  Vec3 spring{0, 0, 0};
  if (h < 3.0f) spring = Times(n, h * kGravity * fBaseMass);
  // Friction grows with speed, and is a hundred times stronger for a pilot in kFalling than in
  // other states.
  const float mu = State == kFalling ? 1.0f : 0.01f;
  const Vec3 friction = Times(vVelocity, mu * kGravity * fBaseMass);
  Vec3 contact;
  Vec3Add(contact, spring, friction);
  Vec3Sub(vForce, vForce, ToBody(mOrient, contact));
  Vec3 upright;
  // Zero when the body's z axis points straight down, and longer with tilt: at 30 degrees its
  // length is 0.5.
  Vec3Cross(upright, Row(mOrient, 2), {0, 0, 1});
  vMoment = Plus(vMoment, Minus(ToBody(mOrient, Times(upright, fBaseMass * kGravity)), Times(vRates, 4)));
}

void CBailOutObj::PlaceModel() {
  if (pModel) PlaceVisual(*pModel, vPosition, Row(mOrient, 0), Row(mOrient, 1));
}

// The shadow lies on the ground under the pilot while it is below 6000 ft,
// larger under an open chute.
void CBailOutObj::PlaceShadow() {
  if (!pShadow || !(vPosition.z > -6000)) return;
  float h;
  Vec3 n;
  pWorld->GetGroundHeight(vPosition, h, n);
  // The variant is selected only when it changes, not on each call.
  if (ShadowVariant != kBailOutShadowVariant) {
    pShadow->SelectVariant(kBailOutShadowVariant);
    ShadowVariant = kBailOutShadowVariant;
  }
  Vec3 across;
  // The two cross products give axes that both lie in the ground plane, so the shadow follows the
  // slope and still turns with the pilot.
  Vec3Cross(across, Row(mOrient, 0), n);
  const Vec3 second = Unit(across);
  Vec3 first;
  Vec3Cross(first, n, second);
  PlaceVisual(*pShadow, {vPosition.x, vPosition.y, vPosition.z + h}, Unit(first), second);
  const float s = plane_math::ShadowScale(h);
  // An axis that tips towards the vertical casts a shorter shadow, but never below a fifth: a z
  // part of 0.7 gives 0.3, and 0.9 gives 0.2.
  const float fx = std::max(1 - std::fabs(mOrient[0][2]), 0.2f);
  const float fy = std::max(1 - std::fabs(mOrient[1][2]), 0.2f);
  const float m = State == kChuteOpen && !bLanded ? 0.7f : 0.1f;
  pShadow->SetScale(fx * s * m, fy * s * m, 1.0f);
}
