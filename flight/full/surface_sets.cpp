/*
 * Builds the sets of wing panels, tailplane and fin that the full classes share. Each right panel
 * is written out once, LeftOf mirrors it, and WithDihedral and WithFade change a copy where the
 * two sides differ. Fields not named keep the defaults of their struct, so a changed default
 * reaches these sets too. FullConstants holds its Surfaces by reference, so a set must outlive the
 * constants bound to it.
 */
#include "flight/full/surface_sets.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The left panel of a right one: arm across the centre line, the aileron
// deflecting the other way, the flap the same way.
constexpr WingPanel LeftOf(WingPanel panel) {
  panel.right = false;
  // Body y points right, so the swept outer arm of 39.2925 ft becomes -39.2925, while x and z
  // stay.
  panel.arm.y = -panel.arm.y;
  // One roll command has to move the ailerons in opposite senses: -25 on the right becomes 25 on
  // the left. An inner panel keeps its sign, so both flaps go down together.
  if (panel.kind == PanelKind::Outer) panel.fullDeflection = -panel.fullDeflection;
  return panel;
}

// The panel comes in by value, so the shared constant it was copied from keeps its own fade.
constexpr WingPanel WithFade(WingPanel panel, PanelFade fade) {
  panel.fade = fade;
  return panel;
}

// Applied after LeftOf, this changes one side alone and leaves the pair unequal.
constexpr WingPanel WithDihedral(WingPanel panel, float dihedral) {
  panel.dihedral = dihedral;
  return panel;
}

// With no drag rule or fade named, the panel takes Plain drag and no fade. induced divides the
// squared lift coefficient: at 0.5 the induced drag is 0.25 / 18.85, about 0.013. The critical
// Mach number adds 0.0266 at Mach 0.8.
constexpr WingPanel kSweptOuter{.kind = PanelKind::Outer,
                                .arm = {-0.2f, 39.2925f, -2.1363f},
                                .dihedral = 3.1151f,
                                .area = 36.7f,
                                .fullDeflection = -25,
                                .induced = kPi * 6,
                                .criticalMach = kJetWingCriticalMach};
// Twice the outer panel's area, so the four panels of the set come to 220 ft^2.
constexpr WingPanel kSweptInner{.kind = PanelKind::Inner,
                                .arm = {-0.1f, 11.6463f, -0.6332f},
                                .dihedral = 3.1151f,
                                .area = 73.3f,
                                .fullDeflection = 30,
                                .induced = kPi * 6,
                                .criticalMach = kJetWingCriticalMach};

// limitedAtSpeed shrinks the aileron travel as dynamic pressure grows: 15 degrees up to a q of
// 200, then 7.5 at 400.
constexpr WingPanel kStraightOuter{.kind = PanelKind::Outer,
                                   .arm = {-0.1f, 15.74f, -0.84f},
                                   .dihedral = 7.5f,
                                   .area = 37.3f,
                                   .fullDeflection = -15,
                                   .liftSlope = 3.75f,
                                   .induced = kPi * 9.198f,
                                   .drag = PanelDrag::Straight,
                                   .limitedAtSpeed = true,
                                   .criticalMach = kJetWingCriticalMach};
// The Standard fade trades lift for drag as its x grows: at 0.5 both factors are 0.625, and at 1
// lift is down to 0.25 while drag is in full.
constexpr WingPanel kStraightInner{.kind = PanelKind::Inner,
                                   .arm = {-0.1f, 6.4f, -0.84f},
                                   .dihedral = 7.5f,
                                   .area = 81.5f,
                                   .fullDeflection = 30,
                                   .liftSlope = 3.75f,
                                   .induced = kPi * 9.198f,
                                   .drag = PanelDrag::Straight,
                                   .fade = PanelFade::Standard,
                                   .criticalMach = kJetWingCriticalMach};

// The dihedral of 0 holds for the right side; the set below gives the left panel its own. Laminar
// drag is 0.003 at a lift coefficient of 0.2 but 0.005 at 0 or at 0.4, since both ends are
// excluded. criticalMach stays infinite, so there is no drag rise at any Mach number.
constexpr WingPanel kMustangOuter{.kind = PanelKind::Outer,
                                  .arm = {-0.1f, 15.74f, -0.84f},
                                  .dihedral = 0,
                                  .area = 48,
                                  .fullDeflection = -15,
                                  .induced = kPi * 9.198f,
                                  .drag = PanelDrag::Laminar};
constexpr WingPanel kMustangInner{.kind = PanelKind::Inner,
                                  .arm = {-0.1f, 6.4f, -0.84f},
                                  .dihedral = 7.5f,
                                  .area = 140,
                                  .fullDeflection = 50,
                                  .induced = kPi * 9.198f,
                                  .drag = PanelDrag::Laminar,
                                  .fade = PanelFade::Standard};

// halfDownTravel halves positive deflections, so the ailerons move unequally: a full command that
// gives one panel -15 degrees gives the other 7.5 instead of 15.
constexpr WingPanel kYak9Outer{.kind = PanelKind::Outer,
                               .arm = {-0.1f, 15.74f, -0.84f},
                               .dihedral = 7.5f,
                               .area = 40.5f,
                               .fullDeflection = -15,
                               .induced = kPi * 9.198f,
                               .halfDownTravel = true};
// The right side flies with this Standard fade; the left one has it replaced in the set below.
constexpr WingPanel kYak9Inner{.kind = PanelKind::Inner,
                               .arm = {-0.1f, 6.4f, -0.84f},
                               .dihedral = 7.5f,
                               .area = 51.5f,
                               .fullDeflection = 50,
                               .induced = kPi * 9.198f,
                               .fade = PanelFade::Standard};

constexpr WingPanel kTexanOuter{.kind = PanelKind::Outer,
                                .arm = {-0.477f, 15.623f, -0.502f},
                                .dihedral = 5.49f,
                                .area = 41.5358f,
                                .fullDeflection = -15,
                                .induced = kPi * 0.9f};
// z points down, so 0.43 puts this panel below the centre of gravity, while the outer one at
// -0.502 lies above it.
constexpr WingPanel kTexanInner{.kind = PanelKind::Inner,
                                .arm = {-0.931f, 5.926f, 0.43f},
                                .dihedral = 5.49f,
                                .area = 73.0972f,
                                .fullDeflection = 30,
                                .induced = kPi * 0.9f};

}  // namespace

const Surfaces kSweptJetSurfaces{
    .rightOuter = kSweptOuter,
    .leftOuter = LeftOf(kSweptOuter),
    .rightInner = kSweptInner,
    .leftInner = LeftOf(kSweptInner),
    .tail = {.arm = -26.725f, .deflection = -28},
    .fin = {.arm = {-38.5236f, 0, -4.7891f}, .area = 37, .deflection = -20, .induced = kPi * 1.056f}};

// The one set with yawRateTerm, so here the fin's rudder deflection depends on the yaw rate as
// well as on the pedals.
const Surfaces kStraightJetSurfaces{
    .rightOuter = kStraightOuter,
    .leftOuter = LeftOf(kStraightOuter),
    .rightInner = kStraightInner,
    .leftInner = LeftOf(kStraightInner),
    .tail = {.arm = -26.0f, .deflection = -25},
    .fin = {.arm = {-24, 0, -3.15f}, .area = 36.5f, .deflection = -10, .induced = kPi * 0.6f, .yawRateTerm = true}};

// The F-51's outer panels are rigged unevenly: the right one flat, the left
// one at 7.5 degrees of dihedral. The left panel's lift leans inboard, so in
// level flight the airframe rolls left and sideslips right; hands off it
// banks slowly to the left.
const Surfaces kMustangSurfaces{
    .rightOuter = kMustangOuter,
    .leftOuter = WithDihedral(LeftOf(kMustangOuter), 7.5f),
    .rightInner = kMustangInner,
    .leftInner = LeftOf(kMustangInner),
    .tail = {.arm = -26.725f, .deflection = -27, .cd0 = 0.004686f, .pitchDamper = true},
    .fin = {.arm = {-24, 0, -3.15f}, .area = 36, .deflection = -25, .induced = kPi * 0.6f, .cd0 = 0.004646f}};

// The inner panels lose lift alike, but their drag differs: at an x of 0 the left keeps 0.75 of it
// and the right 0.25, which pulls the nose left. By an x of 1 both reach 1 and the difference is
// gone.
const Surfaces kYak9Surfaces{.rightOuter = kYak9Outer,
                             .leftOuter = LeftOf(kYak9Outer),
                             .rightInner = kYak9Inner,
                             .leftInner = WithFade(LeftOf(kYak9Inner), PanelFade::SoftDrag),
                             .tail = {.arm = -26.725f, .deflection = -30, .pitchDamper = true},
                             .fin = {.arm = {-24, 0, -3.15f}, .area = 30, .deflection = -15, .induced = kPi * 0.6f}};

// The tailplane matches the F-51 set's, but the fin is smaller and closer in: area times arm is
// about 468 ft^3 against 864, so the same side force coefficient turns the airframe with a little
// over half the moment.
const Surfaces kTexanSurfaces{
    .rightOuter = kTexanOuter,
    .leftOuter = LeftOf(kTexanOuter),
    .rightInner = kTexanInner,
    .leftInner = LeftOf(kTexanInner),
    .tail = {.arm = -26.725f, .deflection = -27, .cd0 = 0.004686f, .pitchDamper = true},
    .fin = {
        .arm = {-19.904f, 0, -3.155f}, .area = 23.509f, .deflection = -25, .induced = kPi * 1.0668f, .cd0 = 0.008795f}};
