#pragma once
// Collects polygon lists from many drawables during a frame and turns them
// into as few execute buffers as possible: all vertices first, then for each
// group of lists that share their states one set of state instructions, the
// vertex processing and one triangle instruction. The three variants differ
// only in how the device processes the vertices and whether it clips:
//   transform and light (lit vertices; models and target groups),
//   pre-transformed (screen vertices; the cockpit),
//   transform only (coloured vertices; land and sky).

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

#include "platform/d3d/execute_buffer.h"
#include "render/model/polygon_list.h"

namespace platform::d3d {
class InstructionWriter;
}  // namespace platform::d3d

class CExecuteBatch {
 public:
  // The batch states, in the order they are compared.
  enum State { kMatrix, kMaterial, kTexture, kShade, kFog, kTransparent, kBlend, kStateCount };
  using States = std::array<int32_t, kStateCount>;

  CExecuteBatch(uint32_t processFlags, uint32_t executeFlags);
  ~CExecuteBatch();
  CExecuteBatch(const CExecuteBatch&) = delete;
  CExecuteBatch& operator=(const CExecuteBatch&) = delete;

  static CExecuteBatch TransformAndLight();
  static CExecuteBatch PreTransformed();
  static CExecuteBatch TransformOnly();

  void Reset();
  int Add(CPolygonList* list);
  int Flush();
  int Build();

  // The seven states the device would be asked for to draw this list.
  static States StatesOf(const CPolygonList& list);

  std::list<CPolygonList*> queue;
  std::unique_ptr<platform::d3d::ExecuteBuffer> executeBuffer;
  int32_t totalVertices = 0;
  int32_t totalTriangles = 0;
  size_t estimatedSize = 4;
  // What Build wrote last, for the size check.
  size_t builtSize = 0;
  States batchStates{};
  bool started = false;
  bool estimateTransformCurrent = false;
  bool estimateRenderCurrent = false;

 private:
  void Estimate(const CPolygonList& list);
  void WriteInstructions(platform::d3d::InstructionWriter& out);
  void TakeCachedStates();

  uint32_t processFlags_;
  uint32_t executeFlags_;
  States estimateStates_{};
};
