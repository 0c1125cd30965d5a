#pragma once
// Writes the targets database ("Models\KelvoRynTargets.tdb"): the tag
// "TDB", the names of the target-group models, then every target group with
// its targets. Little-endian, strings zero-terminated, in the order the game
// reads them.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

inline constexpr uint8_t kTargetDrawFirst = 2;
inline constexpr int32_t kDefaultStrengthMarker = -1;

struct TargetRecord {
  int32_t id = 0;
  int32_t type = 0;
  int32_t state = 0;
  uint8_t flags = 0;
  int32_t strength = kDefaultStrengthMarker;
  float northOffset = 0;
  float eastOffset = 0;
  float effectScale = 1;
};

struct TargetGroupRecord {
  std::string name;
  int32_t number = 0;
  std::string model;  // one of the database's model names, exactly
  float north = 0;
  float east = 0;
  std::vector<TargetRecord> targets;
};

struct TargetsDatabase {
  std::vector<std::string> models;  // loaded as "Models\<name cut at its first '.'>"
  int32_t defaultStrength = 500;
  std::vector<TargetGroupRecord> groups;
};

std::vector<uint8_t> WriteTargetsDatabase(const TargetsDatabase& database);

}  // namespace writers
