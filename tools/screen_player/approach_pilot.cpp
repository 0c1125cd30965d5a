#include "tools/screen_player/approach_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/screen_player/view_scale.h"

namespace screen_player {
namespace {

// The home runway's width, which the pilot knows from the README.
constexpr double kRunwayWidthFeet = 250.0;
constexpr double kPipperReach = 40.0;
// Z to the patrol point, the initial point and the final approach, a jump
// each time the last one has been seen made.
constexpr int kJumps = 3;
constexpr double kSecondsBetweenJumps = 1.25;
constexpr double kSecondsToSettle = 1.5;
// The first notch of flaps once below 200 knots: the gear and the speed
// brakes bring the F-86 there some 20 s after they go out.
constexpr double kSecondsToFlaps = 20.0;
// The glide: a steady 3 degrees toward a point this far past the runway's
// near end, so that a glide that ends a little short still touches down on
// the runway, and the flare's float still ends in its first third.
constexpr double kGlideDegrees = 3.0;
constexpr double kAimPastNearEndFeet = 480.0;
// The nose that holds that glide at the approach's speed, and how much lower
// or higher it goes for each foot the aircraft flies above or below the
// glide and for each foot a second it sinks faster or slower than the glide
// sinks, judged from the height the runway's narrowing gives.
constexpr double kGlideNose = -1.3;
constexpr double kFeetPerDegree = 12.0;
constexpr double kGlideSink = 14.0;  // ft/s
constexpr double kSinkFeetPerDegree = 5.0;
constexpr double kSecondsToJudgeSink = 1.0;
constexpr double kSecondsToJudgeNose = 0.5;
// Before the runway shows (it is drawn within about two miles), a steeper
// nose brings the aircraft down from the final approach point's 1,500 ft.
constexpr double kBlindGlideNose = -4.5;
constexpr double kSteepestNose = -5.5;
constexpr double kHighestNose = 0.5;
// The nose is judged against the true horizon once this many rows of the
// runway show.
constexpr int kRowsForTrueHorizon = 20;
constexpr double kNoseSlack = 0.6;
// A press of Up or Down moves the nose about 9 degrees for each second it
// is held: some 5 degrees a second while held, and on while the aircraft
// answers after it is let go. So the pilot holds it briefly, and judges the
// nose by where it will be half a second on, as it moves.
constexpr double kNoseDegreesPerSecond = 9.0;
constexpr double kLongestPitchHold = 0.25;
constexpr double kNoseLeadSeconds = 0.5;
// The flare: when two looks in a row show the wheels this close, the
// throttle closed and the nose raised to about halve the glide's sink; the
// nose left alone once the wheels are on the runway a few seconds later,
// the brakes stopping the aircraft.
constexpr double kFlareFeet = 40.0;
constexpr double kFlareNose = -0.5;
constexpr double kSecondsToTouchdown = 3.0;
// The line: half a degree of bank for each pixel the runway's far end
// stands off the nose, and for each its near end leans off the far end, up
// to 8; close to the ground, where a bank soon carries the aircraft off its
// line, up to 4, through the flare to the touchdown.
constexpr double kHeadingGain = 0.5;
constexpr double kLineGain = 0.5;
constexpr double kSteepestBank = 8.0;
constexpr double kLowFeet = 150.0;
constexpr double kSteepestLowBank = 4.0;
constexpr double kBankSlack = 2.5;

std::string Describe(const SightPicture& sight, ScreenPoint pipper, const std::optional<RunwayPicture>& runway) {
  char text[160];
  std::snprintf(text, sizeof text, "pipper %.0f,%.0f bank %.1f horizon %.0f", pipper.x, pipper.y,
                sight.bankDegrees.value_or(NAN), sight.horizonY.value_or(NAN));
  std::string seen = text;
  if (runway) {
    std::snprintf(text, sizeof text, " runway near %.0f,%.0f%s width %.0f far %.0f,%.0f true horizon %.0f height %.0f",
                  runway->nearEnd.x, runway->nearEnd.y, runway->nearEndInView ? "" : " cut", runway->nearWidth,
                  runway->farEnd.x, runway->farEnd.y, runway->horizonRow, runway->heightFeet);
    seen += text;
  }
  return seen;
}

}  // namespace

ApproachPilot::ApproachPilot(PersonPace pace)
    : pace_(pace), heightTrend_(pace, kSecondsToJudgeSink), noseTrend_(pace, kSecondsToJudgeNose) {}

std::vector<KeyEvent> ApproachPilot::Look(uint32_t pass, const frame_probe::RgbPicture& frame) {
  const SightPicture sight = ReadSightPicture(frame);
  // The sight stands in the middle of the windscreen; a yellow ring
  // elsewhere is a letter of a cockpit message.
  if (sight.pipper && std::abs(sight.pipper->x - frame.Width() / 2.0) < kPipperReach) pipper_ = *sight.pipper;
  std::optional<RunwayPicture> runway;
  if (sight.horizonY && sight.bankDegrees) runway = ReadRunway(frame, sight, pipper_.x, kRunwayWidthFeet);
  std::vector<KeyEvent> keys;
  if (jumps_ < kJumps) {
    Jump(pass, keys);
  } else if (pass >= settledAt_ && !levelHorizonOffset_) {
    SetUpForLanding(pass, sight, keys);
  } else if (levelHorizonOffset_ && !RollingOut(pass)) {
    Fly(pass, sight, runway, keys);
  }
  lastSeen_ = Describe(sight, pipper_, runway);
  std::stable_sort(keys.begin(), keys.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.pass < b.pass; });
  return keys;
}

void ApproachPilot::Jump(uint32_t pass, std::vector<KeyEvent>& keys) {
  if (KeysPending(pass)) return;
  Press(pass, "Z", 0.1, keys);
  nextPress_ = std::max(nextPress_, pass + pace_.PassesFor(kSecondsBetweenJumps));
  if (++jumps_ == kJumps) settledAt_ = nextPress_ + pace_.PassesFor(kSecondsToSettle);
}

// Level after the jump: the horizon's place against the pipper is level
// flight's, and the aircraft is made ready to land.
void ApproachPilot::SetUpForLanding(uint32_t pass, const SightPicture& sight, std::vector<KeyEvent>& keys) {
  if (!sight.horizonY || !sight.bankDegrees || std::abs(*sight.bankDegrees) > 3) return;
  levelHorizonOffset_ = *sight.horizonY - pipper_.y;
  for (const char* key : {"3", "G", "B"}) Press(pass, key, 0.1, keys);
  flapsAt_ = pass + pace_.PassesFor(kSecondsToFlaps);
}

void ApproachPilot::Fly(uint32_t pass, const SightPicture& sight, const std::optional<RunwayPicture>& runway,
                        std::vector<KeyEvent>& keys) {
  if (!sight.horizonY || !sight.bankDegrees) return;
  const double nose = (HorizonForNose(sight, runway) - pipper_.y - *levelHorizonOffset_) / kPixelsPerDegree;
  noseTrend_.Add(pass, nose);
  const bool wasLow = low_;
  low_ = runway && runway->heightFeet < kFlareFeet;
  if (runway) heightTrend_.Add(pass, runway->heightFeet);
  if (KeysPending(pass)) return;
  if (!flapsDown_ && pass >= flapsAt_) {
    Press(pass, "F", 0.1, keys);
    flapsDown_ = true;
  }
  if (!flareStart_ && low_ && wasLow) {
    flareStart_ = pass;
    Press(pass, "1", 0.1, keys);
  }
  RollToward(pass, sight, WantedBank(runway), keys);
  // Where the nose will be once a key pressed now takes hold.
  const double coming = nose + noseTrend_.PerSecond().value_or(0) * kNoseLeadSeconds;
  const double error = coming - WantedNose(runway);  // > 0: the nose too high
  if (std::abs(error) <= kNoseSlack) return;
  Press(pass, error > 0 ? "UP" : "DOWN", std::min(std::abs(error) / kNoseDegreesPerSecond, kLongestPitchHold), keys);
}

bool ApproachPilot::RollingOut(uint32_t pass) const {
  return flareStart_ && pass >= *flareStart_ + pace_.PassesFor(kSecondsToTouchdown);
}

// The horizon the nose is judged against: the true horizon that the
// runway's narrowing shows, once enough of it is in view to tell it well
// (the hills' edge stands higher against it the lower the aircraft flies),
// and the hills' edge before, which at the final approach point's height
// lies on the true horizon.
double ApproachPilot::HorizonForNose(const SightPicture& sight, const std::optional<RunwayPicture>& runway) const {
  if (runway && runway->rows >= kRowsForTrueHorizon) return runway->horizonRow;
  return *sight.horizonY;
}

double ApproachPilot::WantedBank(const std::optional<RunwayPicture>& runway) const {
  if (!runway) return 0.0;
  const double steepest = runway->heightFeet < kLowFeet ? kSteepestLowBank : kSteepestBank;
  const double turnRight =
      kHeadingGain * (runway->farEnd.x - pipper_.x) + kLineGain * (runway->nearEnd.x - runway->farEnd.x);
  return -std::clamp(turnRight, -steepest, steepest);
}

double ApproachPilot::WantedNose(const std::optional<RunwayPicture>& runway) const {
  if (flareStart_) return kFlareNose;
  if (!runway) return kBlindGlideNose;
  if (!runway->nearEndInView) return kGlideNose;
  // How far the near end lies ahead, from its depth below the true horizon
  // and the height, and how high the glide to the aim point past it would
  // be there.
  const double depth = (runway->nearEnd.y - runway->horizonRow) / kPixelsPerDegree * M_PI / 180.0;
  if (depth <= 0) return kGlideNose;
  const double nearEndFeet = runway->heightFeet / std::tan(depth);
  const double glideHeight = (nearEndFeet + kAimPastNearEndFeet) * std::tan(kGlideDegrees * M_PI / 180.0);
  double wanted = kGlideNose - (runway->heightFeet - glideHeight) / kFeetPerDegree;
  if (const std::optional<double> climb = heightTrend_.PerSecond()) {
    wanted -= (*climb + kGlideSink) / kSinkFeetPerDegree;
  }
  return std::clamp(wanted, kSteepestNose, kHighestNose);
}

// Rolls toward the wanted bank when it is off by more than the slack; true
// when a roll key was decided.
bool ApproachPilot::RollToward(uint32_t pass, const SightPicture& sight, double wantedBank,
                               std::vector<KeyEvent>& keys) {
  const double error = *sight.bankDegrees - wantedBank;  // > 0: too far left wing down
  if (std::abs(error) <= kBankSlack) return false;
  Press(pass, error > 0 ? "RIGHT" : "LEFT", std::clamp(std::abs(error) / 40.0, 0.08, 0.3), keys);
  return true;
}

// A key held for `seconds` from the first pass the pace allows: at least
// the reaction after the look, and a press's spacing after the last key.
void ApproachPilot::Press(uint32_t pass, const std::string& key, double seconds, std::vector<KeyEvent>& keys) {
  const uint32_t down = std::max(pass + pace_.reaction, nextPress_);
  const uint32_t up = down + std::max(pace_.shortestTap, pace_.PassesFor(seconds));
  keys.push_back({down, key, true});
  keys.push_back({up, key, false});
  nextPress_ = up + pace_.pressSpacing;
}

}  // namespace screen_player
