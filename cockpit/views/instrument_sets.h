#pragma once
// The dials of each cockpit family's views: which dial, in creation order,
// where it lies on the view art (rectangle and needle pivot) and its set-up
// values, and the horizon's colours by the time of day. Only the main (0) and
// auxiliary (1) views carry dials.

#include <cstdint>
#include <span>

#include "cockpit/views/cockpit_family.h"

class CDevice;
class CWorld;

enum class DialKind { Airspeed, RPM, Altimeter, AutoDirFinder, VVI, Gmeter, Horizon, Fuel, HydPres, FuelPres, OilPres, Temp, Turn };

struct DialRow {
  DialKind kind;
  int32_t rect[4];   // left, top, right, bottom
  int32_t pivot[2];  // x, y
  float width;       // needle width and length factors (RPM, VVI)
  float length;
  int32_t variant;  // airspeed, RPM, fuel, temperature
  int32_t radius;   // horizon
};

// The dials of a view in creation order; empty for views without dials.
std::span<const DialRow> DialRowsOf(CockpitFamily family, int32_t view);

// The horizon's colours as 0x00BBGGRR: day (0 and any time above 3), dusk
// and dawn (1, 2), night (3).
struct HorizonColours {
  uint32_t symbol, symbolDark, bar, pedestal;
};
HorizonColours HorizonColoursFor(int32_t timeOfDay);

// A new dial of the row with its set-up done (the world goes to the
// direction finder, the time of day chooses the horizon's colours); null when
// it cannot be allocated.
CDevice* CreateDial(const DialRow& row, CWorld* world, int32_t timeOfDay);
