#include "core/game_mode.h"
#include "core/sound_ids.h"
#include "sim/aircraft_types.h"

namespace {

constexpr const char* kModelFiles[kNumModelIndices] = {
    "Models\\f3d",        "Models\\c119",       "Models\\f82",       "Models\\f51",   "Models\\yak9",
    "Models\\f4u",        "Models\\f80",        "Models\\ad4",       "Models\\f86",   "Models\\f84",
    "Models\\f9f",        nullptr,              "Models\\b29",       "Models\\la7",   "Models\\f94",
    "Models\\t6",         "Models\\F7F",        "Models\\rb45",      "Models\\IL10",  "Models\\PBM5",
    "Models\\C54",        "Models\\B26",        nullptr,             "Models\\f2h",   "Models\\F86",
    "Models\\OE1",        "Models\\PO2",        "Models\\TU2",       "Models\\T33",   "Models\\YAK18",
    "Models\\MIG15UTI",   nullptr,              "Models\\ValleyForge", "Models\\HeloScow", nullptr,
    "Models\\Everston",   nullptr,              "Models\\Mig15brown", "Models\\Mig15green", "Models\\Mig15grey",
};

bool PlayerGetsBrownMig(int32_t controller, GameModeId gameMode) {
  return controller == 0 && (gameMode == kCustomCombatMode || gameMode == kModemMode || gameMode == kNetworkMode);
}

}  // namespace

const char* ModelFileName(int32_t modelIndex) {
  return modelIndex >= 0 && modelIndex < kNumModelIndices ? kModelFiles[modelIndex] : nullptr;
}

int32_t SlotModelIndex(int32_t typeCode, int32_t skill, int32_t controller, GameModeId gameMode) {
  if (typeCode != kMig15TypeCode) return AircraftTypeEntry(typeCode).ModelIndex;
  if (skill > 2.1 || PlayerGetsBrownMig(controller, gameMode)) return kMig15BrownModel;
  return skill <= 0 ? kMig15GreenModel : kMig15GreyModel;
}

int32_t LanModelIndex(int32_t typeCode) {
  if (typeCode == kMig15TypeCode) return kMig15BrownModel;
  const AircraftType& type = AircraftTypeEntry(typeCode);
  return type.Personal == kPersonalAircraft ? type.ModelIndex : AircraftTypeEntry(kF51TypeCode).ModelIndex;
}

SoundId EngineSound(int32_t typeCode) {
  return AircraftTypeEntry(typeCode).Engine == kPropellerNoise ? kPropellerEngineSound : kJetEngineSound;
}
