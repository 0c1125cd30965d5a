#include "sim/slot_overrides.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "core/game.h"
#include "core/game_mode.h"
#include "core/units.h"
#include "sim/aircraft_types.h"

namespace {

constexpr int32_t kFlightSize = 4;
constexpr int32_t kFirstEnemySlot = 4;
constexpr int32_t kCCombatEnemySlots = 5;
constexpr int32_t kPlayer = 0, kComputer = 1, kEmpty = -1;
constexpr int32_t kAutopilotEngaged = 4;

// ---- ranges of the choices --------------------------------------------

// A 1-based position in a flight of `flightSize`; anything else leads it.
int32_t FlightPosition(int32_t position, int32_t flightSize) {
  return position >= 1 && position <= flightSize ? position : 1;
}

// The 0-based skill of a 1-based skill choice. The choices may come from the
// network, so the lowest int stays the lowest skill instead of overflowing.
int32_t ZeroBasedSkill(int32_t choice) {
  return choice > std::numeric_limits<int32_t>::min() ? choice - 1 : choice;
}

int32_t CCombatFriendlyCount(const CCombatChoices& c) { return std::clamp(c.NumFriendly, 1, kFlightSize); }
int32_t CCombatEnemyCount(const CCombatChoices& c) { return std::clamp(c.NumEnemy, 0, kCCombatEnemySlots); }
int32_t CCombatPlayerSlot(const CCombatChoices& c) { return FlightPosition(c.PlayerSlot, CCombatFriendlyCount(c)) - 1; }

// The formation slot of a wingman by its position 2, 3 or 4.
void SetWingmanFormation(MsnSlot& slot, int32_t position) {
  switch (position) {
    case 2: slot.FormationSlot = 1; break;
    case 3: slot.FormationSlot = 0; break;
    case 4: slot.FormationSlot = 5; break;
    default: break;
  }
}

void EmptyAllSlots(CMissionFile& mission) {
  for (MsnSlot& slot : mission.Slots) {
    slot.Controller = kEmpty;
    slot.AIParamF = 1.0f;
  }
}

// ---- custom combat -------------------------------------------------------

void SetupCCombatEnvironment(const CCombatChoices& c, CMissionFile& mission) {
  MsnEnvironment& environment = mission.Environment;
  environment.bClouds = c.CloudBase > 0;
  environment.TimeOfDay = c.TimeOfDay;
  environment.CloudBase = float(c.CloudBase);
  environment.CloudTop = environment.CloudBase + 2000.0f;
  environment.CameraSlot = CCombatPlayerSlot(c);
}

void SetupCCombatFriendly(const CCombatChoices& c, CMissionFile& mission, int32_t i) {
  MsnSlot& slot = mission.Slots[i];
  slot.Controller = kComputer;
  slot.Skill = ZeroBasedSkill(c.FriendlySkill);
  if (i == CCombatPlayerSlot(c)) {
    slot.Controller = kPlayer;
    if (i == 0) {
      slot.AutopilotCode = 0;
    } else {
      slot.AutopilotCode = kAutopilotEngaged;
      SetWingmanFormation(slot, i + 1);
    }
  }
  slot.ExtFuel = float(c.FriendlyExtFuel);
  slot.TypeCode = GetCCombatTypeCode(c.FriendlyTypes[i]);
  slot.Z = c.Altitude;
  SetModemTypeDefaults(mission, i);
}

void SetupCCombatEnemy(const CCombatChoices& c, CMissionFile& mission, int32_t j) {
  int32_t i = kFirstEnemySlot + j;
  MsnSlot& slot = mission.Slots[i];
  slot.Controller = kComputer;
  slot.Skill = ZeroBasedSkill(c.EnemySkill);
  slot.TypeCode = GetCCombatTypeCode(c.EnemyTypes[j]);
  slot.Z = c.Altitude;
  SetModemTypeDefaults(mission, i);
}

// ---- modem games ---------------------------------------------------------

struct ModemLayout {
  int32_t numFriendly, numEnemy;
  int32_t hostPosition, guestPosition;  // 1-based
  double baseEast, spread;
  double hostAltitudeZ, joinerAltitudeZ;
};

constexpr double kFormationOffsets[kFlightSize][3] = {{0, 0, 0}, {320, 120, 40}, {320, -120, 40}, {640, -240, 80}};
constexpr float kModemFriendlyHeading = std::bit_cast<float>(0x43340024u);  // 180.00055 degrees
constexpr double kNoPosition = -1000000.0, kNoPositionZ = -20000.0;

ModemLayout ModemLayoutOf(const LobbyChoices& lobby) {
  ModemLayout layout;
  layout.numFriendly = std::clamp(lobby.NumFriendly, 1, kFlightSize);
  layout.numEnemy = std::clamp(lobby.NumEnemy, 1, kFlightSize);
  layout.hostPosition = FlightPosition(lobby.HostSlot, layout.numFriendly);
  layout.guestPosition = FlightPosition(lobby.GuestSlot, layout.numEnemy);
  layout.baseEast = lobby.DistanceChoice == 1 ? -380000.0 : lobby.DistanceChoice == 3 ? -623200.0 : -501600.0;
  switch (lobby.SpreadChoice) {
    case 1: layout.spread = 1.0; break;
    case 2: layout.spread = 5.0; break;
    case 3: layout.spread = 10.0; break;
    default: layout.spread = 20.0; break;
  }
  layout.hostAltitudeZ = double(lobby.HostAltitudeChoice) * -10000.0;
  layout.joinerAltitudeZ = double(lobby.JoinerAltitudeChoice) * -10000.0;
  return layout;
}

void SetupModemEnvironment(const LobbyChoices& lobby, MsnEnvironment& environment) {
  static constexpr int32_t kTimeOfDay[] = {1, 0, 2, 3};
  static constexpr float kCloudBase[] = {1000.0f, 3000.0f, 6000.0f, 10000.0f};
  bool timeKnown = lobby.TimeChoice >= 1 && lobby.TimeChoice <= 4;
  environment.TimeOfDay = timeKnown ? kTimeOfDay[lobby.TimeChoice - 1] : 1;
  bool clouds = lobby.CloudChoice >= 2 && lobby.CloudChoice <= 5;
  environment.bClouds = clouds ? 1 : 0;
  if (clouds) environment.CloudBase = kCloudBase[lobby.CloudChoice - 2];
  environment.CloudTop = environment.CloudBase + 2000.0f;
}

// The side's four type codes, as the lobby block holds their numbers, the
// human's (the first) moved to the human's position in the flight.
void OrderFlightTypes(const int32_t (&types)[kFlightSize], int32_t humanPosition,
                      AircraftTypeCode (&ordered)[kFlightSize]) {
  int32_t others = 1;
  for (int32_t i = 0; i < kFlightSize; ++i)
    ordered[i] = TypeCodeOfNumber(i == humanPosition - 1 ? types[0] : types[others++]);
}

void ShiftBomberFormation(MsnSlot& slot) {
  if (AircraftTypeEntry(slot.TypeCode).Spacing != kBomberSpacing) return;
  switch (slot.FormationSlot) {
    case 0: slot.FormationSlot = 3; break;
    case 1: slot.FormationSlot = 4; break;
    case 5: slot.FormationSlot = 7; break;
    default: break;
  }
}

struct ModemSide {
  int32_t firstSlot, count, side, skill, humanPosition;
  bool local;     // this machine simulates the side
  float heading;
  double north;      // x of the flight's leader
  double altitudeZ;  // z of the flight's leader
  double along;      // +1 or -1: which way formation offsets point
};

void SetupModemSide(CGame& game, CMissionFile& mission, const ModemLayout& layout, const ModemSide& s) {
  for (int32_t k = 0; k < s.count; ++k) {
    int32_t i = s.firstSlot + k;
    MsnSlot& slot = mission.Slots[i];
    slot.Side = s.side;
    slot.Controller = kComputer;
    slot.Skill = s.skill;
    slot.ExtFuel = 0.0f;
    slot.bLocal = s.local ? 1 : 0;
    if (s.local && k == s.humanPosition - 1) {
      slot.Controller = kPlayer;
      slot.AutopilotCode = s.humanPosition == 1 ? 0 : kAutopilotEngaged;
    }
    const double(&offset)[3] = kFormationOffsets[k];
    slot.Heading = s.heading;
    slot.Speed = 400.0f;
    slot.X = s.north + s.along * offset[0];
    slot.Y = layout.baseEast + s.along * offset[1];
    slot.Z = s.altitudeZ + offset[2];
    game.NetSlots.Position[size_t(i)] = {float(slot.X), float(slot.Y), float(slot.Z)};
    SetModemTypeDefaults(mission, i);
    ShiftBomberFormation(slot);
  }
}

// ---- network games -------------------------------------------------------

constexpr double kNetPi = 3.14159;
constexpr double kStartNorth = kNetworkStartNorth, kStartEast = kNetworkStartEast, kStartZ = kNetworkStartZ;
constexpr double kDegreesPerRadian = 57.296;
// Every player passes the start circle's centre 1,000 ft to his left, so
// that two heading for each other across it pass; the circle is a little
// less than 5 nautical miles across, so that with these offsets any two
// players start within the lobby's 5 nm separation.
constexpr double kStartCircle = 15150.0, kPassingOffset = 1000.0;
// One who joins a game in flight starts two miles off the nearest aircraft.
constexpr double kPairOffset = 10560.0;
constexpr double kPlaceAngles[kNumNetworkPlaces] = {0,           kNetPi,     kNetPi / 2,     3 * kNetPi / 2,
                                                    kNetPi / 4,  5 * kNetPi / 4, 3 * kNetPi / 4, 7 * kNetPi / 4};

// The aircraft of each pair of slots until its player chooses his own.
constexpr AircraftTypeCode kPlaceTypes[kNumMissionSlots / 2] = {kF86TypeCode, kF51TypeCode, kF80TypeCode,   kF80TypeCode,
                                                       kF80TypeCode, kF80TypeCode, kMig15TypeCode, kYak9TypeCode};

void ResetNetworkSlots(CMissionFile& mission) {
  for (int32_t k = 0; k < kNumMissionSlots; ++k) {
    MsnSlot& slot = mission.Slots[k];
    slot.Controller = kComputer;
    slot.bLocal = 0;
    slot.X = kNoPosition;
    slot.Y = kNoPosition;
    slot.Z = kNoPositionZ;
    slot.ExtFuel = 0.0f;
    slot.Side = 0;
    slot.LeaderSlot = -1;
    slot.TypeCode = kPlaceTypes[k / 2];
  }
}

// The known position of another player's aircraft nearest to the start
// point; false while no other player's aircraft flies. A place counts only
// while a player of the session holds it (his name is in the list): the
// rows of places nobody took hold no aircraft, whatever they hold.
bool NearestKnownAircraft(const CGame& game, int32_t own, double& x, double& y) {
  double nearestMiles = 9999999.0;
  bool found = false;
  for (int32_t k = 0; k < kNumNetworkPlaces; ++k) {
    const std::array<float, 3>& row = game.NetSlots.Position[size_t(k)];
    if (k == own || game.PlayerNames[1 + k][0] == '\0') continue;
    if (!std::isfinite(row[0]) || !std::isfinite(row[1]) || !std::isfinite(row[2])) continue;
    if (!(row[0] > kNoPosition && row[1] > kNoPosition)) continue;
    double miles = std::hypot(row[0] - kStartNorth, row[1] - kStartEast, row[2] - kStartZ) / kFeetPerMile;
    if (miles < nearestMiles) {
      nearestMiles = miles;
      x = row[0];
      y = row[1];
      found = true;
    }
  }
  return found;
}

// Heading in degrees, 0..360, from one point toward another.
float HeadingToward(double fromX, double fromY, double toX, double toY) {
  double heading = std::atan2(toY - fromY, toX - fromX);
  if (heading < 0) heading += 2 * kNetPi;
  return float(heading * kDegreesPerRadian);
}

void PlaceNetworkAircraft(const CGame& game, MsnSlot& slot, int32_t place) {
  slot.Pitch = 0.0f;
  slot.Roll = 0.0f;
  slot.Speed = kNetworkStartMph;
  double x = 0, y = 0;
  const NetworkStart start = game.NetValues[kNetNumPlayers] >= 2 && NearestKnownAircraft(game, place, x, y)
                                 ? StartOffAircraft(place, x, y)
                                 : StartOnTheCircle(place);
  slot.X = start.X;
  slot.Y = start.Y;
  slot.Heading = start.Heading;
  slot.Z = kStartZ;
  slot.bLocal = 1;
}

// A network game refills the personal aircraft; the others keep the
// mission's loads.
void SetNetworkLoads(MsnSlot& slot) {
  const AircraftType& type = AircraftTypeEntry(slot.TypeCode);
  if (type.Personal != kPersonalAircraft) return;
  slot.Ammo = type.Ammo;
  slot.Fuel = type.Fuel;
}

}  // namespace

NetworkStart StartOnTheCircle(int32_t place) {
  const double angle = kPlaceAngles[place];
  const double rightX = std::sin(angle), rightY = -std::cos(angle);  // right of the way in
  return {std::cos(angle) * kStartCircle + rightX * kPassingOffset + kStartNorth,
          std::sin(angle) * kStartCircle + rightY * kPassingOffset + kStartEast,
          HeadingToward(std::cos(angle), std::sin(angle), 0, 0)};
}

NetworkStart StartOffAircraft(int32_t place, double x, double y) {
  const double offset = place % 2 == 1 ? kPairOffset : -kPairOffset;
  return {x + offset, y - offset, HeadingToward(x + offset, y - offset, x, y)};
}

CCombatChoices CCombatChoicesOf(const CGame& game) { return std::bit_cast<CCombatChoices>(game.CCombatSettings); }

LobbyChoices LobbyChoicesOf(const CGame& game) { return std::bit_cast<LobbyChoices>(game.LobbySettings); }

AircraftTypeCode GetCCombatTypeCode(int32_t choice) { return TypeCodeOfPicture(choice); }

int32_t GetCCombatSkill(const CGame& game, int32_t slot) {
  if (!IsCustomCombatMode(game.GameMode)) return -1;
  const CCombatChoices c = CCombatChoicesOf(game);
  if (slot >= 0 && slot < kFlightSize) return slot == CCombatPlayerSlot(c) ? -1 : ZeroBasedSkill(c.FriendlySkill);
  if (slot >= kFirstEnemySlot && slot < kFirstEnemySlot + kFlightSize) return ZeroBasedSkill(c.EnemySkill);
  return -1;
}

void SetModemTypeDefaults(CMissionFile& mission, int32_t slotIndex) {
  if (slotIndex < 0 || slotIndex >= kNumMissionSlots) return;
  MsnSlot& slot = mission.Slots[slotIndex];
  const AircraftType& type = AircraftTypeEntry(slot.TypeCode);
  if (type.Picture == kNotOffered || slot.TypeCode == kF51TypeCode) return;
  slot.Ammo = type.Ammo;
  if (type.Fuel > 0) slot.Fuel = type.Fuel;
}

void SetupCCombatSlots(CGame& game, CMissionFile& mission) {
  const CCombatChoices c = CCombatChoicesOf(game);
  SetupCCombatEnvironment(c, mission);
  mission.Slots[CCombatPlayerSlot(c)].AutopilotCode = kAutopilotEngaged;
  EmptyAllSlots(mission);
  for (int32_t i = 0; i < CCombatFriendlyCount(c); ++i) SetupCCombatFriendly(c, mission, i);
  for (int32_t j = 0; j < CCombatEnemyCount(c); ++j) SetupCCombatEnemy(c, mission, j);
}

void SetupModemSlots(CGame& game, CMissionFile& mission) {
  const LobbyChoices lobby = LobbyChoicesOf(game);
  ModemLayout layout = ModemLayoutOf(lobby);
  SetupModemEnvironment(lobby, mission.Environment);
  EmptyAllSlots(mission);
  for (auto& row : game.NetSlots.Position) {
    row[0] = float(kNoPosition);
    row[1] = float(kNoPosition);
    row[2] = float(kNoPositionZ);
  }

  bool host = game.Session.bHost != 0;
  int32_t ownPosition = host ? layout.hostPosition : layout.guestPosition;
  int32_t ownSlot = host ? ownPosition - 1 : kFirstEnemySlot + ownPosition - 1;
  mission.Environment.CameraSlot = ownSlot;
  MsnSlot& own = mission.Slots[ownSlot];
  own.Skill = 3;
  own.AutopilotCode = kAutopilotEngaged;
  SetWingmanFormation(own, ownPosition);

  AircraftTypeCode friendlyTypes[kFlightSize], enemyTypes[kFlightSize];
  OrderFlightTypes(lobby.FriendlyTypes, layout.hostPosition, friendlyTypes);
  OrderFlightTypes(lobby.EnemyTypes, layout.guestPosition, enemyTypes);
  for (int32_t i = 0; i < kFlightSize; ++i) {
    mission.Slots[i].TypeCode = friendlyTypes[i];
    mission.Slots[kFirstEnemySlot + i].TypeCode = enemyTypes[i];
  }
  // The aircraft this machine's player flies, kept as a network game keeps
  // it: the pages after the flight name its nation.
  game.OwnPlaneType() = TypeCodeNumber(own.TypeCode);

  double spread = 3040.0 * layout.spread;
  SetupModemSide(game, mission, layout,
                 {0, layout.numFriendly, 0, ZeroBasedSkill(lobby.FriendlySkill), layout.hostPosition, host,
                  kModemFriendlyHeading, spread + 211300.0, layout.hostAltitudeZ, 1.0});
  SetupModemSide(game, mission, layout,
                 {kFirstEnemySlot, layout.numEnemy, 1, ZeroBasedSkill(lobby.EnemySkill), layout.guestPosition, !host, 0.0f,
                  -spread + 211200.0, layout.joinerAltitudeZ, -1.0});
}

int SetupNetworkSlots(const CGame& game, CMissionFile& mission) {
  int32_t own = game.NetValues[kNetOwnSlot];
  if (own < 0 || own >= kNumNetworkPlaces) return 0;
  ResetNetworkSlots(mission);
  MsnSlot& slot = mission.Slots[own];
  if (!game.bIsProgrammer) slot.Side = 1;
  slot.Controller = kPlayer;
  mission.Environment.CameraSlot = own;
  slot.TypeCode = TypeCodeOfNumber(game.NetValues[kNetOwnType]);
  PlaceNetworkAircraft(game, slot, own);
  SetNetworkLoads(slot);
  return 1;
}
