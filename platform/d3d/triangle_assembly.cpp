#include "platform/d3d/triangle_assembly.h"

#include "platform/d3d/clipper.h"

namespace platform::d3d {
namespace {

// Screen-space vertices further out than this are not drawn: they would come
// from a broken buffer, and the rasterizer's arithmetic assumes sane ranges.
constexpr float kMaxScreenCoord = 32768.0f;

bool OnSaneScreen(const RasterVertex& v) {
  return v.x > -kMaxScreenCoord && v.x < kMaxScreenCoord && v.y > -kMaxScreenCoord && v.y < kMaxScreenCoord;
}

// Twice the signed area in screen axes (y down): positive when clockwise.
float SignedArea(const RasterVertex* v, int count) {
  float sum = 0;
  for (int i = 1; i + 1 < count; ++i) {
    sum += (v[i].x - v[0].x) * (v[i + 1].y - v[0].y) - (v[i + 1].x - v[0].x) * (v[i].y - v[0].y);
  }
  return sum;
}

bool Culled(float area, uint32_t cullMode) {
  if (!(area != 0)) return true;  // degenerate, or NaN
  if (cullMode == kCullCounterClockwise) return area < 0;
  if (cullMode == kCullClockwise) return area > 0;
  return false;
}

void ApplyFlatColor(const RasterVertex& first, RasterVertex* v, int count) {
  for (int i = 0; i < count; ++i) {
    v[i].r = first.r;
    v[i].g = first.g;
    v[i].b = first.b;
    v[i].a = first.a;
  }
}

uint32_t DrawFan(RasterVertex* v, int count, const AssemblyState& state, const Rasterizer& rasterizer) {
  if (Culled(SignedArea(v, count), state.cullMode)) return 0;
  for (int i = 1; i + 1 < count; ++i) rasterizer.DrawTriangle(v[0], v[i], v[i + 1]);
  return 1;
}

}  // namespace

uint32_t DrawTriangle(const ProcessedVertex& a, const ProcessedVertex& b, const ProcessedVertex& c,
                      const AssemblyState& state, const Rasterizer& rasterizer) {
  if (a.viewOutcode & b.viewOutcode & c.viewOutcode) return 0;
  const ProcessedVertex* in[3] = {&a, &b, &c};
  RasterVertex polygon[kMaxClippedVertices];
  int count = 3;
  uint8_t planes = a.outcode | b.outcode | c.outcode;
  if (planes == 0) {
    for (int i = 0; i < 3; ++i) {
      polygon[i] = in[i]->screen;
      if (!OnSaneScreen(polygon[i])) return 0;
    }
  } else {
    // Without clipping the caller promised vertices on the screen.
    if (!state.clipped) return 0;
    count = ClipTriangle(in, planes, state.viewport, polygon);
    if (count == 0) return 0;
  }
  if (state.flat) ApplyFlatColor(a.screen, polygon, count);
  return DrawFan(polygon, count, state, rasterizer);
}

}  // namespace platform::d3d
