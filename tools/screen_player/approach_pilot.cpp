#include "tools/screen_player/approach_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
// Pixels of the 640-wide cockpit view to a degree, near enough for a
// person's judgement of how far to move the nose.
constexpr double kPixelsPerDegree = 9.0;
// The view's scale as the runway shows it: 250 ft across looks 62 pixels
// wide from 2,500 ft.
constexpr double kRunwayPixelsPerDegree = 10.8;
// The glide aims this far past the runway's near end, so that a glide that
// ends a little short still touches down on the runway.
constexpr double kAimPastNearEndFeet = 0.0;
// The glide: the nose some degrees below level, more while the runway's
// near end lies further below the horizon than the glide's own angle (the
// aircraft is above its path) and less while it lies nearer it, and less
// again while it climbs up the windscreen (the glide would end short).
constexpr double kGlideDegrees = 3.0;
constexpr double kGlideNose = -3.0;
// Before the runway shows (it is drawn within about two miles), a steeper
// nose brings the aircraft down from the final approach point's 1,500 ft.
constexpr double kBlindGlideNose = -4.5;
constexpr double kGlideGain = 2.0;
constexpr double kClimbGain = 4.0;  // degrees of nose for each degree a second the near end climbs
constexpr double kSteepestNose = -7.0;
constexpr double kHighestNose = 1.5;
constexpr double kNoseSlack = 0.6;
// The flare: the nose up a little when the wheels are this close, the
// wings left as they are (Left and Right steer the wheels once down), and
// the throttle back to its first step once the wheels are on the runway,
// a few seconds later, so the brakes stop the aircraft on it.
constexpr double kFlareFeet = 80.0;
constexpr double kFlareNose = 2.0;
constexpr double kSecondsToTouchdown = 4.0;
// The line: a degree of bank for each pixel the runway's far end stands off
// the nose, and for each its near end leans off the far end, up to 8.
constexpr double kHeadingGain = 0.5;
constexpr double kLineGain = 0.5;
constexpr double kSteepestBank = 8.0;
// Close to the ground the wings are only levelled: a bank there carries
// the aircraft off its line as it lands.
constexpr double kLevelWingsFeet = 150.0;
constexpr double kBankSlack = 2.5;

std::string Describe(const SightPicture& sight, ScreenPoint pipper, const std::optional<RunwayPicture>& runway) {
  char text[160];
  std::snprintf(text, sizeof text, "pipper %.0f,%.0f bank %.1f horizon %.0f", pipper.x, pipper.y,
                sight.bankDegrees.value_or(NAN), sight.horizonY.value_or(NAN));
  std::string seen = text;
  if (runway) {
    std::snprintf(text, sizeof text, " runway near %.0f,%.0f%s width %d far %.0f,%.0f true horizon %.0f height %.0f",
                  runway->nearEnd.x, runway->nearEnd.y, runway->nearEndInView ? "" : " cut", runway->nearWidth,
                  runway->farEnd.x, runway->farEnd.y, runway->horizonRow, runway->heightFeet);
    seen += text;
  }
  return seen;
}

}  // namespace

ApproachPilot::ApproachPilot(PersonPace pace) : pace_(pace) {}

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
  } else if (levelHorizonOffset_) {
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
  if (KeysPending(pass) || !sight.horizonY || !sight.bankDegrees) return;
  if (!flapsDown_ && pass >= flapsAt_) {
    Press(pass, "F", 0.1, keys);
    flapsDown_ = true;
  }
  if (!flareStart_ && runway && runway->heightFeet < kFlareFeet) flareStart_ = pass;
  if (flareStart_ && !throttleClosed_ && pass >= *flareStart_ + pace_.PassesFor(kSecondsToTouchdown)) {
    Press(pass, "1", 0.1, keys);
    throttleClosed_ = true;
  }
  if (!flareStart_) RollToward(pass, sight, WantedBank(runway), keys);
  const double nose = (*sight.horizonY - pipper_.y - *levelHorizonOffset_) / kPixelsPerDegree;
  const double error = nose - WantedNose(pass, runway);  // > 0: the nose too high
  if (std::abs(error) <= kNoseSlack) return;
  Press(pass, error > 0 ? "UP" : "DOWN", std::clamp(std::abs(error) / 10.0, 0.08, 0.4), keys);
}

double ApproachPilot::WantedBank(const std::optional<RunwayPicture>& runway) const {
  if (!runway || runway->heightFeet < kLevelWingsFeet) return 0.0;
  const double turnRight =
      kHeadingGain * (runway->farEnd.x - pipper_.x) + kLineGain * (runway->nearEnd.x - runway->farEnd.x);
  return -std::clamp(turnRight, -kSteepestBank, kSteepestBank);
}

double ApproachPilot::WantedNose(uint32_t pass, const std::optional<RunwayPicture>& runway) {
  if (!runway) return kBlindGlideNose;
  if (runway->heightFeet < kFlareFeet) return kFlareNose;
  if (!runway->nearEndInView) {
    lastDepth_.reset();
    return kGlideNose;
  }
  // How far below the true horizon the aim point lies: the near end's depth
  // scaled by their distances, the near end's told by its width.
  const double nearEndFeet = kRunwayWidthFeet * kRunwayPixelsPerDegree * 180.0 / M_PI / runway->nearWidth;
  const double depth = (runway->nearEnd.y - runway->horizonRow) / kRunwayPixelsPerDegree * nearEndFeet /
                       (nearEndFeet + kAimPastNearEndFeet);
  double sinking = 0;  // degrees a second the near end sinks in the view
  if (lastDepth_) sinking = (depth - *lastDepth_) * 1000.0 / ((pass - lastDepthPass_) * pace_.passMs);
  lastDepth_ = depth;
  lastDepthPass_ = pass;
  const double wanted = kGlideNose - kGlideGain * (depth - kGlideDegrees) - kClimbGain * sinking;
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
