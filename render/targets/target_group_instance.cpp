/*
 * Keeps the list of targets in one group and draws them together with a single material. Entries
 * are changed through their ids, and the changes raise flags rather than rebuilding at once.
 * Render sorts the entries, rebuilds or patches its execute buffer if needed and runs it;
 * RenderListed sorts them too but keeps separate vertex and triangle arrays for the batch.
 * PlaceGeometry serves both paths and writes world positions, so moving the group or a target
 * means placing the geometry again.
 */
#include "render/targets/target_group_instance.h"

#include <cmath>
#include <cstring>
#include <span>

#include "core/error_report.h"
#include "core/sphere_in_view.h"
#include "platform/d3d/instruction_writer.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/model/execute_batch.h"
#include "render/model/material.h"
#include "render/model/texture.h"
#include "render/targets/target_group_model.h"

namespace {

// Instructions of a group's buffer apart from its triangles: light state 12,
// process vertices 20, render state with the texture handle 12, triangle
// header 4, an alignment instruction 4 and exit 4; blending adds three
// render states and a final blend-off instruction.
constexpr size_t kInstructionBytes = 56;
// Three more state records of 8 bytes make 24, and the closing blend-off instruction takes a
// 4-byte header and an 8-byte record: 36 in all.
constexpr size_t kBlendBytes = 36;
// Vertex indices are 16 bits wide, and so is a triangle instruction's count.
constexpr size_t kMaxIndexedVertices = 0x10000;
constexpr size_t kMaxTrianglesPerInstruction = 0xFFFF;
// A render-state record: its type, then its value.
constexpr size_t kStateRecordBytes = 8;

// Distance in whole feet from the eye to a point, simulation axes.
uint32_t WholeFeet(const float* eye, const float* point) {
  const float dx = point[0] - eye[0], dy = point[1] - eye[1], dz = point[2] - eye[2];
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // 4294967040 is the largest float below 2^32. Converting a value too big for uint32_t is
  // undefined, so larger distances, and NaN, which fails the comparison, become UINT32_MAX.
  return distance < 4294967040.0f ? uint32_t(distance) : UINT32_MAX;
}

}  // namespace

// The first part's material serves the whole group. A model without parts leaves it null, and both
// drawing paths then return 1 without drawing.
CTargetGroupInstance::CTargetGroupInstance(CTargetGroupModel* groupModel)
    : CVisualInstance(kVisualKind),
      model(groupModel),
      material(groupModel->parts.empty() ? nullptr : groupModel->parts.front().mesh.material) {
  boundingRadius = kBoundingRadius;
}

CTargetGroupInstance::~CTargetGroupInstance() = default;

// Entries are looked up by id because SortEntries moves them about, so an index does not keep
// meaning the same target. The pointer returned is good only until entries is next sorted or added
// to.
TargetEntry* CTargetGroupInstance::FindEntry(int32_t entryId) {
  for (TargetEntry& entry : entries) {
    if (entry.id == entryId) return &entry;
  }
  return nullptr;
}

const TargetEntry* CTargetGroupInstance::FindEntry(int32_t entryId) const {
  return const_cast<CTargetGroupInstance*>(this)->FindEntry(entryId);
}

// The execute buffer and the batch arrays are separate copies of the geometry. Each drawing path
// clears only its own flag, so a change has to raise both.
void CTargetGroupInstance::MarkChanged() {
  geometryChanged = 1;
  batchGeometryChanged = 1;
}

int32_t CTargetGroupInstance::AddTarget(int32_t type) {
  TargetEntry entry;
  entry.type = type;
  entry.id = nextEntryId++;
  // A type with no part in state 0 gives a null mesh. The entry still exists and can be given a
  // shape later by SetTargetState.
  entry.mesh = model->FindMesh(type, 0);
  entries.push_back(entry);
  MarkChanged();
  return entry.id;
}

void CTargetGroupInstance::SetTargetState(int32_t entryId, int32_t state) {
  TargetEntry* entry = FindEntry(entryId);
  if (!entry) return;
  entry->mesh = model->FindMesh(entry->type, state);
  MarkChanged();
}

void CTargetGroupInstance::SetTargetPosition(int32_t entryId, const float* offset) {
  TargetEntry* entry = FindEntry(entryId);
  if (!entry) return;
  // Reads three floats from offset: north, east and down from the group's position.
  std::memcpy(entry->offset, offset, sizeof entry->offset);
  geometryChanged = 1;
}

void CTargetGroupInstance::SetTargetDrawFirst(int32_t entryId, int32_t flag) {
  TargetEntry* entry = FindEntry(entryId);
  if (!entry) return;
  entry->drawFirst = flag;
  geometryChanged = 1;
}

// Up is minus down, so the vertical ends change places as well as sign: a model box from 0 to 30
// up becomes -30 to 0 in z.
bool CTargetGroupInstance::GetTargetBox(int32_t entryId, float* min, float* max) const {
  const TargetEntry* entry = FindEntry(entryId);
  Vec3f boxMin, boxMax;
  if (!entry || !model->GetPartBox(entry->type, boxMin, boxMax)) return false;
  // Render axes (x right, y up, z forward) to simulation axes.
  min[0] = boxMin[2], min[1] = boxMin[0], min[2] = -boxMax[1];
  max[0] = boxMax[2], max[1] = boxMax[0], max[2] = -boxMin[1];
  return true;
}

bool CTargetGroupInstance::InView(const float* eye, const float* eyeForward, const float* eyeRight) const {
  const float dx = position[0] - eye[0], dy = position[1] - eye[1], dz = position[2] - eye[2];
  // Compares squares to spare a square root. The distance is taken to the group's position, not to
  // its nearest target.
  if (dx * dx + dy * dy + dz * dz > kDrawDistance * kDrawDistance) return false;
  const Vec3 centre{position[0], position[1], position[2]};
  return SphereInView(boundingRadius, centre, {eye[0], eye[1], eye[2]}, {eyeForward[0], eyeForward[1], eyeForward[2]},
                      {eyeRight[0], eyeRight[1], eyeRight[2]}) != 0;
}

// A bubble sort that costs one pass when the order already holds, as it mostly does when the eye
// moves little between frames. With targets at 500 and 900 feet and a draw-first one last, it ends
// with the draw-first one, then 900, then 500. Distances are in whole feet and equal ones are not
// swapped, so 100.2 and 100.9 keep their order and force no rebuild. Draw-first entries also keep
// their order among themselves.
void CTargetGroupInstance::SortEntries(const float* eye) {
  auto distance = [&](const TargetEntry& entry) {
    const float point[3] = {position[0] + entry.offset[0], position[1] + entry.offset[1],
                            position[2] + entry.offset[2]};
    return WholeFeet(eye, point);
  };
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
      const TargetEntry& first = entries[i];
      const TargetEntry& second = entries[i + 1];
      const bool swap = (second.drawFirst && !first.drawFirst) ||
                        (!first.drawFirst && !second.drawFirst && distance(first) < distance(second));
      if (!swap) continue;
      std::swap(entries[i], entries[i + 1]);
      // Triangles are drawn in entry order, so a swap makes both copies of the geometry stale.
      MarkChanged();
      swapped = true;
    }
  }
}

void CTargetGroupInstance::PlaceGeometry(std::vector<D3DVERTEX>& vertices, std::vector<D3DTRIANGLE>& triangles) {
  vertices.clear();
  triangles.clear();
  for (TargetEntry& entry : entries) {
    if (!entry.mesh) continue;
    entry.firstVertex = int32_t(vertices.size());
    for (D3DVERTEX v : entry.mesh->vertices) {
      // Simulation north, east and down go to render z, x and minus y. With the group at (1000,
      // 2000, -50) and an offset of (10, 20, 0), a mesh vertex (1, 5, 2) lands at (2021, 55,
      // 1012).
      v.x += position[1] + entry.offset[1];
      v.y -= entry.offset[2] + position[2];
      v.z += position[0] + entry.offset[0];
      vertices.push_back(v);
    }
    for (D3DTRIANGLE t : entry.mesh->triangles) {
      // Mesh indices count from the mesh's own first vertex. If earlier entries placed 10
      // vertices, index 3 becomes 13.
      t.v1 = uint16_t(t.v1 + entry.firstVertex);
      t.v2 = uint16_t(t.v2 + entry.firstVertex);
      t.v3 = uint16_t(t.v3 + entry.firstVertex);
      triangles.push_back(t);
    }
  }
}

// Needs a material, which Render has checked, and relies on a textured material having its texture
// set.
bool CTargetGroupInstance::NeedsBlend() const { return material->textured && material->texture->colourKeyed; }

int CTargetGroupInstance::BuildExecuteBuffer() {
  // The old buffer goes first, so a build that fails before a new one is created leaves none
  // behind, and Render will build again.
  executeBuffer.reset();
  std::vector<D3DVERTEX> vertices;
  std::vector<D3DTRIANGLE> triangles;
  PlaceGeometry(vertices, triangles);
  if (vertices.size() > size_t(pRenderContext->MaxVertexCount) || vertices.size() > kMaxIndexedVertices ||
      triangles.size() > kMaxTrianglesPerInstruction) {
    ReportError("Too many vertices in this Target group execute buffer!\nTotal Num Vertices = %d",
                int(vertices.size()));
    return 0;
  }
  const bool blend = NeedsBlend();
  const size_t vertexBytes = vertices.size() * platform::d3d::kVertexSize;
  const size_t size = vertexBytes + triangles.size() * platform::d3d::kTriangleRecordSize + kInstructionBytes +
                      (blend ? kBlendBytes : 0);
  uint8_t* bytes = nullptr;
  executeBuffer = CreateLockedExecuteBuffer(size, bytes);
  if (!executeBuffer) return 0;
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!vertices.empty()) std::memcpy(bytes, vertices.data(), vertexBytes);

  platform::d3d::InstructionWriter out(bytes, size, vertexBytes);
  out.StateHeader(platform::d3d::kOpStateLight, 1);
  out.State(platform::d3d::kLightMaterial, material->handle);
  out.ProcessVertices(platform::d3d::kProcessTransformLight, 0, 0, uint32_t(vertices.size()));
  out.StateHeader(platform::d3d::kOpStateRender, uint16_t(blend ? 4 : 1));
  // The position is noted after the state header and just before the handle's record, because
  // PatchTextureHandle later overwrites exactly that record.
  textureStateOffset = out.Position();
  textureHandle = material->description.textureHandle;
  out.State(platform::d3d::kRenderTextureHandle, textureHandle);
  if (blend) {
    // Every texture format of ours is described with its capabilities, so
    // blending takes the source alpha.
    out.State(platform::d3d::kRenderAlphaBlendEnable, 1);
    out.State(platform::d3d::kRenderSrcBlend, platform::d3d::kBlendSrcAlpha);
    out.State(platform::d3d::kRenderDestBlend, platform::d3d::kBlendInvSrcAlpha);
  }
  out.Triangles(triangles);
  // Render states outlast the buffer that sets them, so blending is switched off again or whatever
  // is drawn next would be blended too.
  if (blend) {
    out.StateHeader(platform::d3d::kOpStateRender, 1);
    out.State(platform::d3d::kRenderAlphaBlendEnable, 0);
  }
  out.Exit();
  if (!FinishExecuteBuffer(*executeBuffer, out, vertices.size())) return 0;
  geometryChanged = 0;
  return 1;
}

// Swapping only the handle avoids placing and copying the geometry again. It relies on
// textureStateOffset from the last build, so it is called only when a buffer exists and its
// geometry is current.
int CTargetGroupInstance::PatchTextureHandle() {
  std::span<uint8_t> locked;
  if (!LockForRewrite(*executeBuffer, locked)) return 0;
  textureHandle = material->description.textureHandle;
  if (textureStateOffset + kStateRecordBytes <= locked.size()) {
    platform::d3d::InstructionWriter out(locked.data(), locked.size(), textureStateOffset);
    out.State(platform::d3d::kRenderTextureHandle, textureHandle);
  }
  return UnlockAfterRewrite(*executeBuffer);
}

int CTargetGroupInstance::Render(const float* eye, const float* eyeForward, const float* eyeRight) {
  if (!material || !InView(eye, eyeForward, eyeRight)) return 1;
  if (!material->Acquire()) return 0;
  int result = 0;
  // The loop runs once; it lets a failed step break out to the Release below, so that each
  // successful Acquire is matched.
  do {
    SortEntries(eye);
    if (geometryChanged || !executeBuffer) {
      if (!BuildExecuteBuffer()) break;
    } else if (material->description.textureHandle != textureHandle) {
      if (!PatchTextureHandle()) break;
    }
    if (!ExecuteOrReport(*executeBuffer, platform::d3d::kExecuteClipped)) break;
    result = 1;
  } while (false);
  material->Release();
  return result;
}

int CTargetGroupInstance::RenderListed(CExecuteBatch& batch, const float* eye, const float* eyeForward,
                                       const float* eyeRight) {
  if (!material || !InView(eye, eyeForward, eyeRight)) return 1;
  SortEntries(eye);
  if (batchGeometryChanged) {
    PlaceGeometry(batchVertices, batchTriangles);
    batchGeometryChanged = 0;
  }
  if (batchVertices.empty()) return 1;
  // The list is filled on each call because PlaceGeometry can move the arrays' storage. The
  // vertices are already world positions, so the list takes the context's view handle and no
  // matrix of the group's own.
  polygonList.VertexCount = int32_t(batchVertices.size());
  polygonList.TriangleCount = int32_t(batchTriangles.size());
  polygonList.pVertices = batchVertices.data();
  polygonList.pTriangles = batchTriangles.data();
  polygonList.pMaterial = material;
  polygonList.hMatrix = D3DMATRIXHANDLE(pRenderContext->ViewHandle);
  polygonList.ShadeMode = 2;
  polygonList.bFog = 1;
  return batch.Add(&polygonList);
}

void CTargetGroupInstance::ReleaseBuffers() {
  executeBuffer.reset();
  geometryChanged = 1;
}
