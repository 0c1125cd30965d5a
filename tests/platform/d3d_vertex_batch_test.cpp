// Vertices processed four at a time must come out bit for bit as processed
// one at a time, whichever lane a vertex falls into and however many vertices
// are left over after the last group of four.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/d3d/vertex_processing.h"

namespace platform::d3d {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RawVertex {
  float x, y, z;
  float nx;          // normal x (lit vertices)
  uint32_t colour;   // or normal y, bit for bit
  uint32_t specular; // or normal z
  float u, v;
};

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Inside the view, beside it within the guard band, beyond the guard band,
// behind the eye, at the eye, on the band's edge, and broken numbers.
const std::vector<RawVertex> kVertices = {
    {0.1f, 0.2f, 3.0f, 0.0f, 0xFF102030u, 0, 0.25f, 0.75f},
    {-0.7f, 0.4f, 1.5f, 0.6f, Bits(0.8f), Bits(0.0f), 1.0f, 0.0f},
    {5.0f, -2.0f, 2.0f, -1.0f, 0x80FF7F01u, 0x11223344u, -3.0f, 9.5f},
    {400.0f, 0.0f, 2.0f, 0.0f, Bits(-1.0f), 0, 0.5f, 0.5f},
    {0.3f, -0.2f, -4.0f, 0.0f, 0x00000000u, 0, 2.0f, 2.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0, 0.0f, 0.0f},
    {16.0f, -8.0f, 2.0f, 0.2f, Bits(0.3f), Bits(-0.9f), 1.0f, 1.0f},
    {kNaN, 0.5f, 2.0f, kNaN, Bits(kNaN), Bits(1.0f), kNaN, 0.0f},
    {0.5f, kNaN, 2.0f, 0.0f, 0x7F000080u, 0, 0.0f, kNaN},
    {0.5f, 0.5f, kNaN, 0.0f, Bits(kInf), 0, 0.0f, 0.0f},
    {kInf, -kInf, 2.0f, 1e30f, Bits(1e30f), Bits(-1e30f), 0.0f, 0.0f},
    {-0.0f, -0.0f, 1.0f, -0.0f, Bits(-0.0f), Bits(-0.0f), -0.0f, -0.0f},
    {1e20f, 3e19f, -1e21f, 0.5f, Bits(0.5f), Bits(0.5f), 0.1f, 0.9f},
    {-0.25f, 0.125f, 120.0f, 0.0f, Bits(1.0f), 0, 0.3f, 0.3f},
    {0.05f, 0.05f, 20.0f, 0.0f, 0xFF00FF00u, 0, 0.6f, 0.6f},
};

std::vector<uint8_t> Encode(const std::vector<RawVertex>& vertices) {
  std::vector<uint8_t> bytes(vertices.size() * kVertexSize);
  uint8_t* p = bytes.data();
  for (const RawVertex& v : vertices) {
    for (float f : {v.x, v.y, v.z, v.nx}) StoreLEFloat((p += 4) - 4, f);
    StoreLE32((p += 4) - 4, v.colour);
    StoreLE32((p += 4) - 4, v.specular);
    for (float f : {v.u, v.v}) StoreLEFloat((p += 4) - 4, f);
  }
  return bytes;
}

Matrix Projection() {
  Matrix p;
  p.m[0][0] = 2;
  p.m[1][1] = 2.5f;
  p.m[2][2] = 1.001f;
  p.m[2][3] = 1;
  p.m[3][2] = -1.001f;
  p.m[3][3] = 0;
  return p;
}

// A world matrix with every entry set, so each product and sum shows.
Matrix TurnedWorld() {
  Matrix w;
  const float m[4][4] = {
      {0.8f, 0.1f, -0.6f, 0}, {-0.05f, 0.99f, 0.1f, 0}, {0.6f, -0.1f, 0.79f, 0}, {0.3f, -0.7f, 4.1f, 1}};
  std::memcpy(w.m, m, sizeof m);
  return w;
}

struct PipelineCase {
  const char* name;
  uint32_t op;
  bool turned;  // else the world is the identity, and the origin sits on the eye
  bool fog;
  float fogStart, fogEnd;
  bool light;
};

VertexPipeline MakePipeline(const PipelineCase& c) {
  ViewportDesc viewport{8, 16, 320, 200, 160.0f, 200.0f, 1.0f, 0.5f};
  VertexPipeline p = MakeVertexPipeline(c.turned ? TurnedWorld() : Matrix{}, Matrix{}, Projection(), viewport);
  p.fog = c.fog;
  p.fogStart = c.fogStart;
  p.fogEnd = c.fogEnd;
  p.ambient = {0.2f, 0.3f, 0.1f, 1};
  p.lightOn = c.light;
  p.lightColor = {0.9f, 0.8f, 2.5f, 1};
  p.toLight[0] = 0.6f;
  p.toLight[1] = -0.8f;
  p.toLight[2] = 0.0f;
  p.material.ambient = {1, 0.5f, 2, 1};
  p.material.diffuse = {0.7f, 0.6f, 0.5f, 0.4f};
  p.material.emissive = {0.05f, -0.5f, 0.0f, 0};
  return p;
}

// The fields that differ, by name; empty when every bit agrees.
std::string Differences(const ProcessedVertex& a, const ProcessedVertex& b) {
  std::string out;
  auto check = [&](const char* name, const void* x, const void* y, size_t size) {
    if (std::memcmp(x, y, size) != 0) out += std::string(" ") + name;
  };
  const char* names[] = {"x", "y", "z", "w", "screen.x", "screen.y", "screen.z", "screen.rhw", "r", "g", "b", "a",
                         "fog", "u", "v"};
  const float* fa = &a.x;
  const float* fb = &b.x;
  for (int i = 0; i < 15; ++i) check(names[i], fa + i, fb + i, sizeof(float));
  check("outcode", &a.outcode, &b.outcode, 1);
  check("viewOutcode", &a.viewOutcode, &b.viewOutcode, 1);
  check("screenSpace", &a.screenSpace, &b.screenSpace, 1);
  return out;
}

// Fresh output filled with one byte pattern, so fields left unwritten compare too.
std::vector<ProcessedVertex> Scratch(size_t count) {
  std::vector<ProcessedVertex> v(count);
  std::memset(static_cast<void*>(v.data()), 0xA5, count * sizeof(ProcessedVertex));
  return v;
}

class VertexBatchTest : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(VertexBatchTest, EveryLaneAndTheTailMatchTheOneVertexPath) {
  const VertexPipeline pipeline = MakePipeline(GetParam());
  const uint32_t op = GetParam().op;
  // Every vertex, rotated through the lanes, in runs of every length up to
  // three groups of four plus a tail.
  std::vector<RawVertex> rotated = kVertices;
  for (int shift = 0; shift < 4; ++shift) {
    const std::vector<uint8_t> bytes = Encode(rotated);
    std::vector<ProcessedVertex> single = Scratch(rotated.size());
    for (size_t i = 0; i < rotated.size(); ++i) {
      ProcessVertices(op, bytes.data() + i * kVertexSize, 1, pipeline, &single[i]);
    }
    for (uint32_t count = 1; count <= rotated.size(); ++count) {
      std::vector<ProcessedVertex> run = Scratch(count);
      ProcessVertices(op, bytes.data(), count, pipeline, run.data());
      for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(Differences(run[i], single[i]), "") << "vertex " << i << " of " << count << ", shift " << shift;
      }
    }
    rotated.insert(rotated.begin(), rotated.back());
    rotated.pop_back();
  }
}

// The one-vertex path's outcodes for the broken and far-out vertices: what
// every lane must reproduce.
TEST(VertexOutcodes, NaNAndVerticesBehindTheEyeAreOutside) {
  const VertexPipeline pipeline = MakePipeline({"plain", kProcessTransform, false, false, 0, 1, false});
  const std::vector<uint8_t> bytes = Encode(kVertices);
  std::vector<ProcessedVertex> out = Scratch(kVertices.size());
  ProcessVertices(kProcessTransform, bytes.data(), uint32_t(kVertices.size()), pipeline, out.data());
  const uint8_t kAll = kOutNear | kOutLeft | kOutRight | kOutTop | kOutBottom;
  struct Expected {
    size_t vertex;
    uint8_t outcode, viewOutcode;
  };
  const Expected cases[] = {
      {0, 0, 0},                                                    // in view
      {2, 0, kOutRight | kOutTop},                                  // in the guard band only
      {3, kOutRight, kOutRight},                                    // beyond the band
      {4, kAll, kAll},                                              // behind the eye: w < 0
      {5, kOutNear, kOutNear},                                      // on the eye: every bound is zero
      {7, kAll, kAll},                                              // NaN x, y or z spreads
      {8, kAll, kAll},                                              // through the matrix to
      {9, kAll, kAll},                                              // every clip coordinate
  };
  for (const Expected& e : cases) {
    EXPECT_EQ(int(out[e.vertex].outcode), int(e.outcode)) << "vertex " << e.vertex;
    EXPECT_EQ(int(out[e.vertex].viewOutcode), int(e.viewOutcode)) << "vertex " << e.vertex;
    EXPECT_FALSE(out[e.vertex].screenSpace);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pipelines, VertexBatchTest,
    ::testing::Values(PipelineCase{"Transform", kProcessTransform, true, false, 0, 1, false},
                      PipelineCase{"TransformFog", kProcessTransform, true, true, 2.0f, 12.0f, false},
                      PipelineCase{"FogStartIsEnd", kProcessTransform, true, true, 3.0f, 3.0f, false},
                      PipelineCase{"EyeAtOrigin", kProcessTransform, false, true, 20.0f, 120.0f, false},
                      PipelineCase{"Lit", kProcessTransformLight, true, true, 2.0f, 12.0f, true},
                      PipelineCase{"LightOff", kProcessTransformLight, false, false, 0, 1, false}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::d3d
