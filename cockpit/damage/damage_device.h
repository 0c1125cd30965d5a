#pragma once
// CDamageDevice: replaces part of a side or rear cockpit view with its
// damaged picture once the plane has taken enough damage: pilot damage
// (mode 1) from three quarters of the plane's strength, aircraft damage
// (mode 2) from half of it; mode 0 draws nothing. Each state has its own
// source rectangle in the view art and its own place on the overlay
// surface, so the damaged picture may cover only part of the intact one.
// The state is stored after a good copy, so a failed copy is tried again.

#include <cstdint>

#include "cockpit/instruments/device.h"
#include "cockpit/panels/indicator_record.h"

class CDamageDevice : public CDevice {
 public:
  CDamageDevice() = default;

  // Intact position, damaged position, intact rectangle, damaged rectangle
  // (left, top, right, bottom), mode; a mode other than 1 or 2 becomes 0.
  void Setup(int32_t intactX, int32_t intactY, int32_t damagedX, int32_t damagedY, int32_t intactLeft,
             int32_t intactTop, int32_t intactRight, int32_t intactBottom, int32_t damagedLeft, int32_t damagedTop,
             int32_t damagedRight, int32_t damagedBottom, int32_t mode);

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override { return Draw(overlay); }
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  CPlaneObject* pPlane = nullptr;
  PanelRect rcState[2] = {};
  DevicePoint ptState[2] = {};
  int32_t nLastState = kNotDrawn;
  int32_t nMode = 0;

 private:
  bool bReported = false;
};

// 1 when the damage ratio reaches the mode's threshold; 0 for an intact
// plane, a plane without strength and any mode but 1 and 2.
int32_t DamageState(float fDamage, float fStrength, int32_t mode);
