#pragma once
// Custom combat, modem and network games fly one fixed mission file each and
// rewrite its slots, after reading and before the flight is built, from the
// choices the player made on the front-end pages and the lobby.
//
// Every count, slot and player position taken from these choices or from the
// network is range-checked before it picks one of the 16 slots: counts are
// clamped to the slots of their side (at least one aircraft on the player's
// side, and in a modem game on each side, so that each human has an
// aircraft), a position outside its flight becomes the flight's leader
// position 1, and a network game whose own slot lies outside 0..7 is
// refused. Positions of other aircraft received from the network count only
// when they are finite and a player of the session holds their place.

#include <cstdint>

#include "sim/mission_file.h"

class CGame;

// The custom-combat choices (32 int32 in this order, as the game keeps them).
struct CCombatChoices {
  int32_t NumFriendly, NumEnemy;  // friendly slots 0..3, enemy slots 4..8
  int32_t FriendlyTypes[5];       // the page's aircraft choices 0..24
  int32_t EnemyTypes[5];
  int32_t PlayerLimits[4];  // the last one is also the damage flag
  int32_t Unused16;
  int32_t FriendlyExtFuel;
  int32_t AlliedLimits[4];
  int32_t FriendlySkill;  // 1-based
  int32_t EnemyLimits[4];
  int32_t EnemySkill;  // 1-based
  int32_t PlayerSlot;  // 1-based, 1..4
  int32_t TimeOfDay;
  int32_t CloudBase;  // feet; 0 no clouds
  int32_t Altitude;   // the z (down) coordinate of every used slot, feet
};
static_assert(sizeof(CCombatChoices) == 32 * sizeof(int32_t));

// The lobby choices of a modem game (36 int32 in this order).
struct LobbyChoices {
  int32_t NumFriendly, NumEnemy;  // friendly slots 0..3, enemy slots 4..7
  int32_t FriendlyTypes[4];       // type codes' numbers; the first is the host's aircraft
  int32_t EnemyTypes[4];          // the first is the guest's aircraft
  int32_t HumanLimitsLow[4];      // human aircraft in slots 0..3
  int32_t ComputerLimits[4];
  int32_t FriendlySkill;          // 1-based
  int32_t HumanLimitsHigh[4];     // human aircraft in slots 4..15
  int32_t Unused23[4];
  int32_t EnemySkill;             // 1-based
  int32_t HostSlot, GuestSlot;    // position in their flight, 1..4
  int32_t TimeChoice;             // 1..4
  int32_t DistanceChoice;         // 1..3
  int32_t CloudChoice;            // 1..5
  int32_t HostAltitudeChoice;     // the host's flight, in steps of 10,000 ft
  int32_t JoinerAltitudeChoice;   // the joiner's flight, the same
  int32_t SpreadChoice;           // 1..4
};
static_assert(sizeof(LobbyChoices) == 36 * sizeof(int32_t));

inline constexpr int32_t kNetOwnType = 0, kNetOwnSlot = 1, kNetNumPlayers = 4;
inline constexpr int32_t kNumNetworkPlaces = 8;  // start places of a network game
// How a network game's aircraft enters the world: level at this z (10,000 ft
// up) and this speed (mph).
inline constexpr double kNetworkStartZ = -10000.0;
// The centre of the network game's start circle (x north, y east, ft).
inline constexpr double kNetworkStartNorth = 52800.0, kNetworkStartEast = -422400.0;
inline constexpr float kNetworkStartMph = 400.0f;

// The game's own blocks read by these names. The overrides read GameMode,
// bIsProgrammer, CCombatSettings, LobbySettings, NetValues, the session's
// host flag, PlayerNames (who holds each network place) and
// NetSlots.Position (the last known x, y, z of each slot's aircraft), and
// write NetSlots.Position in a modem game.
CCombatChoices CCombatChoicesOf(const CGame& game);
LobbyChoices LobbyChoicesOf(const CGame& game);

// Game modes 1 and 11.
void SetupCCombatSlots(CGame& game, CMissionFile& mission);
// Game mode 12; both machines build the same mission. The two flights
// start head on, their leaders about the chosen separation apart, each at
// its own start altitude (the host's choice for the host's flight, the
// joiner's for the joiner's).
void SetupModemSlots(CGame& game, CMissionFile& mission);
// Where a network flight starts the aircraft of a place (0..7): level at
// kNetworkStartZ and kNetworkStartMph, at x, y (ft), flying in on the
// heading (degrees from north).
struct NetworkStart {
  double X, Y;
  float Heading;
};
// While no other player's aircraft is known: the place's point on the start
// circle, heading for its centre.
NetworkStart StartOnTheCircle(int32_t place);
// Two miles north and two west (odd places), or south and east (even
// places), of another player's aircraft known at x, y, heading for it: the
// known one nearest the start circle's centre.
NetworkStart StartOffAircraft(int32_t place, double x, double y);
// Game mode 13. 1 on success; 0 (mission untouched) when the own slot is
// outside the eight start places. While no aircraft of the session flies,
// each player starts at the place of his slot on a circle round the start
// point, within 5 nautical miles of every other, heading for its centre (passing the centre 1,000 ft to its left),
// so the players meet; one who joins a game in flight starts two miles off
// the known aircraft nearest the circle's centre, heading for it.
int SetupNetworkSlots(const CGame& game, CMissionFile& mission);
// Gun ammunition and internal fuel of a slot by its type code: the type
// row's, for the types the pictures offer but the F-51; the type's
// internal fuel only when its row gives one. The F-51 and the types no
// picture offers keep the mission's loads.
void SetModemTypeDefaults(CMissionFile& mission, int32_t slot);

// The type code of a custom-combat choice (its picture); the F-51 for any
// other number.
AircraftTypeCode GetCCombatTypeCode(int32_t choice);
// The skill of a custom-combat slot, or -1 for the mission's own skill.
int32_t GetCCombatSkill(const CGame& game, int32_t slot);
