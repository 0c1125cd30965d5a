#pragma once
// A sky layer of the world's sky list (the dome or the cloud deck), owned by
// the sky object: one variant of the sky model at a time from one prebuilt
// execute buffer, or handed to the world's transform-only batcher. The world
// draws the sky layers in ascending draw order.
//
// Positions are simulation axes (x north, y east, z down); the variants'
// vertices and boxes are render axes.

#include <cstdint>
#include <memory>

#include "render/framework/d3d_records.h"
#include "render/model/model.h"
#include "render/model/polygon_list.h"
#include "platform/d3d/execute_buffer.h"
#include "render/model/visual_instance.h"

class CExecuteBatch;
class CSkyModel;
struct CSkyVariant;

class CSkyInstance : public CVisualInstance {
 public:
  explicit CSkyInstance(CSkyModel* model = nullptr);
  ~CSkyInstance() override;
  CSkyInstance(const CSkyInstance&) = delete;
  CSkyInstance& operator=(const CSkyInstance&) = delete;

  // Shows the last variant with that key; a key the model lacks hides the
  // instance. Selecting the current variant again changes nothing.
  void SelectVariant(int32_t key);
  void SetDrawOrder(int32_t order) { DrawOrder = order; }
  // The current variant's box in simulation axes; all zero while hidden.
  void GetBounds(float* minimum, float* maximum) const;

  int Render(const float* eye, const float* eyeForward, const float* eyeRight) override;
  virtual int RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeRight);
  void ReleaseBuffers() override;

  int32_t bHidden = 1;
  int32_t CurrentVariant = -1;
  CSkyModel* pModel;
  CSkyVariant* pVariant = nullptr;
  D3DTEXTUREHANDLE BufferTextureHandle = 0;
  CPolygonList PolygonList;
  int32_t bRebuild = 1;
  std::unique_ptr<platform::d3d::ExecuteBuffer> pExecuteBuffer;
  D3DMATRIXHANDLE MatrixHandle = 0;
  // The key by which the world sorts its sky list, lowest first.
  int32_t DrawOrder = 0;

 private:
  int BuildBuffer();
  bool EnsureMatrixHandle();
  int SetWorldMatrix();
};
