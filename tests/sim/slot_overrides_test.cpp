/*
 * Checks how the custom combat, modem and network set-ups overwrite the aircraft slots and
 * environment of a mission before a flight. A test fills a Choices, Game() copies it into one
 * shared CGame, a set-up function edits a CMissionFile from that game, and the checks read the
 * resulting slots. Because the CGame is shared, a result the set-up leaves in it has to be read
 * before the next Game() call. World coordinates are in feet with X north, Y east and Z down, so
 * altitudes are negative.
 */
#include "sim/slot_overrides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/units.h"
#include "sim/aircraft_types.h"
#include "tools/writers/mission_writer.h"
#include "tools/writers/stand_in_missions.h"
#include "tests/support/id_printing.h"

namespace {

// The game fields the overrides read, as the pages, the lobby and the
// network leave them; Game() writes them into the game object's own blocks.
struct Choices {
  GameModeId GameMode = kCareerMode;
  int32_t bIsProgrammer = 0;
  int32_t bIsHost = 0;
  CCombatChoices CCombatSettings{};
  LobbyChoices LobbySettings{};
  int32_t NetValues[6]{};
  float NetSlotPositions[kNumMissionSlots][3]{};
  bool PlaceHeld[kNumNetworkPlaces]{};  // a player of the session holds it
};

// One object serves nearly all tests in the file, so any field Game() doesn't write keeps what an
// earlier test left there.
CGame& TheGame() {
  static CGame game;
  return game;
}

// Returns the shared object itself, not a copy: a second call changes what an earlier returned
// reference sees. Checks that look at TheGame() after a set-up rely on this to find what the
// set-up wrote.
CGame& Game(const Choices& choices) {
  CGame& game = TheGame();
  game.GameMode = choices.GameMode;
  game.bIsProgrammer = choices.bIsProgrammer;
  game.Session.bHost = choices.bIsHost;
  // bit_cast compiles only if both types have the same size and are trivially copyable, so a block
  // whose size drifts from its counterpart stops the build instead of shifting fields silently.
  game.CCombatSettings = std::bit_cast<decltype(game.CCombatSettings)>(choices.CCombatSettings);
  game.LobbySettings = std::bit_cast<decltype(game.LobbySettings)>(choices.LobbySettings);
  std::copy(std::begin(choices.NetValues), std::end(choices.NetValues), std::begin(game.NetValues));
  // The loop runs to the size of the game's array and indexes the rows of Choices with it, so the
  // game must not have more rows than kNumMissionSlots.
  for (size_t i = 0; i < game.NetSlots.Position.size(); ++i) {
    game.NetSlots.Position[i] = {choices.NetSlotPositions[i][0], choices.NetSlotPositions[i][1],
                                 choices.NetSlotPositions[i][2]};
  }
  // The name of place k sits at index k + 1, so place 0 uses PlayerNames[1]. Every place is
  // written on each call, which clears holders left by an earlier test.
  for (int32_t k = 0; k < kNumNetworkPlaces; ++k) std::strcpy(game.PlayerNames[1 + k], choices.PlaceHeld[k] ? "Pilot" : "");
  return game;
}

// A slot is in use when its Controller is 0 (flown by the own player) or above; negative means
// empty. The result is in ascending order, so tests can compare it with a plain list.
std::vector<int32_t> UsedSlots(const CMissionFile& mission) {
  std::vector<int32_t> used;
  for (int32_t i = 0; i < kNumMissionSlots; ++i)
    if (mission.Slots[i].Controller >= 0) used.push_back(i);
  return used;
}

// A valid baseline of two friendly aircraft and three enemies that tests alter one field at a
// time. PlayerSlot and the skills count from 1, while mission slots and stored skills count from
// 0.
Choices CCombatGame() {
  Choices game{};
  game.GameMode = kCustomCombatMode;
  CCombatChoices& c = game.CCombatSettings;
  c.NumFriendly = 2;
  c.NumEnemy = 3;
  // All five entries are filled although fewer aircraft are chosen, so tests that raise the counts
  // still find a known type.
  for (int32_t i = 0; i < 5; ++i) {
    c.FriendlyTypes[i] = 14;  // F-86
    c.EnemyTypes[i] = 19;     // MiG-15
  }
  c.FriendlySkill = 2;
  c.EnemySkill = 3;
  c.PlayerSlot = 1;
  c.TimeOfDay = 2;
  c.CloudBase = 3000;
  c.Altitude = -15000;
  c.FriendlyExtFuel = 300;
  return game;
}

TEST(CCombatSlots, UseTheChosenSlotsAndLeaveEveryOtherSlotEmpty) {
  Choices game = CCombatGame();
  CMissionFile mission = writers::CustomCombatMission();
  SetupCCombatSlots(Game(game), mission);
  // Friendly aircraft fill slots from 0 and enemies from 4, whatever the friendly count: two and
  // three give 0, 1 and 4, 5, 6, with 2 and 3 left empty between them.
  EXPECT_EQ(UsedSlots(mission), (std::vector<int32_t>{0, 1, 4, 5, 6}));

  const MsnSlot& player = mission.Slots[0];
  EXPECT_EQ(player.Controller, 0);
  EXPECT_EQ(player.AutopilotCode, 0);
  EXPECT_EQ(player.TypeCode, kF86TypeCode);
  // Ammunition and internal fuel follow from the type, the same 1602 and 2610 that
  // SetModemTypeDefaults loads for an F-86; only the external fuel comes from the settings.
  EXPECT_EQ(player.Ammo, 1602);
  EXPECT_EQ(player.Fuel, 2610.0f);
  EXPECT_EQ(player.ExtFuel, 300.0f);
  EXPECT_EQ(player.Z, -15000.0);
  const MsnSlot& wingman = mission.Slots[1];
  EXPECT_EQ(wingman.Controller, 1);
  // The friendly skill choice of 2 is stored as 1, and the enemy choice of 3 as 2 further down.
  EXPECT_EQ(wingman.Skill, 1);
  const MsnSlot& enemy = mission.Slots[6];
  EXPECT_EQ(enemy.Controller, 1);
  EXPECT_EQ(enemy.Skill, 2);
  EXPECT_EQ(enemy.TypeCode, kMig15TypeCode);
  EXPECT_EQ(enemy.Ammo, 200);
  EXPECT_EQ(enemy.Z, -15000.0);
  for (const MsnSlot& slot : mission.Slots) EXPECT_EQ(slot.AIParamF, 1.0f);

  const MsnEnvironment& environment = mission.Environment;
  EXPECT_EQ(environment.bClouds, 1);
  EXPECT_EQ(environment.CloudBase, 3000.0f);
  // The top lies 2,000 ft above the chosen base of 3,000.
  EXPECT_EQ(environment.CloudTop, 5000.0f);
  EXPECT_EQ(environment.TimeOfDay, 2);
  EXPECT_EQ(environment.CameraSlot, 0);
}

TEST(CCombatSlots, APlayerFurtherBackFliesOnAutopilotInFormation) {
  struct Case {
    int32_t playerSlot, formation;
  };
  // Places 2, 3 and 4 take formation slots 1, 0 and 5, which are not in numeric order, so each
  // pair has to be listed.
  for (const Case& c : {Case{2, 1}, Case{3, 0}, Case{4, 5}}) {
    Choices game = CCombatGame();
    game.CCombatSettings.NumFriendly = 4;
    game.CCombatSettings.PlayerSlot = c.playerSlot;
    CMissionFile mission = writers::CustomCombatMission();
    SetupCCombatSlots(Game(game), mission);
    const MsnSlot& player = mission.Slots[c.playerSlot - 1];
    EXPECT_EQ(player.Controller, 0) << c.playerSlot;
    EXPECT_EQ(player.AutopilotCode, 4) << c.playerSlot;
    EXPECT_EQ(player.FormationSlot, c.formation) << c.playerSlot;
    EXPECT_EQ(mission.Environment.CameraSlot, c.playerSlot - 1);
    // With the player further back, the computer must fly the lead, or the formation would have
    // nobody to follow.
    EXPECT_EQ(mission.Slots[0].Controller, 1);
  }
}

TEST(CCombatSlots, CountsAndThePlayersSlotOutOfRangeAreClamped) {
  struct Case {
    int32_t numFriendly, numEnemy, playerSlot;
    std::vector<int32_t> used;
    int32_t playerIndex;
  };
  // Friendly counts are held to 1..4 and enemy counts to 0..5, so 9 and 99 fill slots 0 to 8. A
  // player's place that doesn't fit the clamped flight becomes the lead, not the last place: place
  // 3 in a flight of two gives index 0.
  const Case cases[] = {
      {9, 99, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 3},
      {-3, -1, 1, {0}, 0},                  // the player always has an aircraft
      {0, 2, 1, {0, 4, 5}, 0},
      {2, 1, 3, {0, 1, 4}, 0},              // a position beyond the flight leads it
      {4, 0, 0, {0, 1, 2, 3}, 0},
      {4, 0, -2147483647 - 1, {0, 1, 2, 3}, 0},
      {1 << 30, 1 << 30, 1 << 30, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
  };
  for (const Case& c : cases) {
    Choices game = CCombatGame();
    game.CCombatSettings.NumFriendly = c.numFriendly;
    game.CCombatSettings.NumEnemy = c.numEnemy;
    game.CCombatSettings.PlayerSlot = c.playerSlot;
    CMissionFile mission = writers::CustomCombatMission();
    SetupCCombatSlots(Game(game), mission);
    EXPECT_EQ(UsedSlots(mission), c.used) << c.numFriendly << " " << c.numEnemy << " " << c.playerSlot;
    EXPECT_EQ(mission.Slots[c.playerIndex].Controller, 0);
    EXPECT_EQ(mission.Environment.CameraSlot, c.playerIndex);
    // The skill lookup has to reach the same clamped place as the set-up. If it used the raw
    // choice, it would report a computer skill for the player's own aircraft.
    EXPECT_EQ(GetCCombatSkill(Game(game), c.playerIndex), -1);
  }
}

TEST(CCombatSlots, PageChoicesMapToTypeCodes) {
  const AircraftTypeCode expected[25] = {
      kPBM5TypeCode,
      kAD4TypeCode,
      kB26TypeCode,
      kB29TypeCode,
      kC119TypeCode,
      kC54TypeCode,
      kF2HTypeCode,
      kF3DTypeCode,
      kF4UTypeCode,
      kF51TypeCode,
      kF7FTypeCode,
      kF80TypeCode,
      kF82TypeCode,
      kF84TypeCode,
      kF86TypeCode,
      kF94TypeCode,
      kF9FTypeCode,
      kIL10TypeCode,
      kLa7TypeCode,
      kMig15TypeCode,
      kPo2TypeCode,
      kRB45TypeCode,
      kTu2TypeCode,
      kYak9TypeCode,
      kT6TypeCode,
  };
  // The choice is an index into the page's own type list, for instance 14 for the F-86 and 19 for
  // the MiG-15. The lobby numbers its types differently.
  for (int32_t choice = 0; choice < 25; ++choice) EXPECT_EQ(GetCCombatTypeCode(choice), expected[choice]) << choice;
  // Values outside 0..24 fall back to the F-51 instead of reading past the table; 25 is the first
  // one beyond its end.
  for (int32_t choice : {25, 26, 100, -1, -2147483647 - 1}) EXPECT_EQ(GetCCombatTypeCode(choice), kF51TypeCode) << choice;
}

TEST(CCombatSlots, SkillsComeFromTheSettingsExceptThePlayers) {
  Choices game = CCombatGame();
  game.CCombatSettings.PlayerSlot = 2;
  game.CCombatSettings.NumFriendly = 4;
  struct Case {
    GameModeId gameMode;
    int32_t slot, skill;
  };
  // The player's place 2 is index 1, hence -1 there and 1 for the other friendly slots. Slot 7
  // still answers 2 with only three enemies chosen, so the enemy count doesn't limit the lookup.
  // Modes other than the two custom combat ones answer -1.
  const Case cases[] = {
      {kCustomCombatMode, 0, 1},     {kCustomCombatMode, 1, -1},     {kCustomCombatMode, 3, 1},
      {kCustomCombatMode, 4, 2},     {kCustomCombatMode, 7, 2},      {kCustomCombatMode, 8, -1},
      {kCustomCombatMode, 15, -1},   {kCustomCombatMode, -1, -1},    {kCustomCombatMode, 1000, -1},
      {kQuickCustomCombatMode, 4, 2}, {kCareerMode, 4, -1},          {kModemMode, 0, -1},
  };
  for (const Case& c : cases) {
    game.GameMode = c.gameMode;
    EXPECT_EQ(GetCCombatSkill(Game(game), c.slot), c.skill) << c.gameMode << " " << c.slot;
  }
}

TEST(ModemTypeDefaults, LoadsByTypeCode) {
  struct Case {
    AircraftTypeCode type;
    int32_t ammo;
    float fuel;
  };
  // The 55 and 77 preset in the loop are markers: one that survives shows the function left that
  // field alone. A listed unarmed type loses its ammunition but keeps its fuel, and an unlisted
  // type keeps both.
  const Case cases[] = {
      {kF86TypeCode, 1602, 2610.0f}, {kB29TypeCode, 3300, 48000.0f}, {kTu2TypeCode, 3300, 15000.0f}, {kLa7TypeCode, 900, 1200.0f},
      {kC54TypeCode, 0, 77.0f},     {kC119TypeCode, 0, 77.0f},       {kT6TypeCode, 0, 77.0f},       {kPo2TypeCode, 0, 77.0f},  // unarmed, fuel kept
      {kF51TypeCode, 55, 77.0f},     {kDefaultTypeCode, 55, 77.0f},                                           // not listed: kept
  };
  for (const Case& c : cases) {
    CMissionFile mission;
    mission.Slots[2].TypeCode = c.type;
    mission.Slots[2].Ammo = 55;
    mission.Slots[2].Fuel = 77.0f;
    SetModemTypeDefaults(mission, 2);
    EXPECT_EQ(mission.Slots[2].Ammo, c.ammo) << c.type;
    EXPECT_EQ(mission.Slots[2].Fuel, c.fuel) << c.type;
  }
  CMissionFile mission;
  // Indexes just outside 0..15. No check follows because the calls only have to return without
  // touching a slot that doesn't exist.
  SetModemTypeDefaults(mission, -1);
  SetModemTypeDefaults(mission, 16);
}

// Gives both machines the same lobby and changes only which end this one is. The host flies place
// 3 of the friendly flight (slot 2) and the guest leads the enemy flight (slot 4).
Choices ModemGame(bool host) {
  Choices game{};
  game.GameMode = kModemMode;
  game.bIsHost = host;
  LobbyChoices& lobby = game.LobbySettings;
  lobby.NumFriendly = 4;
  lobby.NumEnemy = 2;
  // Lobby type numbers, not those of the custom combat page: the F-86 is 2 here and 14 there. The
  // host in place 3 therefore gets type 2.
  const int32_t friendly[4] = {0, 3, 2, 11}, enemy[4] = {6, 7, 24, 27};
  std::memcpy(lobby.FriendlyTypes, friendly, sizeof friendly);
  std::memcpy(lobby.EnemyTypes, enemy, sizeof enemy);
  lobby.FriendlySkill = 2;
  lobby.EnemySkill = 3;
  lobby.HostSlot = 3;
  lobby.GuestSlot = 1;
  lobby.TimeChoice = 3;
  lobby.DistanceChoice = 1;
  lobby.CloudChoice = 4;
  lobby.HostAltitudeChoice = 2;
  lobby.JoinerAltitudeChoice = 3;
  lobby.SpreadChoice = 2;
  return game;
}

// Skill choices are 1-based and may come from the network: the lowest int
// must not overflow when it becomes a 0-based skill.
TEST(SlotSkills, TheLowestSkillChoiceStaysTheLowestSkill) {
  // Taking 1 from the lowest int is undefined behaviour for a signed type, so the conversion has
  // to stop there and keep the value.
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  Choices ccombat = CCombatGame();
  ccombat.CCombatSettings.FriendlySkill = kLowest;
  ccombat.CCombatSettings.EnemySkill = kLowest;
  CMissionFile ccombatMission = writers::CustomCombatMission();
  SetupCCombatSlots(Game(ccombat), ccombatMission);

  Choices modem = ModemGame(true);
  modem.LobbySettings.FriendlySkill = kLowest;
  modem.LobbySettings.EnemySkill = kLowest;
  CMissionFile modemMission = writers::ModemMission();
  SetupModemSlots(Game(modem), modemMission);

  // Covers the three ways a skill is produced: the custom combat set-up, the lookup by slot and
  // the modem set-up, with a friendly and an enemy aircraft for each.
  const int32_t skills[] = {ccombatMission.Slots[1].Skill, ccombatMission.Slots[4].Skill,
                            GetCCombatSkill(Game(ccombat), 1),  GetCCombatSkill(Game(ccombat), 4),
                            modemMission.Slots[0].Skill,  modemMission.Slots[4].Skill};
  for (int32_t skill : skills) EXPECT_EQ(skill, kLowest);
}

TEST(ModemSlots, TheHostsAircraftAndPositionOnTheHost) {
  Choices game = ModemGame(true);
  CMissionFile mission = writers::ModemMission();
  SetupModemSlots(Game(game), mission);

  EXPECT_EQ(UsedSlots(mission), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  std::vector<AircraftTypeCode> types;
  // Goes over all eight slots of the two flights, although only six are in use: the empty slots 6
  // and 7 are given their types as well.
  for (int32_t i = 0; i < 8; ++i) types.push_back(mission.Slots[i].TypeCode);
  EXPECT_EQ(types, (std::vector<AircraftTypeCode>{kF80TypeCode, kF9FTypeCode, kF86TypeCode, kB29TypeCode,
                                                  kMig15TypeCode, kYak9TypeCode, kLa7TypeCode, kTu2TypeCode}));

  const MsnSlot& host = mission.Slots[2];
  EXPECT_EQ(mission.Environment.CameraSlot, 2);
  EXPECT_EQ(host.Controller, 0);
  EXPECT_EQ(host.AutopilotCode, 4);
  EXPECT_EQ(host.FormationSlot, 0);
  EXPECT_EQ(host.bLocal, 1);
  EXPECT_EQ(host.Side, 0);
  // Compared by bits because the heading is a hair over 180 degrees, and EXPECT_EQ would reject a
  // plain 180.0f.
  EXPECT_EQ(host.Heading, std::bit_cast<float>(0x43340024u));
  EXPECT_EQ(host.Speed, 400.0f);
  // The separation choice of 2 means 5 nautical miles, so each flight stands 5 steps of 3,040 ft
  // from the middle. The 320 ft is the host's place in formation, north of a leader heading south
  // and so behind him: 320 + 15200 + 211300 = 226820.
  EXPECT_EQ(host.X, 320 + 3040 * 5.0 + 211300);
  EXPECT_EQ(host.Y, -120 - 380000.0);
  // Altitude choice 2 gives 20,000 ft, and the formation place lies 40 ft lower because Z grows
  // downwards.
  EXPECT_EQ(host.Z, -20000.0 + 40);
  EXPECT_EQ(host.Ammo, 1602);
  // The set-up also writes to the game object it is given, so these checks go through TheGame(),
  // the same object Game() returned.
  EXPECT_EQ(TheGame().OwnPlaneType(), TypeCodeNumber(kF86TypeCode)) << "the aircraft the host flies";
  EXPECT_EQ(TheGame().NetSlots.Position[2][0], float(host.X));
  EXPECT_EQ(TheGame().NetSlots.Position[2][2], float(host.Z));
  EXPECT_EQ(TheGame().NetSlots.Position[9][0], -1000000.0f) << "unused rows are reset";

  const MsnSlot& bomber = mission.Slots[3];  // type 11 moves up the formation table
  EXPECT_EQ(bomber.TypeCode, kB29TypeCode);
  EXPECT_EQ(bomber.Controller, 1);

  const MsnSlot& guest = mission.Slots[4];
  EXPECT_EQ(guest.Controller, 1) << "the guest's aircraft is remote on the host";
  EXPECT_EQ(guest.bLocal, 0);
  EXPECT_EQ(guest.Side, 1);
  EXPECT_EQ(guest.Heading, 0.0f);
  EXPECT_EQ(guest.X, -3040 * 5.0 + 211200);
  EXPECT_EQ(guest.Z, -30000.0) << "the joiner's flight at the joiner's start altitude";
  // The wingman flies 320 ft behind a leader heading north, so here the offset is subtracted from
  // X, where the host's was added.
  EXPECT_EQ(mission.Slots[5].X, -3040 * 5.0 - 320 + 211200);
  EXPECT_EQ(mission.Slots[5].Y, -380000.0 - 120);
  EXPECT_EQ(mission.Slots[5].Z, -30000.0 + 40);

  EXPECT_EQ(mission.Environment.TimeOfDay, 2);
  EXPECT_EQ(mission.Environment.bClouds, 1);
  EXPECT_EQ(mission.Environment.CloudBase, 6000.0f);
  EXPECT_EQ(mission.Environment.CloudTop, 8000.0f);
}

TEST(ModemSlots, TheGuestFliesTheEnemyLeadAndSimulatesItsOwnSide) {
  Choices game = ModemGame(false);
  CMissionFile mission = writers::ModemMission();
  SetupModemSlots(Game(game), mission);
  // The guest's place 1 of the enemy flight is slot 4. As a leader he has autopilot code 0, unlike
  // the host in place 3, who has 4.
  EXPECT_EQ(mission.Environment.CameraSlot, 4);
  EXPECT_EQ(mission.Slots[4].Controller, 0);
  EXPECT_EQ(mission.Slots[4].AutopilotCode, 0);
  EXPECT_EQ(mission.Slots[4].bLocal, 1);
  EXPECT_EQ(TheGame().OwnPlaneType(), TypeCodeNumber(mission.Slots[4].TypeCode)) << "the aircraft the guest flies";
  // bLocal goes by side, not by player: the guest's computer wingman is simulated on the guest's
  // machine too.
  EXPECT_EQ(mission.Slots[5].bLocal, 1);
  EXPECT_EQ(mission.Slots[2].Controller, 1) << "the host's aircraft is remote on the guest";
  EXPECT_EQ(mission.Slots[2].bLocal, 0);
}

// Both machines build the same two flights: their leaders start head on,
// the chosen separation apart (3,040 ft a step of it on either side of the
// line between them, about half a nautical mile), each flight at the start
// altitude its own player chose.
TEST(ModemSlots, TheFlightsStartHeadOnTheSeparationApartAtTheirOwnAltitudes) {
  // Separation choices 1 to 4 stand for 1, 5, 10 and 20 nautical miles. The two altitude choices
  // differ in all rows but the first, so swapped altitudes would show.
  const struct {
    int32_t separation, hostAltitude, joinerAltitude;
    double nauticalMiles;
  } cases[] = {{1, 1, 1, 1}, {2, 3, 1, 5}, {3, 1, 4, 10}, {4, 4, 2, 20}};
  for (const auto& c : cases) {
    for (bool host : {true, false}) {
      Choices game = ModemGame(host);
      game.LobbySettings.SpreadChoice = c.separation;
      game.LobbySettings.HostAltitudeChoice = c.hostAltitude;
      game.LobbySettings.JoinerAltitudeChoice = c.joinerAltitude;
      CMissionFile mission = writers::ModemMission();
      SetupModemSlots(Game(game), mission);
      const MsnSlot &hostLead = mission.Slots[0], &joinerLead = mission.Slots[4];
      const double north = joinerLead.X - hostLead.X, east = joinerLead.Y - hostLead.Y;
      // The 2 per cent allows for 3,040 ft being only about half a nautical mile and for the
      // flights' middle points lying 100 ft apart. At choice 1 the leaders are 2 * 3040 + 100 =
      // 6180 ft apart against about 6076, which is 1.7 per cent over.
      EXPECT_NEAR(std::hypot(north, east) / kFeetPerNauticalMile, c.nauticalMiles, 0.02 * c.nauticalMiles)
          << c.separation;
      const double bearingToJoiner = std::atan2(east, north) * 57.29578;
      // remainder() folds the difference into -180..180, so a heading of 180 and a bearing of -180
      // count as equal.
      EXPECT_NEAR(std::remainder(hostLead.Heading - bearingToJoiner, 360.0), 0.0, 0.01) << c.separation;
      EXPECT_NEAR(std::remainder(joinerLead.Heading - (bearingToJoiner + 180), 360.0), 0.0, 0.01) << c.separation;
      EXPECT_EQ(hostLead.Z, -10000.0 * c.hostAltitude) << c.separation << host;
      EXPECT_EQ(joinerLead.Z, -10000.0 * c.joinerAltitude) << c.separation << host;
    }
  }
}

TEST(ModemSlots, PositionsCountsAndTypesOutOfRangeAreClamped) {
  struct Case {
    int32_t numFriendly, numEnemy, hostSlot, guestSlot, hostType;
    bool host;
    int32_t ownSlot;
    std::vector<int32_t> used;
  };
  // Each side keeps at least one aircraft and at most four. A place outside its clamped flight
  // becomes the lead, so the own slot is 0 for the host and 4 for the guest in every row.
  const Case cases[] = {
      {0, 0, 1, 1, 0, true, 0, {0, 4}},                   // both humans keep an aircraft
      {99, 99, 9, 9, 0, true, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
      {2, 2, 4, 3, 0, true, 0, {0, 1, 4, 5}},              // positions beyond their flights
      {2, 2, 2, -5, 0, false, 4, {0, 1, 4, 5}},
      {-7, 3, -1, 3, 999, true, 0, {0, 4, 5, 6}},
      {4, 4, 1 << 30, 1 << 30, -4, false, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    Choices game = ModemGame(c.host);
    LobbyChoices& lobby = game.LobbySettings;
    lobby.NumFriendly = c.numFriendly;
    lobby.NumEnemy = c.numEnemy;
    lobby.HostSlot = c.hostSlot;
    lobby.GuestSlot = c.guestSlot;
    lobby.FriendlyTypes[0] = c.hostType;
    lobby.TimeChoice = 99;
    lobby.CloudChoice = -3;
    lobby.HostAltitudeChoice = 2147483647;
    CMissionFile mission = writers::ModemMission();
    SetupModemSlots(Game(game), mission);
    EXPECT_EQ(UsedSlots(mission), c.used) << c.numFriendly << " " << c.hostSlot;
    EXPECT_EQ(mission.Environment.CameraSlot, c.ownSlot);
    EXPECT_EQ(mission.Slots[c.ownSlot].Controller, 0);
    // ValidTypeCode must return each stored code unchanged, which shows that host types such as
    // 999 and -4 were replaced by usable ones.
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(mission.Slots[i].TypeCode, ValidTypeCode(mission.Slots[i].TypeCode));
    EXPECT_EQ(mission.Environment.TimeOfDay, 1);
    EXPECT_EQ(mission.Environment.bClouds, 0);
    // The altitude choice is not clamped. It has to be multiplied as a double, because 2147483647
    // * 10000 doesn't fit an int.
    EXPECT_EQ(mission.Slots[0].Z, 2147483647.0 * -10000.0);
  }
}

// A joined session in which no other aircraft is known. The own type 6 is the MiG-15, and the rows
// hold the far-off position that stands for no aircraft; PlaceHeld stays false until a test sets
// it.
Choices NetworkGame(int32_t ownSlot, int32_t players) {
  Choices game{};
  game.GameMode = kNetworkMode;
  game.NetValues[kNetOwnType] = 6;
  game.NetValues[kNetOwnSlot] = ownSlot;
  game.NetValues[kNetNumPlayers] = players;
  for (auto& row : game.NetSlotPositions) {
    row[0] = -1000000.0f;
    row[1] = -1000000.0f;
    row[2] = -20000.0f;
  }
  return game;
}

TEST(NetworkSlots, EveryPairOfSlotsGetsItsTypeAndTheOwnSlotIsFlown) {
  CMissionFile mission = writers::CustomCombatMission();
  ASSERT_EQ(SetupNetworkSlots(Game(NetworkGame(3, 1)), mission), 1);
  const AircraftTypeCode pairTypes[8] = {kF86TypeCode, kF51TypeCode, kF80TypeCode,   kF80TypeCode,
                                        kF80TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode};
  for (int32_t k = 0; k < kNumMissionSlots; ++k) {
    const MsnSlot& slot = mission.Slots[k];
    // The own slot is checked separately below: slot 3 belongs to the F-51 pair, yet it takes the
    // MiG-15 the player chose.
    if (k == 3) continue;
    EXPECT_EQ(slot.TypeCode, pairTypes[k / 2]) << k;
    EXPECT_EQ(slot.Controller, 1);
    EXPECT_EQ(slot.bLocal, 0);
    EXPECT_EQ(slot.X, -1000000.0);
    EXPECT_EQ(slot.Side, 0);
    EXPECT_EQ(slot.LeaderSlot, -1);
  }
  const MsnSlot& own = mission.Slots[3];
  EXPECT_EQ(own.Controller, 0);
  EXPECT_EQ(own.Side, 1);
  EXPECT_EQ(own.TypeCode, kMig15TypeCode);
  EXPECT_EQ(own.Ammo, 200);
  EXPECT_EQ(own.Fuel, 2232.0f);
  EXPECT_EQ(own.bLocal, 1);
  EXPECT_EQ(own.Z, -10000.0);
  EXPECT_EQ(mission.Environment.CameraSlot, 3);

  Choices programmer = NetworkGame(3, 1);
  programmer.bIsProgrammer = 1;
  // Uses the mission the first call already changed, so the own Side must be written back from 1
  // to 0, not merely left alone.
  ASSERT_EQ(SetupNetworkSlots(Game(programmer), mission), 1);
  EXPECT_EQ(mission.Slots[3].Side, 0);
}

// Where the flight of a network game starts the own aircraft.
const MsnSlot& NetworkStart(const CGame& game, int32_t place) {
  static CMissionFile mission;
  mission = CMissionFile();
  EXPECT_EQ(SetupNetworkSlots(game, mission), 1) << place;
  return mission.Slots[place];
}

// Degrees from a slot's heading to the bearing of a point, -180..180.
double OffHeading(const MsnSlot& slot, double x, double y) {
  // The factor turns radians into degrees. With X north and Y east, atan2(dy, dx) is a compass
  // bearing; a bearing of -170 against a heading of 180 gives -350, which folds to 10.
  return std::remainder(std::atan2(y - slot.Y, x - slot.X) * 57.29578 - slot.Heading, 360.0);
}

constexpr double kCentreX = 52800, kCentreY = -422400;
constexpr double kFiveNauticalMiles = 5 * kFeetPerNauticalMile;

// While no aircraft of the session flies, whatever the number of players,
// each starts at his slot's place on the start circle, 10,000 ft up, heading
// for its centre and passing it 1,000 ft to his left; so any two start
// within 5 nautical miles of each other.
TEST(NetworkSlots, EveryPlayerStartsOnTheCircleHeadingForItsCentre) {
  std::vector<MsnSlot> starts;
  for (int32_t players : {1, 2, 8}) {
    for (int32_t place = 0; place < 8; ++place) {
      const MsnSlot& own = NetworkStart(Game(NetworkGame(place, players)), place);
      const double x = own.X - kCentreX, y = own.Y - kCentreY;
      const double heading = own.Heading / 57.29578;
      // Projects the line from the aircraft to the centre onto the heading, and the next line onto
      // the direction to its left. Heading north from x = -15150, y = 1000, the centre is 15150
      // ahead and 1000 to the left.
      const double alongToCentre = -(x * std::cos(heading) + y * std::sin(heading));
      const double centreLeft = y * std::cos(heading) - x * std::sin(heading);
      EXPECT_NEAR(alongToCentre, 15150, 1) << place;
      EXPECT_NEAR(centreLeft, 1000, 1) << place;
      EXPECT_EQ(own.Z, -10000.0);
      // One set of the eight places is enough for the distance check below, since the runs with 1
      // and 2 players pass the same position checks.
      if (players == 8) starts.push_back(own);
    }
  }
  for (const MsnSlot& a : starts) {
    // The start circle has a radius of hypot(15150, 1000), about 15183 ft. Even opposite places
    // are some 30366 ft apart, just under five nautical miles at about 30381.
    for (const MsnSlot& b : starts) EXPECT_LE(std::hypot(a.X - b.X, a.Y - b.Y), kFiveNauticalMiles);
  }
}

// The two players of a new game, the host in slot 0 and the joiner in slot
// 1, start facing each other (within the few degrees of their passing
// offsets). Each knows the other from the Network page, with no aircraft in
// flight; the rows of the places nobody took still hold what a new game
// object holds (zeros), which is no aircraft at the map's origin.
TEST(NetworkSlots, TheTwoPlayersOfANewGameStartFacingEachOther) {
  // A fresh object instead of the shared one, whose rows earlier tests have filled: the rows of
  // the untaken places must still be zeros here.
  CGame game;
  game.NetValues[kNetOwnType] = 6;
  game.NetValues[kNetNumPlayers] = 2;
  for (int32_t place : {0, 1}) {
    std::strcpy(game.PlayerNames[1 + place], place == 0 ? "Host" : "Joiner");
    game.NetSlots.Position[size_t(place)] = {-1000000.0f, -1000000.0f, -20000.0f};
  }
  CMissionFile mission;
  game.NetValues[kNetOwnSlot] = 0;
  ASSERT_EQ(SetupNetworkSlots(game, mission), 1);
  // Copied by value because the second set-up rewrites the same mission. The two calls stand for
  // the two machines, which differ only in their own slot.
  const MsnSlot host = mission.Slots[0];
  game.NetValues[kNetOwnSlot] = 1;
  ASSERT_EQ(SetupNetworkSlots(game, mission), 1);
  const MsnSlot joiner = mission.Slots[1];
  for (const MsnSlot* own : {&host, &joiner}) {
    EXPECT_NEAR(std::hypot(own->X - kCentreX, own->Y - kCentreY), std::hypot(15150.0, 1000.0), 1) << "on the circle";
  }
  EXPECT_LE(std::hypot(host.X - joiner.X, host.Y - joiner.Y), kFiveNauticalMiles);
  // The other player is straight across the circle, through the centre, and the heading passes the
  // centre by atan(1000 / 15150), about 3.8 degrees. That leaves 4 as a tight limit.
  EXPECT_NEAR(OffHeading(host, joiner.X, joiner.Y), 0, 4);
  EXPECT_NEAR(OffHeading(joiner, host.X, host.Y), 0, 4);
}

// One who joins a game in flight starts two miles off the known aircraft of
// another player nearest the start circle's centre (off to the south-east
// from an even slot, to the north-west from an odd one), heading for it;
// with none known he starts on the circle. Only places a player holds count.
TEST(NetworkSlots, JoinsNearTheNearestFiniteKnownAircraft) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    int32_t slot;
    float x, y, z;
  };
  struct Case {
    const char* what;
    int32_t own;
    std::vector<Row> rows;
    bool joins;
    double x, y;
  };
  // Several rows put the aircraft that must be ignored right at the circle's centre, where it
  // would win the search if it were counted. In the second row the aircraft are about 7,600 and
  // 37,300 ft from the centre, so the first is joined.
  const Case cases[] = {
      {"nobody known: the circle", 0, {}, false, 0, 0},
      {"the nearest of two", 0, {{1, 60000, -420000, -10000}, {2, 90000, -420000, -10000}}, true, 60000, -420000},
      {"from an odd slot", 3, {{1, 60000, -420000, -10000}}, true, 60000, -420000},
      {"positions that are not numbers are ignored", 0,
       {{1, nan, -422400, -10000}, {2, 52800, inf, -10000}, {4, 52800, -422400, -inf}, {5, 70000, -400000, -10000}},
       true, 70000, -400000},
      {"the own row is no other player's aircraft", 2, {{2, 52800, -422400, -10000}}, false, 0, 0},
      {"rows past the eight places are ignored", 0, {{8, 52800, -422400, -10000}}, false, 0, 0},
      {"a place nobody holds has no aircraft", 0, {{-6, 0, 0, 0}}, false, 0, 0},
      {"far beyond the search: the circle", 0, {{1, 3e38f, 3e38f, 0}}, false, 0, 0},
  };
  for (const Case& c : cases) {
    Choices game = NetworkGame(c.own, 2);
    for (const Row& row : c.rows) {
      const int32_t slot = std::abs(row.slot);  // negative: a place nobody holds
      game.NetSlotPositions[slot][0] = row.x;
      game.NetSlotPositions[slot][1] = row.y;
      game.NetSlotPositions[slot][2] = row.z;
      // A row past the eight places gets a position but no holder, as PlaceHeld has no entry for
      // it.
      if (row.slot >= 0 && row.slot < kNumNetworkPlaces) game.PlaceHeld[row.slot] = true;
    }
    const MsnSlot& own = NetworkStart(Game(game), c.own);
    // Checked first, so that a position spoilt by infinity or NaN is reported as such before any
    // distance is worked out from it.
    ASSERT_TRUE(std::isfinite(own.X) && std::isfinite(own.Y)) << c.what;
    if (!c.joins) {
      EXPECT_NEAR(std::hypot(own.X - kCentreX, own.Y - kCentreY), std::hypot(15150.0, 1000.0), 1) << c.what;
      continue;
    }
    // The same 10,560 ft goes on both axes with opposite signs. Joining an aircraft at (60000,
    // -420000), slot 0 starts at (49440, -409440), south-east of it, and slot 3 at (70560,
    // -430560), north-west.
    const double offset = c.own % 2 == 1 ? 10560.0 : -10560.0;
    EXPECT_DOUBLE_EQ(own.X, c.x + offset) << c.what;
    EXPECT_DOUBLE_EQ(own.Y, c.y - offset) << c.what;
    EXPECT_NEAR(OffHeading(own, c.x, c.y), 0, 0.01) << c.what;
  }
}

TEST(NetworkSlots, AnOwnSlotOutsideTheStartPlacesIsRefused) {
  // Only places 0 to 7 have a start, so 8 and 15 are refused although the mission has such slots.
  for (int32_t slot : {8, 15, 16, -1, 1 << 30}) {
    CMissionFile mission = writers::CustomCombatMission();
    // Comparing the encoded bytes covers every field the writer stores, so a refusal that had
    // already changed one of them would show.
    std::vector<uint8_t> before = writers::EncodeMission(mission);
    EXPECT_EQ(SetupNetworkSlots(Game(NetworkGame(slot, 1)), mission), 0) << slot;
    EXPECT_TRUE(writers::EncodeMission(mission) == before) << "the mission is left as it was";
  }
}

}  // namespace
