// The framework's lists of modes, drivers and texture formats and its choices
// among them, as tables of cases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/framework/d3d_app_errors.h"
#include "render/framework/driver_and_mode_choice.h"

namespace {

// A nonzero texture capability word is what makes a driver count as texturing. Desc(0, 0) has no
// colour model and so stands for a half of the driver, hardware or emulation, that doesn't exist.
D3DAppDeviceDesc Desc(uint32_t colorModel, uint32_t renderDepths, bool textures = true, uint32_t zDepths = DDBD_16) {
  D3DAppDeviceDesc desc;
  desc.dcmColorModel = colorModel;
  desc.dwDeviceRenderBitDepth = renderDepths;
  desc.dwDeviceZBufferBitDepth = zDepths;
  desc.dwTriTextureCaps = textures ? D3DPTEXTURECAPS_PERSPECTIVE : 0;
  return desc;
}

// Every mode is followed by a space, the last one too, so the expected strings end in one.
std::string ModeList(const D3DAppInfo& info) {
  std::string out;
  for (int i = 0; i < info.NumModes; ++i) {
    const D3DAppMode& m = info.Modes[i];
    out += std::to_string(m.Width) + "x" + std::to_string(m.Height) + "x" + std::to_string(m.BPP) + " ";
  }
  return out;
}

TEST(DisplayModes, AreFilteredSortedAndTheMenuModeIsCurrent) {
  struct Case {
    std::vector<D3DAppDisplay> offered;
    std::string list;
    int curMode;
  };
  // In the second case 1280 x 1024 is dropped and 800 x 600 x 32 comes before the wider 1024 x 768
  // x 16, as depth outranks width. That puts 640 x 480 x 16 at index 2, which becomes the current
  // mode. In the third case 640 x 480 exists only at 8 bits and so isn't taken as the menu mode.
  const Case cases[] = {
      // Our display: the two game modes.
      {{{640, 480, 16}, {640, 400, 16}}, "640x480x16 640x400x16 ", 0},
      // Depth first, then width, then height, each descending; too large modes dropped.
      {{{320, 200, 8}, {640, 400, 16}, {1280, 1024, 16}, {800, 600, 32}, {640, 480, 16}, {1024, 768, 16}},
       "800x600x32 1024x768x16 640x480x16 640x400x16 320x200x8 ",
       2},
      // Without 640 x 480 x 16 the first mode is current.
      {{{640, 400, 16}, {640, 480, 8}}, "640x400x16 640x480x8 ", 0},
      {{}, "", 0},
  };
  for (const Case& c : cases) {
    D3DAppInfo info;
    D3DAppCollectModes(info, c.offered.data(), static_cast<int>(c.offered.size()));
    EXPECT_EQ(ModeList(info), c.list);
    EXPECT_EQ(info.CurMode, c.curMode);
    // ThisMode has to mirror the entry that CurMode points at.
    EXPECT_EQ(info.ThisMode.Width, info.Modes[c.curMode].Width);
  }
}

TEST(DisplayModes, KeepAtMostFifty) {
  std::vector<D3DAppDisplay> offered;
  // The widths run from 100 to 159 in ascending order. The first fifty, 100 to 149, are kept and
  // then sorted descending, so the limit applies before the sort and the wider modes at the end
  // are lost.
  for (int i = 0; i < 60; ++i) offered.push_back({100 + i, 100, 16});
  D3DAppInfo info;
  D3DAppCollectModes(info, offered.data(), static_cast<int>(offered.size()));
  EXPECT_EQ(info.NumModes, 50);
  EXPECT_EQ(info.Modes[0].Width, 149);
}

TEST(Drivers, AreHardwareWhenTheHardwareDescriptionHasAColourModel) {
  D3DAppInfo info;
  info.bIsPrimary = 1;
  info.WindowsDisplay = {1024, 768, 16};
  // The first description is the hardware one and the second the emulation one. An empty first
  // description makes this a software driver, whose abilities are then read from the second.
  D3DAppAddDriver(info, "Software", "emulation", Desc(0, 0), Desc(D3DCOLOR_RGB, DDBD_16 | DDBD_32, false, 0));
  D3DAppAddDriver(info, "Hardware", "ours", Desc(D3DCOLOR_RGB, DDBD_16), Desc(0, 0));
  ASSERT_EQ(info.NumDrivers, 2);
  EXPECT_FALSE(info.Drivers[0].bIsHardware);
  EXPECT_FALSE(info.Drivers[0].bDoesTextures);
  EXPECT_FALSE(info.Drivers[0].bDoesZBuffer);
  // The device is primary and the desktop's 16 bits are among the depths this driver renders, so
  // it can draw in a window.
  EXPECT_TRUE(info.Drivers[0].bCanDoWindow);
  EXPECT_TRUE(info.Drivers[1].bIsHardware);
  EXPECT_TRUE(info.Drivers[1].bDoesTextures);
  EXPECT_TRUE(info.Drivers[1].bDoesZBuffer);

  // With emulation only, a driver that has a hardware description isn't listed at all, so
  // NumDrivers stays 0.
  D3DAppInfo emulationOnly;
  emulationOnly.bOnlyEmulation = 1;
  D3DAppAddDriver(emulationOnly, "Hardware", "ours", Desc(D3DCOLOR_RGB, DDBD_16), Desc(0, 0));
  EXPECT_EQ(emulationOnly.NumDrivers, 0);

  D3DAppInfo many;
  // Calls beyond the limit are dropped without raising the count past the array.
  for (int i = 0; i < 7; ++i) D3DAppAddDriver(many, "d", "d", Desc(D3DCOLOR_RGB, DDBD_16), Desc(0, 0));
  EXPECT_EQ(many.NumDrivers, D3DAPP_MAXD3DDRIVERS);
}

TEST(Drivers, PickPrefersTexturingHardwareThenMono) {
  struct DriverSpec {
    bool hardware;
    uint32_t colorModel;
    uint32_t depths;
    bool textures;
  };
  struct Case {
    const char* name;
    std::vector<DriverSpec> drivers;
    uint32_t mask;
    int pick;
  };
  // The mask is applied first: in the last case the hardware driver renders only 8 bits, so the
  // software one at index 1 wins. Among those left, texturing hardware goes first, and hardware
  // without textures loses to software. Between two of the same kind mono wins. If no driver
  // matches the mask, the answer is D3DAPP_BOGUS.
  const Case cases[] = {
      {"our one hardware RGB driver", {{true, D3DCOLOR_RGB, DDBD_16, true}}, DDBD_16, 0},
      {"no driver renders the depth", {{true, D3DCOLOR_RGB, DDBD_16, true}}, DDBD_8, D3DAPP_BOGUS},
      {"hardware beats software", {{false, D3DCOLOR_RGB, DDBD_16, true}, {true, D3DCOLOR_RGB, DDBD_16, true}},
       DDBD_16, 1},
      {"hardware without textures does not", {{false, D3DCOLOR_RGB, DDBD_16, true}, {true, D3DCOLOR_RGB, DDBD_16, false}},
       DDBD_16, 0},
      {"mono beats RGB of the same kind", {{false, D3DCOLOR_RGB, DDBD_16, true}, {false, D3DCOLOR_MONO, DDBD_16, true}},
       DDBD_16, 1},
      {"the first of the mask starts the pick", {{true, D3DCOLOR_RGB, DDBD_8, true}, {false, D3DCOLOR_RGB, DDBD_16, true}},
       DDBD_16, 1},
  };
  for (const Case& c : cases) {
    D3DAppInfo info;
    for (const DriverSpec& d : c.drivers) {
      D3DAppDeviceDesc desc = Desc(d.colorModel, d.depths, d.textures);
      if (d.hardware) {
        D3DAppAddDriver(info, "hw", "", desc, Desc(0, 0));
      } else {
        D3DAppAddDriver(info, "sw", "", Desc(0, 0), desc);
      }
    }
    EXPECT_EQ(D3DAppPickDriver(info, c.mask), c.pick) << c.name;
  }
}

// One call of D3DAppVerifyDriverAndMode. The driver and mode go in through pointers and are
// overwritten, so each has an In and an Out value. The error text is compared only when ok is 0.
struct ChoiceCase {
  const char* name;
  std::vector<D3DAppDisplay> modes;
  bool primary;
  int desktopBpp;
  uint32_t driverDepths;
  int driverIn, modeIn;
  int ok, driverOut, modeOut;
  const char* error;
};

TEST(DriverAndMode, VerifyChoosesOrRefuses) {
  const std::vector<D3DAppDisplay> ours = {{640, 480, 16}, {640, 400, 16}};
  const std::vector<D3DAppDisplay> noMenuMode = {{800, 600, 16}, {640, 400, 16}};
  // What the caller fixes decides who gives way. With the driver left open, a window at 32 bits is
  // refused, because no driver renders that depth. With driver 0 fixed, the same window request is
  // replaced by mode 0 and succeeds. On failure D3DAPP_BOGUS marks the value that couldn't be
  // found and the other one keeps its input, so callers must check the return value before using
  // either.
  const ChoiceCase cases[] = {
      {"we decide: the menu mode", ours, true, 16, DDBD_16, D3DAPP_YOUDECIDE, D3DAPP_YOUDECIDE, 1, 0, 0, ""},
      {"flight mode kept", ours, true, 16, DDBD_16, D3DAPP_YOUDECIDE, 1, 1, 0, 1, ""},
      {"no menu mode: the desktop", noMenuMode, true, 16, DDBD_16, D3DAPP_YOUDECIDE, D3DAPP_YOUDECIDE, 1, 0,
       D3DAPP_USEWINDOW, ""},
      {"no menu mode, desktop depth not rendered: a mode", noMenuMode, true, 32, DDBD_16, D3DAPP_YOUDECIDE,
       D3DAPP_YOUDECIDE, 1, 0, 0, ""},
      {"window on a secondary device", ours, false, 16, DDBD_16, 0, D3DAPP_USEWINDOW, 0, 0, D3DAPP_USEWINDOW,
       "Cannot render to a window when the DirectDraw device is not the primary.\n\r\n"},
      {"window at a depth no driver renders", ours, true, 32, DDBD_16, D3DAPP_YOUDECIDE, D3DAPP_USEWINDOW, 0,
       D3DAPP_BOGUS, D3DAPP_USEWINDOW,
       "Cannot find a D3D device driver which is compatible with the current display depth.\n\r\n"},
      {"mode depth no driver renders", {{640, 480, 8}}, true, 8, DDBD_16, D3DAPP_YOUDECIDE, 0, 0, D3DAPP_BOGUS, 0,
       "Cannot find a D3D device driver which is compatible with the specified fullscreen mode.\n\r\n"},
      {"nothing rendered anywhere", {{640, 480, 8}}, true, 8, DDBD_16, D3DAPP_YOUDECIDE, D3DAPP_YOUDECIDE, 0,
       D3DAPP_BOGUS, D3DAPP_YOUDECIDE,
       "Cannot find a D3D device driver which is compatible with the current display depth or any supported "
       "fullscreen mode.\n\r\n"},
      {"window replaced by the menu mode", ours, true, 32, DDBD_16, 0, D3DAPP_USEWINDOW, 1, 0, 0, ""},
      {"driver without any fitting mode", {{640, 480, 8}}, false, 8, DDBD_16, 0, 0, 0, 0, D3DAPP_BOGUS,
       "The selected D3D device driver is not compatible with the current display depth or any supported "
       "fullscreen modes.\n\r\n"},
  };
  for (const ChoiceCase& c : cases) {
    D3DAppInfo info;
    info.bIsPrimary = c.primary;
    // Only the desktop depth varies between rows; it decides whether a window is possible.
    info.WindowsDisplay = {1024, 768, c.desktopBpp};
    D3DAppCollectModes(info, c.modes.data(), static_cast<int>(c.modes.size()));
    D3DAppAddDriver(info, "hw", "", Desc(D3DCOLOR_RGB, c.driverDepths), Desc(0, 0));
    // Overwrites the message of the row before, so a stale error can't satisfy the comparison
    // below.
    D3DAppSetErrorString("%s", "");
    int driver = c.driverIn;
    int mode = c.modeIn;
    EXPECT_EQ(D3DAppVerifyDriverAndMode(info, &driver, &mode), c.ok) << c.name;
    EXPECT_EQ(driver, c.driverOut) << c.name;
    EXPECT_EQ(mode, c.modeOut) << c.name;
    if (!c.ok) {
      EXPECT_STREQ(D3DAppLastErrorString(), c.error) << c.name;
    }
  }
}

TEST(DriverAndMode, PickModeAndMarks) {
  D3DAppInfo info;
  // After sorting the order is 800x600x32, 640x480x16, 640x400x16, 320x200x8; the indices expected
  // below refer to that order and not to this one.
  const D3DAppDisplay modes[] = {{800, 600, 32}, {640, 400, 16}, {640, 480, 16}, {320, 200, 8}};
  D3DAppCollectModes(info, modes, 4);
  D3DAppAddDriver(info, "hw", "", Desc(D3DCOLOR_RGB, DDBD_16 | DDBD_8), Desc(0, 0));
  EXPECT_EQ(D3DAppPickMode(info, DDBD_16), 1);  // 640x480x16 among the 16-bit modes
  EXPECT_EQ(D3DAppPickMode(info, DDBD_8), 3);
  EXPECT_EQ(D3DAppPickMode(info, DDBD_24), D3DAPP_BOGUS);
  // Driver 0 renders 16 and 8 bits, so only the 32-bit mode at index 0 stays unmarked.
  D3DAppMarkModes(info, 0);
  const int marks[] = {0, 1, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(info.Modes[i].bThisDriverCanDo, marks[i]) << i;
  // The current mode, index 1 here, has to carry the mark in ThisMode as well as in the list.
  EXPECT_EQ(info.ThisMode.bThisDriverCanDo, 1);
}

TEST(DriverAndMode, BppToDepthFlag) {
  // Only exact depths map to a flag. 15 isn't rounded up to 16 but gives 0, the same as a depth of
  // 0.
  const std::pair<int, uint32_t> cases[] = {{1, DDBD_1},   {2, DDBD_2},   {4, DDBD_4}, {8, DDBD_8},
                                            {16, DDBD_16}, {24, DDBD_24}, {32, DDBD_32}, {15, 0}, {0, 0}};
  for (auto [bpp, flag] : cases) EXPECT_EQ(D3DAppBppToDDBD(bpp), flag) << bpp;
}

TEST(TextureFormats, ChoiceFollowsTheOrderOfPreference) {
  using platform::PixelFormat;
  struct Case {
    const char* name;
    bool hardware;
    std::vector<PixelFormat> offered;
    bool prefer4444;
    PixelFormat chosen;
    int count;
  };
  const std::vector<PixelFormat> ours = {PixelFormat::Palette8, PixelFormat::Rgb565, PixelFormat::Rgb555,
                                         PixelFormat::Argb1555, PixelFormat::Argb4444, PixelFormat::Argb8888};
  // Our list has six formats, but a hardware driver counts five, because the 8-bit one is left
  // out. For software, 8-bit replaces 8888 but not 555, and 565 replaces 555. Asking for 4444 when
  // none is offered falls back to the usual order, which gives 565.
  const Case cases[] = {
      {"our driver, 4444 preferred", true, ours, true, PixelFormat::Argb4444, 5},
      {"our driver, 4444 not preferred", true, ours, false, PixelFormat::Rgb565, 5},
      {"software keeps 8-bit", false, {PixelFormat::Argb8888, PixelFormat::Palette8}, false, PixelFormat::Palette8, 2},
      {"555 stays against 8-bit", false, {PixelFormat::Rgb555, PixelFormat::Palette8}, false, PixelFormat::Rgb555, 2},
      {"565 beats 555", false, {PixelFormat::Rgb555, PixelFormat::Rgb565}, false, PixelFormat::Rgb565, 2},
      {"first kept when nothing better", true, {PixelFormat::Argb8888, PixelFormat::Argb1555}, false,
       PixelFormat::Argb8888, 2},
      {"4444 preference without a 4444 format", true, {PixelFormat::Argb1555, PixelFormat::Rgb565}, true,
       PixelFormat::Rgb565, 2},
  };
  for (const Case& c : cases) {
    D3DAppInfo info;
    // Set before the formats are added, since it decides whether the 8-bit format is accepted.
    info.ThisDriver.bIsHardware = c.hardware;
    for (PixelFormat f : c.offered) D3DAppAddTextureFormat(info, f);
    D3DAppChooseTextureFormat(info, c.prefer4444);
    EXPECT_EQ(info.NumTextureFormats, c.count) << c.name;
    EXPECT_EQ(info.ThisTextureFormat.Format, c.chosen) << c.name;
    // The index and the copied format must name the same entry.
    EXPECT_EQ(info.TextureFormats[info.CurTextureFormat].Format, c.chosen) << c.name;
  }
}

TEST(TextureFormats, RecordTheirBitCountsAnd4444) {
  D3DAppInfo info;
  D3DAppAddTextureFormat(info, platform::PixelFormat::Palette8);
  D3DAppAddTextureFormat(info, platform::PixelFormat::Rgb565);
  // The flag belongs to the driver but is raised by adding a format: it is still 0 after the first
  // two and turns 1 with Argb4444.
  EXPECT_EQ(info.ThisDriver.bHas4444, 0);
  D3DAppAddTextureFormat(info, platform::PixelFormat::Argb4444);
  EXPECT_EQ(info.ThisDriver.bHas4444, 1);
  const D3DAppTextureFormat& p = info.TextureFormats[0];
  EXPECT_EQ(p.bPalettized, 1);
  EXPECT_EQ(p.IndexBPP, 8);
  const D3DAppTextureFormat& rgb = info.TextureFormats[1];
  EXPECT_EQ(rgb.RedBPP, 5);
  EXPECT_EQ(rgb.GreenBPP, 6);
  EXPECT_EQ(rgb.BlueBPP, 5);
  EXPECT_EQ(rgb.AlphaBPP, 0);
  EXPECT_EQ(info.TextureFormats[2].AlphaBPP, 4);
}

}  // namespace
