#pragma once
// A land block of the world's land list: one square of ground around the
// viewer, made by the terrain map for the land pager. A land-cell instance
// shows a square of its terrain model's vertex grid at one of three levels
// (26,400, 13,200 or 6,600 ft); every frame it chooses by its ground
// distance from the camera how many vertices to draw, which of up to three
// materials to use, whether a quad tree of four smaller instances draws
// instead, and whether the target-land patch meshes of its square replace
// the ground. A flat-cell instance draws one quad at height 0.
//
// Each instance keeps its own execute buffer, rebuilt only when its detail or
// material changes; the batched path hands the same geometry to the world's
// transform-only batcher as polygon lists.
//
// Vertices are render axes (x east, y up, z north); the instance's position
// and centre are simulation order (north, east, down), and so is the camera.

#include <cstdint>
#include <memory>
#include <vector>

#include "render/framework/d3d_records.h"
#include "render/model/lit_vertex.h"
#include "render/model/model.h"
#include "render/model/polygon_list.h"
#include "platform/d3d/execute_buffer.h"
#include "render/model/visual_instance.h"

class CExecuteBatch;
class CLandTree;
class CMaterial;
class CTerrainModel;
class CTerrainTile;

// One mesh of a target-land patch: its own buffer, or its polygon list.
struct LandPatchRecord {
  D3DTEXTUREHANDLE TextureHandle = 0;
  std::unique_ptr<platform::d3d::ExecuteBuffer> pExecuteBuffer;
  int32_t TextureStateOffset = 0;
  int32_t MaterialStateOffset = 0;
  CPolygonList PolygonList;
  std::vector<D3DLVERTEX> Vertices;
  std::vector<D3DTRIANGLE> Triangles;
};

class CLandInstance : public CVisualInstance {
 public:
  static constexpr int32_t kPatchDistance = 9900;
  static constexpr int32_t kCornerDetailDistance = 105600;

  CLandInstance();
  ~CLandInstance() override;
  CLandInstance(const CLandInstance&) = delete;
  CLandInstance& operator=(const CLandInstance&) = delete;

  // A land-cell square of the terrain model; the level code's three digits
  // are the quarter numbers 1..4 of the 26,400, 13,200 and 6,600-ft levels
  // (0 for levels not used). 0 after reporting a missing flat material or a
  // failed tree.
  int Init(CTerrainModel* terrain, int32_t gridId, const char* cellName, int32_t levelCode,
           const ModelMaterialList& materials);
  // A flat-cell block at the instance's position.
  void InitFlat(CMaterial* textureMaterial, CMaterial* flatMaterial);
  // Sets the position (north, east, 0), marking the change when it differs.
  void MoveTo(float north, float east);

  int Render(const float* eye, const float* eyeForward, const float* eyeUp) override;
  virtual int RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeUp);
  void ReleaseBuffers() override;
  // The block's south-west corner (north, east, 0).
  void GetBlockCorner(float* corner) const;

  // The level-of-detail choice for a camera at this ground distance from the
  // centre; true when the tree draws the square instead.
  bool ChooseDetail(float distance);

  std::vector<LandPatchRecord> pPatchBuffers;
  int32_t bFlat = 0;
  int32_t GridId = 0;
  int32_t LevelCode = 0;
  int32_t TextureDistance = 0;
  int32_t TextureDetailDistance = 0;
  int32_t bPatchActive = 0;
  int32_t PatchDistance = kPatchDistance;
  std::unique_ptr<platform::d3d::ExecuteBuffer> pExecuteBuffer;
  CMaterial* pLowMaterial = nullptr;
  CMaterial* pHighMaterial = nullptr;
  CMaterial* pFlatMaterial = nullptr;
  CMaterial* pCurrentMaterial = nullptr;
  CTerrainModel* pTerrainModel = nullptr;
  CTerrainTile* pPatchTile = nullptr;
  int32_t bTreeActive = 0;
  int32_t bHasTree = 0;
  int32_t MaterialLevel = 0;
  int32_t NumDetailMaterials = 0;
  int32_t VertexDetail = 0;
  int32_t MaxVertexDetail = 0;
  int32_t TreeDistance = 0;
  int32_t DetailMaterialDistance = 0;
  int32_t CornerDetailDistance = kCornerDetailDistance;
  int32_t bDirty = 1;
  D3DTEXTUREHANDLE BufferTextureHandle = 0;
  int32_t FirstVertex = 0;
  int32_t SideVertices = 0;
  int32_t FirstTriangle = 0;
  int32_t TrianglesPerRow = 0;
  int32_t TextureStateOffset = 0;
  int32_t MaterialStateOffset = 0;
  std::unique_ptr<CLandTree> pTree;
  CPolygonList PolygonList;
  std::vector<D3DLVERTEX> PolygonVertices;
  std::vector<D3DTRIANGLE> PolygonTriangles;
  float CentreNorth = 0;
  float CentreEast = 0;
  float CentreDown = 0;
  int32_t bFar = 0;

 private:
  int32_t Level() const;
  void SetCurrentMaterial();
  void ReleaseGroundBuffer();
  void ReleasePatchBuffers();
  bool OutOfView(const float* eye, const float* eyeForward, const float* eyeUp) const;
  // The ground square at the current detail, for a buffer or a polygon list.
  bool BuildGroundGeometry(CMaterial& material, bool batched, std::vector<D3DLVERTEX>& vertices,
                           std::vector<D3DTRIANGLE>& triangles) const;
  void PatchVertices(size_t mesh, std::vector<D3DLVERTEX>& vertices) const;
  int BuildGroundBuffer();
  int BuildPatchBuffer(size_t mesh);
  int DrawGround();
  int DrawPatches();
  int QueueGround(CExecuteBatch& batch);
  int QueuePatches(CExecuteBatch& batch);
};

// 0xFFRRGGBB of the material's colour as the scene lights it.
uint32_t LandVertexColour(CMaterial& material);
