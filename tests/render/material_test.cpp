/*
 * Checks how a material record becomes a device material and how scene light changes its colour.
 * Read fills the record, CreateMaterial builds the description, and Acquire and Release count the
 * uses within a draw. Scene colours and the texture format are globals that each test sets before
 * the call that reads them.
 */
#include <gtest/gtest.h>

#include "render/model/material.h"
#include "render/framework/render_context.h"
#include "render/model/scene_light_colors.h"
#include "render/model/texture.h"
#include "tests/render/model_fixtures.h"
#include "tests/render/render_fixture.h"

namespace {

class MaterialTest : public kelvo_test::RenderTest {};

TEST_F(MaterialTest, DescriptionAtCreation) {
  struct Case {
    const char* what;
    bool textured;
    int alphaBits;
    float transparency;
    float emissive;
    float diffuseAlpha;
    float specularRed;
    float emissiveRed;
  };
  // Alpha is 1 - transparency, and it is not clamped: -0.5 gives 1.5. A textured material keeps
  // alpha 1 when the texture format has alpha bits, because the texture then carries the
  // transparency. Specular is dropped only for a transparency above zero.
  const Case cases[] = {
      {"opaque", false, 0, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f},
      {"untextured quarter transparent", false, 4, 0.25f, 0.0f, 0.75f, 0.0f, 0.0f},
      {"textured, alpha in the texture", true, 4, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f},
      {"textured, no alpha bits", true, 0, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f},
      {"negative transparency keeps specular", false, 0, -0.5f, 0.0f, 1.5f, 1.0f, 0.0f},
      {"half emissive", false, 0, 0.0f, 0.5f, 1.0f, 1.0f, 200 / 255.0f * 0.5f},
  };
  for (const Case& c : cases) {
    writers::MaterialRecord record = kelvo_test::PlainMaterial("M", {200, 100, 0});
    record.transparency = c.transparency;
    record.emissive = c.emissive;
    if (c.textured) record.texturePath = "Art\\Textures\\Metal.bmp";
    platform::ByteWriter bytes;
    writers::WriteMaterialRecord(bytes, record);
    std::istringstream in(std::string(bytes.bytes.begin(), bytes.bytes.end()));
    ModelStream stream(in, bytes.Size(), "m");
    CMaterial material;
    ASSERT_EQ(material.Read(stream, nullptr), 1) << c.what;
    // This has to be set before CreateMaterial, which chooses between material alpha and texture
    // alpha by it.
    D3DApp.Info.ThisTextureFormat.AlphaBPP = c.alphaBits;
    ASSERT_EQ(material.CreateMaterial(), 1) << c.what;
    const D3DMATERIAL& d = material.description;
    EXPECT_FLOAT_EQ(d.diffuse.a, c.diffuseAlpha) << c.what;
    EXPECT_FLOAT_EQ(d.specular.r, c.specularRed) << c.what;
    EXPECT_NEAR(d.emissive.r, c.emissiveRed, 1e-6) << c.what;
    EXPECT_NEAR(d.diffuse.g, 100 / 255.0f, 1e-6) << c.what;
    EXPECT_FLOAT_EQ(d.power, 20.0f);
    // The handle stays 0 for textured materials too; a draw selects the texture through a render
    // state instead.
    EXPECT_EQ(d.textureHandle, 0u);
    if (c.textured) {
      ASSERT_NE(material.texture, nullptr);
      EXPECT_EQ(material.texture->name, "Metal.bmp");
      EXPECT_FLOAT_EQ(material.texture->transparency, c.transparency);
    }
  }
}

TEST_F(MaterialTest, LightTintFollowsTheSceneColours) {
  struct Case {
    int32_t ambient, sun;
    uint8_t diffuse;
    uint8_t lit;
  };
  // The light on a channel is ambient + (1 - ambient) x sun, which cannot pass 1. Ambient 128 with
  // full sun gives 0.502 + 0.498 = 1, so a diffuse value of 200 stays 200.
  const Case cases[] = {
      {0, 255, 255, 255},
      {128, 0, 255, 128},
      {0, 0, 255, 0},
      {128, 255, 200, 200},
      {64, 128, 200, 125},  // 200/255 x (64/255 + (1 - 64/255) x 128/255) = 0.6... x 255
  };
  for (const Case& c : cases) {
    CMaterial material;
    material.tint = 1;
    material.diffuse[0] = material.diffuse[1] = material.diffuse[2] = c.diffuse;
    for (int i = 0; i < 3; ++i) {
      // The first three entries are the ambient red, green and blue, and the next three are those
      // of the sun.
      SceneLightColors[i] = c.ambient;
      SceneLightColors[3 + i] = c.sun;
    }
    uint8_t r = 0, g = 0, b = 0;
    material.GetLitColour(r, g, b);
    EXPECT_NEAR(r, c.lit, 1) << c.ambient << " " << c.sun;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
  }
}

TEST_F(MaterialTest, AcquireCreatesOnceRetintsOnlyBetweenDrawsAndLosesTheDeviceObjectCleanly) {
  CMaterial material;
  material.tint = 1;
  material.diffuse[0] = 255;
  ASSERT_EQ(material.Acquire(), 1);
  D3DMATERIALHANDLE first = material.handle;
  SceneLightColors[0] = 128;
  ASSERT_EQ(material.Acquire(), 1);  // a second use in the same draw: no retint
  EXPECT_FLOAT_EQ(material.description.diffuse.r, 1.0f);
  EXPECT_EQ(material.useCount, 2);
  material.Release();
  // Both uses must be given back before the count reaches 0; only then does the next Acquire take
  // up the new scene colour.
  material.Release();
  ASSERT_EQ(material.Acquire(), 1);
  EXPECT_NEAR(material.description.diffuse.r, 128 / 255.0f, 1e-3);
  D3DMATERIAL onDevice;
  // The new tint has to reach the device's copy as well, not just the description held by the
  // material.
  ASSERT_EQ(device_.GetMaterial(material.handle, &onDevice), platform::d3d::kOk);
  EXPECT_NEAR(onDevice.diffuse.r, 128 / 255.0f, 1e-3);
  material.Release();

  material.ReleaseDirectXObjects();
  EXPECT_EQ(material.created, 0);
  ASSERT_EQ(material.Acquire(), 1);
  EXPECT_NE(material.handle, first);
  material.Release();
}

TEST_F(MaterialTest, LitColourSaturatesAnEmissiveFactorAboveOne) {
  CMaterial material;
  material.diffuse[0] = 200;
  material.emissiveFactor = 3.0f;
  material.Prepare(16);
  uint8_t r, g, b;
  material.GetLitColour(r, g, b);
  // 200 x 3 = 600 is held at 255 instead of wrapping in the byte, and green stays 0 because its
  // diffuse value is 0.
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(material.rampSize, 1);  // an emissive material keeps its ramp size
  pRenderContext->bMono = 1;
  material.GetLitColour(r, g, b);
  // With bMono set, blue no longer follows its own diffuse value, which is 0 here.
  EXPECT_EQ(b, 255);
}

}  // namespace
