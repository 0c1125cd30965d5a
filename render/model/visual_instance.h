#pragma once
// The drawable side of a world object: position, orientation and scale, the
// cached world matrix and the bounding sphere. The world calls Render once
// a frame for every instance in its render lists.
//
// Simulation axes are x north (forward), y east (right), z down, in feet;
// render axes are x east, y up, z north, so a simulation point (x, y, z) is
// the render point (y, -z, x).

#include <cstdint>

#include "render/framework/d3d_records.h"

class CExecuteBatch;

class CVisualInstance {
 public:
  explicit CVisualInstance(int32_t visualKind) : kind(visualKind) {}
  virtual ~CVisualInstance() = default;
  // Draws the instance for the camera at eye looking along eyeForward with
  // eyeRight to its right (simulation axes); 0 fails the frame.
  virtual int Render(const float* eye, const float* eyeForward, const float* eyeRight) = 0;
  // Hands the instance's polygon lists to the batch of a mono device; 0
  // fails the frame. Kinds without a batched path draw nothing there.
  virtual int RenderListed(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeRight) {
    return 1;
  }
  // Lets go of execute buffers and device handles (device loss).
  virtual void ReleaseBuffers() = 0;

  // Scales along simulation x, y and z.
  void SetScale(float alongX, float alongY, float alongZ);
  void BuildMatrix();

  float position[3] = {0, 0, 0};
  float forward[3] = {1, 0, 0};
  float right[3] = {0, 1, 0};
  float scale[3] = {1, 1, 1};  // along render x, y, z
  int32_t visible = 1;
  float boundingRadius = 0.0f;
  int32_t orientationChanged = 0;
  int32_t positionChanged = 0;
  int32_t matrixDirty = 0;
  int32_t unitScale = 1;
  int32_t matrixChanged = 0;
  int32_t selfTransform = 0;
  int32_t batchState = 1;
  D3DMATRIX world{};
  D3DMATRIX rotation{};
  int32_t kind;
};
