#pragma once
// How the envelope flights start and step an aircraft: through the plane's
// own integration step at 60 steps a second, with fuel that never runs out.

class CPlaneObject;
struct PlaneFrame;

namespace envelope {

inline constexpr float kStep = 1.0f / 60;
inline constexpr int kStepsPerSecond = 60;

float Speed(const CPlaneObject& p);
float Altitude(const CPlaneObject& p);

// Level, nose north, wings level, at a speed and altitude with the nose
// raised by `pitch` (rad) above the flight path, with full internal fuel
// and nothing else aboard, flown by a human.
void Start(CPlaneObject& p, float speed, float altitude, float gear, float pitch = 0);

// One step with the frame's controls; the plane's end-of-frame values
// (altitude, speed) are kept as a frame of one step would keep them, and
// its fuel never runs out.
void Step(CPlaneObject& p, PlaneFrame& frame);

}  // namespace envelope
