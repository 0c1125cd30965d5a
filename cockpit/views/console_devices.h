#pragma once
// The devices of the two right-side console views, the same for every
// cockpit family, in creation order: view 10 a radio panel and the
// kneeboard, view 11 a second radio panel and the moving map.

#include <cstdint>
#include <vector>

class CDevice;
class CExecuteList;
class CGame;

inline constexpr int32_t kKneeboardView = 10;
inline constexpr int32_t kMovingMapView = 11;

// The view's console devices, set up; empty for the other views. A device
// that cannot be allocated is left out.
std::vector<CDevice*> CreateConsoleDevices(int32_t view, CGame* game, CExecuteList* executeList);
