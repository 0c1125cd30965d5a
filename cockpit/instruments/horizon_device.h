#pragma once
// CHorizonDevice: the artificial horizon. A bar that moves with pitch and
// tilts with roll, a pointer at the rim that stays perpendicular to it, and
// on dials larger than 38 pixels a fixed pedestal and miniature aircraft
// drawn over them. Its screen points are computed directly (as floats, not
// truncated); vertical distances are scaled by 0.82 like the needles' oval.

#include "cockpit/instruments/dial_device.h"

class CHorizonDevice : public CDialDevice {
 public:
  CHorizonDevice();

  // Colours are packed 0x00BBGGRR: bar and pointer crBar, pedestal
  // crPedestal, wings crSymbol, wing outline crSymbolDark.
  void Setup(const int32_t* rect, const int32_t* centre, int32_t radius, uint32_t symbol, uint32_t symbolDark,
             uint32_t bar, uint32_t pedestal);
  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  // Makes the five lists and places the fixed ones; 0 when an array could
  // not be made.
  int BuildPolygons();

  CPlaneObject* pPlane = nullptr;
  int32_t nRadius = 0;
  uint32_t crSymbol = 0;
  uint32_t crSymbolDark = 0;
  uint32_t crBar = 0;
  uint32_t crPedestal = 0;

 private:
  void PlaceBarAndPointer(float roll, float pitch);
};
