#pragma once
// The record a drawable owns and hands to an execute batch: its vertices
// (32 bytes each, of the batch's vertex type), its triangles (three indices
// local to the list and a flag word the batch ignores), the material, the
// world matrix and the shading and fog it wants. The arrays stay owned by
// the drawable and unchanged until the batch is flushed.

#include <cstdint>

#include "render/framework/d3d_records.h"

class CMaterial;

struct CPolygonList {
  int32_t VertexCount = 0;
  int32_t TriangleCount = 0;
  int32_t StartIndex = 0;  // first vertex in the batch's buffer, set by the batch
  const void* pVertices = nullptr;
  const D3DTRIANGLE* pTriangles = nullptr;
  CMaterial* pMaterial = nullptr;
  D3DMATRIXHANDLE hMatrix = 0;
  int32_t ShadeMode = 2;  // 1 flat, 2 gouraud
  int32_t bFog = 0;
};
