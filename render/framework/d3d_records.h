#pragma once
// The records the renderer writes into execute buffers and keeps in its
// models: the lit vertex, the triangle with its strip flags, and the handle
// types by which the device names matrices, materials and textures.

#include <cstdint>

#include "platform/d3d/d3d_types.h"

using D3DMATERIALHANDLE = uint32_t;
using D3DTEXTUREHANDLE = uint32_t;
using D3DMATRIXHANDLE = uint32_t;

// Untransformed vertex that the device lights: position, normal, texture
// coordinates (32 bytes).
struct D3DVERTEX {
  float x, y, z;
  float nx, ny, nz;
  float tu, tv;
};
static_assert(sizeof(D3DVERTEX) == 32);

// Screen-space vertex that the device only copies (the cockpit's needles):
// screen position, depth, reciprocal w, colour and specular as 0xAARRGGBB,
// texture coordinates (32 bytes).
struct D3DTLVERTEX {
  float sx, sy, sz;
  float rhw;
  uint32_t color;
  uint32_t specular;
  float tu, tv;
};
static_assert(sizeof(D3DTLVERTEX) == 32);

// Three vertex indices and the flag word: strip or fan marker in the low
// bits, edge-enable bits above.
using D3DTRIANGLE = platform::d3d::TriangleRecord;

constexpr uint16_t D3DTRIFLAG_START = platform::d3d::kTriFlagStart;
constexpr uint16_t D3DTRIFLAG_ODD = platform::d3d::kTriFlagOdd;
constexpr uint16_t D3DTRIFLAG_EVEN = platform::d3d::kTriFlagEven;
constexpr uint16_t D3DTRIFLAG_EDGEENABLETRIANGLE = platform::d3d::kTriFlagEdgeEnableTriangle;

// Matrices and material descriptions are the device's own records.
using D3DMATRIX = platform::d3d::Matrix;
using D3DCOLORVALUE = platform::d3d::ColorValue;
using D3DMATERIAL = platform::d3d::MaterialDesc;
