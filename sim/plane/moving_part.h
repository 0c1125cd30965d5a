#pragma once
// One record of an aircraft's animated gear-part table: which model part
// moves, in which stretch of the gear travel, about which axes, between which
// attitudes and around which hinge, and when the part is shown or hidden.
// The flight-model constructors build the table; the plane runs it while
// the gear travels and the training instructor sets it at once.

#include <cstdint>

class CPlaneObject;

struct MovingPart {
  int32_t nPart = 0;     // model part key, 0..6
  float fStart = 0;      // gear position at which the motion begins
  float fEnd = 0;        // gear position at which it ends
  int32_t nSteps = 0;    // rotation steps, up to 6
  int32_t anAxis[6] = {};   // 0..2 body x, y, z; 3..5 the part's current x, y, z row
  float afRate[6] = {};     // degrees per second of gear-down travel
  float mUp[3][3] = {};     // axes before the window
  float mDown[3][3] = {};   // axes past the window
  float mNow[3][3] = {};    // current axes
  int32_t bHideUp = 0;
  int32_t bHideDown = 0;
  int32_t bOtherUp = 0;
  int32_t bOtherDown = 0;
  int32_t bShown = 0;
  float vPivot[3] = {};  // hinge point, body axes
};

// Puts each part of the plane's table in its attitude for the plane's fGear
// at once (any positive gear counts as down) and shows those that are not
// hidden there.
void ShowGearParts(CPlaneObject& plane);
