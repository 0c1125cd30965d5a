/*
 * Builds the extra devices of views 10 and 11 and returns an empty vector, with nothing allocated,
 * for any other view.
 */
#include "cockpit/views/console_devices.h"

#include <new>

#include "cockpit/console/knee_txt.h"
#include "cockpit/console/radio_panel_device.h"
#include "cockpit/map/moving_map.h"

std::vector<CDevice*> CreateConsoleDevices(int32_t view, CGame* game, CExecuteList* executeList) {
  std::vector<CDevice*> devices;
  if (view != kKneeboardView && view != kMovingMapView) return devices;
  if (auto* radio = new (std::nothrow) CRadioPanelDevice(game, executeList)) {
    radio->Setup();
    devices.push_back(radio);
  }
  // The cast gives both arms of the conditional the type CDevice*, as the two device classes are
  // unrelated pointer types without it.
  CDevice* second = view == kKneeboardView ? static_cast<CDevice*>(new (std::nothrow) CKneeTxt(game, executeList))
                                           : new (std::nothrow) CMovingMap(game);
  if (second) devices.push_back(second);
  return devices;
}
