/*
 * Exercises the texture cache from registration by name through loading, residence in video
 * memory, eviction, restoring and deletion. Textures register in a global list and read their
 * bitmaps from an archive; acquiring one loads its source and, on a hardware device, places it in
 * a list of resident textures ordered by last use. The display's memory budget decides when older
 * ones must leave. Rendering context, display and texture format are shared globals, so setup and
 * teardown order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface/surface.h"
#include "render/model/texture.h"
#include "tests/render/render_fixture.h"
#include "tests/render/texture_archive.h"

namespace {

using kelvo_test::PlainBitmap;

class TextureCacheTest : public kelvo_test::RenderTest {
 protected:
  // The base setup comes first because the archive's constructor writes its display through the
  // global rendering context.
  void SetUp() override {
    RenderTest::SetUp();
    // 64 x 64 texels of 16 bits: 8192 bytes each; D is twice that.
    textures_ = std::make_unique<kelvo_test::TextureArchive>(
        std::vector<std::pair<std::string, writers::Bmp8Image>>{{"A.bmp", PlainBitmap(64, 64, {200, 0, 0})},
                                                                {"B.bmp", PlainBitmap(64, 64, {0, 200, 0})},
                                                                {"Big.bmp", PlainBitmap(256, 256, {9, 9, 9})},
                                                                {"C.bmp", PlainBitmap(64, 64, {0, 0, 200})},
                                                                {"D.bmp", PlainBitmap(64, 128, {200, 200, 0}, true)}});
  }
  // Runs in reverse: textures go while the archive and display they use still exist, and the
  // archive's destructor needs the rendering context to put the old display back.
  void TearDown() override {
    DeleteAllTextures();
    textures_.reset();
    RenderTest::TearDown();
  }

  // Nothing is read from the archive yet; loading waits for Acquire or LoadSource. The global list
  // owns the result, so tests don't delete it.
  CTexture* Texture(const char* name) {
    CTexture* texture = RegisterTexture(name);
    texture->SetArchive(&textures_->archive);
    return texture;
  }

  // Most recently used first, so the last name is the next to be evicted.
  static std::vector<std::string> ResidentNames() {
    std::vector<std::string> names;
    for (const CTexture* texture : ResidentTextures()) names.push_back(texture->name);
    return names;
  }

  // One balanced use, which leaves the texture resident with its count back where it was. A failed
  // assertion here ends only this helper, not the calling test.
  static void Use(CTexture* texture) {
    ASSERT_EQ(texture->Acquire(), 1) << texture->name;
    texture->ReleaseUse();
  }

  std::unique_ptr<kelvo_test::TextureArchive> textures_;
};

// The global list finds each texture by its name, the first registered
// under a name, and none once all are deleted.
TEST_F(TextureCacheTest, TexturesAreFoundByNameUntilAllAreDeleted) {
  CTexture* a = Texture("A.bmp");
  CTexture* b = Texture("B.bmp");
  // Registering a name again makes a second texture, hidden from lookup behind the first.
  CTexture* laterA = Texture("A.bmp");
  EXPECT_EQ(FindTexture("A.bmp"), a);
  EXPECT_NE(laterA, a);
  EXPECT_EQ(FindTexture("B.bmp"), b);
  EXPECT_EQ(FindTexture("C.bmp"), nullptr);
  EXPECT_EQ(FindTexture("A.bm"), nullptr);
  // The earlier pointers dangle from here on, so the checks below go by name alone.
  DeleteAllTextures();
  EXPECT_EQ(FindTexture("A.bmp"), nullptr);
  EXPECT_EQ(FindTexture("B.bmp"), nullptr);
  CTexture* again = Texture("B.bmp");
  EXPECT_EQ(FindTexture("B.bmp"), again);
}

TEST_F(TextureCacheTest, EvictsLeastRecentlyUsedUntilTheNewTextureFits) {
  // Room for exactly three of the small textures: 24576 bytes.
  textures_->display.SetVideoMemoryBudget(3 * 8192);
  CTexture* a = Texture("A.bmp");
  CTexture* b = Texture("B.bmp");
  CTexture* c = Texture("C.bmp");
  CTexture* d = Texture("D.bmp");
  Use(c);
  Use(b);
  Use(a);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A.bmp", "B.bmp", "C.bmp"}));
  EXPECT_EQ(c->videoSize, 8192u);  // measured: the drop in free texture memory

  // D needs 16384 bytes and none are free. Evicting C yields 8192, which is too little; evicting B
  // as well makes enough, so A stays.
  Use(d);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"D.bmp", "A.bmp"}));
  EXPECT_EQ(c->resident, 0);
  EXPECT_EQ(c->loaded, 1);  // evicted textures keep their source
  EXPECT_EQ(d->colourKeyed, 1);

  // A use promotes once per draw; nested uses only count.
  ASSERT_EQ(a->Acquire(), 1);
  ASSERT_EQ(a->Acquire(), 1);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A.bmp", "D.bmp"}));
  a->ReleaseUse();
  a->ReleaseUse();
  EXPECT_EQ(a->useCount, 0);

  // D is now the least recently used, since A was promoted by the nested uses above.
  EXPECT_EQ(EvictLruTexture(), 1);
  EXPECT_EQ(ResidentNames(), (std::vector<std::string>{"A.bmp"}));
  EXPECT_EQ(EvictLruTexture(), 1);
  EXPECT_EQ(EvictLruTexture(), 0) << "nothing resident: nothing evicted";
  EXPECT_TRUE(ResidentNames().empty());
}

// Big needs 256 x 256 x 2 = 131072 bytes against a budget of 8192, and evicting can't help. A
// failed Acquire must leave the use count at 0, as callers have no use to release.
TEST_F(TextureCacheTest, ATextureLargerThanAllTextureMemoryFails) {
  textures_->display.SetVideoMemoryBudget(8192);
  CTexture* big = Texture("Big.bmp");
  testing::internal::CaptureStderr();
  EXPECT_EQ(big->Acquire(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No More Textures In video memory!"), std::string::npos);
  EXPECT_EQ(big->useCount, 0);
}

// Registering an unknown name succeeds; the failure shows only when the bitmap is first needed.
TEST_F(TextureCacheTest, AMissingBitmapIsReported) {
  CTexture* missing = Texture("Nowhere.bmp");
  testing::internal::CaptureStderr();
  EXPECT_EQ(missing->Acquire(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("File Nowhere.bmp not found!"), std::string::npos);
}

TEST_F(TextureCacheTest, LowVideoMemoryHalvesRgbTexturesOnly) {
  // Must be set before LoadSource, which picks the size: 256 becomes 128 on each side.
  context_.bLowVideoMemory = 1;
  CTexture* rgb = Texture("Big.bmp");
  ASSERT_EQ(rgb->LoadSource(), 1);
  EXPECT_EQ(rgb->width, 128);
  EXPECT_EQ(rgb->height, 128);

  // Switches the global display and texture format to 8-bit palettes until the end of the test, so
  // the RGB texture has to be loaded before this.
  kelvo_test::TextureArchive indexed({{"Indexed.bmp", PlainBitmap(256, 256, {9, 9, 9})}},
                                     platform::PixelFormat::Palette8);
  CTexture* palettized = RegisterTexture("Indexed.bmp");
  palettized->SetArchive(&indexed.archive);
  ASSERT_EQ(palettized->LoadSource(), 1);
  EXPECT_EQ(palettized->width, 256);
  // The texture stays registered until TearDown, but this local archive and its display are gone
  // by then, so its surface is released now.
  palettized->Unload();
}

// The material's transparency becomes the texels' alpha; one outside 0 to
// 1, or not a number at all, is held to opaque or clear.
TEST_F(TextureCacheTest, TransparencyBecomesTheTexelAlphaHeldToAByte) {
  // Declared outside the loop so that it outlives each texture made from it.
  kelvo_test::TextureArchive argb({{"Glass.bmp", PlainBitmap(4, 4, {200, 200, 200})}},
                                  platform::PixelFormat::Argb8888);
  const struct {
    float transparency;
    uint32_t alpha;
  } cases[] = {{0.0f, 255}, {0.5f, 127}, {1.0f, 0}, {1.5f, 0}, {-0.5f, 255}, {std::nanf(""), 255}};
  // Alpha is the opacity scaled to 255 with the fraction dropped: 0.5 gives 127.5, stored as 127.
  // Not-a-number counts as opaque.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transparency);
    // A new, unregistered texture for each case, because the alpha is written into the source when
    // it loads; transparency is therefore set first.
    CTexture texture("Glass.bmp");
    texture.SetArchive(&argb.archive);
    texture.transparency = c.transparency;
    ASSERT_EQ(texture.LoadSource(), 1);
    platform::PixelBuffer pixels;
    ASSERT_EQ(texture.sourceSurface->Lock(nullptr, pixels, platform::LockReadOnly), platform::SurfaceOk);
    const uint32_t texel = pixels.Row<uint32_t>(0)[0];
    texture.sourceSurface->Unlock();
    EXPECT_EQ(texel >> 24, c.alpha);
  }
}

// Losing video surfaces leaves the sources in system memory usable, so restoring only has to fill
// new video surfaces from them.
TEST_F(TextureCacheTest, RestoreRecreatesLostVideoSurfacesFromTheirSources) {
  CTexture* a = Texture("A.bmp");
  CTexture* b = Texture("B.bmp");
  Use(a);
  Use(b);
  platform::Surface* source = a->sourceSurface;
  textures_->display.MarkSurfacesLost();
  ASSERT_EQ(RestoreAllTextures(), 1);
  EXPECT_EQ(a->resident, 1);
  EXPECT_EQ(a->sourceSurface, source);  // not read from the archive again
  EXPECT_NE(a->videoSurface->IsLost(), platform::SurfaceLost);
  EXPECT_EQ(ResidentNames().size(), 2u);
  // Unlike DeleteAllTextures, this drops the surfaces but keeps the texture objects, so reading a
  // afterwards is valid.
  UnloadAllTextures();
  EXPECT_EQ(a->loaded, 0);
  EXPECT_TRUE(ResidentNames().empty());
}

}  // namespace

namespace {

// Without hardware the texture counts as resident although it has no video surface, and its handle
// comes from the source. D is used because its first row has the key colour, so the source itself
// must carry the colour key.
TEST_F(TextureCacheTest, ASoftwareDeviceDrawsFromTheKeyedSourceWithoutTheCache) {
  context_.bHardware = 0;
  CTexture* d = Texture("D.bmp");
  Use(d);
  EXPECT_EQ(d->resident, 1);
  EXPECT_EQ(d->videoSurface, nullptr);
  EXPECT_NE(d->handle, 0u);
  EXPECT_TRUE(ResidentNames().empty());
  platform::ColorKey key;
  ASSERT_EQ(d->sourceSurface->GetColorKey(platform::ColorKeySourceBlt, key), platform::SurfaceOk);
}

}  // namespace
