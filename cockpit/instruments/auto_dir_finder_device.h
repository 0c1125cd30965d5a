#pragma once
// CAutoDirFinderDevice: the radio direction finder. On a north-up card a
// miniature aircraft turns to the plane's heading and a wedge points to the
// compass bearing of the navigation target; the wedge is green while that
// target is the plane's own flight leader and is not drawn without a target.
// Without a bound plane it draws nothing.

#include "cockpit/instruments/dial_device.h"

class CWorld;

class CAutoDirFinderDevice : public CDialDevice {
 public:
  // The world is not used.
  explicit CAutoDirFinderDevice(CWorld* world);

  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }
  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  int BuildBug(int32_t list, int32_t timeOfDay);
  // Colours list i for this frame (the wedge green while the target is the
  // leader, else the list's own colour) and returns it as 0x00BBGGRR.
  uint32_t SetListColour(int32_t i, int32_t leaderFlag);

  CPlaneObject* pPlane = nullptr;
};
