/*
 * Turns a type code into a model index or an engine sound by reading the type table. The MiG-15 is
 * decided by rules here instead, since one code has three liveries.
 */
#include "core/game_mode.h"
#include "core/sound_ids.h"
#include "sim/aircraft_types.h"

namespace {

bool PlayerGetsBrownMig(int32_t controller, GameModeId gameMode) {
  return controller == 0 && (gameMode == kCustomCombatMode || gameMode == kModemMode || gameMode == kNetworkMode);
}

}  // namespace

int32_t SlotModelIndex(AircraftTypeCode typeCode, int32_t skill, int32_t controller, GameModeId gameMode) {
  if (typeCode != kMig15TypeCode) return AircraftTypeEntry(typeCode).ModelIndex;
  // Skill is a whole number, so this means 3 and up; 1 and 2 give grey, 0 and below green.
  if (skill > 2.1 || PlayerGetsBrownMig(controller, gameMode)) return kMig15BrownModel;
  return skill <= 0 ? kMig15GreenModel : kMig15GreyModel;
}

int32_t LanModelIndex(AircraftTypeCode typeCode) {
  if (typeCode == kMig15TypeCode) return kMig15BrownModel;
  const AircraftType& type = AircraftTypeEntry(typeCode);
  return type.Personal == kPersonalAircraft ? type.ModelIndex : AircraftTypeEntry(kF51TypeCode).ModelIndex;
}

SoundId EngineSound(AircraftTypeCode typeCode) {
  return AircraftTypeEntry(typeCode).Engine == kPropellerNoise ? kPropellerEngineSound : kJetEngineSound;
}
