#pragma once
// The fields and set-up every dial shares: whether its polygon lists are
// built (at the first Update, because their colours follow the bound plane's
// time of day) and the pivot of its needles. A dial draws only polygons, so
// its Draw draws nothing.

#include "cockpit/instruments/device.h"

class CDialDevice : public CDevice {
 public:
  int Draw(platform::Surface* overlay) override { return 1; }

  // Copies the dial rectangle (left, top, right, bottom) and the pivot (x, y).
  void SetupDial(const int32_t* rect, const int32_t* centre);

  // Adds every list, in order, to the batch.
  void AddLists(CExecuteBatch* batch);

  int32_t bBuilt = 0;
  DevicePoint ptCentre;
};
