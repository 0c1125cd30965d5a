// Speed of the 2D layer's blits on 565 surfaces of screen size: fills,
// plain and keyed copies and stretches.

#include <benchmark/benchmark.h>

#include "platform/surface/display_device.h"
#include "platform/surface/surface.h"

namespace {

// Owns the two surfaces of one benchmark. The destructor's body runs before the members are
// destroyed, so both surfaces are released while the device still exists.
struct Screens {
  platform::DisplayDevice device;
  platform::Surface* target = nullptr;
  platform::Surface* source = nullptr;

  Screens(int sourceWidth, int sourceHeight) {
    target = Make(640, 480);
    source = Make(sourceWidth, sourceHeight);
    platform::PixelBuffer pixels;
    source->Lock(nullptr, pixels, 0);
    // A pixel is 0 where x * 7 + y * 13 divides by 5, which is every fifth pixel along a row: in
    // row 0, x = 0, 5, 10. Together with the key of 0 below, this mixes skipped and copied pixels
    // in short runs.
    for (int y = 0; y < pixels.height; ++y)
      for (int x = 0; x < pixels.width; ++x) pixels.Row<uint16_t>(y)[x] = uint16_t((x * 7 + y * 13) % 5 ? x ^ y : 0);
    source->Unlock();
    platform::ColorKey black{0, 0};
    source->SetColorKey(platform::ColorKeySourceBlt, &black);
  }
  ~Screens() {
    source->Release();
    target->Release();
  }
  platform::Surface* Make(int width, int height) {
    platform::SurfaceDesc desc;
    desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
    desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
    desc.width = width;
    desc.height = height;
    platform::Surface* surface = nullptr;
    device.CreateSurface(desc, surface);
    return surface;
  }
};

void BM_ColourFill(benchmark::State& state) {
  // A fill reads no source, so the source is kept tiny.
  Screens screens(8, 8);
  platform::BltFx fx;
  fx.fillColor = 0x1234;
  for (auto _ : state) screens.target->Blt(nullptr, nullptr, nullptr, platform::BltColorFill, &fx);
  // Two bytes for each 565 pixel: 614,400 bytes a pass.
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 2);
}
BENCHMARK(BM_ColourFill);

void BM_Copy(benchmark::State& state) {
  Screens screens(640, 480);
  // The source has a colour key set, but this flag ignores it, which makes the run the baseline
  // for BM_KeyedCopy.
  for (auto _ : state) screens.target->BltFast(0, 0, screens.source, nullptr, platform::BltFastNoColorKey);
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 2);
}
BENCHMARK(BM_Copy);

void BM_KeyedCopy(benchmark::State& state) {
  Screens screens(640, 480);
  // Same surfaces and size as BM_Copy, so the difference in time is the cost of the key.
  for (auto _ : state) screens.target->BltFast(0, 0, screens.source, nullptr, platform::BltFastSourceColorKey);
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 2);
}
BENCHMARK(BM_KeyedCopy);

void BM_Stretch(benchmark::State& state) {
  Screens screens(320, 200);
  // Twice the source's 320 by 200 in both directions; the lowest 80 rows of the target stay
  // untouched.
  platform::Rect whole{0, 0, 640, 400};
  for (auto _ : state) screens.target->Blt(&whole, screens.source, nullptr, 0, nullptr);
  // Counts the bytes written, 512,000 a pass, not the quarter of that read from the source.
  state.SetBytesProcessed(state.iterations() * 640 * 400 * 2);
}
BENCHMARK(BM_Stretch);

}  // namespace
