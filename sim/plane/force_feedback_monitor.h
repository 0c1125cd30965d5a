#pragma once
// The force-feedback monitor of the human pilot's aircraft: made when the
// game has a force-feedback stick, attached to that aircraft and stepped
// once a frame. This one keeps the aircraft it watches and sends no effects.

class CPlaneObject;

class CForceFeedbackMonitor {
 public:
  void Attach(CPlaneObject* plane) { pPlane = plane; }
  void Step() {}

  CPlaneObject* pPlane = nullptr;
};
