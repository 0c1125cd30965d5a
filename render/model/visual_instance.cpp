/*
 * Keeps an instance's scale and turns its simulation-space position, axes and scale into two
 * render-space matrices: world, with scale and translation, and rotation, with neither. SetScale
 * only raises matrixDirty; the matrices stay as they were until BuildMatrix runs.
 */
#include "render/model/visual_instance.h"

#include <cmath>

#include "core/vector_to_angles.h"

void CVisualInstance::SetScale(float alongX, float alongY, float alongZ) {
  // Reordered to render axes: SetScale(2, 1, 1) stores {1, 1, 2}.
  const float renderScale[3] = {alongY, alongZ, alongX};
  for (int i = 0; i < 3; ++i) {
    if (scale[i] != renderScale[i]) {
      scale[i] = renderScale[i];
      matrixDirty = 1;
    }
  }
  unitScale = scale[0] == 1.0f && scale[1] == 1.0f && scale[2] == 1.0f;
}

void CVisualInstance::BuildMatrix() {
  float bank, pitch, heading;
  VectorToAngles({forward[0], forward[1], forward[2]}, {right[0], right[1], right[2]}, bank, pitch, heading);
  const float cb = std::cos(bank), sb = std::sin(bank);
  const float cp = std::cos(pitch), sp = std::sin(pitch);
  const float ch = std::cos(heading), sh = std::sin(heading);
  const float rows[3][3] = {
      {cb * ch + sb * sp * sh, -cp * sb, sb * sp * ch - cb * sh},
      {sb * ch - cb * sp * sh, cb * cp, -(cb * sp * ch + sb * sh)},
      {cp * sh, sp, cp * ch},
  };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Scaling whole columns applies the scale after the rotation, along the fixed render axes,
      // since Direct3D multiplies row vectors.
      world.m[r][c] = rows[r][c] * scale[c];
      rotation.m[r][c] = rows[r][c];
    }
    world.m[r][3] = rotation.m[r][3] = 0.0f;
  }
  world.m[3][0] = position[1];
  world.m[3][1] = -position[2];
  world.m[3][2] = position[0];
  world.m[3][3] = 1.0f;
  rotation.m[3][0] = rotation.m[3][1] = rotation.m[3][2] = 0.0f;
  rotation.m[3][3] = 1.0f;
}
