// What each AI pilot class's tuning makes it do, class against class: the
// circuit it flies home (how high and how tight, at what speeds, when it
// breaks, how it meets a crosswind on final), how it holds its take-off, how
// it dives on a target, how hard it rolls onto its aim in a gun pass, how
// its autopilot trims a steady pitch error, and from how far an enemy ahead
// draws it into a fight. Each behaviour is measured for every type code
// through the routine that flies it, and the classes are ranked by it: a
// table lists the groups of classes from least to most. A class whose
// figures were swapped with another's lands in another group and fails;
// a retuning that keeps the ranking passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "ai/landing/landing_frame.h"
#include "ai/pilot/ai_pilot_table.h"
#include "core/aircraft_type_table.h"
#include "core/units.h"
#include "tests/ai/ai_flight_fixture.h"
#include "tests/ai/pilot_routines.h"
#include "tests/sim/ordnance_fixture.h"

namespace {

using kelvo_test::PilotRoutines;

// The AI pilot class each type code's row names.
#define KELVO_PILOT_CLASS_NAME(name, code, pilot, ...) #pilot,
constexpr const char* kPilotClassOf[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_PILOT_CLASS_NAME)};
#undef KELVO_PILOT_CLASS_NAME

std::string ClassOf(AircraftTypeCode code) { return kPilotClassOf[TypeRow(code)]; }

// Groups of classes by a behaviour, from least to most; the group named
// kEveryOther holds the classes no other group names.
using ClassGroups = std::vector<std::vector<std::string>>;
const std::string kEveryOther = "every other class";

// Measures the behaviour for every type code and checks the ranking:
// alike within a group, and rising from group to group.
void ExpectRanked(const char* behaviour, const ClassGroups& groups,
                  const std::function<double(AircraftTypeCode)>& measure) {
  std::map<std::string, size_t> groupOf;
  for (size_t g = 0; g < groups.size(); ++g)
    for (const std::string& name : groups[g]) groupOf[name] = g;
  std::vector<std::vector<std::pair<std::string, double>>> measured(groups.size());
  for (AircraftTypeCode code : kTypeCodes) {
    const std::string name = ClassOf(code);
    const auto named = groupOf.find(name);
    const size_t g = named != groupOf.end() ? named->second : groupOf.at(kEveryOther);
    measured[g].push_back({std::string(AircraftTypeEntry(code).Name) + " (" + name + ")", measure(code)});
  }
  double highestBelow = -INFINITY;
  for (size_t g = 0; g < groups.size(); ++g) {
    ASSERT_FALSE(measured[g].empty()) << behaviour << ": group " << g << " holds no type";
    const double value = measured[g].front().second;
    for (const auto& [who, other] : measured[g]) {
      EXPECT_NEAR(other, value, 1e-4 * std::max(1.0, std::fabs(value)))
          << behaviour << ": " << who << " flies unlike " << measured[g].front().first;
    }
    EXPECT_GT(value, highestBelow) << behaviour << ": " << measured[g].front().first << " ranks below the group before";
    highestBelow = value;
  }
}

class ClassTuningTest : public kelvo_test::OrdnanceFixture {
 protected:
  // A fresh pilot of the type's class in a fresh aircraft, level at 5,000 ft
  // heading north at 400 ft/s. Every class steers one airframe: the same
  // steering gains, so that only the pilots' own figures differ.
  CAIPilotTactics& PilotOf(AircraftTypeCode code) {
    plane = MakePlane();
    plane->fSteerNearFloor = 1;
    plane->fSteerRollGain = plane->fSteerPitchGain = 0.0005f;
    plane->nPlaneId = 3;
    plane->bOnGround = 0;
    plane->bAirborne = 1;
    plane->fControlMode = 0;
    plane->nAircraftType = code;
    plane->pAIPilot = MakeAIPilot(plane);
    plane->pAIPilot->apSlotPlane[3] = plane;
    Place({0, 0, -5000}, 0, 400);
    executeList.FrameTime = 10;
    plane->FrameTime = 10;
    return PilotRoutines(*plane);
  }

  // The aircraft at a position, heading (rad) and speed (ft/s), wings level.
  void Place(const Vec3& at, float heading, float speed) {
    plane->vPosition = at;
    plane->SetOrientation(0, 0, heading);
    plane->vVelocity = {speed * std::cos(heading), speed * std::sin(heading), 0};
    plane->vBodyVelocity = {speed, 0, 0};
    plane->fSpeed = speed;
    plane->vRates = {0, 0, 0};
  }

  // Home is a runway running north from the landing point at the origin;
  // the pilot flies its place in the flight.
  static void GoHome(CAIPilotTactics& pilot, int32_t flightPos) {
    pilot.vLandingPoint = {0, 0, 0};
    pilot.vRunwayDir = {1, 0, 0};
    pilot.nFlightPos = flightPos;
  }

  CPlaneObject* plane = nullptr;
};

// Each type code makes the AI pilot class its row names (the default row's
// for a code outside the table).
TEST_F(ClassTuningTest, EachTypeCodeMakesTheClassItsRowNames) {
  for (AircraftTypeCode code : kTypeCodes) {
    CAIPilotTactics& pilot = PilotOf(code);
    EXPECT_TRUE(std::string(typeid(pilot).name()).ends_with(ClassOf(code))) << AircraftTypeEntry(code).Name;
  }
  for (AircraftTypeCode code : {static_cast<AircraftTypeCode>(kNumTypeCodes), kNoTypeCode}) {
    CAIPilotTactics& pilot = PilotOf(code);
    EXPECT_TRUE(std::string(typeid(pilot).name()).ends_with(ClassOf(kDefaultTypeCode)));
  }
}

// The circuit: the height its downwind leg aims for, the radius of its
// break turn, its speed round the circuit and on final, and how far ahead it
// aims against a crosswind drift on final.
TEST_F(ClassTuningTest, TheClassesFlyTheirCircuitsHighOrLowTightOrWideFastOrSlow) {
  ExpectRanked("the downwind leg's height", {{kEveryOther}, {"CMig15AIPilot"}}, [&](AircraftTypeCode code) {
    CAIPilotTactics& pilot = PilotOf(code);
    GoHome(pilot, 1);
    Place({0, -8000, -800}, 3.14159f, 250);
    return -Downwind(pilot, *plane, MakeLandingFrame(pilot, *plane)).A.z;
  });
  ExpectRanked("the break turn's radius", {{"CF80AIPilot", "CMig15AIPilot"}, {"CF82AIPilot", "CF84AIPilot", "CF86bAIPilot"}, {kEveryOther}},
               [&](AircraftTypeCode code) {
                 CAIPilotTactics& pilot = PilotOf(code);
                 GoHome(pilot, 1);
                 pilot.vBreakCentre = {6000, -4000, -800};
                 Place({6000, 0, -800}, 1.5708f, 300);
                 const LandingAim aim = BreakTurn(pilot, *plane, MakeLandingFrame(pilot, *plane));
                 return std::hypot(aim.A.x - pilot.vBreakCentre.x, aim.A.y - pilot.vBreakCentre.y);
               });
  ExpectRanked("the circuit's speed", {{"CF82AIPilot", "CF86bAIPilot"}, {kEveryOther}, {"CF84AIPilot"}},
               [&](AircraftTypeCode code) {
                 CAIPilotTactics& pilot = PilotOf(code);
                 GoHome(pilot, 1);
                 Place({0, -8000, -800}, 3.14159f, 250);
                 return Downwind(pilot, *plane, MakeLandingFrame(pilot, *plane)).V;
               });
  ExpectRanked("the final approach's speed",
               {{"CF86bAIPilot"}, {"CF82AIPilot"}, {kEveryOther}, {"CF80AIPilot", "CF2HAIPilot"}, {"CF84AIPilot"}},
               [&](AircraftTypeCode code) {
                 CAIPilotTactics& pilot = PilotOf(code);
                 GoHome(pilot, 1);
                 Place({-8000, 0, -500}, 0, 200);
                 return FinalToParking(pilot, *plane, MakeLandingFrame(pilot, *plane)).V;
               });
  ExpectRanked("the aim against a drift on final", {{kEveryOther}, {"CF86bAIPilot"}}, [&](AircraftTypeCode code) {
    CAIPilotTactics& pilot = PilotOf(code);
    GoHome(pilot, 1);
    Place({-8000, 0, -500}, 0, 200);
    const float still = FinalToParking(pilot, *plane, MakeLandingFrame(pilot, *plane)).A.y;
    plane->vVelocity.y = 20;
    const float drifting = FinalToParking(pilot, *plane, MakeLandingFrame(pilot, *plane)).A.y;
    return double(still - drifting);
  });
}

// When the leader of a flight breaks after passing the break point, and how
// long after him each plane behind breaks.
TEST_F(ClassTuningTest, TheClassesBreakIntoTheCircuitSoonerOrLater) {
  const auto breakTime = [&](AircraftTypeCode code, int32_t flightPos) {
    CAIPilotTactics& pilot = PilotOf(code);
    GoHome(pilot, flightPos);
    pilot.nLandingStep = 1;
    pilot.fBreakTime = 10;
    for (double t = 10; t < 40; t += 0.05) {
      plane->FrameTime = t;
      Place({0, -EchelonOffset(flightPos), -800}, 0, 365);
      PassBreakPoint(pilot, *plane, MakeLandingFrame(pilot, *plane));
      if (pilot.nLandingStep == 2) return t - 10;
    }
    return 30.0;
  };
  ExpectRanked("the leader's break",
               {{"CF51AIPilot", "CF9FAIPilot", "CAD4AIPilot", "CYak9AIPilot", "CT6AIPilot", "CF7FAIPilot"}, {kEveryOther}},
               [&](AircraftTypeCode code) { return breakTime(code, 1); });
  ExpectRanked("the break interval", {{"CYak9AIPilot"}, {kEveryOther}, {"CF51AIPilot", "CF9FAIPilot", "CAD4AIPilot", "CMig15AIPilot", "CT6AIPilot", "CF7FAIPilot"}},
               [&](AircraftTypeCode code) { return breakTime(code, 2) - breakTime(code, 1); });
}

// The sub-state a fresh pilot sent home near the field starts in: the way
// in for all but the second F-86, which goes straight to its parking.
TEST_F(ClassTuningTest, TheSecondF86GoesStraightToItsParking) {
  ExpectRanked("the first landing sub-state", {{kEveryOther}, {"CF86bAIPilot"}}, [&](AircraftTypeCode code) {
    CAIPilotTactics& pilot = PilotOf(code);
    GoHome(pilot, 1);
    Place({-3 * kFeetPerMile, 0, -1500}, 0, 300);
    pilot.FlyLandingPattern(*plane);
    return double(pilot.nLandingStep);
  });
}

// The take-off: how hard the stick damps a pitch rate on the runway, and how
// hard it pulls the climb back onto the take-off direction once airborne.
TEST_F(ClassTuningTest, TheClassesHoldTheirTakeOffsFirmlyOrLoosely) {
  const auto takeOffStick = [&](AircraftTypeCode code, bool onGround, float pitchRate, float climb) {
    CAIPilotTactics& pilot = PilotOf(code);
    pilot.vTakeOffDir = {3000, 0, -300};
    pilot.nTacticTimer = -1;
    plane->bOnGround = onGround;
    Place({0, 0, onGround ? -8.0f : -500.0f}, 0, 200);
    plane->vVelocity.z = -climb;
    plane->vRates.y = pitchRate;
    pilot.TakeOff(*plane);
    return double(plane->fStickY);
  };
  ExpectRanked("the pitch damping of the take-off run",
               {{"CF82AIPilot", "CF84AIPilot", "CF86bAIPilot"}, {kEveryOther}},
               [&](AircraftTypeCode code) { return takeOffStick(code, true, 0, 0) - takeOffStick(code, true, 0.5f, 0); });
  ExpectRanked("the pull back onto the take-off direction",
               {{"CF82AIPilot", "CF84AIPilot", "CF86bAIPilot"}, {kEveryOther}},
               [&](AircraftTypeCode code) { return takeOffStick(code, false, 0, 0) - takeOffStick(code, false, 0, 20); });
}

// The dive on a target: the speed above which it throttles back, how it
// damps a roll rate, and how far past the target it aims its bombs (how
// far that aim moves the stick from the rockets').
TEST_F(ClassTuningTest, TheClassesDiveOnTargetsFastOrSlow) {
  // Diving north at 40 degrees, 6,000 ft short of the target along the line.
  const Vec3 target{20000, 0, 0};
  const float kDive = 0.6981f;
  constexpr int32_t kBombs = 0, kRockets = 1;
  const auto dive = [&](AircraftTypeCode code, float speed, float rollRate, int32_t weapon) {
    CAIPilotTactics& pilot = PilotOf(code);
    pilot.nTacticTimer = 0;
    const Vec3 along{std::cos(kDive), 0, std::sin(kDive)};
    plane->vPosition = {target.x - 6000 * along.x, 0, target.z - 6000 * along.z};
    plane->SetOrientation(0, -kDive, 0);
    plane->vVelocity = {400 * along.x, 0, 400 * along.z};
    plane->fSpeed = speed;
    plane->vRates.x = rollRate;
    pilot.ReleaseStores(target, {1, 0, 0}, *plane, weapon);
    return plane;
  };
  ExpectRanked("the dive's speed limit",
               {{"CF80AIPilot", "CRB45AIPilot", "CTu2AIPilot"}, {"CF86AIPilot", "CF94AIPilot"},
                {"CAD4AIPilot", "CF82AIPilot", "CF84AIPilot", "CF86bAIPilot", "CT6AIPilot", "CF2HAIPilot"}, {kEveryOther}},
               [&](AircraftTypeCode code) {
                 const float open = dive(code, 0, 0, kRockets)->fThrottle;
                 double below = 0, above = 1000;
                 while (above - below > 0.5) {
                   const double middle = (below + above) / 2;
                   (dive(code, float(middle), 0, kRockets)->fThrottle < open ? above : below) = middle;
                 }
                 return below;
               });
  ExpectRanked("the dive's roll damping",
               {{kEveryOther}, {"CT6AIPilot"}, {"CF51AIPilot", "CLa7AIPilot"}, {"CF86bAIPilot"}},
               [&](AircraftTypeCode code) {
                 return dive(code, 400, 0, kRockets)->fStickX - dive(code, 400, 1, kRockets)->fStickX;
               });
  ExpectRanked("the bombs' aim past the target",
               {{"CF86AIPilot", "CF94AIPilot"}, {kEveryOther}, {"CT6AIPilot"},
                {"CAD4AIPilot", "CF82AIPilot", "CF84AIPilot", "CF86bAIPilot", "CF2HAIPilot"}},
               [&](AircraftTypeCode code) {
                 return dive(code, 400, 0, kBombs)->fStickY - dive(code, 400, 0, kRockets)->fStickY;
               });
}

// A gun pass: how hard it rolls toward an aim point off to the side of its
// nose.
TEST_F(ClassTuningTest, TheSecondF86RollsGentlyOntoItsAim) {
  ExpectRanked("the roll onto the aim", {{"CF86bAIPilot"}, {kEveryOther}}, [&](AircraftTypeCode code) {
    CAIPilotTactics& pilot = PilotOf(code);
    const Vec3 aim{5000, 900, -5000};
    const Vec3 closing{plane->vVelocity.x + 50, plane->vVelocity.y, plane->vVelocity.z};
    return double(pilot.AttackPass(*plane, aim, closing, {1, 0, 0}, {0, 1, 0}).stickX);
  });
}

// The autopilot's pursuit of a point above the nose: how much its pitch
// command grows over two seconds of a steady error.
TEST_F(ClassTuningTest, TheAutopilotTrimsASteadyPitchErrorInSomeClasses) {
  ExpectRanked("the pitch trim's growth", {{kEveryOther}, {"CF82AIPilot", "CF86bAIPilot"}}, [&](AircraftTypeCode code) {
    PilotOf(code);
    plane->fAutopilot = 0.05f;
    plane->ApGains[0] = 0;
    plane->vTargetPoint = {3000, 0, -5600};
    plane->vTargetVelocity = plane->vVelocity;
    const auto step = [&] {
      const float before = plane->fStickY;
      plane->Autopilot();
      return double(plane->fStickY - before);
    };
    const double first = step();
    double last = first;
    for (int call = 1; call < 60; ++call) last = step();
    return last - first;
  });
}

// A class's pilot on his route with an F-86 of the other side ahead, both
// flying north at 500 ft/s, 10,000 ft up, his guns full, in their own
// aircraft; the farthest the enemy draws him into each kind of attack.
class ClassTacticsTest : public kelvo_test::AIFlightFixture {
 protected:
  // The farthest distance ahead (ft, in steps of 500) at which the class's
  // pilot chooses one of the tactics; 0 when none.
  double FarthestChoosing(AircraftTypeCode code, std::initializer_list<int32_t> tactics) {
    CPlaneObject* own = AddPlane(0, code, 0, {0, 0, -10000}, 0, 500);
    CPlaneObject* enemy = AddPlane(1, kF86TypeCode, 1, {0, 0, -10000}, 0, 500);
    own->nAmmo = 1000;
    CAIPilotTactics& pilot = PilotRoutines(*own);
    double farthest = 0;
    for (float distance = 500; distance <= 120000; distance += 500) {
      MoveTo(*enemy, distance, 0, -10000);
      pilot.nWaypointTactic = pilot.aWaypoints[0].nTactic = pilot.nTactic = CAIPilot::kRoute;
      pilot.Replan(*own);
      if (std::find(tactics.begin(), tactics.end(), pilot.nTactic) != tactics.end()) farthest = distance;
    }
    return farthest;
  }
};

// An enemy ahead draws the fighters into an attack from some 50,000 ft
// (the MiG-15s from as far as they see one, the F4U from further than the
// rest, the attack aircraft only nearer); the bombers, transports and the
// second F-86 keep to their route. Within some 23,000 ft the fighters of the
// first weights attack (the others attack hard, as they do further out).
TEST_F(ClassTacticsTest, AnEnemyAheadDrawsTheClassesIntoAFightFromFarOrNear) {
  const std::vector<std::string> keepToTheirRoute = {"CB29AIPilot", "CB26AIPilot",   "CC54AIPilot", "CC119AIPilot",
                                                     "CF86bAIPilot", "CRB45AIPilot", "CIL10AIPilot", "CTu2AIPilot"};
  ExpectRanked("the reach of an attack",
               {keepToTheirRoute, {"CAD4AIPilot", "CF82AIPilot", "CF2HAIPilot"}, {kEveryOther}, {"CF4UAIPilot"},
                {"CMig15AIPilot"}},
               [&](AircraftTypeCode code) { return FarthestChoosing(code, {CAIPilot::kAttack, CAIPilot::kAttackHard}); });
  std::vector<std::string> attackHard = {"CF9FAIPilot", "CAD4AIPilot", "CF82AIPilot", "CF84AIPilot",
                                         "CPBM5AIPilot", "CF3DAIPilot", "CF2HAIPilot", "CF7FAIPilot"};
  attackHard.insert(attackHard.end(), keepToTheirRoute.begin(), keepToTheirRoute.end());
  ExpectRanked("the reach of a plain attack", {attackHard, {kEveryOther}},
               [&](AircraftTypeCode code) { return FarthestChoosing(code, {CAIPilot::kAttack}); });
}

}  // namespace
