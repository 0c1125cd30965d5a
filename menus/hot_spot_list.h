#pragma once
// The hot spots of a menu page: up to 100 convex polygons of up to 6 points
// that react to the mouse, each with a name, the name of the page item it
// lights and a value (a navigation spot's target page, a knob position's
// page). A definition sets NumSpots first, then adds the spots by index; an
// index it never adds stays a spot without points and with empty names.

#include <cstdint>

#include "core/page_ids.h"

inline constexpr int kMaxSpots = 100;
inline constexpr int kMaxSpotPoints = 6;
inline constexpr int kSpotNameSize = 40;

struct SpotPoint {
  int16_t x = 0;
  int16_t y = 0;
};

// The result of a hit test: one record shared by all pages, overwritten by
// every test.
struct HotSpotHit {
  int32_t Index = 0;
  int32_t NumSpots = 0;
  char szName[80] = "";
  char szItem[100] = "";
  int32_t Value = 0;

  // The page a navigation spot leads to: its value.
  PageId Page() const { return PageOfNumber(Value); }
};

class CHotSpotList {
 public:
  // Stores the spot when 0 <= index < NumSpots (and NumSpots fits the list);
  // names are cut to 39 characters, the points to 6.
  void AddHotSpot(int32_t index, const char* name, const char* itemName, int32_t pointCount,
                  const SpotPoint* points, int32_t value);
  // The spot count within the list's room.
  int32_t UsableSpots() const;

  int32_t NumSpots = 0;
  char szSpotName[kMaxSpots][kSpotNameSize] = {};
  char szSpotItem[kMaxSpots][kSpotNameSize] = {};
  int32_t NumPoints[kMaxSpots] = {};
  SpotPoint Points[kMaxSpotPoints][kMaxSpots] = {};
  int32_t SpotValue[kMaxSpots] = {};
};
