// Art surfaces from archive entries and BMP files, and the texture loader
// reading through the archive.

#include <gtest/gtest.h>

#include <string>

#include "core/tamrel_file.h"
#include "platform/byte_order.h"
#include "platform/surface/display_device.h"
#include "platform/surface/gdi_bitmap.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/art/bitmap_loader.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace {

using writers::BmpColor;

// Checks that bitmaps from an archive, from memory and from plain files become 565 surfaces with
// the right pixels, and that bad input gives a null surface, in most cases with a message on
// stderr. The fixture writes and opens a small archive before each test, and its teardown checks
// that no entry is still loaded. The shared picture has red, green, blue and white quarters, so a
// flipped or shifted image shows up in a few sampled pixels. Whoever receives a surface releases
// it.
writers::Bmp8Image Quarters() {
  writers::Bmp8Image image;
  image.width = 6;
  image.height = 4;
  image.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  image.pixels.resize(24);
  // The index is twice the row half plus the column half: pixel (5, 1) gives 0 * 2 + 1 = 1, green,
  // and pixel (2, 2) gives 1 * 2 + 0 = 2, blue.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) image.At(x, y) = uint8_t((y >= 2) * 2 + (x >= 3));
  return image;
}

// Reads two bytes per pixel, so it suits 16-bit surfaces only. The value is copied out while the
// lock is held, and the unlock must come before the return or the next lock on the surface would
// fail.
uint16_t Pixel(platform::Surface* surface, int x, int y) {
  platform::PixelBuffer pixels;
  EXPECT_EQ(surface->Lock(nullptr, pixels, platform::LockReadOnly), platform::SurfaceOk);
  uint16_t value = pixels.Row<uint16_t>(y)[x];
  surface->Unlock();
  return value;
}

// Samples one pixel in each quarter, some right beside the borders: (2, 2) is the last column of
// the left half and (3, 3) the first of the right. The null check ends only this helper, not the
// test that calls it, so callers test the pointer again before they release it.
void ExpectQuarters(platform::Surface* surface) {
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->Format(), platform::PixelFormat::Rgb565);
  EXPECT_EQ(surface->Width(), 6);
  EXPECT_EQ(surface->Height(), 4);
  EXPECT_EQ(Pixel(surface, 0, 0), 0xF800);
  EXPECT_EQ(Pixel(surface, 5, 1), 0x07E0);
  EXPECT_EQ(Pixel(surface, 2, 2), 0x001F);
  EXPECT_EQ(Pixel(surface, 3, 3), 0xFFFF);
}

// Members are destroyed in reverse order, so the archive goes before the folder that was set up
// ahead of it. A failed assertion in SetUp skips the test body, but TearDown still runs.
class ArtSurfaces : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<BmpColor> rgb(24);
    // Left half red, right half green in all four rows: i = 9 is column 3 of row 1, so green.
    for (int i = 0; i < 24; ++i) rgb[i] = i % 6 >= 3 ? BmpColor{0, 255, 0} : BmpColor{255, 0, 0};
    std::string error;
    ASSERT_TRUE(writers::WriteArchive("KelvoData/RealTimeArt.tmr",
                                      {{"quarters.bmp", writers::EncodeBmp8(Quarters())},
                                       {"topdown.bmp", writers::EncodeBmp8(Quarters(), writers::BmpRowOrder::TopDown)},
                                       {"deep.bmp", writers::EncodeBmp24(6, 4, rgb)},
                                       {"broken.bmp", {'B', 'M', 1, 2, 3}}},
                                      error))
        << error;
    ASSERT_EQ(archive.Open("KelvoData\\RealTimeArt.tmr", 1), 1);
  }
  // Runs after failed loads too, so a loader that returns null early must still unload the entry
  // it had opened.
  void TearDown() override { EXPECT_EQ(archive.NumLoaded, 0) << "every entry is unloaded"; }

  // Each call replaces messages, so check them before loading again. Only one stderr capture can
  // be active at a time; a test must not call this inside a capture of its own. The caller owns
  // the surface returned.
  platform::Surface* Load(const char* path) {
    testing::internal::CaptureStderr();
    platform::Surface* surface = dd_load_archive_surface(&device, path, 0, 0, &archive);
    messages = testing::internal::GetCapturedStderr();
    return surface;
  }

  kelvo_test::TempFolder folder;
  TamrelFile archive;
  platform::DisplayDevice device;
  std::string messages;
};

TEST_F(ArtSurfaces, ArchiveBitmapsOfEitherRowOrderAndDepthAreDrawn) {
  // The archive holds plain entry names, so the first path is found only if its folders are
  // ignored.
  for (const char* path : {"Art\\Cockpit\\quarters.bmp", "topdown.bmp"}) {
    SCOPED_TRACE(path);
    platform::Surface* surface = Load(path);
    ExpectQuarters(surface);
    if (surface) surface->Release();
  }
  platform::Surface* deep = Load("deep.bmp");
  ASSERT_TRUE(deep);
  EXPECT_EQ(Pixel(deep, 0, 0), 0xF800);
  // Column 4 lies in the green half. A row is 6 * 3 = 18 bytes padded to 20, so a loader that
  // skipped the padding would be off by six bytes at row 3.
  EXPECT_EQ(Pixel(deep, 4, 3), 0x07E0);
  deep->Release();
}

TEST_F(ArtSurfaces, FailuresAreReportedAndReturnNull) {
  EXPECT_EQ(Load("missing.bmp"), nullptr);
  EXPECT_NE(messages.find("Could not find filename missing.bmp in TamrelFile"), std::string::npos);
  // The entry exists but is five bytes long, less than the 14-byte file header, so this failure
  // comes from decoding and not from the lookup.
  EXPECT_EQ(Load("broken.bmp"), nullptr);
  EXPECT_NE(messages.find("broken.bmp"), std::string::npos);
  // Called directly because Load passes the fixture's archive each time.
  EXPECT_EQ(dd_load_archive_surface(&device, "quarters.bmp", 0, 0, nullptr), nullptr);
}

TEST_F(ArtSurfaces, ABitmapTooLargeForASurfaceFailsTheLoadWithoutEndingTheProgram) {
  // One bit per pixel makes a 40000-pixel-wide row of only 5000 bytes.
  writers::Bmp8Image tiny = Quarters();
  std::vector<uint8_t> bytes = writers::EncodeBmp8(tiny);
  // Keeps the 14-byte file header and the 40-byte info header, and drops the old palette and
  // pixels.
  bytes.resize(54);
  platform::StoreLE32(bytes.data() + writers::bmp_field::kWidth, 40000);
  platform::StoreLE32(bytes.data() + writers::bmp_field::kHeight, 1);
  platform::StoreLE16(bytes.data() + writers::bmp_field::kBitCount, 1);
  platform::StoreLE32(bytes.data() + writers::bmp_field::kColorsUsed, 2);
  // The two palette entries of a one-bit image, black and white, in blue, green, red, reserved
  // order.
  bytes.insert(bytes.end(), {0, 0, 0, 0, 255, 255, 255, 0});
  bytes.resize(bytes.size() + 5000, 0xAA);
  testing::internal::CaptureStderr();
  EXPECT_EQ(CreateArchiveSurface(&device, "wide.bmp", bytes.data(), bytes.size()), nullptr);
  std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("604: Can't create DirectDraw Surface for TamrelFile"), std::string::npos) << reported;
}

// A file whose header places its pixels at or past its end is cut short or
// damaged: refused with the loader's message, like any other damage.
TEST_F(ArtSurfaces, PixelsPlacedPastTheEndAreRefused) {
  const std::vector<uint8_t> good = writers::EncodeBmp8(Quarters());
  // The first offset leaves no pixel bytes at all. The last guards the range check against
  // wrapping: 0xFFFFFFFF plus the 32 bytes of four padded rows would be 31 in 32-bit arithmetic.
  for (uint32_t offset : {uint32_t(good.size()), uint32_t(good.size()) + 1, 0xFFFFFFFFu}) {
    std::vector<uint8_t> bytes = good;
    platform::StoreLE32(bytes.data() + writers::bmp_field::kPixelOffset, offset);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateArchiveSurface(&device, "cut.bmp", bytes.data(), bytes.size()), nullptr) << offset;
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("Bitmap cut.bmp in TamrelFile is damaged or of a kind that cannot be read"),
              std::string::npos)
        << reported;
  }
}

// Art bitmaps of any depth are drawn, four bits a pixel too: the high half
// of a byte is the left pixel.
TEST_F(ArtSurfaces, FourBitArtIsDrawnWithItsPalette) {
  platform::ByteWriter w;
  // File header, info header and sixteen four-byte palette entries: 14 + 40 + 64 = 118. The two
  // rows add 8 bytes, as 4 pixels take 2 bytes and each row is padded to 4.
  const uint32_t pixelOffset = 14 + 40 + 16 * 4;
  w.U8('B');
  w.U8('M');
  w.U32(pixelOffset + 8);
  w.U32(0);
  w.U32(pixelOffset);
  w.U32(40);
  w.I32(4);  // width
  w.I32(2);  // height, bottom-up
  w.U16(1);
  w.U16(4);
  w.Zeros(24);  // no compression, every palette entry used
  const BmpColor palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  // All sixteen entries must be written, since a used-colours count of zero means the full palette
  // of a four-bit image. Four of them carry the test colours.
  for (int i = 0; i < 16; ++i) {
    const BmpColor colour = i < 4 ? palette[i] : BmpColor{};
    w.U8(colour.blue);
    w.U8(colour.green);
    w.U8(colour.red);
    w.U8(0);
  }
  for (uint8_t pair : {0x32, 0x10, 0, 0, 0x01, 0x23, 0, 0}) w.U8(pair);  // bottom row first
  platform::Surface* surface = CreateArchiveSurface(&device, "four.bmp", w.bytes.data(), w.bytes.size());
  ASSERT_TRUE(surface);
  const uint16_t top[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(Pixel(surface, x, 0), top[x]) << x;
    // The bottom row was stored as 0x32, 0x10, which is indices 3, 2, 1, 0, the top row reversed.
    // Swapped halves or swapped rows would therefore show.
    EXPECT_EQ(Pixel(surface, x, 1), top[3 - x]) << x;
  }
  surface->Release();
}

TEST_F(ArtSurfaces, ZeroBitFieldMasksAreRejected) {
  std::vector<uint8_t> bytes = writers::EncodeBmp24(2, 2, std::vector<BmpColor>(4));
  platform::StoreLE16(bytes.data() + writers::bmp_field::kBitCount, 32);
  // Compression 3 means that the channel masks stand in the file, here as three 32-bit values
  // after the info header.
  platform::StoreLE32(bytes.data() + writers::bmp_field::kCompression, 3);
  bytes.insert(bytes.begin() + 54, 12, 0);  // three zero masks after the info header
  // 54 header bytes, 12 mask bytes and 2 * 2 pixels of 4 bytes.
  bytes.resize(54 + 12 + 16);
  testing::internal::CaptureStderr();
  EXPECT_EQ(CreateArchiveSurface(&device, "masks.bmp", bytes.data(), bytes.size()), nullptr);
  testing::internal::GetCapturedStderr();
  // The same bytes load once red, green and blue have masks, which shows that the zero masks alone
  // caused the refusal.
  platform::StoreLE32(bytes.data() + 54, 0xFF0000);
  platform::StoreLE32(bytes.data() + 58, 0x00FF00);
  platform::StoreLE32(bytes.data() + 62, 0x0000FF);
  platform::Surface* surface = CreateArchiveSurface(&device, "masks.bmp", bytes.data(), bytes.size());
  ASSERT_TRUE(surface);
  surface->Release();
}

TEST_F(ArtSurfaces, TexturesLoadThroughTheArchive) {
  platform::SurfaceDesc format;
  format.flags = platform::DescPixelFormat;
  format.pixelFormat = platform::DescribePixelFormat(platform::PixelFormat::Rgb565);
  int32_t keyed = 0, keyIndex = 0;
  // The name differs in case from the stored entry, so the lookup must ignore case.
  platform::Surface* texture = load_bmp8_texture(&device, "QUARTERS.BMP", format, &keyed, &keyIndex, 255, &archive);
  ExpectQuarters(texture);
  if (texture) texture->Release();
  // One capture spans both failures: the missing entry must leave no text, while the 24-bit entry
  // is found and then refused with a message.
  testing::internal::CaptureStderr();
  EXPECT_EQ(load_bmp8_texture(&device, "nothere.bmp", format, &keyed, &keyIndex, 255, &archive), nullptr);
  EXPECT_EQ(load_bmp8_texture(&device, "deep.bmp", format, &keyed, &keyIndex, 255, &archive), nullptr);
  std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported.find("nothere"), std::string::npos) << "a missing entry is the caller's to report";
  EXPECT_NE(reported.find("deep.bmp is not an 8 BIT file!"), std::string::npos);
}

TEST_F(ArtSurfaces, BitmapFilesLoadAndStretchOntoSurfaces) {
  std::string error;
  ASSERT_TRUE(writers::WriteBmp8File("Art/Logo.bmp", Quarters(), error)) << error;
  // Written with a forward slash and other capitals, so the path has to be matched whatever its
  // separators and case.
  platform::Surface* surface = dd_load_bitmap(&device, "art\\logo.BMP", 0, 0);
  ExpectQuarters(surface);
  EXPECT_EQ(dd_load_bitmap(&device, "art\\none.bmp", 0, 0), nullptr);

  std::unique_ptr<platform::Bitmap> bitmap = platform::Bitmap::LoadImage("Art/Logo.bmp");
  ASSERT_TRUE(bitmap);
  // The bitmap's right half stretched over the whole surface.
  EXPECT_EQ(dd_copy_bitmap(surface, bitmap.get(), 3, 0, 3, 4), platform::SurfaceOk);
  // This pixel was red before the copy. Source column 3 of row 0 is green, so the change shows
  // that the source rectangle was used.
  EXPECT_EQ(Pixel(surface, 0, 0), 0x07E0);
  EXPECT_EQ(Pixel(surface, 5, 3), 0xFFFF);
  EXPECT_EQ(dd_copy_bitmap(surface, nullptr, 0, 0, 0, 0), platform::SurfaceGenericFailure);
  surface->Release();
}

}  // namespace
