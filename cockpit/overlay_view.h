#pragma once
// One cockpit view: the path of its art below the ArtWork folder, the art as
// loaded (system memory; the devices copy their clean background from it),
// where the panel sits on the 640x400 flight screen, the size of the overlay
// surface (the part of the art from its top-left corner that is shown), the
// 3D viewport the panel leaves open, and the view's devices.

#include <cstdint>

#include "cockpit/device_list.h"

namespace platform {
class Surface;
}  // namespace platform

struct OverlayView {
  char ArtName[256] = {};
  platform::Surface* pArtSurface = nullptr;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  // Left, top, right, bottom: right / 2 is the projection scale, bottom the
  // viewport's height in rows.
  int32_t ViewRect3D[4] = {0, 0, 0, 0};
  DeviceList Devices;
};
