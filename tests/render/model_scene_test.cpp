// A generated aircraft drawn on the 3D device, lit and textured, checked by
// pixel probes: the lit and the shaded side, the marking texture, the hole
// its key colour cuts, the keyed canopy moving, the damaged variant and the
// far level of detail, and the far level seen edge on, head on.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3d/d3d_device.h"
#include "platform/d3d/execute_block_writer.h"
#include "platform/window/png_file.h"
#include "render/model/material.h"
#include "render/model/model_loader.h"
#include "render/model/model_instance.h"
#include "render/model/object_model.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"
#include "tests/render/scene_view.h"
#include "tests/render/texture_archive.h"
#include "tools/writers/aircraft_shape.h"
#include "tools/writers/texture_maps.h"

namespace {

namespace d3d = platform::d3d;

constexpr int kWidth = 320, kHeight = 240;
constexpr uint32_t kBackground = 0x203040;  // the clear colour, r 0x20 g 0x30 b 0x40

struct Rgb {
  int r, g, b;
};

struct Point {
  float x, y;
};

// The eye 12 ft up looking north and a little down; the aircraft 70 ft north
// of the eye's foot, heading east, so its right side faces the eye.
const float kEyeRender[3] = {0, 12, 0};
const float kEyeSim[3] = {0, 0, -12};
const float kLookSim[3] = {0.981f, 0, 0.196f};  // north, down 11 degrees
const float kRightSim[3] = {0, 1, 0};

class ModelSceneTest : public kelvo_test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    colour_.assign(size_t(kWidth * kHeight), 0);
    depth_.assign(size_t(kWidth * kHeight), 0xFFFF);
    device_.SetRenderTarget(Buffer(colour_), Buffer(depth_));
    d3d::ViewportDesc viewport{0, 0, kWidth, kHeight, kWidth / 2.0f, kWidth / 2.0f, 1, 1};
    ASSERT_EQ(device_.SetViewport(viewport), d3d::kOk);
    device_.SetRecording(nullptr);
    SetUpView();

    std::vector<std::pair<std::string, writers::Bmp8Image>> bitmaps = {
        {writers::kSkinTexture, writers::SkinTexture()}, {writers::kMarkingTexture, writers::MarkingTexture()}};
    textures_ = std::make_unique<kelvo_test::TextureArchive>(bitmaps);
    writers::ObjectModelFile file = writers::BuildAircraftModel(*writers::ShapeForModel("f86"));
    std::vector<uint8_t> bytes = writers::WriteObjectModel(file);
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    ModelStream stream(in, bytes.size(), "Models\\f86.mdl");
    model_ = ReadModel(stream, 8, &textures_->archive);
    ASSERT_NE(model_, nullptr);
    instance_.reset(static_cast<CModelInstance*>(model_->CreateVisualInstance()));
    instance_->SelectVariant(writers::kIntactVariant);
    instance_->position[0] = 70;  // north
    instance_->forward[0] = 0;
    instance_->forward[1] = 1;  // heading east
    instance_->right[0] = -1;   // right wing south
    instance_->right[1] = 0;
    instance_->positionChanged = instance_->orientationChanged = 1;
  }
  void TearDown() override {
    instance_.reset();
    model_.reset();
    DeleteAllTextures();
    textures_.reset();
    RenderTest::TearDown();
  }

  // The eye looking north and 11 degrees down.
  void SetUpView() {
    const float forward[3] = {0, -0.196f, 0.981f};  // render axes
    const float right[3] = {1, 0, 0};
    const float up[3] = {0, 0.981f, 0.196f};
    const kelvo_test::SceneView scene = kelvo_test::SetUpSceneView(device_, kEyeRender, forward, right, up);
    view_ = scene.view;
    projection_ = scene.projection;
    pRenderContext->CurMatrixHandle = 0;
  }

  void Draw() {
    std::fill(colour_.begin(), colour_.end(), To565(kBackground));
    std::fill(depth_.begin(), depth_.end(), 0xFFFF);
    ASSERT_EQ(instance_->Render(kEyeSim, kLookSim, kRightSim), 1);
    if (const char* folder = std::getenv("KELVO_CAPTURE")) {
      platform::WritePng565(std::string(folder) + "/model-scene-" + std::to_string(++frames_) + ".png", Buffer(colour_));
    }
  }

  Rgb At(Point p) const {
    uint16_t v = colour_[size_t(int(p.y)) * kWidth + size_t(int(p.x))];
    int r = v >> 11, g = (v >> 5) & 63, b = v & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
  }

  // Where a point of the model (model render axes) lands on the screen.
  Point Screen(const float* model) const {
    float world[4], view[4], clip[4];
    const float in[4] = {model[0], model[1], model[2], 1};
    Multiply(in, instance_->world, world);
    Multiply(world, view_, view);
    Multiply(view, projection_, clip);
    return {kWidth * 0.5f + kWidth * 0.5f * clip[0] / clip[3], kHeight * 0.5f - kWidth * 0.5f * clip[1] / clip[3]};
  }

  // The screen centre of the visible fuselage face that the sun lights most
  // (or least).
  Point FuselageFace(bool lit) const {
    const CModelLod& lod = static_cast<CObjectModel*>(model_.get())->variants[0].lods[0];
    const CMesh& fuselage = lod.meshes[0];
    const float sunward[3] = {0, 0.958f, -0.287f};
    float best = lit ? -2.0f : 2.0f;
    Point where{0, 0};
    for (const D3DTRIANGLE& t : fuselage.triangles) {
      const D3DVERTEX& a = fuselage.vertices[t.v1];
      const D3DVERTEX& b = fuselage.vertices[t.v2];
      const D3DVERTEX& c = fuselage.vertices[t.v3];
      float centre[3] = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
      if (centre[2] < 10 || centre[2] > 16) continue;  // the nose, clear of wings and canopy
      const float normal[4] = {a.nx, a.ny, a.nz, 0};
      float n[4];
      Multiply(normal, instance_->rotation, n);
      float toEye[3] = {kEyeRender[0], kEyeRender[1] - 0, kEyeRender[2] - 70};
      if (n[0] * toEye[0] + n[1] * toEye[1] + n[2] * toEye[2] < 20) continue;
      float light = n[0] * sunward[0] + n[1] * sunward[1] + n[2] * sunward[2];
      if (lit ? light > best : light < best) {
        best = light;
        where = Screen(centre);
      }
    }
    return where;
  }

  static void Multiply(const float* v, const d3d::Matrix& m, float* out) {
    for (int j = 0; j < 4; ++j) out[j] = v[0] * m.m[0][j] + v[1] * m.m[1][j] + v[2] * m.m[2][j] + v[3] * m.m[3][j];
  }
  static uint16_t To565(uint32_t rgb) {
    return uint16_t(((rgb >> 19) & 31) << 11 | ((rgb >> 10) & 63) << 5 | ((rgb >> 3) & 31));
  }
  static platform::PixelBuffer Buffer(std::vector<uint16_t>& pixels) {
    return {reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 2, 2};
  }
  static bool IsBackground(Rgb c) { return std::abs(c.r - 0x20) < 12 && std::abs(c.g - 0x30) < 12 && std::abs(c.b - 0x40) < 12; }

  std::vector<uint16_t> colour_, depth_;
  d3d::Matrix view_, projection_;
  std::unique_ptr<kelvo_test::TextureArchive> textures_;
  std::unique_ptr<CModel> model_;
  std::unique_ptr<CModelInstance> instance_;
  int frames_ = 0;
};

TEST_F(ModelSceneTest, TheLitSideIsBrighterThanTheShadedSide) {
  Draw();
  Rgb lit = At(FuselageFace(true));
  Rgb shaded = At(FuselageFace(false));
  EXPECT_FALSE(IsBackground(lit));
  EXPECT_FALSE(IsBackground(shaded));
  EXPECT_GT(lit.r + lit.g + lit.b, 3 * (shaded.r + shaded.g + shaded.b)) << lit.r << " " << shaded.r;
}

TEST_F(ModelSceneTest, TheFinShowsItsMarkingWithAHoleWhereTheKeyColourIs) {
  Draw();
  const CModelLod& lod = static_cast<CObjectModel*>(model_.get())->variants[0].lods[0];
  const CMesh& fin = lod.meshes[3];
  ASSERT_EQ(fin.materialName, "Marking");
  // The fin's right face: its box in model axes, the texture fitted to it.
  float minY = 1e9, maxY = -1e9, minZ = 1e9, maxZ = -1e9, right = -1e9;
  for (const D3DVERTEX& v : fin.vertices) {
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    right = std::max(right, v.x);
  }
  const float centre[3] = {right, (minY + maxY) / 2, (minZ + maxZ) / 2};
  // A quarter of the way in from the aft edge at mid height: yellow band.
  const float band[3] = {right, (minY + maxY) / 2, minZ + (maxZ - minZ) * 0.1f};
  Rgb hole = At(Screen(centre));
  Rgb marking = At(Screen(band));
  EXPECT_TRUE(IsBackground(hole)) << hole.r << "," << hole.g << "," << hole.b;
  EXPECT_GT(marking.r, marking.b + 30) << marking.r << "," << marking.g << "," << marking.b;
  EXPECT_GT(marking.g, marking.b + 20);
}

TEST_F(ModelSceneTest, TheCanopyMovesAsAKeyedPart) {
  Draw();
  std::vector<uint16_t> without = colour_;
  instance_->AddPart(writers::kCanopyPartKey);
  Draw();
  std::vector<uint16_t> closed = colour_;
  EXPECT_NE(closed, without);  // the part shows its group
  const float aft[3] = {-3, 0, 0};  // slid 3 ft back (model x is forward)
  instance_->SetPartOffset(writers::kCanopyPartKey, aft);
  Draw();
  EXPECT_NE(colour_, closed);
  EXPECT_EQ(instance_->rebuild, 0);
}

TEST_F(ModelSceneTest, TheDamagedVariantLosesItsRightWingTip) {
  Draw();
  const CModelLod& lod = static_cast<CObjectModel*>(model_.get())->variants[0].lods[0];
  const CMesh& wings = lod.meshes[1];
  float tipX = -1e9, topY = -1e9, midZ = 0;
  for (const D3DVERTEX& v : wings.vertices) {
    tipX = std::max(tipX, v.x);
    topY = std::max(topY, v.y);
    midZ += v.z / float(wings.vertices.size());
  }
  const float tip[3] = {tipX - 1.0f, topY, midZ};
  EXPECT_FALSE(IsBackground(At(Screen(tip))));
  instance_->SelectVariant(writers::kDamagedVariant);
  Draw();
  EXPECT_TRUE(IsBackground(At(Screen(tip))));
}

TEST_F(ModelSceneTest, TheFarLevelTakesOverAtItsDistance) {
  Draw();
  const uint32_t nearTriangles = device_.GetStats().trianglesDrawn;
  EXPECT_EQ(instance_->currentLodIndex, 0);
  instance_->position[0] = 1600;
  instance_->positionChanged = 1;
  Draw();
  EXPECT_EQ(instance_->currentLodIndex, 1);
  const uint32_t farTriangles = device_.GetStats().trianglesDrawn - nearTriangles;
  EXPECT_GT(farTriangles, 0u);
  EXPECT_LT(farTriangles, nearTriangles);
}

// An F-86 met head on at the eye's height, 2,400 ft off, through a view as
// narrow as a cockpit's (about 23 degrees across 320 pixels): seen edge on,
// its far level is about a pixel tall. As it rises through the eye's level
// by a tenth of a pixel a frame, some of it is drawn in every frame; too
// thin, it fell between the rows of pixels and flickered out.
TEST_F(ModelSceneTest, AFarAircraftMetHeadOnAtEyeLevelIsDrawnInEveryFrame) {
  constexpr float kZoom = 5, kDistance = 2400;
  const float feetPerPixel = kDistance / (kZoom * kWidth / 2);
  const float forward[3] = {0, 0, 1}, right[3] = {1, 0, 0}, up[3] = {0, 1, 0};
  kelvo_test::SetUpSceneView(device_, kEyeRender, forward, right, up, kZoom);
  const float lookNorth[3] = {1, 0, 0};
  instance_->position[0] = kDistance;
  instance_->forward[0] = -1;  // heading south, at the eye
  instance_->forward[1] = 0;
  instance_->right[0] = 0;
  instance_->right[1] = -1;  // right wing west
  instance_->orientationChanged = 1;
  for (int frame = 0; frame < 10; ++frame) {
    instance_->position[2] = kEyeSim[2] + feetPerPixel * (0.5f - 0.1f * float(frame));
    instance_->positionChanged = 1;
    std::fill(colour_.begin(), colour_.end(), To565(kBackground));
    std::fill(depth_.begin(), depth_.end(), 0xFFFF);
    ASSERT_EQ(instance_->Render(kEyeSim, lookNorth, kRightSim), 1);
    EXPECT_EQ(instance_->currentLodIndex, 1);
    int drawn = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) drawn += IsBackground(At({float(x), float(y)})) ? 0 : 1;
    }
    EXPECT_GT(drawn, 0) << "frame " << frame;
  }
}

}  // namespace
