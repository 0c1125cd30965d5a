// The landing-gear animation: the gear travels between up (0) and down (1)
// in fGearTravelTime seconds, and each moving part of the table turns, shows
// or hides in its stretch of the travel. Without a table (or a travel time)
// the gear switches at once.

#include "core/rotate_axes.h"
#include "core/units.h"
#include "render/model/model_instance.h"
#include "sim/plane/moving_part.h"
#include "sim/plane/plane_object.h"

namespace {


Vec3 RowOf(const float (&m)[3][3], int i) { return {m[i][0], m[i][1], m[i][2]}; }

// The axis a step turns about: a body axis or one of the part's own axes.
Vec3 StepAxis(const MovingPart& part, int32_t code) {
  switch (code) {
    case 0: return {1, 0, 0};
    case 1: return {0, 1, 0};
    case 2: return {0, 0, 1};
    // Codes 3 to 5 pick row 0 to 2 of the part's present attitude, so these axes move with the
    // part, unlike the fixed body axes above. An unknown code gives a zero axis, which adds no
    // turn.
    case 3: case 4: case 5: return RowOf(part.mNow, code - 3);
    default: return {0, 0, 0};
  }
}

void SetRows(float (&m)[3][3], const Vec3& x, const Vec3& y, const Vec3& z) {
  const Vec3 rows[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    m[i][0] = rows[i].x;
    m[i][1] = rows[i].y;
    m[i][2] = rows[i].z;
  }
}

void ShowTransform(CModelInstance* model, const MovingPart& part) {
  if (model) model->SetPartTransform(part.nPart, part.mNow[0], part.mNow[1], part.mNow[2]);
}

void TurnInTravel(CPlaneObject& plane, MovingPart& part, float dt) {
  // A part that was hidden at rest has to be back in the model, at its pivot, before its transform
  // is set below.
  if (!part.bShown) {
    if (plane.pModel) {
      plane.pModel->AddPart(part.nPart);
      plane.pModel->SetPartOffset(part.nPart, part.vPivot);
    }
    part.bShown = 1;
  }
  Vec3 w{0, 0, 0};
  const int32_t steps = part.nSteps < 0 ? 0 : (part.nSteps > 6 ? 6 : part.nSteps);
  for (int32_t k = 0; k < steps; ++k) {
    const Vec3 axis = StepAxis(part, part.anAxis[k]);
    // The table's rates are degrees per second for gear going down; a fGearDirection of -1
    // reverses them for retraction.
    const float rate = part.afRate[k] * plane.fGearDirection * kDegreesToRadians;
    w = {w.x + axis.x * rate, w.y + axis.y * rate, w.z + axis.z * rate};
    Vec3 x = RowOf(part.mNow, 0), y = RowOf(part.mNow, 1), z = RowOf(part.mNow, 2);
    RotateAxes(w, x, y, z, dt);
    SetRows(part.mNow, x, y, z);
  }
  ShowTransform(plane.pModel, part);
}

// Outside its stretch a part takes its end attitude and may leave the model.
void RestOutside(CPlaneObject& plane, MovingPart& part, int32_t hide, int32_t keep, const float (&axes)[3][3]) {
  if (hide && part.bShown && !keep) {
    if (plane.pModel) plane.pModel->RemovePart(part.nPart);
    part.bShown = 0;
  }
  // The transform is sent to the model only if some element differed, so a part already at rest
  // costs no model call each frame.
  bool changed = false;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 3; ++i) {
      if (part.mNow[row][i] != axes[row][i]) changed = true;
      part.mNow[row][i] = axes[row][i];
    }
  }
  if (changed) ShowTransform(plane.pModel, part);
}

void ShowAtRest(CPlaneObject& plane, MovingPart& part) {
  part.bShown = 1;
  if (!plane.pModel) return;
  plane.pModel->AddPart(part.nPart);
  plane.pModel->SetPartOffset(part.nPart, part.vPivot);
  ShowTransform(plane.pModel, part);
}

}  // namespace

// Sets every part straight to an end attitude without any travel. Any fGear above 0 counts as
// down, so a half-extended gear is shown fully down. Hidden parts get their attitude too but are
// not added to the model.
void ShowGearParts(CPlaneObject& plane) {
  const bool down = plane.fGear > 0;
  for (int32_t i = 0; i < plane.NumMovingParts; ++i) {
    MovingPart& part = plane.pMovingParts[i];
    const float(&axes)[3][3] = down ? part.mDown : part.mUp;
    for (int row = 0; row < 3; ++row) {
      for (int k = 0; k < 3; ++k) part.mNow[row][k] = axes[row][k];
    }
    const bool hidden = down ? (part.bOtherDown || part.bHideDown) : (part.bOtherUp || part.bHideUp);
    if (!hidden) ShowAtRest(plane, part);
  }
}

void CPlaneObject::AnimateGear() {
  if (!pMovingParts || NumMovingParts <= 0 || !(fGearTravelTime > 0)) {
    bGearMoving = 0;
    fGear = fGearDirection == 1.0f ? 1.0f : 0.0f;
    return;
  }
  float dt = fFrameDt;
  float g = fGear + fGearDirection * dt / fGearTravelTime;
  if (g < 0) {
    // The last step is cut to the time the travel still needed, so that parts don't turn past
    // their end. With 8 s of travel, fGear 0.01 going up and a 0.1 s frame, g would be -0.0025,
    // and dt becomes 0.08 s. This needs the old fGear, so it is stored only afterwards.
    dt = fGearTravelTime * fGear;
    g = 0;
    bGearMoving = 0;
  } else if (g > 1) {
    dt = (1 - fGear) * fGearTravelTime;
    g = 1;
    bGearMoving = 0;
  }
  fGear = g;
  for (int32_t k = 0; k < NumMovingParts; ++k) {
    MovingPart& part = pMovingParts[k];
    // Both ends of the stretch are inclusive. As g never exceeds 1, a part with fEnd 1 finishes by
    // turning, while one that ends earlier is set exactly to mDown once g has passed its fEnd.
    if (g >= part.fStart && g <= part.fEnd) {
      TurnInTravel(*this, part, dt);
    } else if (g > part.fEnd) {
      RestOutside(*this, part, part.bHideDown, part.bOtherDown, part.mDown);
    } else {
      RestOutside(*this, part, part.bHideUp, part.bOtherUp, part.mUp);
    }
  }
}
