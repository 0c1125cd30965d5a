#pragma once
// The landing pattern's frame: the landing point and runway directions, the
// pattern height and the plane's echelon line, worked out afresh at each
// call from the pilot's landing fields and the plane's state; and what each
// sub-state hands to the steering tail.

#include <cstdint>

#include "core/vec3.h"

class CAIPilot;
class CPlaneObject;

struct LandingFrame {
  Vec3 P;        // landing point
  Vec3 dH;       // horizontal landing direction
  Vec3 dN;       // landing direction with the glide-path descent
  Vec3 L;        // horizontal, left of the landing direction
  Vec3 Rt;       // horizontal, right of it
  Vec3 toP;      // landing point - plane position
  float dist;    // |toP|
  float R;       // turn radius of the pattern
  float H;       // pattern height above the landing point
  float zPat;    // z of the pattern height
  float lat;     // the plane's echelon offset right of the centreline
  int32_t n;     // position in the flight, 1 = leader
};

// Aim point, speed demand, demanded velocity and the nose and wing
// directions to match there.
struct LandingAim {
  Vec3 A;
  float V;
  Vec3 vD;
  Vec3 N;
  Vec3 W;
};

// The echelon line of flight position n lies this far right of the
// centreline; each plane stops its roll this far beyond the landing point.
inline float EchelonOffset(int32_t n) { return 300.0f + 60.0f * float(n - 1); }
inline float RollOutDistance(int32_t n) { return 1675.0f - 75.0f * float(n); }

LandingFrame MakeLandingFrame(const CAIPilot& pilot, const CPlaneObject& plane);

// The level wing of a direction, and the wing of a coordinated left turn
// at speed V and radius R (the right wing raised by atan(V^2 / (g R))).
Vec3 LevelWing(const Vec3& t);
Vec3 BankedLeftWing(const Vec3& t, float V, float R);

// The sub-states: -1 navigate to the initial point, 0 run in, 1 fly on past
// the break point, 2 break turn, 3 downwind, 4 base turn, 5 final approach
// to parking. Each may set the next sub-state for the next call.
LandingAim NavigateToInitialPoint(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim RunIn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim PassBreakPoint(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim BreakTurn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim Downwind(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim BaseTurn(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);
LandingAim FinalToParking(CAIPilot& pilot, CPlaneObject& plane, const LandingFrame& f);

// Gear down, as the pattern asks for it from the downwind leg on.
void RequestGearDown(CPlaneObject& plane);
