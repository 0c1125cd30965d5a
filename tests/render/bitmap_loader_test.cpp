// The texture loader on bitmap bytes: row orders, row padding, the palette
// fix-ups and key colour, every texture format, and damaged headers.

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"
#include "render/art/bitmap_loader.h"
#include "tools/writers/bmp_writer.h"

namespace {

using platform::PixelFormat;
using writers::BmpColor;
using writers::BmpRowOrder;

// Runs the texture loader on bitmap bytes built in memory and compares the texels, key colour
// results and messages with expected values. Tests encode a small picture, change its palette or
// headers where needed, and pass it to the fixture's Load, which records the surface and the
// captured stderr text. The fixture keeps these records and releases their surfaces at teardown,
// so tests that use Load must not release them. Expected 565 texels are worked out from the
// picture itself.
platform::SurfaceDesc FormatDesc(PixelFormat format) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescPixelFormat;
  desc.pixelFormat = platform::DescribePixelFormat(format);
  return desc;
}

// A width x height image whose pixel (x, y) uses palette index (x + 3 y) %
// 8, with eight distinct bright colours.
writers::Bmp8Image Picture(int width, int height) {
  writers::Bmp8Image image;
  image.width = width;
  image.height = height;
  // The channels run over 40 to 215, 200 to 60 and 20 to 230, so no entry is near black or equal
  // to the key colour. The loader's palette fix-ups leave them alone, and tests can compare texels
  // with these colours directly.
  for (int i = 0; i < 8; ++i) image.palette.push_back({uint8_t(40 + 25 * i), uint8_t(200 - 20 * i), uint8_t(30 * i + 20)});
  image.pixels.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.At(x, y) = uint8_t((x + 3 * y) % 8);
  return image;
}

// The outcome of one load. Both key fields start at -1, a value the tests never expect, so a
// loader that failed to write them would be noticed.
struct Loaded {
  platform::Surface* surface = nullptr;
  int32_t keyed = -1;
  int32_t keyIndex = -1;
  std::string messages;
};

class BitmapLoader : public testing::Test {
 protected:
  // Failed loads are recorded as well, with a null surface, hence the check.
  void TearDown() override {
    for (Loaded& loaded : results)
      if (loaded.surface) loaded.surface->Release();
  }

  // Loads from an allocation of exactly the file's size, so a read past
  // its end is caught by the address sanitizer.
  Loaded& Load(const std::vector<uint8_t>& file, PixelFormat format, int alpha = 255) {
    // The buffer is freed on return, so the texture must hold its own copy of the pixels. An empty
    // file still gives a non-null pointer, with size 0.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), exact.get());
    Loaded loaded;
    testing::internal::CaptureStderr();
    loaded.surface = LoadBmp8Texture(&device, "tex.bmp", exact.get(), file.size(), FormatDesc(format),
                                     &loaded.keyed, &loaded.keyIndex, alpha);
    loaded.messages = testing::internal::GetCapturedStderr();
    // The record is copied, but the surface is released once only, through the copy kept in
    // results.
    results.push_back(loaded);
    return results.back();
  }

  // Picks the read width from the surface, so one helper serves palette indices, 16-bit and 32-bit
  // texels. On a Palette8 surface the result is the index, not a colour.
  static uint32_t Texel(platform::Surface* surface, int x, int y) {
    platform::PixelBuffer pixels;
    EXPECT_EQ(surface->Lock(nullptr, pixels, platform::LockReadOnly), platform::SurfaceOk);
    uint32_t value = pixels.bytesPerPixel == 1   ? pixels.Row<uint8_t>(y)[x]
                     : pixels.bytesPerPixel == 2 ? pixels.Row<uint16_t>(y)[x]
                                                 : pixels.Row<uint32_t>(y)[x];
    surface->Unlock();
    return value;
  }

  // Cuts each channel down to 5, 6 and 5 bits without rounding. Palette entry 0 of Picture, {40,
  // 200, 20}, gives 5, 50 and 2, which pack to 0x2E42.
  static uint16_t To565(const BmpColor& c) { return uint16_t((c.red / 8) << 11 | (c.green / 4) << 5 | (c.blue / 8)); }

  platform::DisplayDevice device;
  std::deque<Loaded> results;  // references stay valid as it grows
};

TEST_F(BitmapLoader, RowOrdersAndOddWidthsGiveTheSameTexels) {
  // Rows are padded to a multiple of four bytes. These widths need 3, 3, 2, 1, 0 and 3 bytes of
  // padding, so each possible amount occurs.
  for (int width : {1, 5, 6, 7, 8, 13}) {
    SCOPED_TRACE(width);
    // Five rows start at indices 0, 3, 6, 1 and 4, all different, so a wrongly flipped image is
    // caught even at width 1.
    writers::Bmp8Image image = Picture(width, 5);
    Loaded& bottomUp = Load(writers::EncodeBmp8(image, BmpRowOrder::BottomUp), PixelFormat::Rgb565);
    Loaded& topDown = Load(writers::EncodeBmp8(image, BmpRowOrder::TopDown), PixelFormat::Rgb565);
    ASSERT_TRUE(bottomUp.surface && topDown.surface);
    EXPECT_EQ(topDown.surface->Height(), 5);
    EXPECT_EQ(bottomUp.surface->Width(), width);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < width; ++x) {
        uint16_t expected = To565(image.palette[image.At(x, y)]);
        ASSERT_EQ(Texel(bottomUp.surface, x, y), expected) << x << "," << y;
        ASSERT_EQ(Texel(topDown.surface, x, y), expected) << x << "," << y;
      }
  }
}

TEST_F(BitmapLoader, NearBlackEntriesAreRaisedAndTheLastKeyEntryWins) {
  writers::Bmp8Image image = Picture(4, 2);
  // Picture supplies eight entries; this adds grey ones up to index 11. The lines below then set
  // one near-black colour, one dark red and the key colour twice.
  image.palette.resize(12, {100, 100, 100});
  image.palette[1] = {10, 5, 15};
  image.palette[2] = {20, 0, 0};
  image.palette[7] = {255, 0, 247};
  image.palette[9] = {255, 0, 247};
  // The top row uses the four changed entries 1, 2, 7 and 9; the bottom row is plain entry 0.
  image.pixels = {1, 2, 7, 9, 0, 0, 0, 0};
  Loaded& indexed = Load(writers::EncodeBmp8(image), PixelFormat::Palette8);
  ASSERT_TRUE(indexed.surface);
  // A flag, not a count: two entries match the key colour, yet the value is 1.
  EXPECT_EQ(indexed.keyed, 1);
  EXPECT_EQ(indexed.keyIndex, 9);
  platform::Palette* palette = nullptr;
  ASSERT_EQ(indexed.surface->GetPalette(palette), platform::SurfaceOk);
  platform::PaletteEntry entries[256];
  palette->GetEntries(0, 256, entries);
  // GetPalette hands out a reference of its own, which is given back once the entries are copied.
  palette->Release();
  auto rgb = [](const platform::PaletteEntry& e) { return std::vector<int>{e.red, e.green, e.blue}; };
  // All three channels of {10, 5, 15} are below 16 and become 16. {20, 0, 0} has one channel above
  // that and is kept. Key entries turn black after all, so black is left to mark transparency.
  EXPECT_EQ(rgb(entries[1]), (std::vector<int>{16, 16, 16}));
  EXPECT_EQ(rgb(entries[2]), (std::vector<int>{20, 0, 0}));
  EXPECT_EQ(rgb(entries[7]), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rgb(entries[9]), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rgb(entries[200]), (std::vector<int>{0, 0, 0}));  // past the file's 12 entries
  EXPECT_EQ(Texel(indexed.surface, 3, 0), 9u);                  // indices are copied unchanged

  Loaded& rgb565 = Load(writers::EncodeBmp8(image), PixelFormat::Rgb565);
  ASSERT_TRUE(rgb565.surface);
  // 16 / 8 = 2 for red and blue and 16 / 4 = 4 for green. The raised colour stays different from
  // texel 0, which the two key entries get.
  EXPECT_EQ(Texel(rgb565.surface, 0, 0), uint32_t(2 << 11 | 4 << 5 | 2));
  EXPECT_EQ(Texel(rgb565.surface, 2, 0), 0u);
  EXPECT_EQ(Texel(rgb565.surface, 3, 0), 0u);
}

// One format with the material alpha passed to the loader, which may lie outside 0 to 255.
struct FormatCase {
  PixelFormat format;
  int alpha;
  uint32_t white;  // the texel of palette entry 255, 255, 255
  uint32_t key;    // the texel of the key colour
};

TEST_F(BitmapLoader, EveryTextureFormatGetsChannelsAlphaAndTransparentKeys) {
  // For Argb4444, alpha 128 gives 128 * 15 / 255 = 7.5, cut to 7; taking the top four bits would
  // give 8. Alpha 300 wrapped to a byte would be 44 and -40 would be 216, so those rows tell
  // clamping from wrapping. Palette8 texels are the indices 0 and 1 themselves.
  const FormatCase cases[] = {
      {PixelFormat::Rgb565, 255, 0xFFFF, 0},
      {PixelFormat::Rgb555, 255, 0x7FFF, 0},
      {PixelFormat::Argb1555, 255, 0xFFFF, 0x0000},
      {PixelFormat::Argb4444, 128, 0x7FFF, 0x0000},
      {PixelFormat::Argb4444, 255, 0xFFFF, 0x0000},
      {PixelFormat::Argb8888, 128, 0x80FFFFFF, 0},
      // A material beyond fully opaque or fully clear is held to a byte.
      {PixelFormat::Argb8888, 300, 0xFFFFFFFF, 0},
      {PixelFormat::Argb8888, -40, 0x00FFFFFF, 0},
      {PixelFormat::Argb4444, 382, 0xFFFF, 0x0000},
      {PixelFormat::Palette8, 255, 0, 1},
  };
  writers::Bmp8Image image;
  image.width = 2;
  image.height = 1;
  image.palette = {{255, 255, 255}, {255, 0, 247}};
  image.pixels = {0, 1};
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(int(c.format));
    Loaded& loaded = Load(writers::EncodeBmp8(image), c.format, c.alpha);
    ASSERT_TRUE(loaded.surface) << loaded.messages;
    EXPECT_EQ(loaded.surface->Format(), c.format);
    EXPECT_EQ(Texel(loaded.surface, 0, 0), c.white);
    EXPECT_EQ(Texel(loaded.surface, 1, 0), c.key);
  }
}

TEST_F(BitmapLoader, WithoutTheKeyColourNoTexelLosesItsAlpha) {
  writers::Bmp8Image image = Picture(8, 1);
  Loaded& loaded = Load(writers::EncodeBmp8(image), PixelFormat::Argb4444, 255);
  ASSERT_TRUE(loaded.surface);
  // The record started at -1, so these zeros were written by the loader.
  EXPECT_EQ(loaded.keyed, 0);
  EXPECT_EQ(loaded.keyIndex, 0);
  // Picture(8, 1) uses each of the eight palette entries once, so all of them are checked for a
  // full alpha nibble.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Texel(loaded.surface, x, 0) & 0xF000, 0xF000u) << x;
}

TEST_F(BitmapLoader, FormatsWithoutChannelMasksFallBackToTheDisplayFormat) {
  platform::SurfaceDesc noMasks;
  noMasks.flags = platform::DescPixelFormat;
  // Claims 32 bits with alpha but gives zero for all four masks, so no channel can be placed.
  noMasks.pixelFormat = {platform::PixelRgb | platform::PixelAlphaPixels, 32, 0, 0, 0, 0};
  std::vector<uint8_t> file = writers::EncodeBmp8(Picture(3, 3));
  int32_t keyed = 0, keyIndex = 0;
  // Load takes a PixelFormat and cannot pass such a description. The loader is called directly,
  // and the surface is released here and not at teardown.
  platform::Surface* surface = LoadBmp8Texture(&device, "tex.bmp", file.data(), file.size(), noMasks, &keyed,
                                               &keyIndex, 255);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->Format(), PixelFormat::Rgb565);
  surface->Release();
}

// One way to spoil a good file: apply edits the bytes in place, and message is text that the
// loader's output must contain.
struct Damage {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> apply;
  const char* message;
};

// Writes a little-endian header field. There is no bounds check: the file must hold four bytes
// from at onwards.
void Put32(std::vector<uint8_t>& file, size_t at, uint32_t value) { platform::StoreLE32(file.data() + at, value); }

TEST_F(BitmapLoader, DamagedHeadersAreRejectedWithTheLoadersMessage) {
  const char* invalid = "tex.bmp not a valid bitmap image!";
  const char* notEight = "tex.bmp is not an 8 BIT file!";
  const char* compressed = "tex.bmp is in a compressed format!";
  using writers::bmp_field::kBitCount, writers::bmp_field::kColorsUsed, writers::bmp_field::kCompression,
      writers::bmp_field::kHeight, writers::bmp_field::kInfoSize, writers::bmp_field::kPixelOffset,
      writers::bmp_field::kWidth;
  // Each case spoils a 6 x 4 file whose rows take 8 bytes. Height 5 needs 40 pixel bytes where 32
  // exist, and 256 colours need 1024 palette bytes, more than the file has. The smallest int has
  // no positive counterpart, so it cannot be negated as other top-down heights are. The huge size
  // would overflow a 32-bit product. Run-length data must be reported as compressed for either row
  // order.
  const Damage cases[] = {
      {"empty", [](auto& f) { f.clear(); }, invalid},
      {"headers cut short", [](auto& f) { f.resize(40); }, invalid},
      {"no BM", [](auto& f) { f[0] = 'X'; }, invalid},
      {"24 bits", [=](auto& f) { f[kBitCount] = 24; }, notEight},
      {"4 bits", [=](auto& f) { f[kBitCount] = 4; }, notEight},
      {"run-length bottom-up", [=](auto& f) { Put32(f, kCompression, 1); }, compressed},
      {"run-length top-down", [=](auto& f) { Put32(f, kCompression, 1), Put32(f, kHeight, uint32_t(-4)); }, compressed},
      {"info header too small", [=](auto& f) { Put32(f, kInfoSize, 12); }, invalid},
      {"info header past the end", [=](auto& f) { Put32(f, kInfoSize, 100000); }, invalid},
      {"width zero", [=](auto& f) { Put32(f, kWidth, 0); }, invalid},
      {"width negative", [=](auto& f) { Put32(f, kWidth, uint32_t(-6)); }, invalid},
      {"height zero", [=](auto& f) { Put32(f, kHeight, 0); }, invalid},
      {"height of the smallest int", [=](auto& f) { Put32(f, kHeight, uint32_t(INT_MIN)); }, invalid},
      {"rows past the end", [=](auto& f) { Put32(f, kHeight, 5); }, invalid},
      {"huge width and height", [=](auto& f) { Put32(f, kWidth, 0x7FFFFFFF), Put32(f, kHeight, 0x7FFFFFFF); }, invalid},
      {"palette of 300", [=](auto& f) { Put32(f, kColorsUsed, 300); }, invalid},
      {"palette past the end", [=](auto& f) { Put32(f, kColorsUsed, 256); }, invalid},
      {"pixels cut short", [](auto& f) { f.pop_back(); }, invalid},
      {"pixels placed at the end", [=](auto& f) { Put32(f, kPixelOffset, uint32_t(f.size())); }, invalid},
      {"pixels placed far past the end", [=](auto& f) { Put32(f, kPixelOffset, 0xFFFFFFFF); }, invalid},
  };
  writers::Bmp8Image image = Picture(6, 4);
  image.palette.resize(16);
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    // Encoded afresh for each case, so that one case's damage does not carry over into the next.
    std::vector<uint8_t> file = writers::EncodeBmp8(image);
    damage.apply(file);
    Loaded& loaded = Load(file, PixelFormat::Rgb565);
    EXPECT_EQ(loaded.surface, nullptr);
    EXPECT_NE(loaded.messages.find(damage.message), std::string::npos) << loaded.messages;
  }
}

}  // namespace
