// The gear travel: without an animated-part table the gear switches at
// once; with one, fGear runs at the table's travel time and each record
// turns, shows and hides its model part as the gear passes its window.

#include <algorithm>

#include "core/rotate_axes.h"
#include "flight/moving_part.h"
#include "render/model/model_instance.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

bool SameRows(const float (&a)[3][3], const float (&b)[3][3]) { return std::equal(&a[0][0], &a[0][0] + 9, &b[0][0]); }

void Hand(CModelInstance* model, const MovingPart& m) {
  if (model) model->SetPartTransform(m.nPart, m.mNow[0], m.mNow[1], m.mNow[2]);
}

// Turns the part's rows by its steps for dt seconds of travel in the
// gear's direction.
void Turn(MovingPart& m, float direction, float dt) {
  Vec3 x{m.mNow[0][0], m.mNow[0][1], m.mNow[0][2]};
  Vec3 y{m.mNow[1][0], m.mNow[1][1], m.mNow[1][2]};
  Vec3 z{m.mNow[2][0], m.mNow[2][1], m.mNow[2][2]};
  for (int32_t step = 0; step < std::clamp(m.nSteps, 0, 6); ++step) {
    const float rate = m.afRate[step] * direction * kRadiansPerDegree;
    const int32_t axis = m.anAxis[step] % 3;
    const Vec3 rates{axis == 0 ? rate : 0.0f, axis == 1 ? rate : 0.0f, axis == 2 ? rate : 0.0f};
    RotateAxes(rates, x, y, z, dt);
  }
  const Vec3 rows[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    m.mNow[i][0] = rows[i].x;
    m.mNow[i][1] = rows[i].y;
    m.mNow[i][2] = rows[i].z;
  }
}

// Outside the window: the part hides when its record says so and takes
// the attitude of that side.
void Settle(CModelInstance* model, MovingPart& m, bool hide, bool other, const float (&rows)[3][3]) {
  if (hide && m.bShown && !other) {
    m.bShown = 0;
    if (model) model->RemovePart(m.nPart);
  }
  if (SameRows(m.mNow, rows)) return;
  std::copy(&rows[0][0], &rows[0][0] + 9, &m.mNow[0][0]);
  Hand(model, m);
}

void RunRecord(CPlaneObject& p, MovingPart& m, float dt) {
  if (p.fGear < m.fStart) {
    Settle(p.pModel, m, m.bHideUp, m.bOtherUp, m.mUp);
  } else if (p.fGear > m.fEnd) {
    Settle(p.pModel, m, m.bHideDown, m.bOtherDown, m.mDown);
  } else {
    if (!m.bShown) {
      m.bShown = 1;
      if (p.pModel) {
        p.pModel->AddPart(m.nPart);
        p.pModel->SetPartOffset(m.nPart, m.vPivot);
      }
    }
    Turn(m, p.fGearDirection, dt);
    Hand(p.pModel, m);
  }
}

}  // namespace

void CPlaneObject::AnimateGear() {
  if (NumMovingParts <= 0 || !pMovingParts || !(fGearTravelTime > 0)) {
    fGear = fGearDirection == 1.0f ? 1.0f : 0.0f;
    bGearMoving = 0;
    return;
  }
  float dt = fFrameDt;
  const float gear = fGear + fGearDirection * dt / fGearTravelTime;
  if (gear < 0) {
    dt = fGearTravelTime * fGear;
    fGear = 0;
    bGearMoving = 0;
  } else if (gear > 1) {
    dt = (1 - fGear) * fGearTravelTime;
    fGear = 1;
    bGearMoving = 0;
  } else {
    fGear = gear;
  }
  for (int32_t i = 0; i < NumMovingParts; ++i) RunRecord(*this, pMovingParts[i], dt);
}
