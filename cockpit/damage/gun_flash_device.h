#pragma once
// CGunFlashDevice: the muzzle flash of the wing guns in a front side view.
// Frame 0 is the view's own picture at the device's place, frames 1-3 the
// flash pictures beside it in the view art; the frame shown is the plane's
// nGunFlashRight. A frame is copied only when it changes; a failed copy is
// tried again on the next pass.

#include <cstdint>

#include "cockpit/instruments/device.h"
#include "cockpit/panels/indicator_record.h"

class CGunFlashDevice : public CDevice {
 public:
  static constexpr int32_t kFrames = 4;

  CGunFlashDevice() = default;

  // x, y, right and bottom of frame 0 (x and y are its left and top), then
  // left, top, right, bottom of frames 1, 2 and 3.
  void Setup(int32_t x, int32_t y, int32_t right, int32_t bottom, int32_t left1, int32_t top1, int32_t right1,
             int32_t bottom1, int32_t left2, int32_t top2, int32_t right2, int32_t bottom2, int32_t left3,
             int32_t top3, int32_t right3, int32_t bottom3);

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override { return Draw(overlay); }
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  CPlaneObject* pPlane = nullptr;
  DevicePoint ptPosition = {};
  PanelRect rcFrames[kFrames] = {};
  int32_t nLastState = kNotDrawn;

 private:
  bool bReported = false;
};
