#pragma once
// The quad tree of a land square: four smaller land instances (the land
// elements) drawn farthest first, so that nearer ground overdraws farther.

#include <cstdint>
#include <memory>

#include "render/model/model_material_list.h"

class CExecuteBatch;
class CLandInstance;
class CTerrainModel;

class CLandTree {
 public:
  CLandTree();
  ~CLandTree();
  CLandTree(const CLandTree&) = delete;
  CLandTree& operator=(const CLandTree&) = delete;

  // Children with the codes base, base + s, base + 2 s, base + 3 s, where s
  // is the unit of the base's lowest non-zero digit. 0 after a failure.
  int Build(CTerrainModel* terrain, int32_t gridId, const char* cellName, int32_t firstChildCode,
            const ModelMaterialList& materials);
  int Render(const float* eye, const float* eyeForward, const float* eyeUp);
  int RenderBatched(CExecuteBatch& batch, const float* eye, const float* eyeForward, const float* eyeUp);
  void ReleaseBuffers();
  // Orders the children farthest first from the camera; equal distances keep
  // their previous order.
  void SortChildren(const float* eye);

  std::unique_ptr<CLandInstance> Children[4];
  int32_t Order[4] = {0, 1, 2, 3};
  int32_t Distances[4] = {0, 0, 0, 0};
};

// The step between the codes of a tree's children for its first child code.
int32_t ChildCodeStep(int32_t firstChildCode);
