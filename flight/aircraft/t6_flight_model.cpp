// The T-6 and Yak-18 (type codes 17, 29), a full class: its single-body constants, on which
// the AI flies it, its full component constants, on which a human flies
// it, and its constant block.

#include "flight/aircraft/flight_models.h"
#include "flight/block/constant_block.h"
#include "flight/full/full_model.h"
#include "flight/full/surface_sets.h"
#include "flight/gear/gear_table.h"
#include "sim/plane/plane_object.h"

namespace {

// GroundContact pushes up with one base weight when the probe is 5 ft under the surface, so with a
// probe depth of 11.5 the reference point rests about 6.5 ft up. probeSlowSpeed keeps its default
// of 0, which no speed is below, so the slow depth is never used. The pitch bias of 0.2 is a sine:
// the nose settles about 11.5 degrees up.
constexpr BodyConstants kBody{.mass = 131.25f,
                              .wingArea = 253,
                              .induced = 0.1062f,
                              .cd0 = 0.005f,
                              .bodyArea = 8.335f,
                              .gearArea = 10,
                              .pullLoad = 6.5f,
                              .pushLoad = 4,
                              .roll = RollLaw::UpTo3,
                              .engine = {.kind = EngineLawKind::PowerLapse,
                                         .p0 = 1000,
                                         .c = 0.0286f,
                                         .vMin = 80,
                                         .altitude = EngineAltitude::PositionZ},
                              .probeDepth = 11.5f,
                              .groundPitchBias = 0.2f,
                              .brakePitch = 0.015f,
                              .groundPitchLo = -500,
                              .groundPitchHi = 5000,
                              .boundedGroundForce = true};

constexpr Vec3 kEngines[] = {{9, 0, 0}};
// Positional, so the order must stay that of PitchLoop: the third and fourth values are the pull
// and push loads. The push load here is 3 while kBody has 4; neither follows the other.
constexpr PitchLoop kPitchLoop{25.6f, 57.6f, 6.5f, 3, 0.9f, 100, 2, 4};
constexpr GunStation kGuns[] = {{.point = {50, 2.5f, 2}, .aim = {800, -2.5f, 10}}};
constexpr auto kGearRecords = TailWheelGear(70, 70, 1, 0, 3, 2);
constexpr GearTable kGear{
    .records = kGearRecords,
    .pivots = {
        {{0.78f, -1.5f, 2}, {0.78f, 1.5f, 2}, {0.78f, -6.25f, 2}, {0.78f, 6.25f, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};

// The block holds pointers and spans to the tables above, which therefore need static storage.
// Bombs, napalm and tanks keep the default points of ConstantBlock.
const ConstantBlock kBlock{.viewDistance = 150,
                           .engines = kEngines,
                           .refSpeedA = 500,
                           .refSpeedB = 600,
                           .cruiseSpeed = 249,
                           .cruiseFuelFlow = 0.042f,
                           .fuelFlow = 0.067f,
                           .hold = kTrainerHold,
                           .gear = {.mainSpring = 751.773f,
                                    .mainDamping = 353.75f,
                                    .mainLength = 5.1f,
                                    .rightMain = {0.8f, 4.445f, 3.5f},
                                    .leftMain = {0.8f, -4.445f, 3.5f},
                                    .thirdSpring = 176.85f,
                                    .thirdDamping = 41.35f,
                                    .thirdLength = 3.1f,
                                    .third = {-18.99f, 0, 1.5f},
                                    .thirdStrutStart = 3},
                           .autopilot = kOtherAutopilot,
                           .pitchLoop = &kPitchLoop,
                           .steering = {5, 0.01f, 0.1f, 0.3f, 0.006f, 0.3f, 0.01f},
                           .movingParts = &kGear,
                           .rails = &kMustangRails,
                           .guns = 1,
                           .roundsPerShot = 6,
                           .stations = kGuns};

// bodyDrag is read from kBody, so one edit there moves both models; baseMass is a number of its
// own, 130.6 against 131.25.
const FullConstants kFull{.surfaces = kTexanSurfaces,
                          .power = {.baseMass = 130.6f,
                                    .engine = EngineKind::Texan,
                                    .propDrag = 12.75f,
                                    .bodyDrag = kBody.bodyArea,
                                    .yawDamper = -1,
                                    .carrierDeck = false,
                                    .rightWheelNoseUp = true}};

}  // namespace

// The plane's store counts and external fuel must be set before this runs, because the block
// writer reads them to choose which store parts to register.
CT6FlightModel::CT6FlightModel(CPlaneObject* plane) { WriteConstantBlock(*plane, kBlock); }

void CT6FlightModel::ComputeForces(CPlaneObject* plane) { FullClassForces(kFull, kBody, *plane); }

const BodyConstants& CT6FlightModel::Body() { return kBody; }

const FullConstants& CT6FlightModel::Full() { return kFull; }
