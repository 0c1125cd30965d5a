#pragma once
// The drawable of one target group: every target of the group, each the
// mesh of its type and state in the group's target-group model, moved to
// its offset from the group position and drawn in one execute buffer with
// the material of the model's first part. Draw-first targets (flat shapes
// such as runways) come first, the rest farthest first.
//
// Offsets are in simulation axes (x north, y east, z down, feet).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/d3d/execute_buffer.h"
#include "render/model/polygon_list.h"
#include "render/model/visual_instance.h"

class CExecuteBatch;
class CMaterial;
class CTargetGroupModel;
struct CMesh;

struct TargetEntry {
  int32_t type = 0;
  int32_t id = 0;
  int32_t drawFirst = 0;
  float offset[3] = {0, 0, 0};
  const CMesh* mesh = nullptr;  // none: the entry is not drawn
  int32_t firstVertex = 0;
};

class CTargetGroupInstance : public CVisualInstance {
 public:
  static constexpr int32_t kVisualKind = 4;
  static constexpr float kBoundingRadius = 3300.0f;
  // Groups farther than this from the eye are not drawn.
  static constexpr float kDrawDistance = 10000.0f;

  explicit CTargetGroupInstance(CTargetGroupModel* groupModel);
  ~CTargetGroupInstance() override;

  // Appends an intact target of that type; returns its entry id.
  int32_t AddTarget(int32_t type);
  // Shows the shape of the first part of the entry's type in that state;
  // without such a part the entry is not drawn.
  void SetTargetState(int32_t entryId, int32_t state);
  void SetTargetPosition(int32_t entryId, const float* offset);
  void SetTargetDrawFirst(int32_t entryId, int32_t flag);
  // The box of the entry's type in simulation axes, relative to the target's
  // position; false, with min and max untouched, for an unknown entry or a
  // type without parts.
  bool GetTargetBox(int32_t entryId, float* min, float* max) const;

  int Render(const float* eye, const float* eyeForward, const float* eyeRight) override;
  int RenderListed(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeRight) override;
  void ReleaseBuffers() override;

  std::vector<TargetEntry> entries;  // in the order they were added, until sorted for drawing
  CTargetGroupModel* model;
  CMaterial* material;
  std::unique_ptr<platform::d3d::ExecuteBuffer> executeBuffer;
  int32_t nextEntryId = 0;
  size_t textureStateOffset = 0;  // byte offset of the texture-handle state in the buffer
  D3DTEXTUREHANDLE textureHandle = 0;
  int32_t geometryChanged = 1;
  int32_t batchGeometryChanged = 1;
  CPolygonList polygonList;
  std::vector<D3DVERTEX> batchVertices;
  std::vector<D3DTRIANGLE> batchTriangles;

 private:
  TargetEntry* FindEntry(int32_t entryId);
  const TargetEntry* FindEntry(int32_t entryId) const;
  void MarkChanged();
  // The distance and view test of both drawing paths.
  bool InView(const float* eye, const float* eyeForward, const float* eyeRight) const;
  void SortEntries(const float* eye);
  // The vertices of every entry with a mesh in world render axes, and their
  // triangles with indices offset by each entry's first vertex.
  void PlaceGeometry(std::vector<D3DVERTEX>& vertices, std::vector<D3DTRIANGLE>& triangles);
  bool NeedsBlend() const;
  int BuildExecuteBuffer();
  int PatchTextureHandle();
};
