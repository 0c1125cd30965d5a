// Drawing of a land instance: the ground square (or the target-land patch
// meshes) in the instance's own execute buffers, or as polygon lists handed
// to the world's transform-only batcher.

#include <cstring>
#include <memory>
#include <span>

#include "core/error_report.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app_errors.h"
#include "render/model/execute_batch.h"
#include "platform/d3d/instruction_writer.h"
#include "render/land/land_instance.h"
#include "render/land/land_squares.h"
#include "render/land/land_tree.h"
#include "render/model/material.h"
#include "render/framework/render_device.h"
#include "render/framework/render_context.h"
#include "render/land/terrain_model.h"
#include "render/model/texture.h"

namespace {

// Instruction bytes around the vertices and triangles: light state 12,
// process vertices 20, render state 12, alignment 4, triangle header 4,
// exit 4.
constexpr size_t kInstructionBytes = 56;

// The result is 0 for a material without a texture. The draw calls compare it with the handle
// stored at build time to notice a change.
D3DTEXTUREHANDLE TextureHandleOf(const CMaterial& material) {
  return material.textured && material.texture ? material.texture->GetHandle() : 0;
}

struct BufferLayout {
  int32_t materialStateOffset = 0;
  int32_t textureStateOffset = 0;
};

using ExecuteBufferPtr = std::unique_ptr<platform::d3d::ExecuteBuffer>;

// A new execute buffer with the vertices and the instructions that draw them
// with one material and texture; null after reporting.
ExecuteBufferPtr BuildBuffer(const std::vector<D3DLVERTEX>& vertices, const std::vector<D3DTRIANGLE>& triangles,
                             D3DMATERIALHANDLE material, D3DTEXTUREHANDLE texture, BufferLayout& layout) {
  // A vertex takes four 8-byte units and a triangle one, so a quad of 4 vertices and 2 triangles
  // needs (2 + 16) * 8 + 56 = 200 bytes.
  const size_t size = (triangles.size() + 4 * vertices.size()) * 8 + kInstructionBytes;
  platform::d3d::Device* device = RenderDevice();
  ExecuteBufferPtr buffer = device ? device->CreateExecuteBuffer(uint32_t(size)) : nullptr;
  if (!buffer) {
    ReportError("Can't create a land execute buffer!");
    return nullptr;
  }
  std::span<uint8_t> locked;
  if (buffer->Lock(&locked) != platform::d3d::kOk) {
    ReportError("Can't lock a land execute buffer!");
    return nullptr;
  }
  uint8_t* bytes = locked.data();
  std::memset(bytes, 0, size);
  std::memcpy(bytes, vertices.data(), vertices.size() * sizeof(D3DLVERTEX));
  const size_t vertexBytes = vertices.size() * platform::d3d::kVertexSize;
  platform::d3d::InstructionWriter out(bytes, size, vertexBytes);
  out.StateHeader(platform::d3d::kOpStateLight, 1);
  // Taken after the header, so the offset marks the state record itself, which PatchStates later
  // overwrites. The texture offset below follows the same rule.
  layout.materialStateOffset = int32_t(out.Position());
  out.State(platform::d3d::kLightMaterial, material);
  out.ProcessVertices(platform::d3d::kProcessTransform, 0, 0, uint32_t(vertices.size()));
  out.StateHeader(platform::d3d::kOpStateRender, 1);
  layout.textureStateOffset = int32_t(out.Position());
  out.State(platform::d3d::kRenderTextureHandle, texture);
  out.AlignTriangleData();
  out.Header(platform::d3d::kOpTriangle, platform::d3d::kTriangleRecordSize, uint16_t(triangles.size()));
  for (const D3DTRIANGLE& triangle : triangles) out.Triangle(triangle);
  out.Exit();
  if (!FinishExecuteBuffer(*buffer, out, vertices.size())) return nullptr;
  return buffer;
}

// Rewrites the material and texture states of a built buffer.
int PatchStates(platform::d3d::ExecuteBuffer& buffer, const BufferLayout& layout, D3DMATERIALHANDLE material,
                D3DTEXTUREHANDLE texture) {
  std::span<uint8_t> locked;
  platform::d3d::Result result = buffer.Lock(&locked);
  if (result != platform::d3d::kOk) {
    ReportError("D3DExecuteBuffer->Lock Failed.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  // Two writers, each started at a recorded offset, replace just these two records; vertices and
  // triangles stay as built. The offsets hold only for the buffer whose layout gave them.
  platform::d3d::InstructionWriter materialState(locked.data(), locked.size(), size_t(layout.materialStateOffset));
  materialState.State(platform::d3d::kLightMaterial, material);
  platform::d3d::InstructionWriter textureState(locked.data(), locked.size(), size_t(layout.textureStateOffset));
  textureState.State(platform::d3d::kRenderTextureHandle, texture);
  result = buffer.Unlock();
  if (result != platform::d3d::kOk) {
    ReportError("D3DExecuteBuffer->Unlock Failed.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  return 1;
}

int ExecuteLand(const platform::d3d::ExecuteBuffer& buffer) {
  platform::d3d::Result result = RenderDevice()->Execute(buffer, platform::d3d::kExecuteClipped);
  if (result != platform::d3d::kOk) {
    ReportError("ExecuteClipped Error while Rendering Land:\n%s,", D3DAppErrorToString(result));
    return 0;
  }
  return 1;
}

bool TooManyVertices(size_t count, const char* message) {
  // Triangle indices are 16 bits wide and reach vertices 0 to 65,535, so 0x10000 vertices is the
  // most one buffer can address, even if the context allows more.
  if (count <= size_t(pRenderContext->MaxVertexCount) && count <= 0x10000) return false;
  ReportError("%s", message);
  return true;
}

}  // namespace

void CLandInstance::ReleaseGroundBuffer() { pExecuteBuffer.reset(); }

// Drops the execute buffers but keeps the records and their polygon lists, so the batched path
// keeps its geometry while DrawPatches builds afresh.
void CLandInstance::ReleasePatchBuffers() {
  for (LandPatchRecord& record : pPatchBuffers) record.pExecuteBuffer.reset();
}

bool CLandInstance::BuildGroundGeometry(CMaterial& material, bool batched, std::vector<D3DLVERTEX>& vertices,
                                        std::vector<D3DTRIANGLE>& triangles) const {
  const bool full = VertexDetail == 2;
  const int32_t side = SideVertices;
  // With side 9, full detail steps by 1 and takes 81 vertices, while lower detail steps by 8 and
  // takes the four corners. A flat block steps by 1, so its SideVertices must be 2 for the texture
  // coordinate loop to match its four vertices.
  const int32_t step = full ? 1 : (bFlat ? 1 : side - 1);
  const uint32_t colour = LandVertexColour(material);
  vertices.clear();
  triangles.clear();
  if (bFlat) {
    const float north = position[0], east = position[1];
    for (int32_t j = 0; j < 2; ++j) {
      for (int32_t i = 0; i < 2; ++i) {
        // Corners come out south-west, south-east, north-west, north-east, the order the quad
        // triangles below count on; east goes to x and north to z.
        vertices.push_back(
            {east + float(kLandBlockFeet * i), 0.0f, north + float(kLandBlockFeet * j), 0, colour, 0, 0, 0});
      }
    }
  } else {
    for (int32_t j = 0; j < side; j += step) {
      for (int32_t i = 0; i < side; i += step) {
        // Rows are kSideVertices apart in the model's grid, not side apart, since the square is a
        // window into it. The vertex is copied, so recolouring and flattening leave the shared
        // model alone.
        D3DLVERTEX v = pTerrainModel->pVertices[size_t(FirstVertex + CTerrainModel::kSideVertices * j + i)];
        v.color = colour;
        v.specular = 0;
        if (!full) v.y = 0.0f;
        vertices.push_back(v);
      }
    }
  }
  const bool textured = TextureHandleOf(material) != 0;
  const float last = float(side - 1);
  if (textured || batched) {
    const CTexture* texture = material.texture;
    // Half a texel, used to move border coordinates onto the centre of the edge texel; for a width
    // of 256 it is about 0.00195. The width test also avoids a division by zero.
    const float hu = textured && texture->width > 0 ? 0.5f / float(texture->width) : 0.0f;
    const float hv = textured && texture->height > 0 ? 0.5f / float(texture->height) : 0.0f;
    size_t at = 0;
    for (int32_t j = 0; j < side; j += step) {
      for (int32_t i = 0; i < side; i += step, ++at) {
        D3DLVERTEX& v = vertices[at];
        if (!textured) {
          v.tu = float(i) / last;
          v.tv = 1.0f - float(j) / last;
          continue;
        }
        v.tu = i == 0 ? hu : (side - i == step ? 1.0f - hu : float(i) / last);
        // The v coordinate runs against north, so the southern row gets the highest value. With
        // side 9 at full detail, row 2 gets 1 - 2/8 = 0.75.
        v.tv = j == 0 ? 1.0f - hv : (side - j == step ? hv : 1.0f - float(j) / last);
      }
    }
  }
  if (!full) {
    triangles.push_back({0, 2, 3, 1});
    triangles.push_back({0, 3, 1, D3DTRIFLAG_EVEN});
    return true;
  }
  const int32_t grid = CTerrainModel::kSideVertices;
  for (int32_t t = 0; t < side - 1; ++t) {
    for (int32_t i = 0; i < TrianglesPerRow; ++i) {
      // Takes TrianglesPerRow triangles from each of side - 1 model rows, which lie 2 *
      // kSideSquares triangles apart. The copy's indices are then renumbered to the square's own
      // vertices: with side 9, a vertex 2 rows up and 3 columns along becomes 2 * 9 + 3 = 21.
      D3DTRIANGLE source = pTerrainModel->pTriangles[size_t(FirstTriangle + 2 * CTerrainModel::kSideSquares * t + i)];
      uint16_t* indices[3] = {&source.v1, &source.v2, &source.v3};
      for (uint16_t* index : indices) {
        const int32_t offset = int32_t(*index) - FirstVertex;
        const int32_t row = offset / grid, column = offset % grid;
        // A terrain triangle that leaves its square cannot be drawn from it.
        if (offset < 0 || row >= side || column >= side) {
          ReportError("Land square %d of %s has a triangle outside it.", int(FirstVertex), pTerrainModel->pName.c_str());
          return false;
        }
        *index = uint16_t(row * side + column);
      }
      // The first triangle of a row starts afresh, because the one before it in the model, whose
      // edges its flag may refer to, does not precede it in this list.
      if (i == 0) source.wFlags = 0;
      triangles.push_back(source);
    }
  }
  return true;
}

// The old buffer goes first and bDirty clears last, so a failure at any step leaves no buffer and
// DrawGround tries again on its next call. The material must already be acquired, as its handle is
// written into the buffer.
int CLandInstance::BuildGroundBuffer() {
  ReleaseGroundBuffer();
  CMaterial& material = *pCurrentMaterial;
  BufferTextureHandle = TextureHandleOf(material);
  const size_t count = VertexDetail == 2 ? size_t(SideVertices) * size_t(SideVertices) : 4;
  if (TooManyVertices(count, "Too many vertices in land buffer!")) return 0;
  std::vector<D3DLVERTEX> vertices;
  std::vector<D3DTRIANGLE> triangles;
  if (!BuildGroundGeometry(material, false, vertices, triangles)) return 0;
  BufferLayout layout;
  pExecuteBuffer = BuildBuffer(vertices, triangles, material.handle, BufferTextureHandle, layout);
  if (!pExecuteBuffer) return 0;
  MaterialStateOffset = layout.materialStateOffset;
  TextureStateOffset = layout.textureStateOffset;
  bDirty = 0;
  return 1;
}

int CLandInstance::DrawGround() {
  CMaterial& material = *pCurrentMaterial;
  if (!material.Acquire()) return 0;
  int result = 1;
  // A missing or outdated buffer is rebuilt in full; if just the texture handle has changed,
  // patching two states is enough. Both happen between Acquire and Release, and Release is reached
  // on failure too.
  if ((!pExecuteBuffer || bDirty) && !BuildGroundBuffer()) {
    result = 0;
  } else if (BufferTextureHandle != TextureHandleOf(material)) {
    BufferTextureHandle = TextureHandleOf(material);
    result = PatchStates(*pExecuteBuffer, {MaterialStateOffset, TextureStateOffset}, material.handle,
                         BufferTextureHandle);
  }
  if (result) result = ExecuteLand(*pExecuteBuffer);
  material.Release();
  return result;
}

void CLandInstance::PatchVertices(size_t mesh, std::vector<D3DLVERTEX>& vertices) const {
  const CMesh& source = pPatchTile->pMeshes[mesh];
  const uint32_t colour = LandVertexColour(*source.material);
  // Mesh points are offsets from the square's centre, raised by the height of the square's first
  // vertex: a point at y 10 over a first vertex at 250 lands at 260.
  const float base = pTerrainModel->pVertices[size_t(FirstVertex)].y;
  vertices.clear();
  for (const D3DVERTEX& v : source.vertices) {
    vertices.push_back({v.x + CentreEast, v.y + base, v.z + CentreNorth, 0, colour, 0, v.tu, v.tv});
  }
}

int CLandInstance::BuildPatchBuffer(size_t mesh) {
  // Patches replace the ground, so its buffer is given up here; DrawGround builds a new one when
  // the ground is drawn again.
  ReleaseGroundBuffer();
  LandPatchRecord& record = pPatchBuffers[mesh];
  const CMesh& source = pPatchTile->pMeshes[mesh];
  record.TextureHandle = TextureHandleOf(*source.material);
  if (TooManyVertices(source.vertices.size(), "Too many vertices in target land buffer!")) return 0;
  std::vector<D3DLVERTEX> vertices;
  PatchVertices(mesh, vertices);
  BufferLayout layout;
  record.pExecuteBuffer = BuildBuffer(vertices, source.triangles, source.material->handle, record.TextureHandle, layout);
  if (!record.pExecuteBuffer) return 0;
  record.MaterialStateOffset = layout.materialStateOffset;
  record.TextureStateOffset = layout.textureStateOffset;
  return 1;
}

int CLandInstance::DrawPatches() {
  for (size_t mesh = 0; mesh < pPatchBuffers.size(); ++mesh) {
    LandPatchRecord& record = pPatchBuffers[mesh];
    CMaterial& material = *pPatchTile->pMeshes[mesh].material;
    if (!material.Acquire()) return 0;
    int result = 1;
    // Built once and then reused: position, height and colour are baked into the vertices, so a
    // change in them shows only after ReleasePatchBuffers.
    if (!record.pExecuteBuffer && !BuildPatchBuffer(mesh)) {
      result = 0;
    } else if (record.TextureHandle != TextureHandleOf(material)) {
      record.TextureHandle = TextureHandleOf(material);
      result = PatchStates(*record.pExecuteBuffer, {record.MaterialStateOffset, record.TextureStateOffset},
                           material.handle, record.TextureHandle);
    }
    if (result) result = ExecuteLand(*record.pExecuteBuffer);
    material.Release();
    if (!result) return 0;
  }
  return 1;
}

int CLandInstance::QueueGround(CExecuteBatch& batch) {
  if (PolygonVertices.empty()) bDirty = 1;
  if (bDirty) {
    CMaterial& material = *pCurrentMaterial;
    const size_t count = VertexDetail == 2 ? size_t(SideVertices) * size_t(SideVertices) : 4;
    // Too many vertices is reported but does not fail the call: bDirty stays set, an earlier list
    // is still queued if there is one, and otherwise 1 is returned with nothing added.
    if (!TooManyVertices(count, "Too many vertices in land buffer!")) {
      if (!material.Acquire()) return 0;
      const bool built = BuildGroundGeometry(material, true, PolygonVertices, PolygonTriangles);
      material.Release();
      if (!built) return 0;
      PolygonList.VertexCount = int32_t(PolygonVertices.size());
      PolygonList.TriangleCount = int32_t(PolygonTriangles.size());
      // The list points into the instance's own vectors, which a rebuild may reallocate, so the
      // pointers are set again after each one.
      PolygonList.pVertices = PolygonVertices.data();
      PolygonList.pTriangles = PolygonTriangles.data();
      PolygonList.hMatrix = D3DMATRIXHANDLE(pRenderContext->ViewHandle);
      bDirty = 0;
    }
  }
  if (PolygonVertices.empty()) return 1;
  PolygonList.pMaterial = pCurrentMaterial;
  return batch.Add(&PolygonList);
}

int CLandInstance::QueuePatches(CExecuteBatch& batch) {
  for (size_t mesh = 0; mesh < pPatchBuffers.size(); ++mesh) {
    LandPatchRecord& record = pPatchBuffers[mesh];
    const CMesh& source = pPatchTile->pMeshes[mesh];
    // An empty vector means not built yet. Later calls queue the cached geometry and refresh only
    // the material pointer.
    if (record.Vertices.empty()) {
      PatchVertices(mesh, record.Vertices);
      record.Triangles = source.triangles;
      record.PolygonList.VertexCount = int32_t(record.Vertices.size());
      record.PolygonList.TriangleCount = int32_t(record.Triangles.size());
      record.PolygonList.pVertices = record.Vertices.data();
      record.PolygonList.pTriangles = record.Triangles.data();
      record.PolygonList.hMatrix = D3DMATRIXHANDLE(pRenderContext->ViewHandle);
    }
    record.PolygonList.pMaterial = source.material;
    if (!batch.Add(&record.PolygonList)) return 0;
  }
  return 1;
}
