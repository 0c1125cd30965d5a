/*
 * Turns little-endian source vertices into ProcessedVertex records holding clip position,
 * outcodes, screen position, colour, fog and texture coordinates. MakeVertexPipeline folds the
 * matrices together once, and ProcessVertices then applies the result to the vertices. For the two
 * transforming ops, groups of four go to ProcessVertexBatches and the scalar helpers here take the
 * remainder. A change to the arithmetic or its order therefore has to be made in both, or a
 * vertex's bits would depend on its place in the buffer.
 */
#include "platform/d3d/vertex_processing.h"

#include <algorithm>
#include <cmath>

#include "platform/byte_order.h"
#include "platform/d3d/vertex_batch.h"

namespace platform::d3d {
namespace {

float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN becomes 0

void SetColorBytes(uint32_t argb, RasterVertex* v) {
  v->a = float(argb >> 24);
  v->r = float((argb >> 16) & 0xFF);
  v->g = float((argb >> 8) & 0xFF);
  v->b = float(argb & 0xFF);
}

// The comparisons are negated so that a NaN coordinate sets its bits instead of counting as
// inside. With limitX 1 and w 2, x = 3 fails 3 <= 2 and gets kOutRight.
uint8_t Outcode(float x, float y, float z, float w, float limitX, float limitY) {
  uint8_t code = 0;
  if (!(z >= 0)) code |= kOutNear;
  if (!(x >= -limitX * w)) code |= kOutLeft;
  if (!(x <= limitX * w)) code |= kOutRight;
  if (!(y >= -limitY * w)) code |= kOutTop;
  if (!(y <= limitY * w)) code |= kOutBottom;
  return code;
}

void Transform(const VertexPipeline& p, float px, float py, float pz, ProcessedVertex* out) {
  const auto& m = p.worldViewProjection.m;
  out->x = px * m[0][0] + py * m[1][0] + pz * m[2][0] + m[3][0];
  out->y = px * m[0][1] + py * m[1][1] + pz * m[2][1] + m[3][1];
  out->z = px * m[0][2] + py * m[1][2] + pz * m[2][2] + m[3][2];
  out->w = px * m[0][3] + py * m[1][3] + pz * m[2][3] + m[3][3];
  const ViewportDesc& vp = p.viewport;
  out->viewOutcode = Outcode(out->x, out->y, out->z, out->w, vp.maxX, vp.maxY);
  out->outcode = Outcode(out->x, out->y, out->z, out->w, vp.maxX * kGuardBand, vp.maxY * kGuardBand);
  out->screenSpace = false;
  // For other vertices the screen position keeps its old contents; DrawTriangle copies it only
  // when all three outcodes are 0.
  if (out->outcode == 0) Project(vp, out->x, out->y, out->z, out->w, &out->screen);
}

float FogFactor(const VertexPipeline& p, float px, float py, float pz) {
  if (!p.fog) return 1.0f;
  const float* c = p.eyeDepth;
  float depth = px * c[0] + py * c[1] + pz * c[2] + c[3];
  float range = p.fogEnd - p.fogStart;
  // Coinciding start and end would divide by zero, so fog becomes a step at fogEnd. Otherwise
  // start 10, end 20 and depth 15 give 5 / 10 = 0.5, where 1 means unfogged.
  if (range == 0) return depth < p.fogEnd ? 1.0f : 0.0f;
  return Clamp01((p.fogEnd - depth) / range);
}

// ambient x material ambient + light x material diffuse x max(0, N.L) + emissive
void Light(const VertexPipeline& p, float nx, float ny, float nz, RasterVertex* v) {
  const auto& n = p.normal;
  float wx = nx * n[0][0] + ny * n[1][0] + nz * n[2][0];
  float wy = nx * n[0][1] + ny * n[1][1] + nz * n[2][1];
  float wz = nx * n[0][2] + ny * n[1][2] + nz * n[2][2];
  float diffuse = 0;
  // Zero has to be the first argument: std::max returns it when the dot product is NaN.
  if (p.lightOn) diffuse = std::max(0.0f, wx * p.toLight[0] + wy * p.toLight[1] + wz * p.toLight[2]);
  const MaterialDesc& m = p.material;
  v->r = 255.0f * Clamp01(p.ambient.r * m.ambient.r + p.lightColor.r * m.diffuse.r * diffuse + m.emissive.r);
  v->g = 255.0f * Clamp01(p.ambient.g * m.ambient.g + p.lightColor.g * m.diffuse.g * diffuse + m.emissive.g);
  v->b = 255.0f * Clamp01(p.ambient.b * m.ambient.b + p.lightColor.b * m.diffuse.b * diffuse + m.emissive.b);
  v->a = 255.0f * Clamp01(m.diffuse.a);
}

}  // namespace

// Vectors are rows, so the product applies `a` first, then `b`.
Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    }
  }
  return r;
}

VertexPipeline MakeVertexPipeline(const Matrix& world, const Matrix& view, const Matrix& projection,
                                  const ViewportDesc& viewport) {
  VertexPipeline p;
  Matrix worldView = Multiply(world, view);
  p.worldViewProjection = Multiply(worldView, projection);
  // Column 2 of world x view yields eye-space z straight from the model position, sparing fog a
  // separate transform.
  for (int i = 0; i < 4; ++i) p.eyeDepth[i] = worldView.m[i][2];
  for (int i = 0; i < 3; ++i) {
    // Normals take the 3x3 part only, since translation must not alter a direction.
    for (int j = 0; j < 3; ++j) p.normal[i][j] = world.m[i][j];
  }
  p.viewport = viewport;
  return p;
}

// Needs a non-zero w. Clip y points up and screen y down, hence the subtraction for y.
void Project(const ViewportDesc& vp, float x, float y, float z, float w, RasterVertex* out) {
  float rhw = 1.0f / w;
  out->x = float(vp.x) + float(vp.width) * 0.5f + vp.scaleX * x * rhw;
  out->y = float(vp.y) + float(vp.height) * 0.5f - vp.scaleY * y * rhw;
  out->z = z * rhw;
  out->rhw = rhw;
}

void ProcessVertices(uint32_t op, const uint8_t* source, uint32_t count, const VertexPipeline& pipeline,
                     ProcessedVertex* out) {
  if (kVertexBatches && (op == kProcessTransform || op == kProcessTransformLight)) {
    // Ten vertices make two batches and leave two for the loop below.
    const uint32_t batches = count / 4;
    ProcessVertexBatches(op, source, batches, pipeline, out);
    source += size_t(batches) * 4 * kVertexSize;
    out += size_t(batches) * 4;
    count -= batches * 4;
  }
  for (uint32_t i = 0; i < count; ++i, source += kVertexSize, ++out) {
    float f[8];
    for (int k = 0; k < 8; ++k) f[k] = LoadLEFloat(source + 4 * k);
    RasterVertex& s = out->screen;
    s.u = f[6];
    s.v = f[7];
    switch (op) {
      case kProcessTransformLight:
        Transform(pipeline, f[0], f[1], f[2], out);
        Light(pipeline, f[3], f[4], f[5], &s);
        s.fog = FogFactor(pipeline, f[0], f[1], f[2]);
        break;
      case kProcessTransform:
        Transform(pipeline, f[0], f[1], f[2], out);
        SetColorBytes(LoadLE32(source + 16), &s);
        s.fog = FogFactor(pipeline, f[0], f[1], f[2]);
        break;
      default: {  // screen-space vertices are copied; fog comes in the specular alpha
        s.x = f[0];
        s.y = f[1];
        s.z = f[2];
        s.rhw = f[3];
        out->x = f[0];
        out->y = f[1];
        out->z = f[2];
        // The source carries 1 / w, so w is recovered from it; zero stays zero instead of becoming
        // infinite.
        out->w = f[3] != 0 ? 1.0f / f[3] : 0.0f;
        // Zero outcodes give DrawTriangle no cause to reject or clip these vertices.
        out->outcode = 0;
        out->viewOutcode = 0;
        out->screenSpace = true;
        SetColorBytes(LoadLE32(source + 16), &s);
        s.fog = float(LoadLE32(source + 20) >> 24) / 255.0f;
        break;
      }
    }
  }
}

}  // namespace platform::d3d
