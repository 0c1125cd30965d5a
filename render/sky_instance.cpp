/*
 * Draws one sky layer, either from an execute buffer of its own or by handing a polygon list to
 * the shared batch. SelectVariant picks the geometry and points the polygon list at it; Render and
 * RenderBatched then place it through the layer's own matrix. The buffer holds copies of the
 * vertices, the matrix handle and the texture handle, so bRebuild is raised when one of these goes
 * out of date and cleared only by a completed BuildBuffer. Both drawing calls return 1 when there
 * is nothing to draw and 0 on failure.
 */
#include "render/sky_instance.h"

#include <cstring>

#include "core/error_report.h"
#include "render/execute_batch.h"
#include "render/instruction_writer.h"
#include "render/material.h"
#include "render/render_context.h"
#include "render/sky_model.h"
#include "render/texture.h"

namespace {

// Instruction bytes besides the vertices and triangles: world transform 12,
// light state 12, process vertices 20, render state 12, alignment 4,
// triangle header 4, exit 4.
constexpr size_t kInstructionBytes = 68;

D3DTEXTUREHANDLE TextureHandleOf(const CMaterial& material) {
  return material.textured && material.texture ? material.texture->GetHandle() : 0;
}

// A render-axes vector (east, up, north) in simulation axes (north, east, down).
void ToSimulation(const float* render, float* simulation) {
  simulation[0] = render[2];
  simulation[1] = render[0];
  simulation[2] = -render[1];
}

}  // namespace

CSkyInstance::CSkyInstance(CSkyModel* model) : CVisualInstance(kModelSky), pModel(model) {
  PolygonList.ShadeMode = 1;
}

CSkyInstance::~CSkyInstance() { ReleaseBuffers(); }

void CSkyInstance::SelectVariant(int32_t key) {
  const int32_t index = pModel ? pModel->FindVariant(key) : -1;
  if (index < 0) {
    bHidden = 1;
    return;
  }
  if (index == CurrentVariant) return;
  CurrentVariant = index;
  // The layer borrows the variant: pVariant and the polygon list point into the model's Variants,
  // so that vector must not be resized or freed while the layer can still draw.
  pVariant = &pModel->Variants[size_t(index)];
  bHidden = 0;
  PolygonList.VertexCount = pVariant->NumVertices;
  PolygonList.TriangleCount = pVariant->NumTriangles;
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

bool CSkyInstance::EnsureMatrixHandle() {
  // The handle is made on first use, and 0 stands for none. Later calls reuse it, which keeps the
  // value written into the buffer valid.
  if (MatrixHandle || pending_device::CreateMatrix(MatrixHandle)) return true;
  ReportError("Can't create a transformation matrix handle...");
  return false;
}

int CSkyInstance::Render(const float*, const float*, const float*) {
  if (!visible || bHidden) return 1;
  CMaterial& material = *pVariant->pMaterial;
  if (!material.Acquire()) return 0;
  int result = 0;
  // The handle is compared after Acquire, while the material is held. If it differs from the one
  // written into the buffer, the buffer would select the wrong texture, so it is built again.
  if (TextureHandleOf(material) != BufferTextureHandle) bRebuild = 1;
  if (EnsureMatrixHandle() && (!bRebuild || BuildBuffer())) {
    BuildMatrix();
    if (pending_device::SetMatrix(MatrixHandle, world)) {
      if (pending_device::Execute(pExecuteBuffer, instruction::kExecuteClipped)) {
        // The buffer has just set this matrix and texture on the device, so the shared record is
        // brought into line, and only once the execution has succeeded.
        ContextStates().CurMatrixHandle = int32_t(MatrixHandle);
        ContextStates().CurTextureHandle = int32_t(BufferTextureHandle);
        result = 1;
      } else {
        ReportError("ExecuteClipped Failed.\nAddress of ExecuteBuffer: %x\nAddress of ViewPort: %x\n%s", 0u, 0u, "");
      }
    }
  }
  material.Release();
  return result;
}

int CSkyInstance::BuildBuffer() {
  pending_device::ReleaseExecuteBuffer(pExecuteBuffer);
  pExecuteBuffer = nullptr;
  const CSkyVariant& variant = *pVariant;
  const size_t vertexCount = variant.Vertices.size();
  // Triangle indices are 16 bits wide, so 0x10000 vertices (indices 0 to 65535) is the most they
  // can address. The triangle header's count is 16 bits too, hence 0xFFFF. A failure here leaves
  // bRebuild set, so the next Render tries again.
  if (vertexCount > size_t(pRenderContext->MaxVertexCount) || vertexCount > 0x10000 ||
      variant.Triangles.size() > 0xFFFF) {
    ReportError("Too many vertices in this sky execute buffer!");
    return 0;
  }
  // A vertex takes 32 bytes and a triangle 8. With 100 vertices and 150 triangles that is 3200 +
  // 1200 + 68 = 4468 bytes.
  const size_t size = 32 * vertexCount + 8 * variant.Triangles.size() + kInstructionBytes;
  pExecuteBuffer = pending_device::CreateExecuteBuffer(uint32_t(size));
  if (!pExecuteBuffer) {
    ReportError("CreateExecuteBuffer Failed.\n%s", "");
    return 0;
  }
  uint8_t* bytes = pExecuteBuffer->bytes.data();
  std::memset(bytes, 0, size);
  std::memcpy(bytes, variant.Vertices.data(), vertexCount * sizeof(D3DLVERTEX));
  const size_t vertexBytes = vertexCount * instruction::kVertexSize;
  BufferTextureHandle = TextureHandleOf(*variant.pMaterial);
  // Instructions start directly after the vertices, so vertexBytes is both the writer's starting
  // point and the instruction offset stored below.
  InstructionWriter out(bytes, size, vertexBytes);
  out.StateHeader(instruction::kStateTransform, 1);
  out.State(instruction::kTransformWorld, MatrixHandle);
  out.StateHeader(instruction::kStateLight, 1);
  out.State(instruction::kLightMaterial, variant.pMaterial->handle);
  out.ProcessVertices(instruction::kProcessTransform, 0, 0, uint32_t(vertexCount));
  out.StateHeader(instruction::kStateRender, 1);
  out.State(instruction::kRenderTextureHandle, BufferTextureHandle);
  out.AlignTriangleData();
  out.Header(instruction::kTriangle, instruction::kTriangleSize, uint16_t(variant.Triangles.size()));
  for (const D3DTRIANGLE& triangle : variant.Triangles) out.Triangle(triangle);
  out.Exit();
  pExecuteBuffer->vertexCount = uint32_t(vertexCount);
  pExecuteBuffer->instructionOffset = uint32_t(vertexBytes);
  pExecuteBuffer->instructionLength = uint32_t(out.Position() - vertexBytes);
  bRebuild = 0;
  return 1;
}

int CSkyInstance::RenderBatched(CExecuteBatch& batch, const float*, const float*, const float*) {
  if (!visible || bHidden) return 1;
  if (!EnsureMatrixHandle()) return 0;
  // The batch path builds no execute buffer. It shares the matrix with Render, and the matrix must
  // be set before the list is added.
  PolygonList.hMatrix = MatrixHandle;
  PolygonList.bFog = batchState;
  BuildMatrix();
  if (!pending_device::SetMatrix(MatrixHandle, world)) return 0;
  return batch.Add(&PolygonList);
}

void CSkyInstance::ReleaseBuffers() {
  pending_device::ReleaseExecuteBuffer(pExecuteBuffer);
  pExecuteBuffer = nullptr;
  // The old buffer had this handle written into it, so once the matrix is deleted the buffer must
  // be rebuilt around a new one; bRebuild sees to that.
  if (MatrixHandle) pending_device::DeleteMatrix(MatrixHandle);
  MatrixHandle = 0;
  bRebuild = 1;
}
