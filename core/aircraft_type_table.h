#pragma once
// The aircraft type table: one row per type code, the only place a type's
// facts are written. Each folder takes the columns it needs from the rows:
// the simulation the model, crew count, loads, engine noise, formation spacing,
// the way the crew leave it, its canopy and whether it may ditch, ai/ the AI
// pilot class and flight/ the flight-model class it makes for the code,
// cockpit/ the cockpit it is flown from and the custom-combat art, the
// custom-combat page and the lobby the picture that offers it, the writers
// and tools the names. The class and cockpit names are only names here; the
// folders that own them turn them into makers and families.
//
// A mission slot, a network message or a menu choice names an aircraft by
// its code, so a row's code never changes once it is written. Codes outside
// the table take the row of kDefaultTypeCode.

#include <cstdint>

// What the player hears of his aircraft's engine.
enum EngineNoise : int32_t { kJetNoise, kPropellerNoise };

// Which formation slots its flight takes in a modem game: bombers and
// transports fly the wider ones.
enum FormationSpacing : int32_t { kFighterSpacing, kBomberSpacing };

// The five aircraft a pilot flies himself (the custom-combat page's personal
// list, the career tours and network games), and the others.
enum PersonalChoice : int32_t { kOtherAircraft, kPersonalAircraft };

// How its crew leave it: climbing out and jumping, or on an ejection seat
// (the MiG-15s' seat leaves from further forward).
enum CrewEscape : int32_t { kClimbOut, kEjectionSeat, kForwardEjectionSeat };

// Its canopy: one the canopy key opens and shuts, or the trainers' one that
// the key leaves shut and that a belly landing in training survives shut.
enum CanopyKind : int32_t { kOpeningCanopy, kFixedCanopy };

// Whether a touch on water may end in a ditching, or sinks it at once.
enum Ditching : int32_t { kDitches, kSinksAtOnce };

// The side whose custom-combat kneeboard and map a player flying it sees.
enum CustomCombatArt : int32_t { kUSArt, kSovietArt };

// What the code stands for: an aircraft, or a ship that a mission places.
enum TypeKind : int32_t { kAircraftType, kShipType };

// How fast each type flies at most, as its own flight model flies it
// (kelvo-envelope's steepest dives at full throttle, rounded up): the jets
// near Mach 0.8, where their wings' drag rise holds them, the propeller
// aircraft faster, since nothing holds their dives. The test track, the
// types of no flight model of their own and the ships take the fastest of
// all, ft/s.
inline constexpr float kFastestOfAllTypes = 1480.0f;

// The custom-combat page and the lobby offer the types by 25 pictures.
inline constexpr int32_t kNumAircraftPictures = 25;
inline constexpr int32_t kNotOffered = -1;  // the picture column of a type neither offers

// The facts of one type code, in the order of a row's last columns.
struct AircraftType {
  const char* Name;         // "F-86", as the tools and the aircraft lists print it
  const char* LongName;     // what the mission briefings call it; null: "aircraft"
  const char* ReadoutName;  // the direction finder's picture of it; null: none
  int32_t ModelIndex;       // the world model it draws (the MiG-15's stands for its liveries)
  int32_t CrewCount;        // bail-outs of a destroyed aircraft; not the real crew (ac_info_art.cpp's realCrew)
  int32_t Ammo;             // gun rounds it is refilled with
  float Fuel;               // lb of internal fuel it is refilled with; 0: the mission's
  float TopSpeed;           // ft/s at most, as its own flight model flies it (see kFastestOfAllTypes)
  EngineNoise Engine;
  FormationSpacing Spacing;
  int32_t Picture;          // the picture that offers it, 0..24, or kNotOffered
  PersonalChoice Personal;
  CrewEscape Escape;
  CanopyKind Canopy;
  Ditching Water;
  CustomCombatArt Art;
  TypeKind Kind;
};

// ROW(code name, code, AI pilot class, flight-model class, cockpit, name,
//     long name, readout name, model index, crew count, ammunition, fuel,
//     top speed, engine noise, formation spacing, picture, personal, crew
//     escape, canopy, ditching, custom-combat art, kind)
#define KELVO_AIRCRAFT_TYPES(ROW) \
  ROW(kF86TypeCode,         0,  CF86AIPilot,   CF86FlightModel,     F86,      "F-86",          "F-86 Sabre",         "F-86",  8,  1,  1602, 2610,  930,                kJetNoise,       kFighterSpacing, 14,          kPersonalAircraft, kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF51TypeCode,         1,  CF51AIPilot,   CF51FlightModel,     F51,      "F-51",          "F-51 Mustang",       "F-51",  3,  1,  1600, 1600,  1060,               kPropellerNoise, kFighterSpacing, 9,           kPersonalAircraft, kClimbOut,            kOpeningCanopy, kSinksAtOnce, kUSArt,     kAircraftType) \
  ROW(kF9FTypeCode,         2,  CF9FAIPilot,   CF9FFlightModel,     F80,      "F9F",           "F9F Panther",        "F9F",   10, 1,  760,  5538,  930,                kJetNoise,       kFighterSpacing, 16,          kOtherAircraft,    kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF80TypeCode,         3,  CF80AIPilot,   CF80FlightModel,     F80,      "F-80",          "F-80 Shooting Star", "F-80",  6,  1,  1800, 2550,  900,                kJetNoise,       kFighterSpacing, 11,          kPersonalAircraft, kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kAD4TypeCode,         4,  CAD4AIPilot,   CAD4FlightModel,     F51,      "AD-4",          "AD-4 Skyraider",     "AD-4",  7,  1,  800,  2280,  1110,               kPropellerNoise, kFighterSpacing, 1,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF4UTypeCode,         5,  CF4UAIPilot,   CF4UFlightModel,     F51,      "F4U",           "F4U Corsair",        "F4U",   5,  1,  600,  1404,  1380,               kPropellerNoise, kFighterSpacing, 8,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kMig15TypeCode,       6,  CMig15AIPilot, CMig15FlightModel,   MiG15,    "MiG-15",        "MiG-15",             "MIG15", 11, 1,  200,  2232,  910,                kJetNoise,       kFighterSpacing, 19,          kPersonalAircraft, kForwardEjectionSeat, kOpeningCanopy, kDitches,     kSovietArt, kAircraftType) \
  ROW(kYak9TypeCode,        7,  CYak9AIPilot,  CYak9FlightModel,    Yak9,     "Yak-9",         "Yak-9",              "YAK9",  4,  1,  600,  1620,  1170,               kPropellerNoise, kFighterSpacing, 23,          kPersonalAircraft, kClimbOut,            kOpeningCanopy, kSinksAtOnce, kSovietArt, kAircraftType) \
  ROW(kF82TypeCode,         8,  CF82AIPilot,   CF82FlightModel,     F51,      "F-82",          nullptr,              "F-82",  2,  2,  2400, 3402,  1480,               kJetNoise,       kFighterSpacing, 12,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF94TypeCode,         9,  CF94AIPilot,   CF9FFlightModel,     F51,      "F-94",          nullptr,              "F-94",  14, 2,  1600, 9156,  930,                kJetNoise,       kFighterSpacing, 15,          kOtherAircraft,    kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF84TypeCode,         10, CF84AIPilot,   CF84FlightModel,     F51,      "F-84",          nullptr,              "F-84",  9,  1,  1800, 8874,  920,                kJetNoise,       kFighterSpacing, 13,          kOtherAircraft,    kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kB29TypeCode,         11, CB29AIPilot,   CB29FlightModel,     F51,      "B-29",          nullptr,              "B-29",  12, 10, 3300, 48000, 1340,               kJetNoise,       kBomberSpacing,  3,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kB26TypeCode,         12, CB26AIPilot,   CB26FlightModel,     F51,      "B-26",          nullptr,              "B-26",  21, 1,  1800, 17340, 1150,               kJetNoise,       kBomberSpacing,  2,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kC54TypeCode,         13, CC54AIPilot,   CC54FlightModel,     F51,      "C-54",          nullptr,              "C-54",  20, 3,  0,    0,     1150,               kJetNoise,       kBomberSpacing,  5,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kC119TypeCode,        14, CC119AIPilot,  CC119FlightModel,    F51,      "C-119",         nullptr,              "C-119", 1,  4,  0,    0,     1150,               kJetNoise,       kBomberSpacing,  4,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF86bTypeCode,        15, CF86bAIPilot,  CF86bFlightModel,    F51,      "F-86 (second)", nullptr,              "F-86",  8,  3,  0,    0,     1150,               kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kRB45TypeCode,        16, CRB45AIPilot,  CRB45FlightModel,    F51,      "RB-45",         nullptr,              "RB-45", 17, 4,  800,  48798, 930,                kJetNoise,       kBomberSpacing,  21,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kT6TypeCode,          17, CT6AIPilot,    CT6FlightModel,      T6,       "T-6",           nullptr,              "T-6",   15, 1,  0,    0,     770,                kPropellerNoise, kFighterSpacing, 24,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kPBM5TypeCode,        18, CPBM5AIPilot,  CPBM5FlightModel,    F51,      "PBM-5",         nullptr,              "PBM-5", 19, 8,  2800, 15600, 1150,               kJetNoise,       kBomberSpacing,  0,           kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF3DTypeCode,         19, CF3DAIPilot,   CF3DFlightModel,     F51,      "F3D",           nullptr,              "F3D",   0,  2,  800,  7740,  910,                kJetNoise,       kFighterSpacing, 7,           kOtherAircraft,    kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF2HTypeCode,         20, CF2HAIPilot,   CF2HFlightModel,     F51,      "F2H",           nullptr,              "F2H",   23, 1,  500,  9000,  910,                kJetNoise,       kFighterSpacing, 6,           kOtherAircraft,    kEjectionSeat,        kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kTestTrackTypeCode,   21, CF51AIPilot,   CTestTrackModel,     F51,      "test track",    nullptr,              "TRACK", 24, 1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kF7FTypeCode,         22, CF7FAIPilot,   CF7FFlightModel,     F51,      "F7F",           nullptr,              "F7F",   16, 2,  800,  4200,  1460,               kJetNoise,       kFighterSpacing, 10,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kOE1TypeCode,         23, CF51AIPilot,   CF51FlightModel,     F51,      "OE-1",          nullptr,              "OE-1",  25, 1,  0,    0,     1060,               kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kLa7TypeCode,         24, CLa7AIPilot,   CLa7FlightModel,     F51,      "La-7",          "La-7",               "LA-7",  13, 1,  900,  1200,  1250,               kJetNoise,       kFighterSpacing, 18,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kIL10TypeCode,        25, CIL10AIPilot,  CIL10FlightModel,    F51,      "IL-10",         nullptr,              "IL-10", 18, 2,  600,  3300,  1340,               kJetNoise,       kFighterSpacing, 17,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kPo2TypeCode,         26, CF51AIPilot,   CPo2FlightModel,     F51,      "Po-2",          nullptr,              "PO-2",  26, 2,  0,    0,     700,                kJetNoise,       kFighterSpacing, 20,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kTu2TypeCode,         27, CTu2AIPilot,   CTu2FlightModel,     F51,      "Tu-2",          nullptr,              "TU-2",  27, 4,  3300, 15000, 1150,               kJetNoise,       kBomberSpacing,  22,          kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kT33TypeCode,         28, CF80AIPilot,   CT33FlightModel,     T33,      "T-33",          nullptr,              "T-33",  28, 1,  0,    0,     900,                kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kFixedCanopy,   kDitches,     kUSArt,     kAircraftType) \
  ROW(kYak18TypeCode,       29, CT6AIPilot,    CT6FlightModel,      Yak18,    "Yak-18",        nullptr,              "YAK18", 29, 1,  0,    0,     770,                kPropellerNoise, kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kMig15UtiTypeCode,    30, CMig15AIPilot, CMig15FlightModel,   MiG15UTI, "MiG-15UTI",     nullptr,              nullptr, 30, 1,  0,    0,     910,                kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kForwardEjectionSeat, kFixedCanopy,   kDitches,     kUSArt,     kAircraftType) \
  ROW(kDefaultTypeCode,     31, CF51AIPilot,   CDefaultFlightModel, F51,      "default",       nullptr,              nullptr, 8,  1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kValleyForgeTypeCode, 32, CF51AIPilot,   CDefaultFlightModel, F51,      "Valley Forge",  nullptr,              nullptr, 32, 1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kShipType)     \
  ROW(kHeloScowTypeCode,    33, CF51AIPilot,   CDefaultFlightModel, F51,      "helo scow",     nullptr,              nullptr, 33, 1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kShipType)     \
  ROW(kF86ModelTypeCode,    34, CF51AIPilot,   CDefaultFlightModel, F51,      "F-86 model",    nullptr,              nullptr, 8,  1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType) \
  ROW(kEverstonTypeCode,    35, CF51AIPilot,   CDefaultFlightModel, F51,      "Everston",      nullptr,              nullptr, 35, 1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kShipType)     \
  ROW(kTu2ModelTypeCode,    36, CF51AIPilot,   CDefaultFlightModel, F51,      "Tu-2 model",    nullptr,              nullptr, 27, 1,  0,    0,     kFastestOfAllTypes, kJetNoise,       kFighterSpacing, kNotOffered, kOtherAircraft,    kClimbOut,            kOpeningCanopy, kDitches,     kUSArt,     kAircraftType)

// The MiG-15's liveries: model indices of their own beside its row's.
inline constexpr int32_t kMig15BrownModel = 37, kMig15GreenModel = 38, kMig15GreyModel = 39;

// A type code is an AircraftTypeCode, an enum class: a career aircraft code
// or a plain number does not pass for one. A mission file or a network
// message holds it as a number: `TypeCodeOfNumber` turns one read from them
// into a code (the default row's for a number outside the table),
// `TypeCodeNumber` turns a code back into the number they write. An empty
// mission slot holds kNoTypeCode, which is no row.
#define KELVO_TYPE_CODE_ENUMERATOR(name, code, ...) name = code,
enum class AircraftTypeCode : int32_t { kNoTypeCode = -1, KELVO_AIRCRAFT_TYPES(KELVO_TYPE_CODE_ENUMERATOR) };
#undef KELVO_TYPE_CODE_ENUMERATOR
using enum AircraftTypeCode;

constexpr int32_t TypeCodeNumber(AircraftTypeCode code) { return static_cast<int32_t>(code); }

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

// Every code of the table in its order, for a walk over the types.
#define KELVO_TYPE_CODE_OF_ROW(name, ...) name,
inline constexpr AircraftTypeCode kTypeCodes[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_TYPE_CODE_OF_ROW)};
#undef KELVO_TYPE_CODE_OF_ROW

// Each column named, so that a row with a column too many or too few does
// not compile.
#define KELVO_TYPE_FACTS(name, code, pilot, flightModel, cockpit, typeName, longName, readoutName, modelIndex, \
                         crewCount, ammo, fuel, topSpeed, engine, spacing, picture, personal, escape, canopy, water, art, \
                         kind)                                                                                          \
  {typeName, longName, readoutName, modelIndex, crewCount, ammo, fuel, topSpeed, engine, spacing, picture, personal, escape, canopy, water, art, kind},
inline constexpr AircraftType kAircraftTypes[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_TYPE_FACTS)};
#undef KELVO_TYPE_FACTS

// Whether a number read from a file or a packet is a code of the table.
constexpr bool IsTypeCodeNumber(int32_t number) { return number >= 0 && number < kNumTypeCodes; }

// The code a file or a packet holds as a number; kDefaultTypeCode for a
// number outside the table.
constexpr AircraftTypeCode TypeCodeOfNumber(int32_t number) {
  return IsTypeCodeNumber(number) ? static_cast<AircraftTypeCode>(number) : kDefaultTypeCode;
}

// The type code itself when the table has it, else kDefaultTypeCode.
constexpr AircraftTypeCode ValidTypeCode(AircraftTypeCode code) { return TypeCodeOfNumber(TypeCodeNumber(code)); }

// The index of a code's row in the tables built from the type table's rows
// (the default row's for a code outside the table).
constexpr int32_t TypeRow(AircraftTypeCode code) { return TypeCodeNumber(ValidTypeCode(code)); }

// The row of a type code; a code outside the table gets the default row.
constexpr const AircraftType& AircraftTypeEntry(AircraftTypeCode code) { return kAircraftTypes[TypeRow(code)]; }

// The type a custom-combat or lobby picture shows; the F-51 for a number that
// is no picture.
constexpr AircraftTypeCode TypeCodeOfPicture(int32_t picture) {
  if (picture < 0 || picture >= kNumAircraftPictures) return kF51TypeCode;
  for (AircraftTypeCode code : kTypeCodes) {
    if (AircraftTypeEntry(code).Picture == picture) return code;
  }
  return kF51TypeCode;
}

static_assert([] {
  for (int32_t picture = 0; picture < kNumAircraftPictures; ++picture) {
    int32_t rows = 0;
    for (const AircraftType& type : kAircraftTypes) rows += type.Picture == picture ? 1 : 0;
    if (rows != 1) return false;
  }
  for (const AircraftType& type : kAircraftTypes) {
    if (type.Picture < kNotOffered || type.Picture >= kNumAircraftPictures) return false;
  }
  return true;
}(), "each picture shows the type of one row");

static_assert([] {
  float fastest = 0;
  for (const AircraftType& type : kAircraftTypes) fastest = type.TopSpeed > fastest ? type.TopSpeed : fastest;
  return fastest == kFastestOfAllTypes;
}(), "kFastestOfAllTypes is the top speed of the fastest type");
