#pragma once
// CTurnDevice: the turn indicator. A needle on a pivot at the bottom of the
// dial leans with half the bank (at most 30 degrees), and a ball riding on an
// arc above the pivot shows the sideslip; the ball's points are placed
// directly every frame.

#include "cockpit/instruments/dial_device.h"

class CTurnDevice : public CDialDevice {
 public:
  CTurnDevice();

  // The ball is (20, 20, 20) with a (60, 60, 60) highlight.
  void Setup(const int32_t* rect, const int32_t* centre);
  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  // The ball and its highlight, lists `first` and `first` + 1; 0 when an
  // array could not be made.
  int BuildBall(int32_t first);

  float fMaxValue = 30;
  float fSweep = 60;
  CPlaneObject* pPlane = nullptr;

 private:
  void PlaceBall(int32_t list, int32_t x, int32_t y, int32_t halfWidth, int32_t halfHeight);
};
