#pragma once
// The ten needle dials: g-meter, altimeter, vertical speed, airspeed,
// hydraulic pressure, oil pressure, temperature, fuel, tachometer and fuel
// pressure. Each names its lists' builders, reads its plane value and turns
// its needles by the angle of dial_readings.h.

#include "cockpit/instruments/needle_dial.h"

class CGmeterDevice : public CNeedleDial {
 public:
  CGmeterDevice();
  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CAltimeterDevice : public CNeedleDial {
 public:
  CAltimeterDevice();
  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }
  int BuildBug(int32_t list, int32_t timeOfDay);

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CVVIDevice : public CNeedleDial {
 public:
  CVVIDevice();
  void Setup(const int32_t* rect, const int32_t* centre, float width, float length);

  float fNeedleWidth = 1;
  float fNeedleLength = 1;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CAirspeedDevice : public CNeedleDial {
 public:
  CAirspeedDevice();
  void Setup(const int32_t* rect, const int32_t* centre, int32_t variant);

  float fMaxValue = 0;
  float fSweep = 0;
  int32_t nVariant = 0;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void AfterBuild() override;
  void TurnLists(const PlaneReadings& plane) override;
};

// The one instrument that writes a plane field: while it is updated and its
// reading is below 700 it marks the plane's hydraulics as failed. A leak
// lowers the reading by the leak rate on every update, from the last reading.
class CHydPresDevice : public CNeedleDial {
 public:
  CHydPresDevice();
  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }

  float fMaxValue = 4000;
  float fSweep = 305;
  float fLastValue = 0;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class COilPresDevice : public CNeedleDial {
 public:
  COilPresDevice();
  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }

  float fMaxValue = 200;
  float fSweep = 180;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CtempDevice : public CNeedleDial {
 public:
  CtempDevice();
  void Setup(const int32_t* rect, const int32_t* centre, int32_t variant);

  float fMaxValue = 150;
  float fSweep = 80;
  int32_t nVariant = 0;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CFuelDevice : public CNeedleDial {
 public:
  CFuelDevice();
  void Setup(const int32_t* rect, const int32_t* centre, int32_t variant);

  float fMaxValue = 600;
  float fSweep = 260;
  int32_t nVariant = 0;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CRPMDevice : public CNeedleDial {
 public:
  CRPMDevice();
  void Setup(const int32_t* rect, const int32_t* centre, float width, float length, int32_t variant);

  float fMaxValue = 4000;
  float fSweep = 258;
  float fStartAngle = 51;
  float fNeedleWidth = 1;
  float fNeedleLength = 1;
  int32_t nVariant = 0;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};

class CFuelPresDevice : public CNeedleDial {
 public:
  CFuelPresDevice();
  void Setup(const int32_t* rect, const int32_t* centre) { SetupDial(rect, centre); }

  float fMaxValue = 35;
  float fSweep = 180;

 protected:
  int BuildLists(int32_t timeOfDay) override;
  void TurnLists(const PlaneReadings& plane) override;
};
