#include "core/rotate_axes.h"

#include <cmath>

namespace {

// cos t * a + sin t * b
Vec3 Turn(const Vec3& a, const Vec3& b, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c * a.x + s * b.x, c * a.y + s * b.y, c * a.z + s * b.z};
}

Vec3 Negated(const Vec3& v) { return {-v.x, -v.y, -v.z}; }

}  // namespace

void RotateAxes(const Vec3& rates, Vec3& forward, Vec3& right, Vec3& down, float timeStep) {
  // Yaw, then pitch, then roll, each against the down axis of the start of
  // the step.
  float yaw = rates.z * timeStep;
  Vec3 yawedForward = Turn(forward, right, yaw);
  Vec3 yawedRight = Turn(right, Negated(forward), yaw);
  Vec3 pitchedForward = Turn(yawedForward, Negated(down), rates.y * timeStep);
  Vec3 rolledRight = Turn(yawedRight, down, rates.x * timeStep);

  Vec3Normalize(forward, pitchedForward);
  Vec3Normalize(right, rolledRight);
  Vec3 newDown;
  Vec3Cross(newDown, forward, right);
  Vec3Normalize(down, newDown);
  Vec3Cross(right, down, forward);
}
