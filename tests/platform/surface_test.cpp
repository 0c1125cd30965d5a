// Surface creation, memory placement, lost surfaces, locking, flipping,
// palettes, colour keys and the texture record for the 3D device.

#include <gtest/gtest.h>

#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"

namespace platform {
namespace {

// Drives surfaces through a DisplayDevice, a new one in each test, so that budgets, display modes
// and lost states do not carry over. Descriptions made by Plain or Texture go to CreateSurface,
// and the pointers it hands out are counted references that the test releases by hand. Pixels are
// written with a colour fill or through a lock, and read back under a read-only lock that must be
// given back before the next one. Pixel checks take 16-bit values.
SurfaceDesc Plain(int width, int height, uint32_t caps = CapsOffscreenPlain) {
  SurfaceDesc desc;
  desc.flags = DescCaps | DescWidth | DescHeight;
  desc.caps = caps;
  desc.width = width;
  desc.height = height;
  return desc;
}

// Plain flags only caps, width and height, so the format needs its own flag here. A memory of 0
// names no memory at all.
SurfaceDesc Texture(int width, int height, PixelFormat format, uint32_t memory) {
  SurfaceDesc desc = Plain(width, height, CapsTexture | memory);
  desc.flags |= DescPixelFormat;
  desc.pixelFormat = DescribePixelFormat(format);
  return desc;
}

// ASSERT macros return void, so a function with a result has to check its lock with EXPECT. The
// pixel is copied out before Unlock ends the loan.
uint16_t First565(Surface* surface) {
  PixelBuffer pixels;
  EXPECT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
  uint16_t value = pixels.Row<uint16_t>(0)[0];
  surface->Unlock();
  return value;
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void Fill(Surface* surface, uint32_t value) {
  BltFx fx;
  fx.fillColor = value;
  ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, BltColorFill, &fx), SurfaceOk);
}

TEST(Surface, DescriptionReportsSizePitchCapsAndFormat) {
  DisplayDevice device;
  Surface* surface = nullptr;
  ASSERT_EQ(device.CreateSurface(Texture(33, 7, PixelFormat::Argb4444, CapsSystemMemory), surface), SurfaceOk);
  SurfaceDesc desc;
  ASSERT_EQ(surface->GetSurfaceDesc(desc), SurfaceOk);
  EXPECT_EQ(desc.width, 33);
  EXPECT_EQ(desc.height, 7);
  // 33 pixels of 2 bytes make 66; a longer pitch is accepted, as rows may be padded.
  EXPECT_GE(desc.pitch, 66);
  EXPECT_TRUE(desc.caps & CapsSystemMemory);
  EXPECT_TRUE(desc.caps & CapsTexture);
  EXPECT_EQ(desc.pixelFormat.bitCount, 16);
  EXPECT_EQ(desc.pixelFormat.alphaMask, 0xF000u);
  EXPECT_TRUE(desc.pixelFormat.flags & PixelAlphaPixels);
  EXPECT_EQ(PixelFormatFromDescription(desc.pixelFormat), PixelFormat::Argb4444);
  surface->Release();
}

TEST(Surface, CreationRejectsBadRequests) {
  DisplayDevice device;
  Surface* surface = nullptr;
  EXPECT_EQ(device.CreateSurface(Plain(0, 5), surface), SurfaceInvalidParams);
  // 70000 x 70000 is 4,900,000,000 pixels, more than 32 bits hold: a 32-bit product would wrap to
  // 605,032,704 and look far smaller.
  EXPECT_EQ(device.CreateSurface(Plain(70000, 70000), surface), SurfaceOutOfMemory);
  SurfaceDesc odd = Plain(4, 4);
  odd.flags |= DescPixelFormat;
  // Sixteen bits deep, but with colours in the top twelve and no alpha. Argb4444 has its alpha at
  // 0xF000, so the depth alone must not decide the match.
  odd.pixelFormat = {PixelRgb, 16, 0xF000, 0x0F00, 0x00F0, 0};
  EXPECT_EQ(device.CreateSurface(odd, surface), SurfaceInvalidPixelFormat);
  SurfaceDesc deepZ = Plain(4, 4, CapsZBuffer);
  deepZ.flags |= DescZBufferDepth;
  deepZ.zBufferDepth = 32;
  EXPECT_EQ(device.CreateSurface(deepZ, surface), SurfaceInvalidPixelFormat);
  // A refused creation leaves the caller's pointer null, with nothing to release.
  EXPECT_EQ(surface, nullptr);
}

TEST(Surface, VideoMemoryBudgetPlacesAndRefusesSurfaces) {
  DisplayDevice device;
  device.SetVideoMemoryBudget(64 * 1024);
  uint32_t total = 0, free = 0;
  device.GetAvailableVidMem(CapsTexture, total, free);
  EXPECT_EQ(total, 64u * 1024);
  EXPECT_EQ(free, 64u * 1024);

  Surface* fits = nullptr;
  ASSERT_EQ(device.CreateSurface(Texture(128, 64, PixelFormat::Rgb565, CapsVideoMemory), fits), SurfaceOk);
  device.GetAvailableVidMem(CapsTexture, total, free);
  // 128 pixels x 2 bytes x 64 rows take 16,384 bytes, which leaves 49,152 of 65,536.
  EXPECT_EQ(free, 64u * 1024 - 128 * 2 * 64);

  Surface* refused = nullptr;
  // This needs 131,072 bytes. Video memory was asked for by name, so the request fails instead of
  // moving elsewhere.
  EXPECT_EQ(device.CreateSurface(Texture(256, 256, PixelFormat::Rgb565, CapsVideoMemory), refused),
            SurfaceOutOfVideoMemory);
  Surface* anywhere = nullptr;
  // The same size without a named memory is created all the same, outside video memory.
  ASSERT_EQ(device.CreateSurface(Plain(256, 256), anywhere), SurfaceOk);
  EXPECT_FALSE(anywhere->InVideoMemory());

  fits->Release();
  device.GetAvailableVidMem(CapsTexture, total, free);
  // The whole budget is back while the other surface still lives, so that one takes no share of
  // it.
  EXPECT_EQ(free, 64u * 1024);
  anywhere->Release();
}

// New surfaces, small and large, are black in every row, also where the
// memory they get held another surface's pixels just before.
TEST(Surface, NewSurfacesAreBlackInMemoryUsedBefore) {
  DisplayDevice device;
  for (int width : {8, 640, 1024}) {
    // The second round is the one that can meet old pixels, since the first fills its surface with
    // 0xFFFF before releasing it. Counting gives one failure for each width instead of one for
    // each pixel.
    int nonZero = 0;
    for (int round = 0; round < 2; ++round) {
      Surface* surface = nullptr;
      ASSERT_EQ(device.CreateSurface(Plain(width, width * 3 / 4), surface), SurfaceOk);
      PixelBuffer pixels;
      ASSERT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
      for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) nonZero += pixels.Row<uint16_t>(y)[x] != 0;
      }
      surface->Unlock();
      Fill(surface, 0xFFFF);
      surface->Release();
    }
    EXPECT_EQ(nonZero, 0) << width << " pixels wide";
  }
}

TEST(Surface, LostVideoSurfacesRefuseWorkUntilRestored) {
  DisplayDevice device;
  Surface* video = nullptr;
  Surface* system = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(8, 8, CapsOffscreenPlain | CapsVideoMemory), video), SurfaceOk);
  ASSERT_EQ(device.CreateSurface(Plain(8, 8, CapsOffscreenPlain | CapsSystemMemory), system), SurfaceOk);
  device.MarkSurfacesLost();
  EXPECT_EQ(video->IsLost(), SurfaceLost);
  EXPECT_EQ(system->IsLost(), SurfaceOk);
  PixelBuffer pixels;
  EXPECT_EQ(video->Lock(nullptr, pixels, 0), SurfaceLost);
  // A lost surface stops a blit from either end, here as the destination and next as the source.
  EXPECT_EQ(video->BltFast(0, 0, system, nullptr, 0), SurfaceLost);
  EXPECT_EQ(system->BltFast(0, 0, video, nullptr, 0), SurfaceLost);
  DeviceContext* context = nullptr;
  EXPECT_EQ(video->GetDC(context), SurfaceLost);
  // Restore works on the same pointer; the surface need not be created again.
  EXPECT_EQ(video->Restore(), SurfaceOk);
  EXPECT_EQ(video->IsLost(), SurfaceOk);
  EXPECT_EQ(video->BltFast(0, 0, system, nullptr, 0), SurfaceOk);

  // MarkSurfacesLost passed this surface by, yet marking it directly does lose it.
  system->MarkLost();
  EXPECT_EQ(system->IsLost(), SurfaceLost);
  video->Release();
  system->Release();
}

TEST(Surface, FlipExchangesFrontAndBackBuffers) {
  DisplayDevice device;
  ASSERT_EQ(device.SetDisplayMode(640, 400, 16), SurfaceOk);
  SurfaceDesc desc;
  // No width or height is given: the primary and its back buffer take theirs from the display
  // mode, which must therefore be set first.
  desc.flags = DescCaps | DescBackBufferCount;
  desc.caps = CapsPrimarySurface | CapsFlip | CapsComplex | Caps3DDevice;
  desc.backBufferCount = 1;
  Surface* front = nullptr;
  ASSERT_EQ(device.CreateSurface(desc, front), SurfaceOk);
  Surface* back = nullptr;
  // The attached surface comes with a reference of its own, released below apart from the front's.
  ASSERT_EQ(front->GetAttachedSurface(CapsBackBuffer, back), SurfaceOk);
  EXPECT_EQ(back->Width(), 640);
  EXPECT_EQ(back->Height(), 400);
  Fill(front, 0x1111);
  Fill(back, 0x2222);
  ASSERT_EQ(front->Flip(), SurfaceOk);
  // The pixels change places, not the pointers: front stays the front and now reads what was drawn
  // to back.
  EXPECT_EQ(First565(front), 0x2222);
  EXPECT_EQ(First565(back), 0x1111);

  Surface* plain = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(4, 4), plain), SurfaceOk);
  EXPECT_EQ(plain->Flip(), SurfaceUnsupported);
  plain->Release();
  back->Release();
  front->Release();
}

TEST(Surface, WindowedPrimaryTakesBlitsFromItsBackBuffer) {
  DisplayDevice device;
  SurfaceDesc desc;
  desc.flags = DescCaps;
  desc.caps = CapsPrimarySurface;
  Surface* front = nullptr;
  ASSERT_EQ(device.CreateSurface(desc, front), SurfaceOk);
  Surface* back = nullptr;
  // A primary made without CapsFlip has no buffer to exchange, so drawing goes to a separate
  // surface and is copied across.
  ASSERT_EQ(device.CreateSurface(Plain(640, 480, CapsOffscreenPlain | Caps3DDevice), back), SurfaceOk);
  Fill(back, 0xF800);
  Rect area{0, 0, 640, 480};
  ASSERT_EQ(front->Blt(&area, back, &area, BltWait, nullptr), SurfaceOk);
  EXPECT_EQ(First565(front), 0xF800);
  EXPECT_EQ(front->Flip(), SurfaceUnsupported);
  back->Release();
  front->Release();
}

TEST(Surface, LockLendsOneRectangleAtATime) {
  DisplayDevice device;
  Surface* surface = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(16, 16), surface), SurfaceOk);
  PixelBuffer pixels;
  // Right and bottom are exclusive: 8 - 4 and 9 - 5 give a 4 x 4 loan.
  Rect area{4, 5, 8, 9};
  ASSERT_EQ(surface->Lock(&area, pixels, 0), SurfaceOk);
  EXPECT_EQ(pixels.width, 4);
  EXPECT_EQ(pixels.height, 4);
  pixels.Row<uint16_t>(0)[0] = 0x1234;
  PixelBuffer again;
  EXPECT_EQ(surface->Lock(nullptr, again, 0), SurfaceBusy);
  // The lock shuts out blits too, even from the surface to itself.
  EXPECT_EQ(surface->BltFast(0, 0, surface, nullptr, 0), SurfaceBusy);
  ASSERT_EQ(surface->Unlock(), SurfaceOk);
  EXPECT_EQ(surface->Unlock(), SurfaceNotLocked);
  ASSERT_EQ(surface->Lock(nullptr, pixels, LockReadOnly), SurfaceOk);
  // Row 0, pixel 0 of the loan was column 4, row 5 of the surface.
  EXPECT_EQ(pixels.Row<uint16_t>(5)[4], 0x1234);
  surface->Unlock();
  // The right edge, 20, passes the width of 16. The rectangle is refused, not clipped.
  Rect outside{10, 10, 20, 12};
  EXPECT_EQ(surface->Lock(&outside, pixels, 0), SurfaceInvalidRect);
  surface->Release();
}

TEST(Surface, BlitErrorsAreReported) {
  DisplayDevice device;
  Surface* a = nullptr;
  Surface* b = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(8, 8), a), SurfaceOk);
  ASSERT_EQ(device.CreateSurface(Texture(8, 8, PixelFormat::Argb4444, 0), b), SurfaceOk);
  Rect inverted{5, 0, 2, 4};
  EXPECT_EQ(a->Blt(&inverted, a, nullptr, 0, nullptr), SurfaceInvalidRect);
  EXPECT_EQ(a->BltFast(0, 0, a, &inverted, 0), SurfaceInvalidRect);
  // Sizes agree but formats differ, and BltFast does not convert.
  EXPECT_EQ(a->BltFast(0, 0, b, nullptr, 0), SurfaceUnsupported);
  EXPECT_EQ(a->BltFast(0, 0, nullptr, nullptr, 0), SurfaceInvalidParams);
  // The flag asks for a key that was never set on the source.
  EXPECT_EQ(a->BltFast(0, 0, a, nullptr, BltFastSourceColorKey), SurfaceNoColorKey);
  EXPECT_EQ(a->Blt(nullptr, nullptr, nullptr, BltColorFill, nullptr), SurfaceInvalidParams);
  // The width would be 4,294,967,294, which a 32-bit int cannot hold; the rectangle must be
  // refused without relying on that difference.
  Rect huge{-2147483647, 0, 2147483647, 4};
  EXPECT_EQ(a->Blt(&huge, a, nullptr, 0, nullptr), SurfaceInvalidRect);
  a->Release();
  b->Release();
}

TEST(Surface, ColourKeysAreMaskedToTheSurfaceDepth) {
  DisplayDevice device;
  Surface* surface = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(4, 4), surface), SurfaceOk);
  // A 24-bit white keeps only its low 16 bits, 0xFFFF, and so can equal a 16-bit white pixel.
  ColorKey white{0xFFFFFF, 0xFFFFFF};
  ASSERT_EQ(surface->SetColorKey(ColorKeySourceBlt, &white), SurfaceOk);
  ColorKey stored;
  ASSERT_EQ(surface->GetColorKey(ColorKeySourceBlt, stored), SurfaceOk);
  EXPECT_EQ(stored.low, 0xFFFFu);
  EXPECT_EQ(stored.high, 0xFFFFu);
  // Null takes the key away.
  ASSERT_EQ(surface->SetColorKey(ColorKeySourceBlt, nullptr), SurfaceOk);
  EXPECT_EQ(surface->GetColorKey(ColorKeySourceBlt, stored), SurfaceNoColorKey);
  surface->Release();
}

TEST(Surface, PalettesHold256EntriesAndFeedTheTextureRecord) {
  DisplayDevice device;
  Palette* palette = nullptr;
  ASSERT_EQ(device.CreatePalette(nullptr, palette), SurfaceOk);
  PaletteEntry red{255, 0, 0, 0};
  ASSERT_EQ(palette->SetEntries(255, 1, &red), SurfaceOk);
  // Start 255 with count 2 would reach entry 256, one past the last.
  EXPECT_EQ(palette->SetEntries(255, 2, &red), SurfaceInvalidParams);
  PaletteEntry back[2];
  EXPECT_EQ(palette->GetEntries(-1, 2, back), SurfaceInvalidParams);
  ASSERT_EQ(palette->GetEntries(254, 2, back), SurfaceOk);
  EXPECT_EQ(back[1].red, 255);

  Surface* texture = nullptr;
  ASSERT_EQ(device.CreateSurface(Texture(4, 4, PixelFormat::Palette8, CapsSystemMemory), texture), SurfaceOk);
  TextureSource source;
  // The refusal leaves no lock behind, as the later call succeeds without an Unlock between.
  EXPECT_EQ(texture->LockTextureSource(source), SurfaceNoPaletteAttached);
  ASSERT_EQ(texture->SetPalette(palette), SurfaceOk);
  palette->Release();  // the surface keeps its own reference
  ColorKey key{3, 3};
  texture->SetColorKey(ColorKeySourceBlt, &key);
  ASSERT_EQ(texture->LockTextureSource(source), SurfaceOk);
  EXPECT_EQ(source.format, PixelFormat::Palette8);
  EXPECT_EQ(source.pixels.width, 4);
  ASSERT_NE(source.palette, nullptr);
  // The entry's fourth byte is 0, yet the record gives it full alpha: 0xFF, then red 0xFF.
  EXPECT_EQ(source.palette[255], 0xFFFF0000u);
  EXPECT_TRUE(source.hasColorKey);
  EXPECT_EQ(source.colorKey, 3u);
  // The texture record holds an ordinary lock, ended by Unlock.
  ASSERT_EQ(texture->Unlock(), SurfaceOk);

  Surface* plain = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(4, 4), plain), SurfaceOk);
  // The palette lives on only through the texture's reference, so the texture must be released
  // after this call.
  EXPECT_EQ(plain->SetPalette(palette), SurfaceInvalidPixelFormat);
  plain->Release();
  texture->Release();
}

TEST(Surface, ZBufferAttachesToTheBackBuffer) {
  DisplayDevice device;
  Surface* back = nullptr;
  Surface* z = nullptr;
  ASSERT_EQ(device.CreateSurface(Plain(64, 32, CapsOffscreenPlain | Caps3DDevice), back), SurfaceOk);
  SurfaceDesc zDesc = Plain(64, 32, CapsZBuffer | CapsSystemMemory);
  zDesc.flags |= DescZBufferDepth;
  zDesc.zBufferDepth = 16;
  ASSERT_EQ(device.CreateSurface(zDesc, z), SurfaceOk);
  EXPECT_EQ(z->Format(), PixelFormat::Z16);
  ASSERT_EQ(back->AddAttachedSurface(z), SurfaceOk);
  // The attachment holds its own reference, so the depth surface outlives this release and the
  // same pointer comes back below.
  z->Release();
  Surface* attached = nullptr;
  ASSERT_EQ(back->GetAttachedSurface(CapsZBuffer, attached), SurfaceOk);
  EXPECT_EQ(attached, z);
  attached->Release();
  back->Release();
}

}  // namespace
}  // namespace platform
