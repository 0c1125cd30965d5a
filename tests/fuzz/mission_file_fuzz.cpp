// Reads a mission file made from the fuzzer's bytes, checks that every value
// that indexes a table came out in range, then applies the custom-combat,
// modem and network overrides with choices taken from the same bytes.
//
// After the settings block, the first byte picks how the file is made: odd,
// the rest of the bytes are the file as they stand (short and damaged files);
// even, they are edits (32-bit offset, length byte, bytes) over a whole
// default mission, so fields deep inside the 112,840-byte layout are reached.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "core/game.h"
#include "sim/aircraft_types.h"
#include "sim/mission_file.h"
#include "sim/slot_overrides.h"
#include "tools/writers/mission_writer.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsSlotOrNone(int32_t slot) { return slot == -1 || (slot >= 0 && slot < kNumMissionSlots); }

void CheckRanges(const CMissionFile& mission) {
  for (const MsnSlot& slot : mission.Slots) {
    Require(slot.Side >= 0 && slot.Side < kNumSides);
    Require(slot.TypeCode == ValidTypeCode(slot.TypeCode));
    Require(IsSlotOrNone(slot.LeaderSlot) && IsSlotOrNone(slot.EscortSlot));
    for (const MsnRelation& relation : slot.Relation)
      Require(IsSlotOrNone(relation.RelatedSlot) && (relation.Role == -1 || (relation.Role >= 1 && relation.Role <= kMaxRole)));
    Require(slot.Ammo >= 0 && slot.Rockets >= 0 && slot.BombLoad >= 0);
    Require(slot.FormationSlot >= 0 && slot.FormationSlot < kNumFormationSlots);
    for (const MsnWaypoint& waypoint : slot.Waypoint)
      Require(waypoint.Action >= 0 && waypoint.Action < kNumWaypointActions && IsSlotOrNone(waypoint.TargetSlot));
    Require(slot.Route.NumPoints >= 0 && slot.Route.NumPoints <= kNumRoutePoints);
    for (const MsnNavPoint& nav : slot.NavPoint) Require(nav.NavCode >= 0.0f && nav.NavCode <= 999999.0f);
  }
  Require(IsSlotOrNone(mission.Environment.CameraSlot));
}

void CheckPlayerFlies(const CMissionFile& mission) {
  int32_t camera = mission.Environment.CameraSlot;
  Require(camera >= 0 && camera < kNumMissionSlots);
  Require(mission.Slots[camera].Controller >= 0);
}

std::string EditedDefaultMission(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> defaults = writers::EncodeMission(writers::NewMission());
  std::string file(defaults.begin(), defaults.end());
  while (size >= 5) {
    uint32_t offset = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    size_t length = data[4];
    data += 5;
    size -= 5;
    if (length > size) length = size;
    offset %= uint32_t(file.size());
    for (size_t i = 0; i < length && offset + i < file.size(); ++i) file[offset + i] = char(data[i]);
    data += length;
    size -= length;
  }
  return file;
}

std::string MissionBytes(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  if (data[0] & 1) return std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  return EditedDefaultMission(data + 1, size - 1);
}

// The game fields the overrides read, as fuzzed bytes.
struct FuzzedChoices {
  int32_t GameMode, bIsProgrammer;
  std::array<int32_t, CGame::kNumCCombatSettings> CCombatSettings;
  std::array<int32_t, CGame::kNumLobbySettings> LobbySettings;
  int32_t NetValues[6];
  std::array<std::array<float, 3>, 16> Positions;
};

CGame& GameOf(const FuzzedChoices& choices) {
  static CGame game;
  game.GameMode = GameModeOfNumber(choices.GameMode);
  game.bIsProgrammer = choices.bIsProgrammer;
  game.CCombatSettings = choices.CCombatSettings;
  game.LobbySettings = choices.LobbySettings;
  std::copy(std::begin(choices.NetValues), std::end(choices.NetValues), std::begin(game.NetValues));
  game.NetSlots.Position = choices.Positions;
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedChoices choices{};
  size_t settingsBytes = size < sizeof choices ? size : sizeof choices;
  std::memcpy(&choices, data, settingsBytes);
  std::istringstream in(MissionBytes(data + settingsBytes, size - settingsBytes));

  CMissionFile mission;
  mission.Read(in);
  CheckRanges(mission);

  CGame& game = GameOf(choices);
  CMissionFile ccombat = mission;
  SetupCCombatSlots(game, ccombat);
  CheckPlayerFlies(ccombat);
  for (int32_t slot = -1; slot <= kNumMissionSlots; ++slot) GetCCombatSkill(game, slot);

  for (int32_t host = 0; host <= 1; ++host) {
    CMissionFile modem = mission;
    game.Session.bHost = host;
    SetupModemSlots(game, modem);
    CheckPlayerFlies(modem);
  }

  CMissionFile network = mission;
  if (SetupNetworkSlots(game, network)) CheckPlayerFlies(network);
  return 0;
}
