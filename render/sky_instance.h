#pragma once
// A sky layer of the world's sky list (the dome or the cloud deck), owned by
// the sky object. The world draws the sky layers in ascending draw order.
//
// This is the part of the sky layer that the world's pass reads; the sky
// drawing itself belongs to the sky code.

#include <cstdint>

#include "render/model.h"
#include "render/visual_instance.h"

class CExecuteBatch;

class CSkyInstance : public CVisualInstance {
 public:
  CSkyInstance() : CVisualInstance(kModelSky) {}

  // Hands the layer to the world's transform-only batcher (mono devices);
  // 0 fails the frame.
  virtual int RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward,
                            const float* eyeRight) = 0;

  void SetDrawOrder(int32_t order) { DrawOrder = order; }

  // The key by which the world sorts its sky list, lowest first.
  int32_t DrawOrder = 0;
};
