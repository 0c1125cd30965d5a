#include "core/game_mode.h"
#include "core/sound_ids.h"
#include "sim/aircraft_types.h"

namespace {

using AI = AIPilotClass;
using FM = FlightModelClass;

constexpr AircraftType kDefaultEntry = {8, AI::CF51AIPilot, FM::CDefaultFlightModel};

constexpr AircraftType kTypes[kNumTypeCodes] = {
    {8, AI::CF86AIPilot, FM::CF86FlightModel},      // 0 F-86
    {3, AI::CF51AIPilot, FM::CF51FlightModel},      // 1 F-51
    {10, AI::CF9FAIPilot, FM::CF9FFlightModel},     // 2 F9F
    {6, AI::CF80AIPilot, FM::CF80FlightModel},      // 3 F-80
    {7, AI::CAD4AIPilot, FM::CAD4FlightModel},      // 4 AD-4
    {5, AI::CF4UAIPilot, FM::CF4UFlightModel},      // 5 F4U
    {11, AI::CMig15AIPilot, FM::CMig15FlightModel}, // 6 MiG-15 (livery chosen per slot)
    {4, AI::CYak9AIPilot, FM::CYak9FlightModel},    // 7 Yak-9
    {2, AI::CF82AIPilot, FM::CF82FlightModel},      // 8 F-82
    {14, AI::CF94AIPilot, FM::CF9FFlightModel},     // 9 F-94
    {9, AI::CF84AIPilot, FM::CF84FlightModel},      // 10 F-84
    {12, AI::CB29AIPilot, FM::CB29FlightModel},     // 11 B-29
    {21, AI::CB26AIPilot, FM::CB26FlightModel},     // 12 B-26
    {20, AI::CC54AIPilot, FM::CC54FlightModel},     // 13 C-54
    {1, AI::CC119AIPilot, FM::CC119FlightModel},    // 14 C-119
    {8, AI::CF86bAIPilot, FM::CF86bFlightModel},    // 15 F-86, second entry
    {17, AI::CRB45AIPilot, FM::CRB45FlightModel},   // 16 RB-45
    {15, AI::CT6AIPilot, FM::CT6FlightModel},       // 17 T-6
    {19, AI::CPBM5AIPilot, FM::CPBM5FlightModel},   // 18 PBM-5
    {0, AI::CF3DAIPilot, FM::CF3DFlightModel},      // 19 F3D
    {23, AI::CF2HAIPilot, FM::CF2HFlightModel},     // 20 F2H
    {24, AI::CF51AIPilot, FM::CTestTrackModel},     // 21 test track (second F-86 model)
    {16, AI::CF7FAIPilot, FM::CF7FFlightModel},     // 22 F7F
    {25, AI::CF51AIPilot, FM::CF51FlightModel},     // 23 OE-1
    {13, AI::CLa7AIPilot, FM::CLa7FlightModel},     // 24 La-7
    {18, AI::CIL10AIPilot, FM::CIL10FlightModel},   // 25 IL-10
    {26, AI::CF51AIPilot, FM::CPo2FlightModel},     // 26 Po-2
    {27, AI::CTu2AIPilot, FM::CTu2FlightModel},     // 27 Tu-2
    {28, AI::CF80AIPilot, FM::CT33FlightModel},     // 28 T-33
    {29, AI::CT6AIPilot, FM::CT6FlightModel},       // 29 Yak-18
    {30, AI::CMig15AIPilot, FM::CMig15FlightModel}, // 30 MiG-15UTI
    kDefaultEntry,                                  // 31 (F-86 model)
    {32, AI::CF51AIPilot, FM::CDefaultFlightModel}, // 32 ship
    {33, AI::CF51AIPilot, FM::CDefaultFlightModel}, // 33 ship
    {8, AI::CF51AIPilot, FM::CDefaultFlightModel},  // 34 (F-86 model)
    {35, AI::CF51AIPilot, FM::CDefaultFlightModel}, // 35 ship
    {27, AI::CF51AIPilot, FM::CDefaultFlightModel}, // 36 (Tu-2 model)
};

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

bool PlayerGetsBrownMig(int32_t controller, int32_t gameMode) {
  return controller == 0 && (gameMode == kCustomCombatMode || gameMode == kModemMode || gameMode == kNetworkMode);
}

}  // namespace

int32_t ValidTypeCode(int32_t typeCode) {
  return typeCode >= 0 && typeCode < kNumTypeCodes ? typeCode : kDefaultTypeCode;
}

const AircraftType& AircraftTypeEntry(int32_t typeCode) { return kTypes[ValidTypeCode(typeCode)]; }

const char* ModelFileName(int32_t modelIndex) {
  return modelIndex >= 0 && modelIndex < kNumModelIndices ? kModelFiles[modelIndex] : nullptr;
}

int32_t SlotModelIndex(int32_t typeCode, int32_t skill, int32_t controller, int32_t gameMode) {
  if (typeCode != kMig15TypeCode) return AircraftTypeEntry(typeCode).ModelIndex;
  if (skill > 2.1 || PlayerGetsBrownMig(controller, gameMode)) return kMig15BrownModel;
  return skill <= 0 ? kMig15GreenModel : kMig15GreyModel;
}

int32_t EngineSound(int32_t typeCode) {
  switch (typeCode) {
    case 1: case 4: case 5: case 7: case 17: case 29:
      return kPropellerEngineSound;
    default:
      return kJetEngineSound;
  }
}
