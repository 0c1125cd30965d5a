// Drawing of a model instance: its own execute buffer (vertices of every
// draw item, then one run of instructions per material), or on the batched
// path one polygon list per draw item handed to the world's batch.

#include <cstring>

#include "core/error_report.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app.h"
#include "render/model/execute_batch.h"
#include "platform/d3d/instruction_writer.h"
#include "render/model/material.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/model/texture.h"

namespace {

// Bytes of one material run apart from its triangles: light state 12,
// process vertices 20, render state with the texture handle 12, triangle
// header 4 and 4 for an alignment instruction.
constexpr size_t kRunBytes = 52;
constexpr size_t kWorldTransformBytes = 12;
// A state costs 8 bytes and an instruction header 4. Switching blending on adds three states to a
// run's render state instruction, switching it off adds one; the final switch-off needs a header
// of its own.
constexpr size_t kBlendOnBytes = 24;
constexpr size_t kBlendOffBytes = 8;
constexpr size_t kFinalBlendOffBytes = 12;
constexpr size_t kExitBytes = 4;
// The triangle instruction holds its count in 16 bits.
constexpr size_t kMaxTrianglesPerInstruction = 0xFFFF;

// Row vector times matrix: w of 1 adds the translation in row 3 for points, and w of 0 leaves it
// out for normals.
void Transform(const D3DMATRIX& m, const float* in, float w, float* out) {
  for (int j = 0; j < 3; ++j) out[j] = in[0] * m.m[0][j] + in[1] * m.m[1][j] + in[2] * m.m[2][j] + w * m.m[3][j];
}

}  // namespace

bool CModelInstance::RunNeedsBlend(const CMaterial* material) const {
  if (material->transparency > 0.0f) return true;
  // The flag is tested first, since texture is null on a material without one.
  return material->textured && material->texture->colourKeyed;
}

D3DVERTEX CModelInstance::PlacedVertex(const DrawItem& item, int32_t index) const {
  D3DVERTEX v = item.vertices[index];
  // The part moves the vertex within the model, so this must come before the world matrix is
  // applied.
  if (item.isGroup) v = MoveByPart(v, *item.part);
  if (selfTransform) {
    const float position[3] = {v.x, v.y, v.z};
    const float normal[3] = {v.nx, v.ny, v.nz};
    float p[3], n[3];
    Transform(world, position, 1.0f, p);
    Transform(rotation, normal, 0.0f, n);
    v = {p[0], p[1], p[2], n[0], n[1], n[2], v.tu, v.tv};
  }
  return v;
}

// Lays the items' vertices end to end and notes where each begins: items of 8, 6 and 4 vertices
// start at 0, 8 and 14. BuildExecuteBuffer adds these starts to the triangle indices, so it calls
// this before writing instructions.
void CModelInstance::WriteVertices(uint8_t* vertexBlock) {
  int32_t first = 0;
  for (DrawItem& item : drawItems) {
    item.firstVertex = first;
    for (int32_t i = 0; i < item.vertexCount; ++i) {
      D3DVERTEX v = PlacedVertex(item, i);
      std::memcpy(vertexBlock + size_t(first + i) * sizeof(D3DVERTEX), &v, sizeof v);
    }
    first += item.vertexCount;
  }
}

int CModelInstance::BuildExecuteBuffer() {
  executeBuffer.reset();

  // The first pass only counts, so that the buffer can be made in its full size. It must split
  // runs and switch blending exactly as the writing pass below does, or the size no longer fits
  // the instructions.
  size_t vertexTotal = 0, triangleTotal = 0, runs = 0, blendOns = 0, blendOffs = 0;
  size_t runTriangles = 0;
  bool blend = false, trianglesFit = true;
  for (size_t i = 0; i < drawItems.size(); ++i) {
    const DrawItem& item = drawItems[i];
    vertexTotal += size_t(item.vertexCount);
    triangleTotal += size_t(item.triangleCount);
    bool newRun = i == 0 || item.material != drawItems[i - 1].material;
    if (newRun) {
      ++runs;
      runTriangles = 0;
      bool needs = RunNeedsBlend(item.material);
      // Only changes of the blend state are counted. Runs that are opaque, blended, blended,
      // opaque give one switch on and one off, 24 + 8 bytes, and need no final switch-off.
      if (needs != blend) ++(needs ? blendOns : blendOffs);
      blend = needs;
    }
    runTriangles += size_t(item.triangleCount);
    trianglesFit &= runTriangles <= kMaxTrianglesPerInstruction;
  }
  // Vertex indices are 16 bits wide whatever the device allows.
  if (vertexTotal > size_t(pRenderContext->MaxVertexCount) || vertexTotal > 0x10000 || !trianglesFit) {
    ReportError("Too many vertices in this vehicle execute buffer!");
    return 0;
  }
  // One opaque run drawn through a matrix adds 52 + 12 + 4 = 68 bytes to its vertices and
  // triangles. The alignment bytes are counted for every run, needed or not.
  size_t size = vertexTotal * platform::d3d::kVertexSize + triangleTotal * platform::d3d::kTriangleRecordSize +
                runs * kRunBytes + (selfTransform ? 0 : kWorldTransformBytes) + blendOns * kBlendOnBytes +
                blendOffs * kBlendOffBytes + (blend ? kFinalBlendOffBytes : 0) + kExitBytes;
  uint8_t* bytes = nullptr;
  executeBuffer = CreateLockedExecuteBuffer(size, bytes);
  if (!executeBuffer) return 0;
  WriteVertices(bytes);

  const size_t vertexBytes = vertexTotal * platform::d3d::kVertexSize;
  platform::d3d::InstructionWriter out(bytes, size, vertexBytes);
  // The buffer stores the matrix handle, not the matrix, so SetWorldMatrix can move the instance
  // without a rebuild. Self-transformed vertices are in world space already and need no matrix
  // here.
  if (!selfTransform) {
    out.StateHeader(platform::d3d::kOpStateTransform, 1);
    out.State(platform::d3d::kTransformWorld, matrixHandle);
  }
  blend = false;
  for (size_t runStart = 0; runStart < drawItems.size();) {
    CMaterial* material = drawItems[runStart].material;
    size_t runEnd = runStart;
    uint32_t runVertices = 0;
    uint32_t triangles = 0;
    while (runEnd < drawItems.size() && drawItems[runEnd].material == material) {
      runVertices += uint32_t(drawItems[runEnd].vertexCount);
      triangles += uint32_t(drawItems[runEnd].triangleCount);
      ++runEnd;
    }
    // The items of a run lie next to each other in the vertex block, so one instruction starting
    // at the first item covers them all.
    const uint16_t first = uint16_t(drawItems[runStart].firstVertex);
    out.StateHeader(platform::d3d::kOpStateLight, 1);
    out.State(platform::d3d::kLightMaterial, material->handle);
    out.ProcessVertices(platform::d3d::kProcessTransformLight, first, first, runVertices);

    bool needs = RunNeedsBlend(material);
    bool change = needs != blend;
    // The header states its count in advance: 1 for the texture alone, 2 when blending goes off, 4
    // when it comes on.
    out.StateHeader(platform::d3d::kOpStateRender, uint16_t(1 + (change ? (needs ? 3 : 1) : 0)));
    out.State(platform::d3d::kRenderTextureHandle, material->description.textureHandle);
    if (change) {
      out.State(platform::d3d::kRenderAlphaBlendEnable, needs ? 1 : 0);
      if (needs) {
        // Every texture format of ours is described with its capabilities,
        // so blending always takes the source alpha.
        out.State(platform::d3d::kRenderSrcBlend, platform::d3d::kBlendSrcAlpha);
        out.State(platform::d3d::kRenderDestBlend, platform::d3d::kBlendInvSrcAlpha);
      }
      blend = needs;
    }
    out.AlignTriangleData();
    out.Header(platform::d3d::kOpTriangle, platform::d3d::kTriangleRecordSize, uint16_t(triangles));
    for (size_t i = runStart; i < runEnd; ++i) {
      const DrawItem& item = drawItems[i];
      for (int32_t t = 0; t < item.triangleCount; ++t) {
        // Works on a copy, because the triangles belong to the shared model. Index 3 of an item
        // starting at vertex 8 becomes 11.
        D3DTRIANGLE triangle = item.triangles[t];
        triangle.v1 = uint16_t(triangle.v1 + item.firstVertex);
        triangle.v2 = uint16_t(triangle.v2 + item.firstVertex);
        triangle.v3 = uint16_t(triangle.v3 + item.firstVertex);
        out.Triangle(triangle);
      }
    }
    runStart = runEnd;
  }
  // The writing pass assumes blending is off at the start of a buffer, so a buffer that ends
  // blended has to switch it off again.
  if (blend) {
    out.StateHeader(platform::d3d::kOpStateRender, 1);
    out.State(platform::d3d::kRenderAlphaBlendEnable, 0);
  }
  out.Exit();
  return FinishExecuteBuffer(*executeBuffer, out, vertexTotal);
}

// Enough when only positions changed: item order, vertex counts and indices are as before, so the
// instructions stay valid.
int CModelInstance::RewriteVertices() {
  std::span<uint8_t> locked;
  if (!LockForRewrite(*executeBuffer, locked)) return 0;
  WriteVertices(locked.data());
  return UnlockAfterRewrite(*executeBuffer);
}

void CModelInstance::ReleaseMaterials(size_t count) {
  for (size_t i = 0; i < count; ++i) drawItems[i].material->Release();
}

int CModelInstance::AcquireMaterials() {
  for (size_t i = 0; i < drawItems.size(); ++i) {
    DrawItem& item = drawItems[i];
    if (!item.material->Acquire()) {
      // Give back what this draw took, so use counts return to zero and
      // the materials are made anew after a device loss.
      ReleaseMaterials(i);
      return 0;
    }
    // The texture handle is written into the execute buffer, so a different one makes the buffer
    // out of date.
    if (item.material->description.textureHandle != item.textureHandle) {
      item.textureHandle = item.material->description.textureHandle;
      rebuild = 1;
    }
  }
  return 1;
}

int CModelInstance::CreateMatrixHandle() {
  if (selfTransform || matrixHandle) return 1;
  platform::d3d::Device* device = RenderDevice();
  if (!device || device->CreateMatrix(&matrixHandle) != platform::d3d::kOk) {
    matrixHandle = 0;
    ReportError("Can't create a transformation matrix handle...");
    return 0;
  }
  return 1;
}

int CModelInstance::SetWorldMatrix() {
  platform::d3d::Device* device = RenderDevice();
  if (!device || device->SetMatrix(matrixHandle, world) != platform::d3d::kOk) {
    ReportError("Can't set the transformation matrix");
    return 0;
  }
  return 1;
}

// Returns 1 also when there is nothing to draw; 0 means a step failed. Once the materials are
// acquired, each failure breaks out of the block so that they are still released. The flags are
// cleared only after their step succeeded, so the next draw tries again.
int CModelInstance::Render(const float* eye, const float* eyeForward, const float* eyeRight) {
  if (!PrepareFrame(eye, eyeForward, eyeRight)) return 1;
  if (!AcquireMaterials()) return 0;
  int result = 0;
  do {
    if (!CreateMatrixHandle()) break;
    if (rebuild) {
      if (!BuildExecuteBuffer()) break;
      rebuild = 0;
      partVerticesStale = 0;
    } else if (partVerticesStale) {
      if (!RewriteVertices()) break;
      partVerticesStale = 0;
    }
    if (!selfTransform && !SetWorldMatrix()) break;
    if (!ExecuteOrReport(*executeBuffer, platform::d3d::kExecuteClipped)) break;
    result = 1;
  } while (false);
  ReleaseMaterials(drawItems.size());
  return result;
}

void CModelInstance::ReleaseBuffers() {
  executeBuffer.reset();
  if (matrixHandle && RenderDevice()) RenderDevice()->DeleteMatrix(matrixHandle);
  matrixHandle = 0;
  // The old buffer is gone and a new matrix handle may differ from the one it held, so the next
  // draw must build from scratch.
  rebuild = 1;
}

int CModelInstance::HandToBatch(CExecuteBatch& batch) {
  const bool copyAll = lodChangedThisFrame || (selfTransform && matrixRebuiltThisFrame);
  for (DrawItem& item : drawItems) {
    bool stalePart = item.isGroup && item.part->verticesStale;
    // New items have an empty copy and are filled even if their level was chosen on a frame when
    // the instance was out of view. Otherwise only groups whose part moved are copied again.
    if (copyAll || item.vertexCopy.empty() || stalePart) {
      item.vertexCopy.resize(size_t(item.vertexCount));
      for (int32_t i = 0; i < item.vertexCount; ++i) item.vertexCopy[size_t(i)] = PlacedVertex(item, i);
      if (stalePart) item.part->verticesStale = 0;
    }
    CPolygonList& list = item.polygonList;
    list.VertexCount = item.vertexCount;
    list.TriangleCount = item.triangleCount;
    list.pVertices = item.vertexCopy.data();
    list.pTriangles = item.triangles;
    list.pMaterial = item.material;
    // Self-transformed copies are in world space already, so they must not go through the
    // instance's matrix a second time.
    list.hMatrix = selfTransform ? D3DMATRIXHANDLE(pRenderContext->ViewHandle) : matrixHandle;
    list.ShadeMode = 2;
    list.bFog = batchState;
    if (!batch.Add(&list)) return 0;
  }
  return 1;
}

int CModelInstance::RenderListed(CExecuteBatch& batch, const float* eye, const float* eyeForward,
                                 const float* eyeRight) {
  // The handle must exist before the matrix is set and before the polygon lists take it over.
  if (!CreateMatrixHandle()) return 0;
  if (!PrepareFrame(eye, eyeForward, eyeRight)) return 1;
  if (matrixRebuiltThisFrame && !selfTransform && !SetWorldMatrix()) return 0;
  return HandToBatch(batch);
}
