#pragma once
// A land block of the world's land list: one square of ground around the
// viewer, placed by the land pager. The world sorts land blocks by the
// distance to their centre and draws the far ones (fogged) before the sky
// and the near ones after it.
//
// This is the part of the land block that the world's pass reads; the
// ground drawing itself belongs to the terrain code.

#include <cstdint>

#include "render/model.h"
#include "render/visual_instance.h"

class CExecuteBatch;

class CLandInstance : public CVisualInstance {
 public:
  CLandInstance() : CVisualInstance(kModelTerrain) {}

  // Hands the block's geometry to the world's transform-only batcher (mono
  // devices); 0 fails the frame.
  virtual int RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward,
                            const float* eyeUp) = 0;

  // Centre of the square in simulation axes (down is always 0).
  float CentreNorth = 0;
  float CentreEast = 0;
  float CentreDown = 0;
  // Set by the land pager: the block lies beyond the near land.
  int32_t bFar = 0;
};
