#pragma once
// The settings of a two-player serial or modem game as the host's and the
// joiner's lobby pages agree on them: limits, skill, place and time of the
// battle, the two flights, two lines of chat and both ready flags. Each lobby
// page owns one; every change travels to the other machine as a settings
// message (kind 1, 136 bytes), from which the receiver takes the sender's
// part. Once both are ready the settings go to the game's LobbySettings block,
// from which the modem flight is built.

#include <cstdint>

#include "core/aircraft_type_table.h"

class CGame;

inline constexpr int32_t kLobbyLineSize = 46;  // 45 characters and the terminator
inline constexpr int32_t kLobbyFlightSize = 4;
inline constexpr int32_t kNumLimitFlags = 4;

class CMultiplayerSettings {
 public:
  int32_t bHostUnlimited[kNumLimitFlags] = {};  // [1] fuel, [2] ammunition, [3] damage
  int32_t bJoinerUnlimited[kNumLimitFlags] = {};
  int32_t bComputerUnlimited[kNumLimitFlags] = {};
  int32_t ComputerSkill = 1;  // 1..4
  int32_t bSpareUnlimited[kNumLimitFlags] = {};
  int32_t SpareSkill = 1;
  int32_t StartSeparation = 1;      // 1..4: 1, 5, 10, 20 nautical miles
  int32_t HostStartAltitude = 1;    // 1..4: 10,000 ft steps
  int32_t JoinerStartAltitude = 1;  // 1..4
  int32_t TimeOfDay = 1;            // 1 day, 2 dusk, 3 dawn, 4 night
  int32_t CombatArea = 1;           // 1 land, 2 coast, 3 ocean
  int32_t Clouds = 1;               // 1 clear; 2..5 a deck by day
  int32_t NumHostPlanes = 1;        // 1..4
  AircraftTypeCode HostPlaneType[kLobbyFlightSize] = {kF51TypeCode, kF51TypeCode, kF51TypeCode, kF51TypeCode};  // [0] the host's own
  int32_t NumJoinerPlanes = 1;
  AircraftTypeCode JoinerPlaneType[kLobbyFlightSize] = {kYak9TypeCode, kYak9TypeCode, kYak9TypeCode,
                                                       kYak9TypeCode};  // [0] the joiner's own
  int32_t HostFormPos = 1;    // 1..NumHostPlanes
  int32_t JoinerFormPos = 1;  // 1..NumJoinerPlanes
  int32_t bHostReady = 0;
  int32_t bJoinerReady = 0;
  char NewerLine[kLobbyLineSize] = {};
  char OlderLine[kLobbyLineSize] = {};

  // A zero-filled network buffer of the settings message's size holding
  // every field; the header's kind, to and from are the sender's to set.
  // The sender owns it and frees it after sending.
  uint8_t* Pack() const;
  // A received settings message of `size` bytes. The host's part (on the
  // join page) or the joiner's part (on the host page) and both lines are
  // taken only when the message has the settings size and kind, offers only
  // the aircraft the pages offer and keeps the flights buildable (each place
  // within its flight, a cloud deck only by day); otherwise nothing changes.
  // Returns whether the message was taken.
  bool UnpackHostSettings(const uint8_t* message, int32_t size);
  bool UnpackJoinerChoices(const uint8_t* message, int32_t size);

  // Writes and reads the game's LobbySettings block. Reading leaves the
  // ready flags, the spare group and the lines as they are.
  void ApplyToGame(CGame& game) const;
  void LoadFromGame(const CGame& game);
};
