#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/texture.h"
#include "tests/render/render_fixture.h"

namespace {

class TextureCacheTest : public kelvo_test::RenderTest {
 protected:

  // A registered texture whose bitmap is width x height 16-bit texels.
  CTexture* Texture(const char* name, int width, int height, bool palettized = false) {
    pending_device::SetTextureSize(name, width, height, palettized);
    CTexture* texture = RegisterTexture(name);
    texture->SetArchive(archive_);
    return texture;
  }

  static std::vector<std::string> ResidentNames() {
    std::vector<std::string> names;
    for (const CTexture* texture : ResidentTextures()) names.push_back(texture->name);
    return names;
  }

  TamrelFile* archive_ = reinterpret_cast<TamrelFile*>(&archiveStandIn_);
  int archiveStandIn_ = 0;
};

TEST_F(TextureCacheTest, EvictsLeastRecentlyUsedUntilTheNewTextureFits) {
  pending_device::SetTextureMemory(3 * 8192);
  CTexture* a = Texture("A", 64, 64);
  CTexture* b = Texture("B", 64, 64);
  CTexture* c = Texture("C", 64, 64);
  CTexture* d = Texture("D", 64, 128);  // twice the size
  for (CTexture* t : {c, b, a}) {
    ASSERT_EQ(t->Acquire(), 1);
    t->ReleaseUse();
  }
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(c->videoSize, 8192u);

  ASSERT_EQ(d->Acquire(), 1);
  d->ReleaseUse();
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"D", "A"}));
  EXPECT_EQ(c->resident, 0);
  EXPECT_EQ(c->loaded, 1);  // evicted textures keep their source
  EXPECT_EQ(a->resident, 1);

  // A use promotes once per draw; nested uses only count.
  ASSERT_EQ(a->Acquire(), 1);
  ASSERT_EQ(a->Acquire(), 1);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A", "D"}));
  a->ReleaseUse();
  a->ReleaseUse();
  EXPECT_EQ(a->useCount, 0);

  EvictLruTexture();
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A"}));
  EvictLruTexture();
  EvictLruTexture();  // nothing resident: nothing happens
  EXPECT_TRUE(ResidentNames().empty());
}

TEST_F(TextureCacheTest, ATextureLargerThanAllTextureMemoryFails) {
  pending_device::SetTextureMemory(8192);
  CTexture* big = Texture("Big", 128, 128);
  testing::internal::CaptureStderr();
  EXPECT_EQ(big->Acquire(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No More Textures In video memory!"), std::string::npos);
  EXPECT_EQ(big->useCount, 0);
}

TEST_F(TextureCacheTest, AMissingBitmapIsReported) {
  CTexture* missing = RegisterTexture("Nowhere.bmp");
  missing->SetArchive(archive_);
  testing::internal::CaptureStderr();
  EXPECT_EQ(missing->Acquire(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("File Nowhere.bmp not found!"), std::string::npos);
}

TEST_F(TextureCacheTest, LowVideoMemoryHalvesRgbTexturesOnly) {
  pending_device::SetTextureMemory(1 << 20);
  pRenderContext->bLowVideoMemory = 1;
  CTexture* rgb = Texture("Rgb", 256, 256);
  CTexture* indexed = Texture("Indexed", 256, 256, true);
  ASSERT_EQ(rgb->LoadSource(), 1);
  ASSERT_EQ(indexed->LoadSource(), 1);
  EXPECT_EQ(rgb->width, 128);
  EXPECT_EQ(rgb->height, 128);
  EXPECT_EQ(indexed->width, 256);
}

TEST_F(TextureCacheTest, RestoreRecreatesLostVideoSurfaces) {
  pending_device::SetTextureMemory(1 << 20);
  CTexture* a = Texture("A", 64, 64);
  CTexture* b = Texture("B", 64, 64);
  for (CTexture* t : {a, b}) {
    ASSERT_EQ(t->Acquire(), 1);
    t->ReleaseUse();
  }
  pending_device::Surface* lost = a->videoSurface;
  lost->lost = true;
  ASSERT_EQ(RestoreAllTextures(), 1);
  EXPECT_EQ(a->resident, 1);
  EXPECT_FALSE(a->videoSurface->lost);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A", "B"}));
  UnloadAllTextures();
  EXPECT_EQ(a->loaded, 0);
  EXPECT_TRUE(ResidentNames().empty());
}

}  // namespace
