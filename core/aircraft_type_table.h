#pragma once
// The aircraft type table: one row per type code, the only place a type's
// facts are written. Each folder takes the columns it needs from the rows:
// the simulation the model, crew, ammunition and engine noise, ai/ the AI
// pilot class and flight/ the flight-model class it makes for the code, the
// writers and tools the names. The class names are only names here; the
// folders that own the classes turn them into makers.
//
// A mission slot, a network message or a menu choice names an aircraft by
// its code, so a row's code never changes once it is written. Codes outside
// the table take the row of kDefaultTypeCode.

#include <cstdint>

// What the player hears of his aircraft's engine.
enum EngineNoise : int32_t { kJetNoise, kPropellerNoise };

// The facts of one type code, in the order of a row's last columns.
struct AircraftType {
  const char* Name;         // "F-86", as the tools print it
  const char* LongName;     // what the mission briefings call it; null: "aircraft"
  const char* ReadoutName;  // the direction finder's picture of it; null: none
  int32_t ModelIndex;       // the world model it draws (the MiG-15's stands for its liveries)
  int32_t Crew;             // crew members who bail out of it
  int32_t Ammo;             // gun rounds it is refilled with
  EngineNoise Engine;
};

// ROW(code name, code, AI pilot class, flight-model class, name, long name,
//     readout name, model index, crew, ammunition, engine noise)
#define KELVO_AIRCRAFT_TYPES(ROW) \
  ROW(kF86TypeCode,          0, CF86AIPilot,   CF86FlightModel,     "F-86",          "F-86 Sabre",         "F-86",  8,  1,  1602, kJetNoise)       \
  ROW(kF51TypeCode,          1, CF51AIPilot,   CF51FlightModel,     "F-51",          "F-51 Mustang",       "F-51",  3,  1,  1600, kPropellerNoise) \
  ROW(kF9FTypeCode,          2, CF9FAIPilot,   CF9FFlightModel,     "F9F",           "F9F Panther",        "F9F",   10, 1,  760,  kJetNoise)       \
  ROW(kF80TypeCode,          3, CF80AIPilot,   CF80FlightModel,     "F-80",          "F-80 Shooting Star", "F-80",  6,  1,  1800, kJetNoise)       \
  ROW(kAD4TypeCode,          4, CAD4AIPilot,   CAD4FlightModel,     "AD-4",          "AD-4 Skyraider",     "AD-4",  7,  1,  800,  kPropellerNoise) \
  ROW(kF4UTypeCode,          5, CF4UAIPilot,   CF4UFlightModel,     "F4U",           "F4U Corsair",        "F4U",   5,  1,  600,  kPropellerNoise) \
  ROW(kMig15TypeCode,        6, CMig15AIPilot, CMig15FlightModel,   "MiG-15",        "MiG-15",             "MIG15", 11, 1,  200,  kJetNoise)       \
  ROW(kYak9TypeCode,         7, CYak9AIPilot,  CYak9FlightModel,    "Yak-9",         "Yak-9",              "YAK9",  4,  1,  600,  kPropellerNoise) \
  ROW(kF82TypeCode,          8, CF82AIPilot,   CF82FlightModel,     "F-82",          nullptr,              "F-82",  2,  2,  2400, kJetNoise)       \
  ROW(kF94TypeCode,          9, CF94AIPilot,   CF9FFlightModel,     "F-94",          nullptr,              "F-94",  14, 2,  1600, kJetNoise)       \
  ROW(kF84TypeCode,         10, CF84AIPilot,   CF84FlightModel,     "F-84",          nullptr,              "F-84",  9,  1,  1800, kJetNoise)       \
  ROW(kB29TypeCode,         11, CB29AIPilot,   CB29FlightModel,     "B-29",          nullptr,              "B-29",  12, 10, 3300, kJetNoise)       \
  ROW(kB26TypeCode,         12, CB26AIPilot,   CB26FlightModel,     "B-26",          nullptr,              "B-26",  21, 1,  1800, kJetNoise)       \
  ROW(kC54TypeCode,         13, CC54AIPilot,   CC54FlightModel,     "C-54",          nullptr,              "C-54",  20, 3,  0,    kJetNoise)       \
  ROW(kC119TypeCode,        14, CC119AIPilot,  CC119FlightModel,    "C-119",         nullptr,              "C-119", 1,  4,  0,    kJetNoise)       \
  ROW(kF86bTypeCode,        15, CF86bAIPilot,  CF86bFlightModel,    "F-86 (second)", nullptr,              "F-86",  8,  3,  0,    kJetNoise)       \
  ROW(kRB45TypeCode,        16, CRB45AIPilot,  CRB45FlightModel,    "RB-45",         nullptr,              "RB-45", 17, 4,  800,  kJetNoise)       \
  ROW(kT6TypeCode,          17, CT6AIPilot,    CT6FlightModel,      "T-6",           nullptr,              "T-6",   15, 1,  0,    kPropellerNoise) \
  ROW(kPBM5TypeCode,        18, CPBM5AIPilot,  CPBM5FlightModel,    "PBM-5",         nullptr,              "PBM-5", 19, 8,  2800, kJetNoise)       \
  ROW(kF3DTypeCode,         19, CF3DAIPilot,   CF3DFlightModel,     "F3D",           nullptr,              "F3D",   0,  2,  800,  kJetNoise)       \
  ROW(kF2HTypeCode,         20, CF2HAIPilot,   CF2HFlightModel,     "F2H",           nullptr,              "F2H",   23, 1,  500,  kJetNoise)       \
  ROW(kTestTrackTypeCode,   21, CF51AIPilot,   CTestTrackModel,     "test track",    nullptr,              "TRACK", 24, 1,  0,    kJetNoise)       \
  ROW(kF7FTypeCode,         22, CF7FAIPilot,   CF7FFlightModel,     "F7F",           nullptr,              "F7F",   16, 2,  800,  kJetNoise)       \
  ROW(kOE1TypeCode,         23, CF51AIPilot,   CF51FlightModel,     "OE-1",          nullptr,              "OE-1",  25, 1,  0,    kJetNoise)       \
  ROW(kLa7TypeCode,         24, CLa7AIPilot,   CLa7FlightModel,     "La-7",          "La-7",               "LA-7",  13, 1,  900,  kJetNoise)       \
  ROW(kIL10TypeCode,        25, CIL10AIPilot,  CIL10FlightModel,    "IL-10",         nullptr,              "IL-10", 18, 2,  600,  kJetNoise)       \
  ROW(kPo2TypeCode,         26, CF51AIPilot,   CPo2FlightModel,     "Po-2",          nullptr,              "PO-2",  26, 2,  0,    kJetNoise)       \
  ROW(kTu2TypeCode,         27, CTu2AIPilot,   CTu2FlightModel,     "Tu-2",          nullptr,              "TU-2",  27, 4,  3300, kJetNoise)       \
  ROW(kT33TypeCode,         28, CF80AIPilot,   CT33FlightModel,     "T-33",          nullptr,              "T-33",  28, 1,  0,    kJetNoise)       \
  ROW(kYak18TypeCode,       29, CT6AIPilot,    CT6FlightModel,      "Yak-18",        nullptr,              "YAK18", 29, 1,  0,    kPropellerNoise) \
  ROW(kMig15UtiTypeCode,    30, CMig15AIPilot, CMig15FlightModel,   "MiG-15UTI",     nullptr,              nullptr, 30, 1,  0,    kJetNoise)       \
  ROW(kDefaultTypeCode,     31, CF51AIPilot,   CDefaultFlightModel, "default",       nullptr,              nullptr, 8,  1,  0,    kJetNoise)       \
  ROW(kValleyForgeTypeCode, 32, CF51AIPilot,   CDefaultFlightModel, "Valley Forge",  nullptr,              nullptr, 32, 1,  0,    kJetNoise)       \
  ROW(kHeloScowTypeCode,    33, CF51AIPilot,   CDefaultFlightModel, "helo scow",     nullptr,              nullptr, 33, 1,  0,    kJetNoise)       \
  ROW(kF86ModelTypeCode,    34, CF51AIPilot,   CDefaultFlightModel, "F-86 model",    nullptr,              nullptr, 8,  1,  0,    kJetNoise)       \
  ROW(kEverstonTypeCode,    35, CF51AIPilot,   CDefaultFlightModel, "Everston",      nullptr,              nullptr, 35, 1,  0,    kJetNoise)       \
  ROW(kTu2ModelTypeCode,    36, CF51AIPilot,   CDefaultFlightModel, "Tu-2 model",    nullptr,              nullptr, 27, 1,  0,    kJetNoise)

#define KELVO_TYPE_CODE_ENUMERATOR(name, code, ...) name = code,
enum AircraftTypeCode : int32_t { KELVO_AIRCRAFT_TYPES(KELVO_TYPE_CODE_ENUMERATOR) };
#undef KELVO_TYPE_CODE_ENUMERATOR

// The rows stand in the order of their codes, so a code is its row's index.
#define KELVO_TYPE_CODE_IS_ROW(name, code, ...) && code == row++
static_assert([] {
  int32_t row = 0;
  return true KELVO_AIRCRAFT_TYPES(KELVO_TYPE_CODE_IS_ROW);
}(), "each row of the aircraft type table stands at the index of its code");
#undef KELVO_TYPE_CODE_IS_ROW

#define KELVO_COUNT_TYPE_ROW(...) +1
inline constexpr int32_t kNumTypeCodes = 0 KELVO_AIRCRAFT_TYPES(KELVO_COUNT_TYPE_ROW);
#undef KELVO_COUNT_TYPE_ROW

#define KELVO_TYPE_FACTS(name, code, pilot, flightModel, ...) {__VA_ARGS__},
inline constexpr AircraftType kAircraftTypes[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_TYPE_FACTS)};
#undef KELVO_TYPE_FACTS

// The type code itself when the table has it, else kDefaultTypeCode.
constexpr int32_t ValidTypeCode(int32_t typeCode) {
  return typeCode >= 0 && typeCode < kNumTypeCodes ? typeCode : kDefaultTypeCode;
}

// The row of a type code; a code outside the table gets the default row.
constexpr const AircraftType& AircraftTypeEntry(int32_t typeCode) { return kAircraftTypes[ValidTypeCode(typeCode)]; }
