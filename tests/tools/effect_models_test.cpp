// The stand-in shadows model carries the target marker: the variant the
// marker is made with and the bright and dim frames it blinks between.

#include "tools/writers/effect_models.h"

#include <gtest/gtest.h>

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

}  // namespace
