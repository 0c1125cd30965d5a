// The F-86 (type code 0), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// Holds a single-body and a detailed component description of the F-86, plus the block that equips
// the plane. The constructor writes kBlock once for each model built, and every force computation
// passes both descriptions to FullClassForces. Body and Full expose the same two tables by
// reference, so readers see the values the forces use.
constexpr BodyConstants kBody{
    .mass = 341,
    .wingArea = 288,
    .induced = 0.1062f,
    .cd0 = 0.006f,
    .bodyArea = 8.98f,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.1415f, .a = 0.9f, .t0 = 8000, .ti = 500, .vLo = 675, .vHi = 1019},
    .probeDepth = 13.1f,
    .groundPitchBias = 0.01f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000};

constexpr PointPairs kSabreRails{-2.75f, 10.5f, 1.4f, 2.15f, 0.7f};
constexpr PitchLoop kPitchLoop{57.6f, 145.9f, 6.5f, 3, 0.9f, 800, 3, 4};
// These stations use a literal aim height of 40 in place of the shared F-51 constant, so a change
// to that constant leaves them alone. The third differs from the first only in starting one unit
// lower in z, at 3.5.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 4.5f}, .aim = {800, 2.5f, 40}},
                                {.point = {50, 2.5f, 4.5f}, .aim = {800, -2.5f, 40}},
                                {.point = {50, -2.5f, 3.5f}, .aim = {800, 2.5f, 40}}};
// The indices are 1, 0, 3, 2 because the pivots below list the negative side of each pair first.
// Pivot 1, at y 1.83, is therefore named before pivot 0, at y -1.83.
constexpr auto kGearRecords = TricycleGear(70, 70, 1, 0, 3, 2, -70);
// Five pivots are filled: two mirrored pairs and one on the centre line at x 11.25. The two zero
// entries only complete the array of seven.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{0, -1.83f, 2.07f},
                                      {0, 1.83f, 2.07f},
                                      {0, -6.65f, 1.46f},
                                      {0, 6.65f, 1.46f},
                                      {11.25f, 0, 1.89f},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// The third wheel is at x 15, ahead of the main pair at x -2, as fits a nose wheel. Napalm and
// tank positions are centred on y 0.5, not 0: -6 and 7 lie 6.5 to either side, and -8 and 9 lie
// 8.5. Shifting one of a pair alone would break that spacing. The rails are this aircraft's own,
// passed by address.
const ConstantBlock kBlock{.viewDistance = 160,
                           .jet = 1,
                           .refSpeedA = 927,
                           .refSpeedB = 1018,
                           .cruiseSpeed = 481,
                           .cruiseFuelFlow = 0.24f,
                           .fuelFlow = 0.55f,
                           .rocketLaunchAngle = 0.035f,
                           .hold = kStandardHold,
                           .gear = {.mainSpring = 4399,
                                    .mainDamping = 264,
                                    .mainLength = 6.5f,
                                    .rightMain = {-2, 8, 1},
                                    .leftMain = {-2, -8, 1},
                                    .thirdSpring = 2199,
                                    .thirdDamping = 132,
                                    .thirdLength = 6,
                                    .third = {15, 1, 1.2f},
                                    .thirdStrutStart = 4.5f},
                           .hitHalfSize = {19, 19, 8},
                           .autopilot = kJetFighterAutopilot,
                           .pitchLoop = &kPitchLoop,
                           .steering = {9, 0.003f, 0.5f, 0.2f, 0.005f, 1.1f, 0.003f},
                           .movingParts = &kGear,
                           .rails = &kSabreRails,
                           .bombs = {0, 8, 1.4f, 2.8f},
                           .napalm = {{0, -6, 2.7f}, {0, 7, 2.7f}},
                           .tanks = {{0, -8, 2.7f}, {0, 9, 2.7f}},
                           .guns = 3,
                           .roundsPerShot = 6,
                           .stations = kGuns};

// The body drag area comes from kBody, so an edit to 8.98 reaches both models. The masses differ
// on purpose of the data, 293 here against 341 there, so they must not be treated as one value.
// The coefficient a repeats the size of kBody.engine.c with a negative sign but is entered
// separately.
const FullConstants kFull{.surfaces = kSweptJetSurfaces,
                          .power = {.baseMass = 293,
                                    .a = -0.1415f,
                                    .b = 6.21f,
                                    .c = 4900,
                                    .d = 300,
                                    .cap = 8950,
                                    .brakeHold = true,
                                    .bodyDrag = kBody.bodyArea,
                                    .brakeDrag = 16,
                                    .yawDamper = -0.5f}};

}  // namespace

CF86FlightModel::CF86FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Hands over both descriptions each time and keeps no record of which was used, so the pilot may
// change between calls without any step here.
void CF86FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CF86FlightModel::Body() { return kBody; }

const FullConstants& CF86FlightModel::Full() { return kFull; }
