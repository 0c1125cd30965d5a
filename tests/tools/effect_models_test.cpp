// The stand-in shadows model carries the target marker: the variant the
// marker is made with and the bright and dim frames it blinks between. The
// tracers, a burst's flash and the marker are drawn self-lit, so the sun
// cannot darken them; smoke lets the sky through. Every gun's round is the
// same small box, since the game draws the AI's rounds five times larger.

#include "tools/writers/effect_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

const writers::VariantRecord* VariantOf(const writers::ObjectModelFile& model, int32_t key) {
  for (const writers::VariantRecord& variant : model.variants) {
    if (variant.key == key) return &variant;
  }
  return nullptr;
}

TEST(ShadowsModel, HoldsTheTargetMarkersVariants) {
  const writers::ObjectModelFile model = writers::BuildShadowsModel();
  for (int32_t key : {36, 41, 42}) {
    const writers::VariantRecord* variant = VariantOf(model, key);
    ASSERT_NE(variant, nullptr) << key;
    ASSERT_FALSE(variant->lods.empty()) << key;
    EXPECT_FALSE(variant->lods[0].meshes.empty()) << key;
  }
  const auto material = [&](int32_t key) { return VariantOf(model, key)->lods[0].meshes[0].material; };
  EXPECT_NE(material(41), material(42)) << "the frames blink";
}

const writers::MaterialRecord& MaterialOf(const writers::ObjectModelFile& model, int32_t key) {
  const std::string& name = VariantOf(model, key)->lods[0].meshes[0].material;
  for (const writers::MaterialRecord& material : model.materials) {
    if (material.name == name) return material;
  }
  throw std::runtime_error("no material " + name);
}

TEST(EffectModels, TracersFlashesAndTheMarkerAreSelfLitAndSmokeIsTranslucent) {
  const writers::ObjectModelFile ordnance = writers::BuildOrdnanceModel();
  const writers::ObjectModelFile smoke = writers::BuildSmokeModel();
  const writers::ObjectModelFile shadows = writers::BuildShadowsModel();
  struct Case {
    const writers::ObjectModelFile& model;
    int32_t key;
    bool selfLit;
    bool translucent;
    const char* what;
  };
  const Case cases[] = {
      {ordnance, 0, true, false, "a gun's tracer"},
      {ordnance, 116, true, false, "a large tracer"},
      {ordnance, 200, false, true, "a flak burst"},
      {ordnance, 201, true, false, "a burst's flash"},
      {ordnance, 203, true, false, "the last frame of a burst's flash"},
      {ordnance, 204, false, true, "the smoke a burst leaves"},
      {ordnance, 216, false, true, "the cloud a burst leaves hanging"},
      {smoke, 116, false, true, "a dark trail puff"},
      {shadows, 41, true, false, "the dim marker"},
      {shadows, 42, true, false, "the bright marker"},
      {shadows, 0, false, true, "an aircraft's shadow"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(VariantOf(c.model, c.key), nullptr) << c.what;
    const writers::MaterialRecord& material = MaterialOf(c.model, c.key);
    EXPECT_EQ(material.emissive > 0.0f, c.selfLit) << c.what;
    EXPECT_EQ(material.transparency > 0.0f, c.translucent) << c.what;
  }
}

// The largest distance of any vertex of a variant from its centre line,
// across (x, y) and along (z).
struct Extent {
  float across = 0, along = 0;
};
Extent ExtentOf(const writers::VariantRecord& variant) {
  Extent extent;
  for (const writers::MeshRecord& mesh : variant.lods[0].meshes) {
    for (const writers::ModelVertex& v : mesh.vertices) {
      extent.across = std::max({extent.across, std::fabs(v.x), std::fabs(v.y)});
      extent.along = std::max(extent.along, std::fabs(v.z));
    }
  }
  return extent;
}

// Drawn five times larger, an AI round is a tracer 3 ft thick and 30 ft
// long, not a box as wide as the aircraft it flies past.
TEST(EffectModels, TheAIRoundsAreDrawnAsLargeTracersNotAsBoxes) {
  constexpr float kGameScale = 5.0f, kMostAcross = 1.5f, kMostAlong = 15.0f;
  const writers::ObjectModelFile ordnance = writers::BuildOrdnanceModel();
  for (int32_t key : {116, 117}) {
    const writers::VariantRecord* variant = VariantOf(ordnance, key);
    ASSERT_NE(variant, nullptr) << key;
    const Extent drawn = ExtentOf(*variant);
    EXPECT_LE(drawn.across * kGameScale, kMostAcross) << key;
    EXPECT_LE(drawn.along * kGameScale, kMostAlong) << key;
    EXPECT_GT(drawn.along, drawn.across) << key << ": a streak along its flight";
  }
}

// A damaged aircraft's light and grey trail puffs hang where a pursuer aims
// at it: each lets more than half of what lies behind it through. The dark
// puffs of a burning or downed aircraft show as smoke against the sky: each
// hides most of what lies behind it.
TEST(EffectModels, TrailPuffsShowADamagedAircraftThroughThemAndADownedOneAsBlackSmoke) {
  constexpr int32_t kFirstTrailKey = 100, kFramesPerType = 8, kTypes = 3, kDarkType = 2;
  const writers::ObjectModelFile smoke = writers::BuildSmokeModel();
  for (int32_t type = 0; type < kTypes; ++type) {
    for (int32_t frame = 0; frame < kFramesPerType; ++frame) {
      const int32_t key = kFirstTrailKey + type * kFramesPerType + frame;
      ASSERT_NE(VariantOf(smoke, key), nullptr) << key;
      const float transparency = MaterialOf(smoke, key).transparency;
      if (type == kDarkType) {
        EXPECT_LT(transparency, 0.4f) << key;
      } else {
        EXPECT_GT(transparency, 0.5f) << key;
      }
    }
  }
}

}  // namespace
