// The MiG-15 and MiG-15UTI (type codes 6, 30), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// 280 slugs weigh about 9,010 lb, or some 41 lb on each square foot of wing. The engine's a =
// 6.21, t0 = 2900 and ti = 300 appear again as b, c and d in kFull.power; they are typed twice, so
// an edit here does not reach the human's model.
constexpr BodyConstants kBody{
    .mass = 280,
    .wingArea = 221.74f,
    .induced = 0.1062f,
    .cd0 = 0.006f,
    .bodyArea = 6.75f,
    .gearArea = 10,
    .criticalMach = kJetWingCriticalMach,
    .pullLoad = 6.5f,
    .pushLoad = 4,
    .roll = RollLaw::UpTo3,
    .engine = {.kind = EngineLawKind::Jet, .c = 0.085f, .a = 6.21f, .t0 = 2900, .tg = 2000, .ti = 300, .vHi = 1019},
    .probeDepth = 12,
    .groundPitchBias = 0.01f,
    .brakePitch = 0.05f,
    .groundPitchLo = -5000,
    .groundPitchHi = 5000,
    .rudderAtAllSpeeds = true};

// Holds the same eight values as the loop in shooting_star.cpp, but as a separate copy, so the two
// can be tuned apart. The values are positional.
constexpr PitchLoop kPitchLoop{57.6f, 145.9f, 6.5f, 3, 0.9f, 145, 3, 4};
// The aim height belongs to the MiG-15's own sight, so the guns must be aimed anew if the
// cockpit's pipper moves.
constexpr GunStation kGuns[] = {{.point = {50, -2.5f, 2}, .aim = {800, 2.5f, kMiG15SightAimHeight}, .type = 115},
                                {.point = {50, 2.5f, 2}, .aim = {800, -2.5f, kMiG15SightAimHeight}, .type = 115}};
constexpr auto kGearRecords = TricycleGear(70, 70, 1, 0, 3, 2, 70);
// Rows go by part key from 0: the main legs, keys 2 and 3, hinge 6.5 ft to either side, and the
// nose leg, key 4, hinges 12.33 ft ahead. The last two rows are unused by this aircraft and stay
// zero.
constexpr GearTable kGear{.records = kGearRecords,
                          .pivots = {{{2.8f, -1.47f, 0.1f},
                                      {2.8f, 1.47f, 0.1f},
                                      {2.17f, -6.5f, 0.5f},
                                      {2.17f, 6.5f, 0.5f},
                                      {12.33f, 0.01f, 1.44f},
                                      {0, 0, 0},
                                      {0, 0, 0}}}};

// The third strut is a nose leg, 15 ft ahead, while the main struts stand 2 ft behind the
// reference point. Its spring and damping are about half a main leg's: 3245 / 2 gives 1623 and 195
// / 2 gives 97. Retune them together to keep that balance.
const ConstantBlock kBlock{.viewDistance = 135,
                           .jet = 1,
                           .refSpeedA = 979,
                           .refSpeedB = 951,
                           .cruiseSpeed = 759,
                           .cruiseFuelFlow = 0.451f,
                           .fuelFlow = 0.78f,
                           .hold = kStandardHold,
                           .gear = {.mainSpring = 3245,
                                    .mainDamping = 195,
                                    .mainLength = 5.2f,
                                    .rightMain = {-2, 8, 1},
                                    .leftMain = {-2, -8, 1},
                                    .thirdSpring = 1623,
                                    .thirdDamping = 97,
                                    .thirdLength = 5.2f,
                                    .third = {15, 1, 1.2f},
                                    .thirdStrutStart = 4.5f},
                           .hitHalfSize = {19, 19, 8},
                           .autopilot = kJetFighterAutopilot,
                           .pitchLoop = &kPitchLoop,
                           .steering = {10, 0.003f, 0.5f, 0.2f, 0.005f, 1, 0.003f},
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .tanks = {{3, -8.5f, 1.8f}, {3, 8.5f, 1.8f}},
                           .guns = 2,
                           .roundsPerShot = 3,
                           .stations = kGuns};

// The component model's own mass is 252.25 slugs, set apart from the 280 in kBody, so a weight
// change has to be made in both records.
const FullConstants kFull{.surfaces = kSweptJetSurfaces,
                        .power = {.baseMass = 252.25f, .a = -0.1415f, .b = 6.21f, .c = 2900, .d = 300, .cap = 8950, .brakeHold = true,
              .bodyDrag = 7, .brakeDrag = 16, .yawDamper = -0.5f}};

}  // namespace

// Does not read the type code, so the MiG-15UTI gets exactly the fighter's block, guns included.
CMig15FlightModel::CMig15FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

// Both records go in because the choice between them is made inside FullClassForces, per plane and
// not per class.
void CMig15FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CMig15FlightModel::Body() { return kBody; }

const FullConstants& CMig15FlightModel::Full() { return kFull; }
