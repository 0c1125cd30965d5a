#pragma once
// The ordnance kinds of the whole program: what each projectile, released
// store or effect is, the damage and size it hands to the hit tests, how it
// is tested, how long it may fly, and the model variants (frames) of its
// impact animation.

#include <cstdint>

enum OrdnanceKind : int32_t {
  kOrdnanceBullet = 0,        // human machine gun
  kOrdnanceRocket = 20,
  kOrdnanceNapalm = 40,
  kOrdnanceDropTank = 60,
  kOrdnanceBomb = 80,
  kOrdnanceShell = 115,       // human cannon
  kOrdnanceAIBullet = 116,    // AI machine gun, drawn 5 x larger
  kOrdnanceAIShell = 117,     // AI cannon, drawn 5 x larger
  kOrdnanceBurst = 200,       // flak burst, aircraft exploding in the air
  kOrdnanceFireEffect = 999,  // fire of a damaged ship or a destroyed ground target
};

// How a kind meets what it passes.
enum class OrdnanceHitTest { kNone, kPath, kBlast, kBurst };

struct OrdnanceKindInfo {
  int32_t damage;
  float radius;             // ft, handed to CheckHit
  OrdnanceHitTest hitTest;
  float lifetime;           // s in flight; 0: until its animation ends
};

// The kind's row; kinds outside the table fly nowhere, hit nothing and are
// removed after kUnknownKindLifetime.
const OrdnanceKindInfo* FindOrdnanceKind(int32_t kind);
inline constexpr float kUnknownKindLifetime = 6.0f;

// The impact animation shows frames first .. end - 1.
struct ImpactFrames {
  int32_t first;
  int32_t end;
};

enum class ImpactSurface { kLand, kWater, kObject };
// The frames of a kind's impact on that surface; {0, 0} when it has none.
ImpactFrames ImpactFramesOf(int32_t kind, ImpactSurface surface);

// The age (s) at which each animation frame ends; frames without an age
// end at 0 and are never shown.
inline constexpr int32_t kNumOrdnanceFrames = 217;
float OrdnanceFrameTime(int32_t frame);

// Air density (slug/ft^3) at an altitude, as the ordnance flies through it.
float OrdnanceAirDensity(float altitude);
