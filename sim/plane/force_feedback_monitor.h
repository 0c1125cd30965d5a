#pragma once
// The force-feedback monitor of the human pilot's aircraft: made when the
// game has a force-feedback stick, attached to that aircraft and updated
// once a frame. It turns the aircraft's state into stick-effect requests
// (class 0x20000) for the force-feedback process: ground bumps and engine
// vibration while taxiing before the first take-off, high-speed and
// brake/flap buffet, stall buffet, turbulence in cloud, take-off state
// changes and impacts.

#include <cstdint>

#include "core/vec3.h"

class CGame;
class CPlaneObject;

class CForceFeedbackMonitor {
 public:
  static constexpr float kTurbulenceLevel = 0.91f;

  CForceFeedbackMonitor() = default;
  ~CForceFeedbackMonitor();

  // Watches the plane and asks for the flight-start effect.
  void Attach(CPlaneObject* plane);
  // Takes the plane's position and airborne state afresh, without a request.
  void Reset(CPlaneObject* plane);
  int Update();

  CPlaneObject* pPlane = nullptr;
  CGame* pGame = nullptr;
  Vec3 vLastPos{};
  float fBumpStep = 20.0f;
  int32_t bLastAirborne = 0;
};
