/*
 * Builds the polygon lists that instruments draw with and turns their shapes into screen vertices.
 * A device makes its list array first, then allocates the arrays of a list and hands them to
 * FinishPolygon, which takes ownership and fills in the batch record. After that the rotate calls
 * rewrite the screen positions while the shape stays as built. The batch record holds plain
 * pointers into its list, so the list must stay in place for as long as the batch uses it.
 */
#include "cockpit/instruments/device.h"

#include <cmath>
#include <new>

#include "render/framework/render_context.h"

namespace {

constexpr float kVertexDepth = 0.1f;
constexpr float kVertexRhw = 10.0f;
constexpr float kOvalShortening = 0.82f;
constexpr float kOvalSideways = 0.18f;

template <class T>
std::unique_ptr<T[]> AllocateArray(int32_t count) {
  if (count <= 0) return nullptr;
  if (DeviceArraysBeforeFailure == 0) return nullptr;
  // With the counter at 2, two allocations succeed and the third returns null; a negative counter
  // is left as it is.
  if (DeviceArraysBeforeFailure > 0) --DeviceArraysBeforeFailure;
  return std::unique_ptr<T[]>(new (std::nothrow) T[size_t(count)]());
}

uint32_t Argb(int32_t red, int32_t green, int32_t blue) {
  return 0xFF000000u | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF);
}

D3DMATRIXHANDLE CurrentTransformHandle() {
  return pRenderContext ? D3DMATRIXHANDLE(pRenderContext->ViewHandle) : 0;
}

}  // namespace

bool AllocateShapeArrays(DevicePolygonArrays& arrays, int32_t nVerts) {
  arrays.shape = AllocateArray<DevicePoint>(nVerts);
  arrays.points = AllocateArray<DevicePoint>(nVerts);
  return arrays.shape && arrays.points;
}

bool AllocateDrawArrays(DevicePolygonArrays& arrays, int32_t nVerts, int32_t nTris) {
  arrays.verts = AllocateArray<D3DTLVERTEX>(nVerts);
  arrays.tris = AllocateArray<D3DTRIANGLE>(nTris);
  return arrays.verts && arrays.tris;
}

void DevicePolygon::SetColour(int32_t red, int32_t green, int32_t blue) {
  nRed = red;
  nGreen = green;
  nBlue = blue;
  const uint32_t colour = Argb(red, green, blue);
  // Before FinishPolygon there are no vertices, so just the stored colour and the material change.
  for (int32_t v = 0; pVerts && v < nVerts; ++v) pVerts[v].color = colour;
  Material.SetDiffuse(uint8_t(red), uint8_t(green), uint8_t(blue));
}

void FinishPolygon(DevicePolygon& list, DevicePolygonArrays&& arrays, int32_t nVerts, const TriangleSpec* tris,
                   int32_t nTris) {
  list.nVerts = nVerts;
  list.nTris = nTris;
  list.pShape = std::move(arrays.shape);
  list.pPoints = std::move(arrays.points);
  list.pVerts = std::move(arrays.verts);
  list.pTris = std::move(arrays.tris);
  for (int32_t v = 0; v < nVerts; ++v) {
    D3DTLVERTEX& vertex = list.pVerts[v];
    vertex.sx = vertex.sy = 0;
    vertex.sz = kVertexDepth;
    vertex.rhw = kVertexRhw;
    vertex.specular = 0;
    vertex.tu = vertex.tv = 0;
  }
  for (int32_t t = 0; t < nTris; ++t) list.pTris[t] = {tris[t].v1, tris[t].v2, tris[t].v3, tris[t].flags};
  // Applies the colour stored earlier; nVerts and pVerts must be set by now because SetColour
  // loops over them.
  list.SetColour(list.nRed, list.nGreen, list.nBlue);
  list.Material.SetBlackAmbientAndSpecular();
  list.Batch.VertexCount = nVerts;
  list.Batch.TriangleCount = nTris;
  list.Batch.pVertices = list.pVerts.get();
  list.Batch.pTriangles = list.pTris.get();
  list.Batch.pMaterial = &list.Material;
  list.Batch.hMatrix = CurrentTransformHandle();
  list.Batch.ShadeMode = 2;
  list.Batch.bFog = 0;
}

// The virtual call resolves to CDevice's own version here, and the list array still exists because
// members are destroyed after this body.
CDevice::~CDevice() { ReleaseDirectXObjects(); }

int CDevice::Update(CExecuteBatch* batch, platform::Surface* overlay) { return 1; }

void CDevice::RefreshTransformHandles() {
  for (int32_t i = 0; i < nPolygons; ++i) pPolygons[i].Batch.hMatrix = CurrentTransformHandle();
}

void CDevice::ReleaseDirectXObjects() {
  for (int32_t i = 0; i < nPolygons; ++i) pPolygons[i].Material.ReleaseDirectXObjects();
}

bool CDevice::CreatePolygons(int32_t count) {
  pPolygons = AllocateArray<DevicePolygon>(count);
  // A failed allocation leaves the count at zero, so the loops over the lists do nothing.
  nPolygons = pPolygons ? count : 0;
  return pPolygons != nullptr;
}

void CDevice::RotatePolygon(int32_t i, float a, const DevicePoint* centre) {
  DevicePolygon& list = pPolygons[i];
  const float s = std::sin(a);
  const float c = std::cos(a);
  // k is 0.82 at 0 degrees, 0.91 at 30 and 1 at 90. With the centre at y 100 and angle 0, a tip at
  // (0, -50) lands at y 59.
  const float k = kOvalSideways * std::fabs(s) + kOvalShortening;
  for (int32_t v = 0; v < list.nVerts; ++v) {
    const float x = float(list.pShape[v].x);
    const float y = float(list.pShape[v].y);
    const int32_t X = int32_t(float(centre->x) + k * (c * x - s * y));
    const int32_t Y = int32_t(float(centre->y) + k * (c * y + s * x));
    list.pPoints[v] = {X, Y};
    list.SetScreenPoint(v, float(X), float(Y));
  }
}

void CDevice::RotatePolygonScaled(int32_t i, float a, const DevicePoint* centre, float factor) {
  DevicePolygon& list = pPolygons[i];
  const float s = std::sin(a);
  const float c = std::cos(a);
  for (int32_t v = 0; v < list.nVerts; ++v) {
    const float x = float(list.pShape[v].x);
    // The shape is shortened before it turns, so the needle keeps one length at all angles: with
    // factor 0.82 a tip at -50 counts as -41 whichever way it points.
    const float y = float(list.pShape[v].y) * factor;
    const int32_t X = int32_t(c * x - s * y + float(centre->x));
    const int32_t Y = int32_t(float(centre->y) + (s * x + c * y));
    list.pPoints[v] = {X, Y};
    list.SetScreenPoint(v, float(X), float(Y));
  }
}
