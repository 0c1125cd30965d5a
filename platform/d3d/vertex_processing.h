#pragma once
// The PROCESSVERTICES step: turns the 32-byte vertices of an execute buffer
// into clip-space positions with colour, fog factor and texture coordinates,
// lit or transformed or copied as the instruction asks.

#include <cstdint>

#include "platform/d3d/d3d_types.h"
#include "platform/d3d/rasterizer.h"

namespace platform::d3d {

// Outcode bits: the near plane, then the four sides of the guard band.
enum : uint8_t {
  kOutNear = 1,
  kOutLeft = 2,
  kOutRight = 4,
  kOutTop = 8,
  kOutBottom = 16,
};

// Clip planes lie this many viewports out; the rasterizer's scissor does the
// exact screen clipping, so only the near plane and this band cut triangles.
constexpr float kGuardBand = 8.0f;

struct ProcessedVertex {
  float x, y, z, w;      // clip space
  RasterVertex screen;   // colour, fog and texture always; position once projected
  uint8_t outcode;       // outside the guard band or the near plane
  uint8_t viewOutcode;   // outside the viewport proper (same bits)
  bool screenSpace;      // copied from screen-space vertices
};

struct VertexPipeline {
  Matrix worldViewProjection;
  float eyeDepth[4];     // column of world x view giving the eye depth
  float normal[3][3];    // world rotation for normals
  ViewportDesc viewport;
  // Lighting (transform-and-light vertices).
  ColorValue ambient;    // 0..1
  bool lightOn = false;
  ColorValue lightColor;
  float toLight[3];      // unit vector towards the light
  MaterialDesc material;
  // Linear fog from eye depth.
  bool fog = false;
  float fogStart = 0, fogEnd = 1;
};

VertexPipeline MakeVertexPipeline(const Matrix& world, const Matrix& view, const Matrix& projection,
                                  const ViewportDesc& viewport);
Matrix Multiply(const Matrix& a, const Matrix& b);

// Processes `count` vertices of layout `op` from `source` into `out`.
void ProcessVertices(uint32_t op, const uint8_t* source, uint32_t count, const VertexPipeline& pipeline,
                     ProcessedVertex* out);

// Screen position of a clip-space point (w > 0).
void Project(const ViewportDesc& viewport, float x, float y, float z, float w, RasterVertex* out);

}  // namespace platform::d3d
