#pragma once
// The aircraft type table: what a mission slot's type code draws, which AI
// pilot and flight model fly it, and which engine sounds the player hears.
// The table covers type codes 0..36; every other code gets the default entry
// (the F-86 model, flown by the F-51's AI pilot with the gravity-only flight
// model).

#include <cstdint>

enum class AIPilotClass {
  CF86AIPilot, CF51AIPilot, CF9FAIPilot, CF80AIPilot, CAD4AIPilot, CF4UAIPilot, CMig15AIPilot,
  CYak9AIPilot, CF82AIPilot, CF94AIPilot, CF84AIPilot, CB29AIPilot, CB26AIPilot, CC54AIPilot,
  CC119AIPilot, CF86bAIPilot, CRB45AIPilot, CT6AIPilot, CPBM5AIPilot, CF3DAIPilot, CF2HAIPilot,
  CF7FAIPilot, CLa7AIPilot, CIL10AIPilot, CTu2AIPilot,
};

enum class FlightModelClass {
  CF86FlightModel, CF51FlightModel, CF9FFlightModel, CF80FlightModel, CAD4FlightModel, CF4UFlightModel,
  CMig15FlightModel, CYak9FlightModel, CF82FlightModel, CF84FlightModel, CB29FlightModel, CB26FlightModel,
  CC54FlightModel, CC119FlightModel, CF86bFlightModel, CRB45FlightModel, CT6FlightModel, CPBM5FlightModel,
  CF3DFlightModel, CF2HFlightModel, CTestTrackModel, CF7FFlightModel, CLa7FlightModel, CIL10FlightModel,
  CPo2FlightModel, CTu2FlightModel, CT33FlightModel, CDefaultFlightModel,
};

struct AircraftType {
  int32_t ModelIndex;
  AIPilotClass AIPilot;
  FlightModelClass FlightModel;
};

inline constexpr int32_t kNumTypeCodes = 37;    // codes 0..36
inline constexpr int32_t kDefaultTypeCode = 31;  // its entry is the default entry
inline constexpr int32_t kMig15TypeCode = 6;
inline constexpr int32_t kMig15ModelIndex = 11;  // stands for the three liveries
inline constexpr int32_t kMig15BrownModel = 37, kMig15GreenModel = 38, kMig15GreyModel = 39;
inline constexpr int32_t kNumModelIndices = 40;  // model files 0..39

const AircraftType& AircraftTypeEntry(int32_t typeCode);
// The type code itself when the table has it, else kDefaultTypeCode.
int32_t ValidTypeCode(int32_t typeCode);

// The model file of a model index ("Models\\f86"), or null for an index
// without one.
const char* ModelFileName(int32_t modelIndex);

// The model index a slot draws: the type's entry, with the MiG-15's livery
// chosen by the slot's skill and, in custom combat, modem and network games,
// brown for the player's own aircraft.
int32_t SlotModelIndex(int32_t typeCode, int32_t skill, int32_t controller, int32_t gameMode);

// The engine sound set of the player's aircraft.
int32_t EngineSound(int32_t typeCode);
