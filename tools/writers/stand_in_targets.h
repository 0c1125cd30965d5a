#pragma once
// The ground targets of the stand-in data set: three target-group models
// (buildings, vehicles and a bridge) and "Models\KelvoRynTargets.tdb" with a
// group of buildings beside every airfield of the stand-in Korea, vehicle
// columns on the sorties' routes out of the two home fields, a column and a
// bridge at the front the custom-combat missions fly to, and trucks at the
// gunnery range's two training targets.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/model_writer.h"
#include "tools/writers/targets_writer.h"

namespace writers {

// Target types of the models, and their states.
enum StandInTargetType : int32_t {
  kHangar = 1, kBarracks = 2, kFuelTank = 3, kApron = 4,      // "Buildings"
  kTruck = 1, kTank = 2, kGunPit = 3,                         // "Vehicles"
  kBridgeSpan = 1,                                            // "Bridge.mdl"
};
inline constexpr int32_t kIntactState = 0;
inline constexpr int32_t kDestroyedState = 1;
// The gunnery range's groups (the first at the first training target) and
// the strength of their trucks.
inline constexpr int32_t kFirstRangeGroup = 300;
inline constexpr int32_t kRangeTruckStrength = 100;

// The front the stand-in missions meet at (world feet).
inline constexpr float kFrontNorth = 211250.0f;
inline constexpr float kFrontEast = -501600.0f;

struct StandInTargetModel {
  std::string listedName;  // as the database names it
  std::string fileName;    // below "Models", with ".mdl"
  TargetGroupModelFile model;
};

std::vector<StandInTargetModel> StandInTargetModels();
TargetsDatabase StandInTargetsDatabase();

// Writes the models and the database below root.
bool WriteStandInTargets(const std::filesystem::path& root, std::string& error);

}  // namespace writers
