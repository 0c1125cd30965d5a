#pragma once
// The scheme the ten needle dials share: on the first Update the class's
// builders make its polygon lists in the colours of the bound plane's time
// of day (every builder runs even after one has failed); then, every frame,
// the class reads the plane, turns its lists about the pivot and adds them to
// the cockpit's batch in list order. A failed dial returns 0 and draws
// nothing.

#include "cockpit/instruments/dial_device.h"
#include "cockpit/instruments/plane_readings.h"

class CNeedleDial : public CDialDevice {
 public:
  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }

  CPlaneObject* pPlane = nullptr;

 protected:
  // Makes `lists` polygon lists, or reports the message and fails the dial.
  CNeedleDial(int32_t lists, const char* failureMessage);

  // Runs every builder of the class; 1 when all succeeded.
  virtual int BuildLists(int32_t timeOfDay) = 0;
  // Called once after a successful build.
  virtual void AfterBuild() {}
  // Reads the plane and turns the lists for this frame.
  virtual void TurnLists(const PlaneReadings& plane) = 0;

  // Turns every list by the angle in degrees: with the oval correction, or
  // with the shape's y scaled by 0.82.
  void TurnAllOval(float degrees);
  void TurnAllScaled(float degrees);
  void TurnOval(int32_t list, float degrees);
};
