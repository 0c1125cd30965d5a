/*
 * Clips a triangle against one plane after another, then projects what is left. ClipTriangle
 * passes the polygon back and forth between two buffers, and ClipByPlane keeps the inside vertices
 * and adds a cut point wherever an edge crosses. Colour, fog and texture coordinates are
 * interpolated along with the position.
 */
#include "platform/d3d/clipper.h"

namespace platform::d3d {
namespace {

struct ClipVertex {
  float x, y, z, w;
  float r, g, b, a, fog, u, v;
};

ClipVertex FromProcessed(const ProcessedVertex& p) {
  const RasterVertex& s = p.screen;
  return {p.x, p.y, p.z, p.w, s.r, s.g, s.b, s.a, s.fog, s.u, s.v};
}

// Signed distance, not normalised: zero or more is inside. With limitX 2 and w 1, x = -3 gives -1
// for the left plane and is outside.
float Distance(const ClipVertex& v, uint8_t plane, float limitX, float limitY) {
  switch (plane) {
    case kOutNear: return v.z;
    case kOutLeft: return v.x + limitX * v.w;
    case kOutRight: return limitX * v.w - v.x;
    case kOutTop: return v.y + limitY * v.w;
    default: return limitY * v.w - v.y;
  }
}

// The point where the edge from `in` (inside) to `out` crosses the plane.
ClipVertex Cut(const ClipVertex& in, float dIn, const ClipVertex& out, float dOut) {
  // dIn is at least 0 and dOut below 0, so the divisor is positive. Distances 3 and -1 give t =
  // 0.75, three quarters of the way to `out`.
  float t = dIn / (dIn - dOut);
  auto lerp = [t](float a, float b) { return a + (b - a) * t; };
  return {lerp(in.x, out.x), lerp(in.y, out.y), lerp(in.z, out.z), lerp(in.w, out.w),
          lerp(in.r, out.r), lerp(in.g, out.g), lerp(in.b, out.b), lerp(in.a, out.a),
          lerp(in.fog, out.fog), lerp(in.u, out.u), lerp(in.v, out.v)};
}

int ClipByPlane(const ClipVertex* in, int count, uint8_t plane, float limitX, float limitY, ClipVertex* out) {
  int written = 0;
  for (int i = 0; i < count; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % count];
    float da = Distance(a, plane, limitX, limitY);
    float db = Distance(b, plane, limitX, limitY);
    bool aInside = da >= 0, bInside = db >= 0;
    if (aInside) out[written++] = a;
    if (aInside && !bInside) out[written++] = Cut(a, da, b, db);
    // The edge enters here, so b is the inside end and goes first.
    if (!aInside && bInside) out[written++] = Cut(b, db, a, da);
  }
  return written;
}

}  // namespace

int ClipTriangle(const ProcessedVertex* const in[3], uint8_t planes, const ViewportDesc& viewport,
                 RasterVertex out[kMaxClippedVertices]) {
  ClipVertex buffers[2][kMaxClippedVertices + 1];
  int count = 3;
  for (int i = 0; i < 3; ++i) buffers[0][i] = FromProcessed(*in[i]);
  int current = 0;
  const float limitX = viewport.maxX * kGuardBand, limitY = viewport.maxY * kGuardBand;
  // The planes are single bits in a row, and shifting walks them from near to bottom. Planes not
  // set in `planes` are skipped, and a polygon cut below 3 vertices ends the loop.
  for (uint8_t plane = kOutNear; plane <= kOutBottom && count >= 3; plane <<= 1) {
    if (!(planes & plane)) continue;
    count = ClipByPlane(buffers[current], count, plane, limitX, limitY, buffers[current ^ 1]);
    current ^= 1;
  }
  if (count < 3) return 0;
  for (int i = 0; i < count; ++i) {
    const ClipVertex& c = buffers[current][i];
    // Projection needs a positive w; written this way the test also refuses NaN. Vertices already
    // written to `out` are then void, as the count returned is 0.
    if (!(c.w > 0)) return 0;
    RasterVertex& v = out[i];
    Project(viewport, c.x, c.y, c.z, c.w, &v);
    v.r = c.r;
    v.g = c.g;
    v.b = c.b;
    v.a = c.a;
    v.fog = c.fog;
    v.u = c.u;
    v.v = c.v;
  }
  return count;
}

}  // namespace platform::d3d
