#include "flight/test_track_model.h"

#include "core/units.h"
#include "flight/track_route.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr double kTrackStart = 200000, kTrackEnd = 400000, kTrackHalfWidth = 10000;  // ft
constexpr double kBlockLength = 50000, kSectionLength = 5000;                        // ft
constexpr float kCentreLineZ = -10000;                                               // ft
constexpr float kTrackMass = 400;                                                    // slugs
// Gravity on kTrackMass, less about 1.6 lb, held up.
constexpr float kLift = -12867.999f;

struct Offset {
  float y, z;  // ft from the centre line; z down
};

// Sections 0..9 of a block: centre line, up, down, right, left, up and
// right, down and left, centre line.
Offset SectionOffset(int32_t section, float h) {
  switch (section) {
    case 2:
      return {0, -h};
    case 3:
      return {0, h};
    case 4:
      return {h, 0};
    case 5:
      return {-h, 0};
    case 6:
      return {h, -h};
    case 7:
      return {-h, h};
    default:
      return {0, 0};
  }
}

}  // namespace

CTestTrackModel::CTestTrackModel(CPlaneObject*) {}

void CTestTrackModel::ComputeForces(CPlaneObject* plane) {
  CPlaneObject& p = *plane;
  p.vPositionD[0] = p.vPosition.x;
  p.vPositionD[1] = p.vPosition.y;
  p.vPositionD[2] = p.vPosition.z;
  const double x = p.vPosition.x, y = p.vPosition.y;
  if (!(x > kTrackStart && x < kTrackEnd && y > -kTrackHalfWidth && y < kTrackHalfWidth)) return;

  p.vMoment = {0, 0, 0};
  p.vForce = {0, 0, kLift};
  p.vInertia = {1, 1, 1};
  p.fMass = kTrackMass;
  p.SetOrientation(0, 0, 0);
  const auto block = static_cast<int32_t>((x - kTrackStart) / kBlockLength);
  const auto section = static_cast<int32_t>((x - kTrackStart - kBlockLength * block) / kSectionLength);
  const TrackBlock route = ReadTrackBlock(p, block);
  p.vBodyVelocity = p.vVelocity = {route.speedMph * kMissionFeetPerSecondPerMph<float>, 0, 0};
  const Offset at = SectionOffset(section, route.offset);
  p.vPosition.y = at.y;
  p.vPosition.z = kCentreLineZ + at.z;
  p.vPositionD[1] = at.y;
  p.vPositionD[2] = p.vPosition.z;
}
