// The stand-in bail-out pilot: a picture for every stage the pilot shows
// on his way down (a missing one hides him), the chute above his head in
// the pictures under it, and his shadow in the shadows model.

#include "tools/writers/bail_out_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/model_files.h"
#include "tools/writers/effect_models.h"

namespace {

const writers::VariantRecord* PictureOf(const writers::ObjectModelFile& model, int32_t key) {
  for (const writers::VariantRecord& variant : model.variants) {
    if (variant.key == key) return &variant;
  }
  return nullptr;
}

// The highest point of a picture, in feet above the pilot's middle.
float TopOf(const writers::VariantRecord& picture) {
  float top = -1e9f;
  for (const writers::MeshRecord& mesh : picture.lods[0].meshes) {
    for (const writers::ModelVertex& v : mesh.vertices) top = std::max(top, v.y);
  }
  return top;
}

TEST(BailOutModel, EveryStageHasItsPictureAndTheChuteStandsAboveThePilot) {
  const writers::ObjectModelFile model = writers::BuildBailOutModel();
  for (BailOutPicture key : {kSeatLeavingPicture, kSeatFallingPicture, kJumpFallingPicture, kFreeFallPicture,
                             kChuteOpeningPicture, kChuteOpenPicture, kWithAircraftPicture}) {
    const writers::VariantRecord* picture = PictureOf(model, key);
    ASSERT_NE(picture, nullptr) << "picture " << key;
    ASSERT_FALSE(picture->lods.empty()) << "picture " << key;
    EXPECT_FALSE(picture->lods[0].meshes.empty()) << "picture " << key;
    // The camera looks at the pilot's middle from 30 to 45 ft, and the
    // picture reaches half that distance above its centre: a chute standing
    // higher than 12 ft above him would leave it, in part.
    const bool underTheChute = key == kChuteOpeningPicture || key == kChuteOpenPicture;
    const float top = TopOf(*picture);
    EXPECT_EQ(top > 6.0f, underTheChute) << "picture " << key << " reaches " << top << " ft";
    EXPECT_LT(top, 12.0f) << "picture " << key;
    EXPECT_GE(picture->lods[0].boundingRadius, top) << "picture " << key;
  }
  EXPECT_NE(PictureOf(writers::BuildShadowsModel(), kBailOutShadowVariant), nullptr) << "the pilot's shadow";
}

}  // namespace
