#pragma once
// The instance of an object model: one keyed variant, the level of detail
// for the eye distance, keyed model groups moved as parts, meshes and groups
// ordered back to front by the model's split-plane tree, and one execute
// buffer of its own that is rebuilt only when something changed.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "platform/d3d/execute_buffer.h"
#include "render/model/polygon_list.h"
#include "render/model/visual_instance.h"

class CExecuteBatch;
class CMaterial;
class CObjectModel;
struct CBspNode;
struct CModelLod;
struct CModelVariant;

// One keyed part. Offset and rows are in the model's simulation-style axes
// (x forward, y right, z down, feet): a group point m = (x, y, z) in model
// render axes, written s = (z, x, -y), moves to offset + s.x R1 + s.y R2 +
// s.z R3.
struct ModelPart {
  int32_t dirty = 1;
  int32_t matched = 0;
  int32_t wasMatched = 0;
  int32_t verticesStale = 1;
  int32_t key = 0;
  float offset[3] = {0, 0, 0};
  float rows[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  int32_t groupIndex = -1;
};

// One mesh, or one part's model group, of the current level of detail.
struct DrawItem {
  int32_t index = 0;
  float eyeDistance = 0.0f;
  D3DTEXTUREHANDLE textureHandle = 0;
  int32_t isGroup = 0;
  int32_t vertexCount = 0;
  int32_t firstVertex = 0;
  int32_t triangleCount = 0;
  const D3DVERTEX* vertices = nullptr;
  const D3DTRIANGLE* triangles = nullptr;
  CMaterial* material = nullptr;
  ModelPart* part = nullptr;
  int32_t orderKey = 0;
  float worldCentre[3] = {0, 0, 0};
  std::vector<D3DVERTEX> vertexCopy;
  CPolygonList polygonList;
};

class CModelInstance : public CVisualInstance {
 public:
  explicit CModelInstance(CObjectModel* objectModel);
  ~CModelInstance() override;

  int Render(const float* eye, const float* eyeForward, const float* eyeRight) override;
  int RenderListed(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeRight) override;
  void ReleaseBuffers() override;

  void SelectVariant(int32_t key);
  int HasVariant(int32_t key) const;
  void AddPart(int32_t key);
  void RemovePart(int32_t key);
  void SetPartOffset(int32_t key, const float* partOffset);
  void SetPartTransform(int32_t key, const float* r1, const float* r2, const float* r3);

  // The per-frame preparation: level of detail, visibility, distance
  // scaling, world matrix, part matching and draw order. Returns true when
  // the instance is to be drawn.
  bool PrepareFrame(const float* eye, const float* eyeForward, const float* eyeRight);

  // A group vertex moved by its part, in model render axes.
  static D3DVERTEX MoveByPart(const D3DVERTEX& vertex, const ModelPart& part);

  std::list<ModelPart> parts;
  std::vector<DrawItem> drawItems;
  int32_t currentVariantIndex = -1;
  int32_t currentLodIndex = -1;
  int32_t rebuild = 1;
  int32_t hidden = 1;
  int32_t partVerticesStale = 1;
  float lastEyeDistance = 0.0f;
  bool hasLastEyeDistance = false;
  int32_t partCount = 0;
  int32_t matchedPartCount = 0;
  float baseScale[3] = {1, 1, 1};
  CObjectModel* model;
  CModelVariant* variant = nullptr;
  CModelLod* lod = nullptr;
  bool lodChangedThisFrame = false;
  bool matrixRebuiltThisFrame = false;
  std::unique_ptr<platform::d3d::ExecuteBuffer> executeBuffer;
  D3DMATRIXHANDLE matrixHandle = 0;

 private:
  ModelPart* FindPart(int32_t key);
  void ChooseLod(float eyeDistance);
  void ScaleWithDistance(float eyeDistance);
  void MatchParts();
  void CreateDrawItems();
  void PlaceDrawItems(const float* eye);
  void OrderBySplitPlanes(const CBspNode* node, int32_t parentKey, int32_t& counter, const float* eye);
  void SortDrawItems();
  void ModelPointToWorld(const float* modelPoint, float* out) const;

  // Drawing.
  int CreateMatrixHandle();
  int SetWorldMatrix();
  int AcquireMaterials();
  void ReleaseMaterials(size_t count);
  int BuildExecuteBuffer();
  int RewriteVertices();
  void WriteVertices(uint8_t* vertexBlock);
  D3DVERTEX PlacedVertex(const DrawItem& item, int32_t index) const;
  bool RunNeedsBlend(const CMaterial* material) const;
  int HandToBatch(CExecuteBatch& batch);
};
