// The stand-in shadows model carries the target marker: the variant the
// marker is made with and the bright and dim frames it blinks between. The
// tracers and the marker are drawn self-lit, so the sun cannot darken them.

#include "tools/writers/effect_models.h"

#include <gtest/gtest.h>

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

TEST(EffectModels, TracersAndTheMarkerAreSelfLitAndSmokeIsNot) {
  const writers::ObjectModelFile ordnance = writers::BuildOrdnanceModel();
  const writers::ObjectModelFile shadows = writers::BuildShadowsModel();
  struct Case {
    const writers::ObjectModelFile& model;
    int32_t key;
    bool selfLit;
    const char* what;
  };
  const Case cases[] = {{ordnance, 0, true, "a gun's tracer"},  {ordnance, 116, true, "a large tracer"},
                        {ordnance, 200, false, "a flak burst"},  {shadows, 41, true, "the dim marker"},
                        {shadows, 42, true, "the bright marker"}, {shadows, 0, false, "an aircraft's shadow"}};
  for (const Case& c : cases) {
    ASSERT_NE(VariantOf(c.model, c.key), nullptr) << c.what;
    EXPECT_EQ(MaterialOf(c.model, c.key).emissive > 0.0f, c.selfLit) << c.what;
  }
}

}  // namespace
