/*
 * Stores a menu page's hot spots in parallel arrays indexed by spot, dropping an index outside the
 * clamped spot count and cutting names and points to their room.
 */
#include "menus/hot_spot_list.h"

#include <algorithm>
#include <cstring>

namespace {

void CopyName(char (&target)[kSpotNameSize], const char* name) {
  std::strncpy(target, name ? name : "", kSpotNameSize - 1);
  target[kSpotNameSize - 1] = '\0';
}

}  // namespace

int32_t CHotSpotList::UsableSpots() const { return std::clamp(NumSpots, 0, kMaxSpots); }

void CHotSpotList::AddHotSpot(int32_t index, const char* name, const char* itemName, int32_t pointCount,
                              const SpotPoint* points, int32_t value) {
  if (index < 0 || index >= UsableSpots()) return;
  CopyName(szSpotName[index], name);
  CopyName(szSpotItem[index], itemName);
  const int32_t count = points ? std::clamp(pointCount, 0, kMaxSpotPoints) : 0;
  NumPoints[index] = count;
  // The point number is the first subscript and the spot the second, so one polygon's corners lie
  // kMaxSpots entries apart.
  for (int32_t i = 0; i < count; ++i) Points[i][index] = points[i];
  SpotValue[index] = value;
}
