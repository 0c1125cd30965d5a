#include "tools/screen_player/gun_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace screen_player {
namespace {

// Pixels of the 640-wide cockpit view to a degree, near enough for a
// person's judgement of how far to move the nose.
constexpr double kPixelsPerDegree = 9.0;
// A bank error the pilot lets stand, and the bank he turns with when the
// sight is off to a side: a degree of bank for each pixel, up to 35.
constexpr double kBankSlack = 6.0;
constexpr double kBankPerPixel = 1.0;
constexpr double kSteepestAimingBank = 35.0;
constexpr double kSearchBank = 55.0;
// Space is held through the pass, as players are told: from when the
// aircraft looks some 6 pixels wide (a light bomber about 2,500 ft away) with
// the sight near it, until it has been out of sight for half a second.
constexpr double kFiringRadius = 20.0;
constexpr int kFiringWidth = 6;
constexpr double kBurstAfterLost = 0.5;
// An aircraft this wide is within about a mile: the last seconds of a pass.
constexpr int kCloseWidth = 3;
// How long after the marker goes (inside 1,800 ft) the pass lasts.
constexpr double kPassSeconds = 2.5;
// How long the altitude hold is given to level the aircraft before A is
// pressed again.
constexpr double kRecoverySeconds = 4.0;
// How long after a pass the pilot flies on before turning round to search.
constexpr double kRunOutSeconds = 10.0;

std::string Point(const std::optional<ScreenPoint>& point) {
  if (!point) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.0f,%.0f", point->x, point->y);
  return text;
}

std::string Describe(const SightPicture& sight, const std::optional<ScreenPoint>& target) {
  char bank[16] = "-";
  if (sight.bankDegrees) std::snprintf(bank, sizeof bank, "%.1f", *sight.bankDegrees);
  return "pipper " + Point(sight.pipper) + " marker " + Point(sight.marker) + " target " + Point(target) + " bank " +
         bank + " horizon " + (sight.horizonY ? std::to_string(static_cast<int>(*sight.horizonY)) : "-");
}

}  // namespace

GunPilot::GunPilot(PersonPace pace, bool turnLeft) : pace_(pace), turnLeft_(turnLeft) {}

std::vector<KeyEvent> GunPilot::Look(uint32_t pass, const frame_probe::RgbPicture& frame) {
  const SightPicture sight = ReadSightPicture(frame);
  if (sight.pipper) pipper_ = *sight.pipper;
  if (sight.horizonY && sight.bankDegrees && std::abs(*sight.bankDegrees) < 3 && !levelHorizonOffset_) {
    levelHorizonOffset_ = *sight.horizonY - pipper_.y;
  }
  std::vector<KeyEvent> keys;
  const std::optional<ScreenPoint> target = FindTarget(pass, sight, frame);
  bool fire = firing_ && pass - lastTargetPass_ <= pace_.PassesFor(kBurstAfterLost);
  if (target) {
    const double offset = std::hypot(target->x - pipper_.x, target->y - pipper_.y);
    fire = fire || (targetWidth_ >= kFiringWidth && offset <= kFiringRadius);
    Steer(pass, sight, *target, keys);
  } else {
    Search(pass, sight, keys);
  }
  UpdateGuns(pass, fire, keys);
  lastSeen_ = Describe(sight, target) + " width " + std::to_string(targetWidth_);
  std::stable_sort(keys.begin(), keys.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.pass < b.pass; });
  return keys;
}

// The marker while it shows (it blinks: a look between blinks keeps the
// last place), else the aircraft itself near where it was last seen.
std::optional<ScreenPoint> GunPilot::FindTarget(uint32_t pass, const SightPicture& sight,
                                                const frame_probe::RgbPicture& frame) {
  if (sight.marker) {
    lastMarkerPass_ = pass;
    lastTarget_ = sight.marker;
    lastTargetPass_ = pass;
    const std::optional<SeenAircraft> inside = FindAircraftNear(frame, sight, *sight.marker, 14);
    targetWidth_ = inside ? inside->width : 0;
    return sight.marker;
  }
  // Without the marker the aircraft is followed only through the pass, while
  // it is near: any speck near the sight later is not taken for it.
  if (!lastTarget_ || pass - lastMarkerPass_ > pace_.PassesFor(kPassSeconds)) return std::nullopt;
  const std::optional<SeenAircraft> seen = FindAircraftNear(frame, sight, *lastTarget_, 40);
  if (!seen) return pass - lastMarkerPass_ <= pace_.lookEvery ? lastTarget_ : std::nullopt;
  lastTarget_ = seen->centre;
  lastTargetPass_ = pass;
  targetWidth_ = seen->width;
  return seen->centre;
}

void GunPilot::Steer(uint32_t pass, const SightPicture& sight, ScreenPoint target, std::vector<KeyEvent>& keys) {
  // Where the sight will be off when a key decided now takes effect: the
  // drift since the last look goes on (a pass closing on a target above or
  // below the line of flight makes it climb or sink on the screen ever
  // faster).
  const ScreenPoint offset{target.x - pipper_.x, target.y - pipper_.y};
  const ScreenPoint drift = lastOffset_ ? ScreenPoint{offset.x - lastOffset_->x, offset.y - lastOffset_->y} : ScreenPoint{};
  lastOffset_ = offset;
  if (pass < nextKeyPass_) return;
  const double ahead = static_cast<double>(pace_.reaction) / pace_.lookEvery;
  const double dx = offset.x + drift.x * ahead;
  const double dy = offset.y + drift.y * ahead;
  const double wantedBank = -std::clamp(dx * kBankPerPixel, -kSteepestAimingBank, kSteepestAimingBank);
  // The wings toward the bank that turns the sight onto the target, and the
  // nose toward it (Down pulls the nose up, about half way at a time), both
  // keys at once when both are off.
  const bool rolled = RollToward(pass, sight, wantedBank, keys);
  if (std::abs(dy) < 3) return;
  // Close in, the nose goes all the way at once: the sight must be on the
  // aircraft's height within a few feet as it passes.
  const double share = targetWidth_ >= kCloseWidth ? 1.0 : 0.6;
  const double seconds = std::clamp(std::abs(dy) / kPixelsPerDegree / 5.0 * share, 0.08, 0.6);
  Hold(pass + (rolled ? pace_.pressSpacing : 0), dy < 0 ? "DOWN" : "UP", seconds, keys);
}

// No target in view: fly on straight after a pass, then turn round, holding
// the nose on the horizon, until the marker shows again.
void GunPilot::Search(uint32_t pass, const SightPicture& sight, std::vector<KeyEvent>& keys) {
  if (pass < nextKeyPass_) return;
  const bool runningOut = lastTarget_ && pass - lastTargetPass_ < pace_.PassesFor(kRunOutSeconds);
  const double wantedBank = runningOut ? 0.0 : (turnLeft_ ? kSearchBank : -kSearchBank);
  if (!sight.bankDegrees) {
    // No horizon in view: A rolls the wings level and holds the height, as
    // players are told; the turn starts again once the horizon is back.
    if (pass - lastRecoveryPass_ >= pace_.PassesFor(kRecoverySeconds)) {
      Hold(pass, "A", 0.08, keys);
      lastRecoveryPass_ = pass;
    }
    return;
  }
  if (RollToward(pass, sight, wantedBank, keys)) return;
  if (!sight.horizonY || !levelHorizonOffset_) return;
  const double nose = *sight.horizonY - pipper_.y - *levelHorizonOffset_;  // > 0: the nose above level
  if (std::abs(nose) < 4) return;
  const double seconds = std::clamp(std::abs(nose) / kPixelsPerDegree / 5.0 * 0.5, 0.08, 0.6);
  Hold(pass, nose > 0 ? "UP" : "DOWN", seconds, keys);
}

// Rolls toward the wanted bank when it is off by more than the slack; true
// when a roll key was decided.
bool GunPilot::RollToward(uint32_t pass, const SightPicture& sight, double wantedBank, std::vector<KeyEvent>& keys) {
  if (!sight.bankDegrees) return false;
  const double error = *sight.bankDegrees - wantedBank;  // > 0: too far left wing down
  if (std::abs(error) <= kBankSlack) return false;
  const double seconds = std::clamp(std::abs(error) / 40.0, 0.08, 0.8);
  Hold(pass, error > 0 ? "RIGHT" : "LEFT", seconds, keys);
  return true;
}

// A key held for `seconds` from the first pass the pace allows; the next
// key waits until this one's effect can have been seen at a look.
void GunPilot::Hold(uint32_t pass, const std::string& key, double seconds, std::vector<KeyEvent>& keys) {
  const uint32_t down = pass + pace_.reaction;
  const uint32_t up = down + std::max(pace_.shortestTap, pace_.PassesFor(seconds));
  keys.push_back({down, key, true});
  keys.push_back({up, key, false});
  nextKeyPass_ = std::max(nextKeyPass_, up + pace_.pressSpacing);
}

void GunPilot::UpdateGuns(uint32_t pass, bool fire, std::vector<KeyEvent>& keys) {
  if (fire == firing_) return;
  firing_ = fire;
  keys.push_back({pass + pace_.reaction, "SPACE", fire});
}

}  // namespace screen_player
