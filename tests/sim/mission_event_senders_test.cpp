// Every sender of mission events run against the mission director that reads
// them: the hit test, the aircraft's own events, the zone watcher, the
// nav-point jump and the bail-out pilot's landing. Each event has to reach
// the director naming the aircraft or zone it is about, so that a kill of a
// wingman or an enemy is never taken for the human pilot's death.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/mission_events.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "platform/random.h"
#include "sim/bailout/bail_out_obj.h"
#include "sim/director/mission_director.h"
#include "tests/sim/plane_fixture.h"

namespace {

using kelvo_test::PlaneFixture;

constexpr int32_t kWingman = 1, kEnemy = 4;
constexpr float kStrength = 20;
constexpr int32_t kDestroyGoal = 1, kRequired = 2;

// What the director made of the events of one frame.
struct Tally {
  int32_t endKind = kNoEnd;
  int32_t airKills = 0, lostSide0 = 0, lostSide1 = 0, friendlyKills = 0;
  int32_t wounded = 0, damaged = 0, borderCrossed = 0, timedMsgsOff = 0, zoneGoal = 0;
  bool operator==(const Tally&) const = default;
};

std::string Describe(const Tally& t) {
  return "end " + std::to_string(t.endKind) + ", air kills " + std::to_string(t.airKills) + ", lost " +
         std::to_string(t.lostSide0) + "/" + std::to_string(t.lostSide1) + ", friendly " +
         std::to_string(t.friendlyKills) + ", wounded " + std::to_string(t.wounded) + ", damaged " +
         std::to_string(t.damaged) + ", border " + std::to_string(t.borderCrossed) + ", timed off " +
         std::to_string(t.timedMsgsOff) + ", zone goal " + std::to_string(t.zoneGoal);
}

class MissionEventSendersTest : public PlaneFixture {
 protected:
  MissionEventSendersTest() {
    AddModel(CBailOutObj::kModelIndex);
    game.pAFPilot = &afPilot;
    game.pRusPilot = &rusPilot;
  }
  ~MissionEventSendersTest() override {
    game.pAFPilot = nullptr;
    game.pRusPilot = nullptr;
  }

  CPlaneObject* Aircraft(int32_t slot, int32_t side, bool human, Vec3 at) {
    CPlaneObject* plane = MakePlane(kAircraftModel, human ? 0x40002 : 0x40010);
    plane->nPlaneId = slot;
    plane->nSide = side;
    plane->bHuman = human ? 1 : 0;
    plane->bLocal = 1;
    plane->fStrength = kStrength;
    plane->vHalfSize = {30, 20, 8};
    plane->vPosition = at;
    plane->SetOrientation(0, 0, 0);
    return plane;
  }
  // The human with his wingman in slot 1, an enemy in slot 4, all over the
  // sea far from the map's zones.
  void MakeFlight() {
    while (world->Objects.pHead) delete world->Objects.pHead->pItem;
    human = Aircraft(humanSlot, 0, true, {-2000000, -2000000, -5000});
    wingman = Aircraft(kWingman, 0, false, {-2000000, -1990000, -5000});
    enemy = Aircraft(kEnemy, 1, false, {-1990000, -2000000, -5000});
    world->pCameraObject = human;
  }
  // A round along world x through the middle of the aircraft.
  void Shoot(CPlaneObject* target, int32_t shooter, int32_t damage) {
    const Vec3 p = target->vPosition;
    ASSERT_EQ(target->CheckHit({p.x + 100, p.y, p.z}, 0, shooter, {p.x - 100, p.y, p.z}, damage), 1);
  }
  // A goal of entering zone 0 in the success list, then the events of the
  // sender read in one frame of the director.
  Tally Run(const std::function<void()>& send) {
    game.GameMode = kCareerMode;
    game.Service = kAirForceService;
    game.MsnResult = MsnResultBlock{};
    CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
    MsnObjectives objectives = CMissionFile().Objectives;
    objectives.ObjKind[0] = 3;
    objectives.ObjTarget[0] = 0;
    objectives.ListCol[0][0] = 2;
    director.FillGoalLists(objectives);
    executeList.FrameTime = 100;
    director.MissionDir();
    send();
    executeList.FrameTime = 100.5;
    director.MissionDir();
    return {director.EndKind,
            director.NumAirKills,
            director.NumLostSide0,
            director.NumLostSide1,
            director.NumFriendlyKills,
            director.bWounded,
            director.bDamaged,
            director.bBorderCrossed,
            director.bTimedMsgsOff,
            director.Goals[kSuccessList][0].bAchieved};
  }
  // The human pilot's bail-out, landed where he is now.
  void BailOutLanding() {
    auto* pilot = new CBailOutObj(&game, &executeList, &postOffice, &gameHandle, world.get(), CONTROL_MESSAGE_CLASS,
                                  human, 0);
    pilot->LandingOutcome(human->vPosition.x, human->vPosition.y, 0, human->nPlaneId, &game, world.get());
  }

  int32_t humanSlot = 0;
  CAFPlayerData afPilot;
  CRusPlayerData rusPilot;
  CPlaneObject* human = nullptr;
  CPlaneObject* wingman = nullptr;
  CPlaneObject* enemy = nullptr;
};

TEST_F(MissionEventSendersTest, EachSenderNamesWhatItsEventIsAbout) {
  const int32_t quarterAndMore = int32_t(kStrength / 4) + 1;
  const struct {
    const char* name;
    std::function<void()> send;
    Tally expected;
  } cases[] = {
      {"the enemy downs the wingman: a loss of his side, the player lives",
       [&] { Shoot(wingman, kEnemy, 100); },
       {.lostSide0 = 1}},
      {"the player's gun kill counts as his",
       [&] { Shoot(enemy, humanSlot, 100); },
       {.airKills = 1, .lostSide1 = 1}},
      {"the player downing his wingman is a friendly kill",
       [&] { Shoot(wingman, humanSlot, 100); },
       {.lostSide0 = 1, .friendlyKills = 1}},
      {"an enemy's heavy damage is not the player's",
       [&] { Shoot(enemy, humanSlot, quarterAndMore); },
       {}},
      {"the player heavily damaged",
       [&] {
         platform::SeedRand(1);
         human->bEmergencyPower = 0;
         Shoot(human, kEnemy, quarterAndMore);
       },
       {.damaged = 1}},
      {"the player wounded: damage beyond every roll",
       [&] {
         human->bEmergencyPower = 0;
         human->fDamage = 16 * kStrength;
         Shoot(human, kEnemy, 1);
       },
       {.wounded = 1, .damaged = 1}},
      {"the player's own crash", [&] { PostEvent(*human, kEventDestroyed); }, {.endKind = kEndKilled, .lostSide0 = 1}},
      {"a wingman's crash", [&] { PostEvent(*wingman, kEventDestroyed); }, {.lostSide0 = 1}},
      {"the player enters zone 0",
       [&] {
         human->vPosition = {0, 0, -5000};
         human->UpdateZones();
       },
       {.zoneGoal = 1}},
      {"the wingman in zone 0 meets no goal of the player",
       [&] {
         wingman->vPosition = {0, 0, -5000};
         wingman->UpdateZones();
       },
       {}},
      {"the player crosses the border",
       [&] {
         human->vPosition = {1500000, 0, -5000};
         human->UpdateZones();
       },
       {.borderCrossed = 1}},
      {"the player's nav-point jump stops the timed messages", [&] { human->StartWarp(); }, {.timedMsgsOff = 1}},
      {"the player's bail-out at sea near a rescue point",
       [&] {
         human->vPosition = {694689, 276144, -5000};
         BailOutLanding();
       },
       {.endKind = kEndRescuedWater, .lostSide0 = 1}},
      {"the player's bail-out at sea out of reach of rescue: lost",
       [&] {
         game.Service = kSovietService;
         BailOutLanding();
       },
       {.endKind = kEndKilled, .lostSide0 = 1}},
  };
  // Slot 0 is the human's in every career flight; in slot 2 an event that
  // names slot 0 by mistake is about nobody.
  for (const int32_t slot : {0, 2}) {
    humanSlot = slot;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", the human in slot " + std::to_string(slot));
      CMissionDirObj::NumMissionDirObj = 0;
      MakeFlight();
      const Tally got = Run(c.send);
      EXPECT_TRUE(got == c.expected) << "got " << Describe(got) << "\nwanted " << Describe(c.expected);
    }
  }
}

// Rounds keep hitting a wreck while it falls. The hit that destroys it
// reports the kill; later hits report none, so the kill stays the wingman's
// and the player's rounds into the wreck win him no goal of destroying it.
TEST_F(MissionEventSendersTest, AWreckHitAgainReportsItsKillOnce) {
  MakeFlight();
  kelvo_test::Listener events(*this, MISSION_EVENT_MESSAGE_CLASS);
  CMissionDirObj::NumMissionDirObj = 0;
  CMissionDirObj director(&game, &executeList, &postOffice, &gameHandle);
  MsnObjectives objectives = CMissionFile().Objectives;
  objectives.ObjKind[0] = kDestroyGoal;
  objectives.ObjTarget[0] = kEnemy;
  objectives.ObjAgent[0] = -1;
  objectives.ListCol[4][0] = kRequired;  // list A
  director.FillGoalLists(objectives);
  executeList.FrameTime = 100;
  director.MissionDir();

  Shoot(enemy, kWingman, 100);
  for (int pass = 0; pass < 4; ++pass) Shoot(enemy, humanSlot, 5);
  int32_t kills = 0;
  for (const ProcessMsg& m : events.Take()) {
    if (m.MsgId != kEventDestroyed) continue;
    ++kills;
    EXPECT_EQ(m.Value1, kWingman);
  }
  EXPECT_EQ(kills, 1);
  executeList.FrameTime = 100.5;
  director.MissionDir();
  EXPECT_EQ(director.Goals[kListA][0].bAchieved, 0) << "the wingman's kill";
  EXPECT_EQ(director.NumLostSide1, 1);
  EXPECT_EQ(director.NumAirKills, 0);
}

}  // namespace
