#pragma once
// The animated gear-part table of an aircraft class: each record turns one
// model part (a gear leg or door, keys 0..6) about one axis between an up
// and a down attitude within a stretch of the gear travel, and shows or
// hides it before and past that stretch. InitMovingParts builds the plane's
// table from it and puts every part where the plane's gear stands.

#include <array>
#include <cstdint>
#include <span>

#include "core/vec3.h"

class CPlaneObject;

struct GearRecord {
  int32_t part = 0;
  float start = 0, end = 0;  // gear positions of the window
  int32_t axis = 0;          // 0 x, 1 y
  float up = 0, down = 0;    // degrees before and past the window
  float swing = 0;           // degrees turned across the window
  bool hideUp = false, hideDown = false;
  bool otherUp = false, otherDown = false;
};

struct GearTable {
  std::span<const GearRecord> records;
  float travelTime = 6;             // s for a full travel
  std::array<Vec3, 7> pivots = {};  // hinge point of each key
};

// Rows of a turn by `degrees` about body axis 0 (x), 1 (y) or 2 (z).
void AxisTurn(int32_t axis, float degrees, float (&rows)[3][3]);

constexpr GearRecord GearSwing(int32_t part, float start, float end, int32_t axis, float up, float down, float swing,
                               bool hideUp, bool hideDown, bool otherUp, bool otherDown) {
  return {part, start, end, axis, up, down, swing, hideUp, hideDown, otherUp, otherDown};
}

// The standard tricycle table: the doors open, the legs swing out, the
// doors close behind them. Swing s; closed angles -closed and +closed
// (equal to s in every class but one); nose leg (key 4) up angle n.
constexpr std::array<GearRecord, 7> TricycleGear(float s, float closed, int32_t doorA, int32_t doorB, int32_t legA,
                                                 int32_t legB, float n) {
  return {GearSwing(doorA, 0.05f, 0.20f, 0, -closed, 0, s, true, false, false, true),
          GearSwing(doorB, 0.15f, 0.30f, 0, closed, 0, -s, true, false, false, true),
          GearSwing(legA, 0.30f, 0.70f, 0, closed, 0, -s, true, false, false, false),
          GearSwing(legB, 0.30f, 0.70f, 0, -closed, 0, s, true, false, false, false),
          GearSwing(4, 0.30f, 0.70f, 1, n, 0, -n, true, false, false, false),
          GearSwing(doorB, 0.70f, 0.85f, 0, 0, closed, s, false, true, true, false),
          GearSwing(doorA, 0.80f, 0.95f, 0, 0, -closed, -s, false, true, true, false)};
}

// The tricycle table without its nose leg.
constexpr std::array<GearRecord, 6> TailWheelGear(float s, float closed, int32_t doorA, int32_t doorB, int32_t legA,
                                                  int32_t legB) {
  const std::array<GearRecord, 7> all = TricycleGear(s, closed, doorA, doorB, legA, legB, 0);
  return {all[0], all[1], all[2], all[3], all[5], all[6]};
}

// Builds the plane's animated-part table and shows each part in its
// attitude for the plane's fGear (ShowGearParts, sim/plane/moving_part.h).
void InitMovingParts(CPlaneObject& plane, const GearTable& table);

// Sets vSmokePoint to one of 1, 2 or 4 candidates, chosen by the low bits
// of one number drawn from the program's generator.
void PickEnginePoint(CPlaneObject& plane, std::span<const Vec3> candidates);
