#include "tools/writers/stand_in_targets.h"

#include <cmath>

#include "core/units.h"
#include "sim/training/range_targets.h"
#include "tools/writers/box_mesh.h"
#include "tools/writers/output_file.h"
#include "tools/writers/stand_in_korea.h"

namespace writers {
namespace {

// Boxes in model axes (x east, y up, z north), standing on the ground.
struct PartShape {
  int32_t type;
  int32_t state;
  Vec3 min, max;
};

TargetGroupModelFile BuildModel(const std::string& material, Rgb colour, const std::vector<PartShape>& shapes) {
  TargetGroupModelFile model;
  model.materials.push_back({material, "", colour, colour, {0, 0, 0}, 0.0f, 0.0f});
  for (const PartShape& shape : shapes) {
    const std::string name = "t" + std::to_string(shape.type) + "s" + std::to_string(shape.state);
    model.parts.push_back({shape.type, shape.state, BoxMesh(name, material, shape.min, shape.max)});
  }
  return model;
}

// A destroyed building or vehicle: its footprint, a few feet high.
PartShape Rubble(const PartShape& intact, float height) {
  return {intact.type, kDestroyedState, intact.min, {intact.max[0], height, intact.max[2]}};
}

TargetGroupModelFile BuildingsModel() {
  const PartShape hangar{kHangar, kIntactState, {-40, 0, -30}, {40, 30, 30}};
  const PartShape barracks{kBarracks, kIntactState, {-10, 0, -30}, {10, 12, 30}};
  // The fuel tank has no destroyed shape: it is gone once destroyed.
  const PartShape tank{kFuelTank, kIntactState, {-10, 0, -10}, {10, 15, 10}};
  const PartShape apron{kApron, kIntactState, {-100, 0, -60}, {100, 0.5f, 60}};
  return BuildModel("Building", {160, 140, 105},
                    {hangar, Rubble(hangar, 4), barracks, Rubble(barracks, 3), tank, apron, Rubble(apron, 0.5f)});
}

TargetGroupModelFile VehiclesModel() {
  const PartShape truck{kTruck, kIntactState, {-4, 0, -10}, {4, 8, 10}};
  const PartShape tank{kTank, kIntactState, {-6, 0, -10}, {6, 7, 10}};
  const PartShape pit{kGunPit, kIntactState, {-8, 0, -8}, {8, 5, 8}};
  return BuildModel("Vehicle", {90, 100, 60}, {truck, Rubble(truck, 2), tank, Rubble(tank, 3), pit, Rubble(pit, 1)});
}

TargetGroupModelFile BridgeModel() {
  TargetGroupModelFile model = BuildModel("Bridge", {125, 120, 115}, {{kBridgeSpan, kIntactState, {-15, 0, -120}, {15, 12, 120}}});
  // Destroyed: the two abutments stand, the span is gone.
  MeshRecord stubs;
  stubs.name = "t1s1";
  stubs.material = "Bridge";
  AddBox(stubs, {-15, 0, -120}, {15, 12, -90});
  AddBox(stubs, {-15, 0, 90}, {15, 12, 120});
  model.parts.push_back({kBridgeSpan, kDestroyedState, stubs});
  return model;
}

TargetRecord Target(int32_t id, int32_t type, float north, float east, float scale, uint8_t flags = 0) {
  TargetRecord target;
  target.id = id;
  target.type = type;
  target.flags = flags;
  target.northOffset = north;
  target.eastOffset = east;
  target.effectScale = scale;
  return target;
}

// Hangars, barracks and fuel tanks on an apron beside a runway.
TargetGroupRecord AirfieldGroup(int32_t number, float north, float east) {
  TargetGroupRecord group{"Airfield " + std::to_string(number), number, "Buildings", north, east, {}};
  group.targets = {
      Target(0, kApron, 0, 0, 0.5f, kTargetDrawFirst),
      Target(1, kHangar, 30, -50, 2.0f),
      Target(2, kHangar, 30, 50, 2.0f),
      Target(3, kBarracks, -40, -70, 1.0f),
      Target(4, kBarracks, -40, 70, 1.0f),
      Target(5, kFuelTank, -45, 0, 3.0f),
  };
  group.targets[1].strength = 800;
  group.targets[2].strength = 800;
  return group;
}

TargetGroupRecord ColumnGroup(int32_t number, float north, float east) {
  TargetGroupRecord group{"Column " + std::to_string(number), number, "Vehicles", north, east, {}};
  for (int32_t i = 0; i < 6; ++i) {
    group.targets.push_back(Target(i, i % 2 ? kTank : kTruck, -60.0f * float(i), 0, 1.0f));
    group.targets.back().strength = i % 2 ? 300 : 100;
  }
  group.targets.push_back(Target(6, kGunPit, 0, 120, 1.0f));
  group.targets.push_back(Target(7, kGunPit, -200, -120, 1.0f));
  return group;
}

// A gunnery-range target: four old trucks round the aiming point, light
// enough for one bomb near the point to destroy them all.
TargetGroupRecord RangeGroup(int32_t number, const double (&aimingPoint)[3]) {
  TargetGroupRecord group{"Range " + std::to_string(number), number, "Vehicles", float(aimingPoint[0]),
                          float(aimingPoint[1]), {}};
  const float offsets[4][2] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
  for (int32_t i = 0; i < 4; ++i) {
    group.targets.push_back(Target(i, kTruck, offsets[i][0], offsets[i][1], 1.0f));
    group.targets.back().strength = kRangeTruckStrength;
  }
  return group;
}

// Feet between a runway's side and the middle of its group's apron.
constexpr double kApronClearance = 600.0;
constexpr float kGroupSpacing = 3000.0f;
constexpr float kRouteGroupMiles = 5.0f;
constexpr float kRouteGroupAside = 500.0f;  // ft east of the route line

bool NearAGroup(const TargetsDatabase& database, float north, float east) {
  for (const TargetGroupRecord& group : database.groups) {
    if (std::fabs(group.north - north) < kGroupSpacing && std::fabs(group.east - east) < kGroupSpacing) return true;
  }
  return false;
}

}  // namespace

std::vector<StandInTargetModel> StandInTargetModels() {
  return {{"Buildings", "Buildings.mdl", BuildingsModel()},
          {"Vehicles", "Vehicles.mdl", VehiclesModel()},
          {"Bridge.mdl", "Bridge.mdl", BridgeModel()}};
}

TargetsDatabase StandInTargetsDatabase() {
  TargetsDatabase database;
  for (const StandInTargetModel& model : StandInTargetModels()) database.models.push_back(model.listedName);
  database.defaultStrength = 500;
  // Beside each airfield, clear of its runway and its approaches; airfields
  // that share a site get one group.
  int32_t number = 100;
  for (const Airfield& field : KoreaAirfields()) {
    const bool runsNorth = field.halfNorth >= field.halfEast;
    const float north = float(runsNorth ? field.north : field.north + field.halfNorth + kApronClearance);
    const float east = float(runsNorth ? field.east + field.halfEast + kApronClearance : field.east);
    if (NearAGroup(database, north, east)) continue;
    database.groups.push_back(AirfieldGroup(number++, north, east));
  }
  // On the sorties' routes, 5 miles out from the two home fields (landing
  // zones 3 and 4: side 0 flies north, side 1 south), and at the front: a
  // column on the road, and the bridge it crosses.
  const Airfield& southHome = KoreaAirfields()[3];
  const Airfield& northHome = KoreaAirfields()[4];
  database.groups.push_back(ColumnGroup(201, float(southHome.north) + kRouteGroupMiles * kFeetPerMile,
                                        float(southHome.east) + kRouteGroupAside));
  database.groups.push_back(ColumnGroup(202, float(northHome.north) - kRouteGroupMiles * kFeetPerMile,
                                        float(northHome.east) + kRouteGroupAside));
  database.groups.push_back(ColumnGroup(200, kFrontNorth, kFrontEast));
  // The gunnery range's two training targets.
  for (int32_t i = 0; i < 2; ++i) database.groups.push_back(RangeGroup(kFirstRangeGroup + i, kRangeTargets[i]));
  TargetGroupRecord bridge{"Bridge", 616, "Bridge.mdl", kFrontNorth + 1500.0f, kFrontEast, {}};
  bridge.targets.push_back(Target(0, kBridgeSpan, 0, 0, 2.0f));
  database.groups.push_back(bridge);
  return database;
}

bool WriteStandInTargets(const std::filesystem::path& root, std::string& error) {
  for (const StandInTargetModel& model : StandInTargetModels()) {
    if (!WriteFileBytes(root / "Models" / model.fileName, WriteTargetGroupModel(model.model), error)) return false;
  }
  return WriteFileBytes(root / "Models" / "KelvoRynTargets.tdb", WriteTargetsDatabase(StandInTargetsDatabase()),
                        error);
}

}  // namespace writers
