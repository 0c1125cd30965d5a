#pragma once
// The constants of one class's full component model: four wing panels, the
// tailplane, the fin and the powerplant with its undercarriage. Fixed in
// the class, never read from the plane's constant block.

#include "core/vec3.h"
#include "flight/drag_rise.h"

// Outer panels carry the ailerons, inner panels the flaps; each kind has
// its own lift-curve coefficients.
enum class PanelKind { Outer, Inner };

// The zero-lift drag rule of a panel below its critical Mach number.
enum class PanelDrag {
  Plain,     // 0.006
  Laminar,   // 0.003 while 0 < CL < 0.4, else 0.005
  Straight,  // 0.007
};

// How an inner panel's lift and drag fade with its dynamic pressure.
enum class PanelFade {
  None,
  Standard,  // lift 1 - 0.75 x (at least 0.25), drag 0.25 + 0.75 x (at most 1)
  SoftDrag,  // lift as Standard, drag 0.75 + 0.25 x (at most 1)
};

struct WingPanel {
  PanelKind kind = PanelKind::Outer;
  bool right = true;
  Vec3 arm{};                  // ft from the centre of gravity, body axes
  float dihedral = 0;          // degrees
  float area = 0;              // ft^2
  float fullDeflection = 0;    // degrees, signed; per unit of the panel's command
  float liftSlope = 3.75172f;  // A0 per radian
  float induced = 0;           // K of CLi^2 / K
  PanelDrag drag = PanelDrag::Plain;
  PanelFade fade = PanelFade::None;
  bool halfDownTravel = false;  // a positive deflection is halved
  bool limitedAtSpeed = false;  // full deflection 15 * 200 / q above q 200
  float criticalMach = kNoCriticalMach;  // where the compressibility drag rise begins
};

struct Tailplane {
  float arm = -26.725f;    // x, ft
  float deflection = -28;  // degrees at full command
  float cd0 = 0;
  bool pitchDamper = false;
};

struct Fin {
  Vec3 arm{};            // (x, 0, z), ft
  float area = 0;        // ft^2
  float deflection = 0;  // degrees at full rudder
  float induced = 0;     // K of CY^2 / K
  float cd0 = 0;
  bool yawRateTerm = false;  // the rudder also takes the yaw rate
};

enum class EngineKind { Jet, Mustang, Yak, Texan };

// The fuselage drag area's rule.
enum class BodyDrag {
  Fixed,       // X
  MachRise,    // X plus the Mach number above 0.774
  StopDouble,  // X (X + 6 with the engine stopped) plus the Mach rise; doubled when stopped
};

struct Powerplant {
  float baseMass = 0;  // slugs
  Vec3 baseInertia{12700, 20700, 32000};
  EngineKind engine = EngineKind::Jet;
  // Jet thrust (a h + b min(V, 1019) + c) throttle + d, at most cap (0: none).
  float a = 0, b = 0, c = 0, d = 0, cap = 0;
  bool brakeHold = false;  // throttle back to 0.25 held on the brakes
  float propDrag = 0;      // kp, lb per ft/s
  // X, ft^2. Every full class but the MiG-15 takes its single-body build-up's
  // body drag area, larger than its own: one airframe drags alike on both
  // models (the MiG-15's own is already the larger).
  float bodyDrag = 0;
  BodyDrag bodyDragRule = BodyDrag::Fixed;
  float brakeDrag = 0;  // Y, ft^2
  float yawDamper = 0;  // f; 0 for none
  // Undercarriage.
  float brakeFactor = 0.1f;
  bool carrierDeck = true;
  float mainFrictionCap = 0.3f;
  bool rightWheelNoseUp = false;  // right main friction only with the nose above the horizon
};

// The lifting surfaces, which several classes share.
struct Surfaces {
  WingPanel rightOuter, leftOuter, rightInner, leftInner;
  Tailplane tail;
  Fin fin;
};

struct FullConstants {
  const Surfaces& surfaces;
  Powerplant power;
};
