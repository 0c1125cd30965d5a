/*
 * Builds the framework's tables of display modes, drivers and texture formats and picks entries
 * from them. Colour depths are compared as DDBD bits, so one mask can stand for several depths and
 * a driver fits when its own mask shares a bit. The desktop's depth and the primary flag must be
 * known before drivers are added, because a driver's window ability is worked out then. The mode
 * list is sorted before it is searched, so the first match is the deepest and largest. Texture
 * formats depend on the current driver, which must be set before they are added.
 */
#include "render/framework/driver_and_mode_choice.h"

#include <algorithm>
#include <cstring>

#include "render/framework/d3d_app_errors.h"

// An unlisted depth gives 0, which matches no driver's mask, so such a mode counts as one that
// cannot be rendered.
uint32_t D3DAppBppToDDBD(int bpp) {
  switch (bpp) {
    case 1: return DDBD_1;
    case 2: return DDBD_2;
    case 4: return DDBD_4;
    case 8: return DDBD_8;
    case 16: return DDBD_16;
    case 24: return DDBD_24;
    case 32: return DDBD_32;
    default: return 0;
  }
}

namespace {

bool IsMenuMode(const D3DAppMode& mode) {
  return mode.Width == 640 && mode.Height == 480 && mode.BPP == 16;
}

int FindMenuMode(const D3DAppInfo& info) {
  for (int i = 0; i < info.NumModes; ++i) {
    if (IsMenuMode(info.Modes[i])) return i;
  }
  return -1;
}

bool IsMono(const D3DAppDriver& driver) { return driver.Desc.dcmColorModel == D3DCOLOR_MONO; }

bool DriverRenders(const D3DAppDriver& driver, int bpp) {
  return (driver.Desc.dwDeviceRenderBitDepth & D3DAppBppToDDBD(bpp)) != 0;
}

bool ValidMode(const D3DAppInfo& info, int mode) { return mode >= 0 && mode < info.NumModes; }

// A driver for the given mode argument, or D3DAPP_BOGUS with the error set.
int ChooseDriverFor(const D3DAppInfo& info, int mode) {
  // The mask collects the depths that would do: the desktop's for a window, the mode's own for a
  // given mode, and otherwise those of all listed modes, with the desktop's added on the primary
  // device.
  uint32_t mask = 0;
  const char* error;
  if (mode == D3DAPP_USEWINDOW) {
    mask = D3DAppBppToDDBD(info.WindowsDisplay.BPP);
    error = "Cannot find a D3D device driver which is compatible with the current display depth.\n";
  } else if (mode == D3DAPP_YOUDECIDE || !ValidMode(info, mode)) {
    if (info.bIsPrimary) mask = D3DAppBppToDDBD(info.WindowsDisplay.BPP);
    for (int i = 0; i < info.NumModes; ++i) mask |= D3DAppBppToDDBD(info.Modes[i].BPP);
    error = "Cannot find a D3D device driver which is compatible with the current display depth or any "
            "supported fullscreen mode.\n";
  } else {
    mask = D3DAppBppToDDBD(info.Modes[mode].BPP);
    error = "Cannot find a D3D device driver which is compatible with the specified fullscreen mode.\n";
  }
  int driver = D3DAppPickDriver(info, mask);
  if (driver == D3DAPP_BOGUS) D3DAppSetErrorString("%s", error);
  return driver;
}

// The mode the framework takes for a driver: the menu mode, else the desktop,
// else any mode the driver renders.
int ChooseModeFor(const D3DAppInfo& info, int driver) {
  int menuMode = FindMenuMode(info);
  if (menuMode >= 0) return menuMode;
  const D3DAppDriver& chosen = info.Drivers[driver];
  // The desktop is a candidate only on the primary device, the same condition under which
  // D3DAppVerifyDriverAndMode accepts a window.
  if (info.bIsPrimary && DriverRenders(chosen, info.WindowsDisplay.BPP)) return D3DAPP_USEWINDOW;
  int mode = D3DAppPickMode(info, chosen.Desc.dwDeviceRenderBitDepth);
  if (mode == D3DAPP_BOGUS) {
    D3DAppSetErrorString("The selected D3D device driver is not compatible with the current display depth or "
                         "any supported fullscreen modes.\n");
  }
  return mode;
}

bool DriverRendersMode(const D3DAppInfo& info, int driver, int mode) {
  const D3DAppDriver& chosen = info.Drivers[driver];
  if (mode == D3DAPP_USEWINDOW) return DriverRenders(chosen, info.WindowsDisplay.BPP);
  return ValidMode(info, mode) && DriverRenders(chosen, info.Modes[mode].BPP);
}

}  // namespace

void D3DAppCollectModes(D3DAppInfo& info, const D3DAppDisplay* modes, int count) {
  info.NumModes = 0;
  // The limit counts the modes kept, not those offered, so oversized modes use up no room. It
  // applies before the sort: once the table is full, later modes are dropped even if they would
  // sort first.
  for (int i = 0; i < count && info.NumModes < D3DAPP_MAXMODES; ++i) {
    if (modes[i].Width > 1024 || modes[i].Height > 768) continue;
    info.Modes[info.NumModes++] = {modes[i].Width, modes[i].Height, modes[i].BPP, 0};
  }
  std::sort(info.Modes, info.Modes + info.NumModes, [](const D3DAppMode& a, const D3DAppMode& b) {
    if (a.BPP != b.BPP) return a.BPP > b.BPP;
    if (a.Width != b.Width) return a.Width > b.Width;
    return a.Height > b.Height;
  });
  // Searched after the sort, since sorting moves the entries and an earlier index would point at
  // another mode.
  int menuMode = FindMenuMode(info);
  info.CurMode = menuMode >= 0 ? menuMode : 0;
  info.ThisMode = info.Modes[info.CurMode];
}

void D3DAppAddDriver(D3DAppInfo& info, const char* name, const char* about, const D3DAppDeviceDesc& hardware,
                     const D3DAppDeviceDesc& emulation) {
  // A colour model of 0 in the hardware description means the driver only emulates, and the
  // emulation description is then the one kept.
  bool isHardware = hardware.dcmColorModel != 0;
  if (isHardware && info.bOnlyEmulation) return;
  if (info.NumDrivers >= D3DAPP_MAXD3DDRIVERS) return;
  D3DAppDriver& driver = info.Drivers[info.NumDrivers++];
  // Clears what an earlier enumeration left in the slot. It also provides the terminator for the
  // names below, as strncpy writes none when the text fills the given length.
  driver = D3DAppDriver{};
  std::strncpy(driver.Name, name, sizeof(driver.Name) - 1);
  std::strncpy(driver.About, about, sizeof(driver.About) - 1);
  driver.Desc = isHardware ? hardware : emulation;
  driver.bIsHardware = isHardware;
  driver.bDoesTextures = (driver.Desc.dwTriTextureCaps & D3DPTEXTURECAPS_PERSPECTIVE) != 0;
  driver.bDoesZBuffer = driver.Desc.dwDeviceZBufferBitDepth != 0;
  driver.bCanDoWindow = DriverRenders(driver, info.WindowsDisplay.BPP) && info.bIsPrimary;
}

// Works in two passes. The first takes the first driver that renders a depth of the mask, textures
// or not, so that something is found whenever possible. The second improves on it among drivers
// that do textures: hardware replaces emulation, and within the same kind a mono driver replaces
// one that is not. With a mono emulation, an RGB emulation and a hardware driver in that order,
// the pick goes from 0 to 2.
int D3DAppPickDriver(const D3DAppInfo& info, uint32_t depthMask) {
  int pick = D3DAPP_BOGUS;
  for (int i = 0; i < info.NumDrivers; ++i) {
    if (info.Drivers[i].Desc.dwDeviceRenderBitDepth & depthMask) {
      pick = i;
      break;
    }
  }
  if (pick == D3DAPP_BOGUS) return pick;
  for (int i = 0; i < info.NumDrivers; ++i) {
    const D3DAppDriver& candidate = info.Drivers[i];
    const D3DAppDriver& current = info.Drivers[pick];
    if (!(candidate.Desc.dwDeviceRenderBitDepth & depthMask) || !candidate.bDoesTextures) continue;
    bool harder = candidate.bIsHardware && !current.bIsHardware;
    bool sameKindMono = candidate.bIsHardware == current.bIsHardware && IsMono(candidate) && !IsMono(current);
    if (harder || sameKindMono) pick = i;
  }
  return pick;
}

// With 1024 x 768 x 16 at index 1, 640 x 480 x 16 at index 2 and a 16-bit mask, pick becomes 1 but
// 2 is returned. Without the menu mode in the mask, the first fitting mode stands.
int D3DAppPickMode(const D3DAppInfo& info, uint32_t depthMask) {
  int pick = D3DAPP_BOGUS;
  for (int i = 0; i < info.NumModes; ++i) {
    if (!(D3DAppBppToDDBD(info.Modes[i].BPP) & depthMask)) continue;
    if (pick == D3DAPP_BOGUS) pick = i;
    if (IsMenuMode(info.Modes[i])) return i;
  }
  return pick;
}

void D3DAppMarkModes(D3DAppInfo& info, int driver) {
  for (int i = 0; i < info.NumModes; ++i) {
    info.Modes[i].bThisDriverCanDo = DriverRenders(info.Drivers[driver], info.Modes[i].BPP);
  }
  // ThisMode is a copy of the table entry, so its flag has to be updated separately. CurMode may
  // lie outside the table, and then there is no entry to read.
  if (ValidMode(info, info.CurMode)) info.ThisMode.bThisDriverCanDo = info.Modes[info.CurMode].bThisDriverCanDo;
}

// Settles the driver first, because the choice of a mode reads that driver's depths. Both
// arguments are in and out: on success they hold the choice, and on failure they may already have
// been overwritten with D3DAPP_BOGUS.
int D3DAppVerifyDriverAndMode(D3DAppInfo& info, int* driver, int* mode) {
  if (*mode == D3DAPP_USEWINDOW && !info.bIsPrimary) {
    D3DAppSetErrorString("Cannot render to a window when the DirectDraw device is not the primary.\n");
    return 0;
  }
  if (*driver == D3DAPP_YOUDECIDE) {
    *driver = ChooseDriverFor(info, *mode);
    if (*driver == D3DAPP_BOGUS) return 0;
  } else if (*driver < 0 || *driver >= info.NumDrivers) {
    D3DAppSetErrorString("The selected D3D device driver does not exist.\n");
    return 0;
  }
  // A mode that was asked for explicitly is also replaced when the driver lacks its depth, so the
  // caller must read the mode back.
  if (*mode == D3DAPP_YOUDECIDE || !DriverRendersMode(info, *driver, *mode)) {
    *mode = ChooseModeFor(info, *driver);
    if (*mode == D3DAPP_BOGUS) return 0;
  }
  return 1;
}

void D3DAppAddTextureFormat(D3DAppInfo& info, platform::PixelFormat format) {
  if (info.NumTextureFormats >= D3DAPP_MAXTEXTUREFORMATS) return;
  platform::PixelFormatMasks masks = platform::MasksOf(format);
  if (masks.palettized && info.ThisDriver.bIsHardware) return;
  D3DAppTextureFormat& entry = info.TextureFormats[info.NumTextureFormats++];
  entry = D3DAppTextureFormat{};
  entry.Format = format;
  if (masks.palettized) {
    entry.bPalettized = 1;
    entry.IndexBPP = 8;
  } else {
    // The number of bits set in a mask is the channel's depth: red 0xF800 gives 5 and green 0x07E0
    // gives 6.
    entry.RedBPP = __builtin_popcount(masks.red);
    entry.GreenBPP = __builtin_popcount(masks.green);
    entry.BlueBPP = __builtin_popcount(masks.blue);
    entry.AlphaBPP = __builtin_popcount(masks.alpha);
  }
  if (entry.RedBPP == 4 && entry.GreenBPP == 4 && entry.BlueBPP == 4 && entry.AlphaBPP == 4) {
    info.ThisDriver.bHas4444 = 1;
  }
}

namespace {

bool Is4444(const D3DAppTextureFormat& f) {
  return f.RedBPP == 4 && f.GreenBPP == 4 && f.BlueBPP == 4 && f.AlphaBPP == 4;
}
bool Is565(const D3DAppTextureFormat& f) {
  return !f.bPalettized && f.RedBPP == 5 && f.GreenBPP == 6 && f.BlueBPP == 5 && f.AlphaBPP == 0;
}
bool Is555(const D3DAppTextureFormat& f) {
  return !f.bPalettized && f.RedBPP == 5 && f.GreenBPP == 5 && f.BlueBPP == 5 && f.AlphaBPP == 0;
}

}  // namespace

// Goes through the table once, keeping the best format so far. The ranking is 5-6-5, then 5-5-5,
// then palettised, then whatever came first. With prefer4444 the first 4-4-4-4 format beats them
// all. For palettised, 5-5-5, 4-4-4-4 and 5-6-5 in that order, the choice is index 2 with the
// preference and index 3 without it.
void D3DAppChooseTextureFormat(D3DAppInfo& info, bool prefer4444) {
  // With an empty table the current format stays as it was.
  if (info.NumTextureFormats == 0) return;
  int choice = 0;
  for (int i = 1; i < info.NumTextureFormats; ++i) {
    const D3DAppTextureFormat& current = info.TextureFormats[choice];
    const D3DAppTextureFormat& offered = info.TextureFormats[i];
    if (prefer4444 && (Is4444(current) || Is4444(offered))) {
      if (!Is4444(current)) choice = i;
      continue;
    }
    if (Is565(current)) continue;
    if (Is565(offered) || (!Is555(current) && (offered.bPalettized || Is555(offered)))) choice = i;
  }
  info.CurTextureFormat = choice;
  info.ThisTextureFormat = info.TextureFormats[choice];
}
