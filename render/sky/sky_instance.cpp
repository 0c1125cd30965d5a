/*
 * Draws one variant of a sky model, either from an execute buffer of its own or through a batch.
 * SelectVariant points the instance and its PolygonList at the variant's arrays and marks the
 * buffer stale; Render rebuilds a stale buffer, sets the world matrix and executes it. A variant
 * must be selected before anything shows, since bHidden starts at 1 and guards the null pVariant.
 * ReleaseBuffers drops the device objects, and the next draw makes them again.
 */
#include "render/sky/sky_instance.h"

#include <cstddef>
#include <cstring>
#include <span>

#include "core/error_report.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app_errors.h"
#include "render/model/execute_batch.h"
#include "platform/d3d/instruction_writer.h"
#include "render/model/material.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/sky/sky_model.h"
#include "render/model/texture.h"

namespace {

// Instruction bytes besides the vertices and triangles: world transform 12,
// light state 12, process vertices 20, render state 12, alignment 4,
// triangle header 4, exit 4.
constexpr size_t kInstructionBytes = 68;
// A dome drawn by its vertex colours turns Gouraud shading on beside its
// texture handle and back to flat, which the world draws the sky and land
// with, after its triangles: 8 and 12 bytes.
constexpr size_t kShadeInstructionBytes = 20;

D3DTEXTUREHANDLE TextureHandleOf(const CMaterial& material) {
  return material.textured && material.texture ? material.texture->GetHandle() : 0;
}

// The texture the variant's execute buffer draws with: none where its
// vertices carry the shade texture's colours.
D3DTEXTUREHANDLE DrawnTextureHandle(const CSkyVariant& variant) {
  return variant.ShadeColours.empty() ? TextureHandleOf(*variant.pMaterial) : 0;
}

// A render-axes vector (east, up, north) in simulation axes (north, east, down).
void ToSimulation(const float* render, float* simulation) {
  // Down is negated up: render (1, 2, 3) becomes simulation (3, 1, -2).
  simulation[0] = render[2];
  simulation[1] = render[0];
  simulation[2] = -render[1];
}

}  // namespace

CSkyInstance::CSkyInstance(CSkyModel* model) : CVisualInstance(kModelSky), pModel(model) {
  PolygonList.ShadeMode = 1;
}

// The matrix handle is a plain number that no member destructor frees, so it is deleted here.
CSkyInstance::~CSkyInstance() { ReleaseBuffers(); }

namespace {

platform::d3d::Device* Device() { return RenderDevice(); }

}  // namespace

void CSkyInstance::SelectVariant(int32_t key) {
  const int32_t index = pModel ? pModel->FindVariant(key) : -1;
  if (index < 0) {
    bHidden = 1;
    return;
  }
  // The current variant again changes nothing, also while a missing key
  // keeps the instance hidden: only a different variant shows it.
  if (index == CurrentVariant) return;
  CurrentVariant = index;
  pVariant = &pModel->Variants[size_t(index)];
  bHidden = 0;
  PolygonList.VertexCount = pVariant->NumVertices;
  PolygonList.TriangleCount = pVariant->NumTriangles;
  // The list borrows pointers into the model's vectors, so the model must outlive this instance
  // and its Variants must not be resized meanwhile.
  PolygonList.pVertices = pVariant->Vertices.data();
  PolygonList.pTriangles = pVariant->Triangles.data();
  PolygonList.pMaterial = pVariant->pMaterial;
  bRebuild = 1;
}

void CSkyInstance::GetBounds(float* minimum, float* maximum) const {
  if (bHidden || !pVariant) {
    for (int i = 0; i < 3; ++i) minimum[i] = maximum[i] = 0.0f;
    return;
  }
  ToSimulation(pVariant->BoxMin, minimum);
  ToSimulation(pVariant->BoxMax, maximum);
}

// Zero means no handle. It is put back to zero after a failure, so the next draw tries again.
bool CSkyInstance::EnsureMatrixHandle() {
  if (MatrixHandle) return true;
  if (Device() && Device()->CreateMatrix(&MatrixHandle) == platform::d3d::kOk) return true;
  MatrixHandle = 0;
  ReportError("Can't create a transformation matrix handle...");
  return false;
}

int CSkyInstance::Render(const float*, const float*, const float*) {
  if (!visible || bHidden) return 1;
  CMaterial& material = *pVariant->pMaterial;
  if (!material.Acquire()) return 0;
  // The texture handle is written into the buffer's instructions, so a changed handle makes the
  // buffer stale. With shade colours both sides are 0 and this forces no rebuild.
  if (DrawnTextureHandle(*pVariant) != BufferTextureHandle) bRebuild = 1;
  int result = 0;
  // The order matters: BuildBuffer writes MatrixHandle into the instructions, so the handle must
  // exist first. A failed step skips the rest, but the material is still released below.
  if (EnsureMatrixHandle() && (!bRebuild || BuildBuffer()) && SetWorldMatrix()) {
    if (ExecuteOrReport(*pExecuteBuffer, platform::d3d::kExecuteClipped)) {
      pRenderContext->CurMatrixHandle = int32_t(MatrixHandle);
      pRenderContext->CurTextureHandle = int32_t(BufferTextureHandle);
      result = 1;
    }
  }
  material.Release();
  return result;
}

// The buffer refers to the matrix by handle, so a moved layer needs only new matrix contents, not
// a rebuild.
int CSkyInstance::SetWorldMatrix() {
  BuildMatrix();
  if (Device()->SetMatrix(MatrixHandle, world) == platform::d3d::kOk) return 1;
  ReportError("Can't set the transformation matrix");
  return 0;
}

int CSkyInstance::BuildBuffer() {
  pExecuteBuffer.reset();
  const CSkyVariant& variant = *pVariant;
  const size_t vertexCount = variant.Vertices.size();
  // Triangles index vertices with 16 bits, which reach 0x10000 vertices, and the triangle
  // instruction's count is 16 bits too, which stops at 0xFFFF.
  if (vertexCount > size_t(pRenderContext->MaxVertexCount) || vertexCount > 0x10000 ||
      variant.Triangles.size() > 0xFFFF) {
    ReportError("Too many vertices in this sky execute buffer!");
    return 0;
  }
  const bool byVertexColours = !variant.ShadeColours.empty();
  // For example, 100 vertices and 150 triangles take 3200 + 1200 + 68 = 4468 bytes, or 4488 with
  // shade colours.
  const size_t size = 32 * vertexCount + 8 * variant.Triangles.size() + kInstructionBytes +
                      (byVertexColours ? kShadeInstructionBytes : 0);
  uint8_t* bytes = nullptr;
  pExecuteBuffer = CreateLockedExecuteBuffer(size, bytes);
  if (!pExecuteBuffer) return 0;
  if (vertexCount) std::memcpy(bytes, variant.Vertices.data(), vertexCount * sizeof(D3DLVERTEX));
  for (size_t i = 0; i < variant.ShadeColours.size(); ++i) {
    // Only the buffer's copy is recoloured; the model's vertices, which PolygonList points to,
    // keep their own colours.
    std::memcpy(bytes + i * sizeof(D3DLVERTEX) + offsetof(D3DLVERTEX, color), &variant.ShadeColours[i], 4);
  }
  const size_t vertexBytes = vertexCount * platform::d3d::kVertexSize;
  BufferTextureHandle = DrawnTextureHandle(variant);
  platform::d3d::InstructionWriter out(bytes, size, vertexBytes);
  out.StateHeader(platform::d3d::kOpStateTransform, 1);
  out.State(platform::d3d::kTransformWorld, MatrixHandle);
  out.StateHeader(platform::d3d::kOpStateLight, 1);
  out.State(platform::d3d::kLightMaterial, variant.pMaterial->handle);
  out.ProcessVertices(platform::d3d::kProcessTransform, 0, 0, uint32_t(vertexCount));
  out.StateHeader(platform::d3d::kOpStateRender, byVertexColours ? 2 : 1);
  out.State(platform::d3d::kRenderTextureHandle, BufferTextureHandle);
  if (byVertexColours) out.State(platform::d3d::kRenderShadeMode, platform::d3d::kShadeGouraud);
  // Triangle data must start on an 8-byte boundary. The instructions so far take 56 bytes, or 64
  // with shade colours; 4 of padding and the 4-byte header bring the triangles to 64 or 72.
  out.AlignTriangleData();
  out.Header(platform::d3d::kOpTriangle, platform::d3d::kTriangleRecordSize, uint16_t(variant.Triangles.size()));
  for (const D3DTRIANGLE& triangle : variant.Triangles) out.Triangle(triangle);
  if (byVertexColours) {
    out.StateHeader(platform::d3d::kOpStateRender, 1);
    out.State(platform::d3d::kRenderShadeMode, platform::d3d::kShadeFlat);
  }
  out.Exit();
  // On failure bRebuild stays set, so the next Render builds again instead of executing this
  // buffer.
  if (!FinishExecuteBuffer(*pExecuteBuffer, out, vertexCount)) return 0;
  bRebuild = 0;
  return 1;
}

int CSkyInstance::RenderBatched(CExecuteBatch& batch, const float*, const float*, const float*) {
  if (!visible || bHidden) return 1;
  if (!EnsureMatrixHandle()) return 0;
  // Copied on each call because ReleaseBuffers may have led to a new handle since the last one.
  PolygonList.hMatrix = MatrixHandle;
  PolygonList.bFog = batchState;
  if (!SetWorldMatrix()) return 0;
  return batch.Add(&PolygonList);
}

void CSkyInstance::ReleaseBuffers() {
  pExecuteBuffer.reset();
  if (MatrixHandle && Device()) Device()->DeleteMatrix(MatrixHandle);
  MatrixHandle = 0;
  // A new matrix handle may differ from the one in the old instructions, so the buffer has to be
  // written again.
  bRebuild = 1;
}
