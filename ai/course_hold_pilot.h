#pragma once
// The pilot of every aircraft type whose own pilot class this library does
// not have: it holds the heading and the height the aircraft has at its
// first step, banking up to 30 degrees into turns and climbing or sinking at
// most 30 ft/s.

#include "ai/ai_pilot.h"

class CCourseHoldPilot : public CAIPilot {
 public:
  void Think(CPlaneObject* plane) override;

  int32_t bCourseSet = 0;
  float fCourseHeading = 0;  // rad, 0..2 pi
  float fCourseZ = 0;        // ft, z down
};
