/*
 * Queues polygon lists, then writes their vertices and instructions into one execute buffer and
 * runs it. Add acquires the list's material, gives the list its place among the vertices and grows
 * a size estimate; Flush calls Build, executes the result and lets Reset give the materials back.
 * Build runs WriteInstructions twice, first to count bytes and then to write them, both times
 * starting from the device states cached in pRenderContext. The queue holds plain pointers, so
 * lists and their materials must stay alive until Flush or Reset.
 */
#include "render/model/execute_batch.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/error_report.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app.h"
#include "platform/d3d/instruction_writer.h"
#include "render/model/material.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/model/texture.h"

namespace {

// The record count in an instruction header is 16 bits wide.
constexpr size_t kMaxTrianglesPerInstruction = 0xFFFF;
// Vertex indices are 16 bits wide whatever the device allows.
constexpr int32_t kMaxIndexedVertices = 0x10000;

bool Keyed(const CMaterial& material) { return material.textured && material.texture->colourKeyed; }

// Relies on the enum order: kMatrix and kMaterial stand before kTexture, so the loop compares the
// render states alone.
bool RenderDiffers(const CExecuteBatch::States& a, const CExecuteBatch::States& b) {
  for (int s = CExecuteBatch::kTexture; s < CExecuteBatch::kStateCount; ++s) {
    if (a[size_t(s)] != b[size_t(s)]) return true;
  }
  return false;
}

// At 65,536 vertices the highest index is 65,535, which still fits in 16 bits.
int32_t VertexLimit() {
  return pRenderContext->MaxVertexCount < kMaxIndexedVertices ? pRenderContext->MaxVertexCount : kMaxIndexedVertices;
}

}  // namespace

CExecuteBatch::CExecuteBatch(uint32_t processFlags, uint32_t executeFlags)
    : processFlags_(processFlags), executeFlags_(executeFlags) {
  Reset();
}

CExecuteBatch::~CExecuteBatch() { Reset(); }

CExecuteBatch CExecuteBatch::TransformAndLight() {
  return CExecuteBatch(platform::d3d::kProcessTransformLight, platform::d3d::kExecuteClipped);
}
CExecuteBatch CExecuteBatch::PreTransformed() {
  return CExecuteBatch(platform::d3d::kProcessCopy, platform::d3d::kExecuteUnclipped);
}
CExecuteBatch CExecuteBatch::TransformOnly() {
  return CExecuteBatch(platform::d3d::kProcessTransform, platform::d3d::kExecuteClipped);
}

// Gives back the material use that Add took for each queued list and drops the lists without
// drawing them. The estimate restarts at one instruction header, which pays for the closing exit
// instruction, and the cleared flags make the next Estimate count its states as new.
void CExecuteBatch::Reset() {
  for (CPolygonList* list : queue) list->pMaterial->Release();
  queue.clear();
  executeBuffer.reset();
  totalVertices = 0;
  totalTriangles = 0;
  estimatedSize = platform::d3d::kInstructionHeaderSize;
  started = false;
  estimateTransformCurrent = false;
  estimateRenderCurrent = false;
}

// The texture handle comes from the material's description, which CMaterial::Acquire brings up to
// date, so the material must be acquired first. Detail and fog settings override the list: with
// Detail[3] off, every list gets shade mode 1 (flat), so lists that differ only in shading share a
// group.
CExecuteBatch::States CExecuteBatch::StatesOf(const CPolygonList& list) {
  const CMaterial& material = *list.pMaterial;
  States states{};
  states[kMatrix] = int32_t(list.hMatrix);
  states[kMaterial] = int32_t(material.handle);
  states[kTexture] = int32_t(material.description.textureHandle);
  states[kShade] = pRenderContext->Detail[3] ? list.ShadeMode : 1;
  states[kFog] = pRenderContext->bFogEnabled ? list.bFog : 0;
  states[kTransparent] = material.transparency > 0.0f && pRenderContext->Detail[2] && !pRenderContext->bMono;
  // A colour-keyed texture switches blending on even when the material is opaque.
  states[kBlend] = states[kTransparent] || Keyed(material);
  return states;
}

// The states left by the last batch built; instructions are written only for differences from
// them.
void CExecuteBatch::TakeCachedStates() {
  const RenderContext& context = *pRenderContext;
  batchStates[kMatrix] = context.CurMatrixHandle;
  batchStates[kMaterial] = context.CurMaterialHandle;
  batchStates[kTexture] = context.CurTextureHandle;
  batchStates[kShade] = context.CurShadeMode;
  batchStates[kFog] = context.CurFog;
  batchStates[kTransparent] = context.CurTransparency;
  batchStates[kBlend] = context.CurBlend;
}

// Grows the size estimate by the state instructions the list may need.
void CExecuteBatch::Estimate(const CPolygonList& list) {
  // Compares with the list added before, not with the device, and ignores the detail and fog
  // settings, so the sum is a guess that Build checks. A first list of 4 vertices (32 bytes) and 2
  // triangles (8 bytes) brings the estimate to 4 + 128 + 16 + 44 + 12 + 32 + 24 = 260 bytes.
  const CMaterial& material = *list.pMaterial;
  States wanted{};
  wanted[kMatrix] = int32_t(list.hMatrix);
  wanted[kMaterial] = int32_t(material.handle);
  wanted[kTexture] = int32_t(material.description.textureHandle);
  wanted[kShade] = list.ShadeMode;
  wanted[kFog] = list.bFog;
  wanted[kTransparent] = material.transparency > 0.0f;
  wanted[kBlend] = wanted[kTransparent] || Keyed(material);

  auto differs = [&](State s) { return wanted[s] != estimateStates_[s]; };
  if (!estimateTransformCurrent || differs(kMatrix) || differs(kMaterial)) {
    // 20 is a 4-byte header with the 16-byte vertex-processing record; each 12 below is a header
    // with one 8-byte state.
    estimatedSize += 20;
    if (!estimateTransformCurrent || differs(kMatrix)) estimatedSize += 12;
    if (!estimateTransformCurrent || differs(kMaterial)) estimatedSize += 12;
  }
  bool anyRender = false;
  for (State s : {kTexture, kShade, kFog, kBlend, kTransparent}) anyRender |= differs(s);
  if (!estimateRenderCurrent || anyRender) {
    // The state instruction's header, the triangle header and room for an
    // alignment instruction.
    estimatedSize += 12;
    for (State s : {kTexture, kShade, kFog, kBlend}) {
      if (!estimateRenderCurrent || differs(s)) estimatedSize += 8;
    }
    // A change of transparency writes three 8-byte states: both blend factors and the alpha test.
    if (!estimateRenderCurrent || differs(kTransparent)) estimatedSize += 24;
  }
  estimateStates_ = wanted;
  estimateTransformCurrent = estimateRenderCurrent = true;
}

// On 0 the list is not queued and holds no material use, though lists queued earlier may already
// have been flushed. StartIndex is stored in the list itself, so a list can stand in one batch at
// a time, and only once.
int CExecuteBatch::Add(CPolygonList* list) {
  if (list->VertexCount > VertexLimit() || size_t(list->TriangleCount) > kMaxTrianglesPerInstruction ||
      list->VertexCount < 0 || list->TriangleCount < 0) {
    ReportError("A polygon list of %d vertices and %d triangles does not fit an execute buffer.",
                int(list->VertexCount), int(list->TriangleCount));
    return 0;
  }
  // With a limit of 1,000 and 900 vertices queued, a list of 200 flushes first and then starts at
  // index 0. Flushing before Acquire means that a failed flush leaves no material use to give
  // back.
  if (totalVertices + list->VertexCount > VertexLimit() && !Flush()) return 0;
  if (!list->pMaterial->Acquire()) {
    // The flush gives back the material and texture uses of the queue, which may let the second
    // attempt succeed.
    if (!Flush() || !list->pMaterial->Acquire()) return 0;
  }
  if (!started) {
    TakeCachedStates();
    started = true;
  }
  list->StartIndex = totalVertices;
  totalVertices += list->VertexCount;
  totalTriangles += list->TriangleCount;
  estimatedSize += size_t(list->VertexCount) * platform::d3d::kVertexSize +
                   size_t(list->TriangleCount) * platform::d3d::kTriangleRecordSize;
  // Must follow Acquire, which can change the material and texture handles compared here.
  Estimate(*list);
  queue.push_back(list);
  return 1;
}

// An empty queue counts as success. The queue is dropped even when building or executing fails, so
// a failed batch is not tried again. Reset comes after the execution because it frees the buffer.
int CExecuteBatch::Flush() {
  if (queue.empty()) return 1;
  if (!Build()) {
    ReportError("Could not Build the Land Execute Buffer!");
    Reset();
    return 0;
  }
  const int executed = ExecuteOrReport(*executeBuffer, executeFlags_);
  Reset();
  return executed;
}

// Writes the state, vertex-processing and triangle instructions of the
// queue, gathering neighbouring lists that share their states.
void CExecuteBatch::WriteInstructions(platform::d3d::InstructionWriter& out) {
  // Both passes of Build begin from the same cached states and so make the same decisions;
  // otherwise the counted size would not match what is written.
  TakeCachedStates();
  std::vector<CPolygonList*> lists(queue.begin(), queue.end());
  size_t cursor = 0;
  States first = lists.empty() ? batchStates : StatesOf(*lists[0]);
  bool pendingMatrix = first[kMatrix] != batchStates[kMatrix];
  bool pendingMaterial = first[kMaterial] != batchStates[kMaterial];
  States pendingRenderFrom = batchStates;  // the states the triangle group changes from
  bool renderPending = false;
  uint32_t groupVertices = 0;
  size_t triangleGroupStart = 0;

  // Writes the triangles of lists [from, to) once their vertices have been processed, which lets
  // one group span several matrices and materials.
  auto writeTriangles = [&](size_t from, size_t to) {
    size_t total = 0;
    for (size_t i = from; i < to; ++i) total += size_t(lists[i]->TriangleCount);
    if (total == 0) return;
    if (renderPending) {
      // The header states how many records follow, so this count must match the State calls below:
      // one for each changed value, three for transparency.
      int count = 0;
      for (State s : {kTexture, kShade, kFog, kBlend}) count += batchStates[s] != pendingRenderFrom[s];
      if (batchStates[kTransparent] != pendingRenderFrom[kTransparent]) count += 3;
      if (count > 0) {
        out.StateHeader(platform::d3d::kOpStateRender, uint16_t(count));
        if (batchStates[kTexture] != pendingRenderFrom[kTexture])
          out.State(platform::d3d::kRenderTextureHandle, uint32_t(batchStates[kTexture]));
        if (batchStates[kShade] != pendingRenderFrom[kShade])
          out.State(platform::d3d::kRenderShadeMode, uint32_t(batchStates[kShade]));
        if (batchStates[kFog] != pendingRenderFrom[kFog])
          out.State(platform::d3d::kRenderFogEnable, uint32_t(batchStates[kFog]));
        if (batchStates[kBlend] != pendingRenderFrom[kBlend])
          out.State(platform::d3d::kRenderAlphaBlendEnable, uint32_t(batchStates[kBlend]));
        if (batchStates[kTransparent] != pendingRenderFrom[kTransparent]) {
          if (batchStates[kTransparent]) {
            out.State(platform::d3d::kRenderSrcBlend, platform::d3d::kBlendSrcAlpha);
            out.State(platform::d3d::kRenderDestBlend, platform::d3d::kBlendInvSrcAlpha);
            out.State(platform::d3d::kRenderAlphaTestEnable, 1);
          } else {
            out.State(platform::d3d::kRenderDestBlend, platform::d3d::kBlendZero);
            out.State(platform::d3d::kRenderSrcBlend, platform::d3d::kBlendOne);
            out.State(platform::d3d::kRenderAlphaTestEnable, 0);
          }
        }
      }
    }
    // One triangle instruction holds at most 65535 triangles.
    size_t list = from;
    // Position within the current list, kept across instructions: 70,000 triangles go out as
    // 65,535 and 4,465, and the second instruction may begin in the middle of a list.
    int32_t done = 0;
    while (total > 0) {
      size_t chunk = total < kMaxTrianglesPerInstruction ? total : kMaxTrianglesPerInstruction;
      out.AlignTriangleData();
      out.Header(platform::d3d::kOpTriangle, platform::d3d::kTriangleRecordSize, uint16_t(chunk));
      for (size_t written = 0; written < chunk; ++written) {
        // Also steps over lists without triangles. It cannot run past the group, because total is
        // the sum of these same counts.
        while (done >= lists[list]->TriangleCount) {
          ++list;
          done = 0;
        }
        const CPolygonList& l = *lists[list];
        D3DTRIANGLE t = l.pTriangles[done++];
        uint16_t indices[3] = {t.v1, t.v2, t.v3};
        for (uint16_t& index : indices) {
          // A list's indices count from its own first vertex: index 5 in a list placed at 100
          // becomes 105.
          int32_t placed = int32_t(index) + l.StartIndex;
          // Reported in the writing pass alone, since the counting pass visits the same triangles
          // and would report them twice.
          if (placed >= totalVertices && !out.Counting()) ReportError("Screwed!");
          index = uint16_t(placed);
        }
        out.Triangle({indices[0], indices[1], indices[2], 0});
      }
      total -= chunk;
    }
  };

  // Each round gathers the lists that match batchStates, then adopts the states of the list that
  // stopped it; a first list unlike the cached states makes the first round gather nothing. Say A
  // and B share a texture but not a matrix, and C has another texture: A's and B's vertices are
  // processed separately, one triangle group draws both, then C follows with its own.
  while (cursor < lists.size()) {
    size_t gatheredFrom = cursor;
    while (cursor < lists.size() && StatesOf(*lists[cursor]) == batchStates) {
      groupVertices += uint32_t(lists[cursor]->VertexCount);
      ++cursor;
    }
    const bool atEnd = cursor == lists.size();
    const States stop = atEnd ? batchStates : StatesOf(*lists[cursor]);
    if (cursor > gatheredFrom) {
      if (pendingMatrix) {
        out.StateHeader(platform::d3d::kOpStateTransform, 1);
        out.State(platform::d3d::kTransformWorld, uint32_t(batchStates[kMatrix]));
      }
      if (pendingMaterial) {
        out.StateHeader(platform::d3d::kOpStateLight, 1);
        out.State(platform::d3d::kLightMaterial, uint32_t(batchStates[kMaterial]));
      }
      // Add placed the lists one behind another, so neighbours form one block of vertices. Equal
      // source and destination starts keep the triangle indices valid for the processed vertices.
      uint16_t start = uint16_t(lists[gatheredFrom]->StartIndex);
      out.ProcessVertices(processFlags_, start, start, groupVertices);
      groupVertices = 0;
    }
    // Noted here and written in the next round, just before the vertices that need the change.
    pendingMatrix = stop[kMatrix] != batchStates[kMatrix];
    pendingMaterial = stop[kMaterial] != batchStates[kMaterial];
    batchStates[kMatrix] = stop[kMatrix];
    batchStates[kMaterial] = stop[kMaterial];
    // At the end stop equals batchStates, so no change stays pending and the last triangle group
    // is written.
    if (atEnd || RenderDiffers(stop, batchStates)) {
      writeTriangles(triangleGroupStart, cursor);
      triangleGroupStart = cursor;
      // Must be taken before the loop below overwrites the render states.
      pendingRenderFrom = batchStates;
      renderPending = !atEnd;
      for (State s : {kTexture, kShade, kFog, kTransparent, kBlend}) batchStates[s] = stop[s];
    }
  }
  out.Exit();
}

int CExecuteBatch::Build() {
  executeBuffer.reset();
  const size_t vertexBytes = size_t(totalVertices) * platform::d3d::kVertexSize;
  // The exact size first, so the buffer holds what is written even when
  // the running estimate fell short.
  platform::d3d::InstructionWriter counter = platform::d3d::InstructionWriter::Counter(vertexBytes);
  // Counting starts behind the vertices, as writing does, because triangle alignment depends on
  // the position in the buffer.
  WriteInstructions(counter);
  const size_t needed = counter.Position();
  if (estimatedSize < needed) {
    std::fprintf(stderr, "Dudn't equal bra.  Calculated Size = %d, Built size = %d\n", int(estimatedSize), int(needed));
  }
  const size_t size = estimatedSize > needed ? estimatedSize : needed;
  uint8_t* bytes = nullptr;
  executeBuffer = CreateLockedExecuteBuffer(size, bytes);
  if (!executeBuffer) return 0;
  for (const CPolygonList* list : queue) {
    std::memcpy(bytes + size_t(list->StartIndex) * platform::d3d::kVertexSize, list->pVertices,
                size_t(list->VertexCount) * platform::d3d::kVertexSize);
  }
  platform::d3d::InstructionWriter out(bytes, size, vertexBytes);
  WriteInstructions(out);
  if (!FinishExecuteBuffer(*executeBuffer, out, size_t(totalVertices))) return 0;
  builtSize = out.Position();

  // Updated only after both passes, which read these values as their starting point. The next
  // batch can then leave out states that are already set.
  RenderContext& context = *pRenderContext;
  context.CurMatrixHandle = batchStates[kMatrix];
  context.CurTextureHandle = batchStates[kTexture];
  context.CurShadeMode = batchStates[kShade];
  context.CurFog = batchStates[kFog];
  context.CurBlend = batchStates[kBlend];
  context.CurTransparency = batchStates[kTransparent];
  return 1;
}
