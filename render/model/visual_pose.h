#pragma once
// Placing an instance: its position and axes written only where they differ,
// each write marking the change that makes the instance rebuild its matrix.

#include <cstdint>

#include "core/vec3.h"
#include "render/model/visual_instance.h"

// Writes a position or axis only when it differs, and marks the change.
inline void WriteIfChanged(float (&target)[3], const Vec3& value, int32_t& changed) {
  if (target[0] == value.x && target[1] == value.y && target[2] == value.z) return;
  target[0] = value.x;
  target[1] = value.y;
  target[2] = value.z;
  changed = 1;
}

// The instance at a position, facing forward with right to its right
// (simulation axes).
inline void PlaceVisual(CVisualInstance& visual, const Vec3& position, const Vec3& forward, const Vec3& right) {
  WriteIfChanged(visual.position, position, visual.positionChanged);
  WriteIfChanged(visual.forward, forward, visual.orientationChanged);
  WriteIfChanged(visual.right, right, visual.orientationChanged);
}

// The level unit vector from the camera to an object: the forward axis of
// an object that turns toward the camera about the vertical axis (its right
// axis is then (-y, x, 0)).
inline Vec3 LevelFromCamera(const Vec3& camera, const Vec3& object) {
  Vec3 forward;
  return Vec3Normalize(forward, {object.x - camera.x, object.y - camera.y, 0});
}
