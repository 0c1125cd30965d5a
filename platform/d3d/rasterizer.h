#pragma once
// The triangle rasterizer: draws screen-space triangles into a 565 colour
// buffer with a 16-bit Z buffer. Pixel centres lie at half-integer positions;
// the top-left rule gives a pixel on an edge shared by two triangles to
// exactly one of them. A state change selects one fill routine specialised
// for that state combination, so the pixel loops carry no state tests.

#include <cstdint>

#include "platform/d3d/d3d_types.h"
#include "platform/d3d/depth_bounds.h"
#include "platform/d3d/device_texture.h"
#include "platform/surface/pixel_buffer.h"

namespace platform::d3d {

// A vertex after projection: screen position, depth 0..1 and 1/w; colour
// channels 0..255; fog factor 0..1 (1 = no fog); texture coordinates.
struct RasterVertex {
  float x, y, z, rhw;
  float r, g, b, a;
  float fog;
  float u, v;
};

// Everything the pixel loops need, fixed between state changes.
struct PixelState {
  const DeviceTexture* texture = nullptr;
  bool bilinear = false;
  bool perspective = true;
  bool fog = false;
  uint8_t fogColor[3] = {0, 0, 0};  // r, g, b
  bool zTest = false;
  bool zWrite = false;
  uint32_t zFunc = kCmpLessEqual;
  bool blend = false;
  uint32_t srcBlend = kBlendOne;
  uint32_t destBlend = kBlendZero;
  bool alphaTest = false;
  uint32_t alphaFunc = kCmpAlways;
  uint8_t alphaRef = 0;
};

struct RasterTarget {
  PixelBuffer color;  // 565
  PixelBuffer depth;  // 16-bit; bits null when there is none
  Rect scissor;       // pixels drawn: left <= x < right, top <= y < bottom
};

// The instructions the fill routines are built for: SSE2, which every
// x86-64 processor has, or AVX-512 (with its 32 vector registers) for the
// opaque state combinations drawn eight pixels at a time, chosen when the
// processor offers it. Both draw the same pixels.
enum class RasterInstructions { kBaseline, kAvx512 };

class Rasterizer;
using FillFunction = void (*)(const Rasterizer&, const RasterVertex&, const RasterVertex&, const RasterVertex&);

class Rasterizer {
 public:
  Rasterizer();

  void SetTarget(const RasterTarget& target);
  void SetState(const PixelState& state);

  // Whether this processor runs the AVX-512 fill routines.
  static bool Avx512Available();
  // The widest set available unless KELVO_RASTERIZER_BASELINE is set.
  static RasterInstructions DefaultInstructions();
  // Chooses the fill routines; kAvx512 only takes effect where available.
  void UseInstructions(RasterInstructions instructions);
  RasterInstructions Instructions() const { return instructions_; }

  // Fills the triangle whatever its winding; culling is the caller's.
  void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) const {
    fill_(*this, a, b, c);
  }

  // The depth buffer may have changed since the last triangle: what the
  // rasterizer knows of its depths (DepthBounds) is worked out again.
  void ForgetDepths() { depthBounds_.Forget(); }
  // The farthest depths of the target's tiles, which the fill routines of
  // the less-or-equal depth test ask and lower as they draw.
  DepthBounds& Depths() const { return depthBounds_; }

  const RasterTarget& Target() const { return target_; }
  const PixelState& State() const { return state_; }

  // Whether each source alpha passes the alpha test (all pass while the
  // test is off); read by the generic blend path.
  uint8_t alphaPass[256];

 private:
  RasterTarget target_;
  PixelState state_;
  FillFunction fill_;
  RasterInstructions instructions_;
  bool alphaTableAllPass_ = false;
  mutable DepthBounds depthBounds_;
};

}  // namespace platform::d3d
