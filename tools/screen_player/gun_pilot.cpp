#include "tools/screen_player/gun_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/units.h"
#include "sim/plane/key_rate_laws.h"
#include "tools/screen_player/view_scale.h"

namespace screen_player {
namespace {

// Beyond this many pixels from the pipper the pilot rolls the target above
// the pipper and pulls; nearer, he aims with small rolls and nudges of the
// nose.
constexpr double kFineAimPixels = 36.0;
// A target this far round from straight above the pipper (below the nose)
// and this near it is pushed onto rather than rolled over for.
constexpr double kPushOntoDegrees = 120.0;
constexpr double kPushOntoPixels = 90.0;
// A roll this large is let settle before the pull that follows it.
constexpr double kRollBeforePull = 30.0;
// Bank errors the pilot lets stand, far off and near the sight.
constexpr double kBankSlack = 8.0;
constexpr double kFineBankSlack = 3.0;
// Near the sight, a degree of roll toward it for each pixel it stands off
// to a side, judged where it will be some looks ahead.
constexpr double kBankPerPixel = 0.8;
constexpr double kLevelAimBank = 25.0;
constexpr double kFineRoll = 15.0;
constexpr double kFineLooksAhead = 4.0;
// The span of looks over which the target's sinking against the horizon
// is judged, and the seconds of that sinking the nose is moved by.
constexpr double kSinkingSeconds = 1.0;
constexpr double kSinkingAnswerSeconds = 7.0;
constexpr double kSteepestBank = 70.0;
// A target below the wings' line is rolled for past the vertical.
constexpr double kSteepestPursuitBank = 120.0;
// The search turn's bank, and the nose error let stand in it.
constexpr double kSearchBank = 50.0;
constexpr double kSearchNoseUp = 3.0;
constexpr double kNoseSlackPixels = 4.0;
constexpr double kLongestPull = 2.5;
// Space is held through the pass, as players are told: from when the
// aircraft looks some 6 pixels wide (a light bomber about 3,000 ft away) with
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
// A dive steeper than this many degrees is pulled out of with A.
constexpr double kSteepestDive = 25.0;
// How long the bank takes to settle after a roll key is let go.
constexpr double kRollSettleSeconds = 0.5;
// How long after a pass the pilot flies on before turning round to search.
constexpr double kRunOutSeconds = 3.0;
// While no marker shows, the next contact is selected this often.
constexpr double kNextContactSeconds = 1.0;

// A held roll key rolls the wings at the rate the keyboard stick asks for,
// and the bank goes on some 4 degrees after it is let go: the hold that
// turns the wings by `degrees`.
double RollHoldFor(double degrees) {
  constexpr double kOnAfter = 4, kShortest = 0.08, kLongest = 1.6, kStep = 0.01;
  const double wanted = std::max(degrees - kOnAfter, 0.0);
  double seconds = 0, rolled = 0;
  while (rolled < wanted && seconds < kLongest) {
    rolled += double(HeldRate(kRollLaw, float(seconds + kStep / 2))) * kRadiansToDegrees * kStep;
    seconds += kStep;
  }
  return std::clamp(seconds, kShortest, kLongest);
}

// A held Up or Down moves the nose about 5 degrees a second across the
// wings: the hold that moves it `share` of the way over `pixels`, at most
// a few seconds' pull.
double NoseHold(double pixels, double share) {
  return std::clamp(pixels / kPixelsPerDegree / 5.0 * share, 0.08, kLongestPull);
}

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

GunPilot::GunPilot(PersonPace pace, bool turnLeft)
    : pace_(pace), turnLeft_(turnLeft), targetSinking_(pace, kSinkingSeconds) {}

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
    // Its thin wings break up from look to look: its size is the widest it
    // looked over the last few.
    std::rotate(recentWidths_.rbegin(), recentWidths_.rbegin() + 1, recentWidths_.rend());
    recentWidths_.front() = targetWidth_;
    const int seenWidth = *std::max_element(recentWidths_.begin(), recentWidths_.end());
    fire = fire || (seenWidth >= kFiringWidth && offset <= kFiringRadius);
  }
  // The marker goes inside 1,800 ft: a target it showed near the sight is
  // then within range, even where it cannot be told from the ground behind.
  fire = fire || (!sight.marker && lastMarkerPass_ != 0 && pass - lastMarkerPass_ <= pace_.PassesFor(kPassSeconds) &&
                  markerOffset_ <= kFiringRadius);
  if (!sight.bankDegrees || NoseAboveLevel(sight).value_or(0) < -kSteepestDive * kPixelsPerDegree) {
    Recover(pass, keys);
  } else if (target) {
    Steer(pass, sight, *target, keys);
  } else {
    Search(pass, sight, keys);
  }
  UpdateGuns(pass, fire, keys);
  lastSeen_ = Describe(sight, target) + " width " + std::to_string(targetWidth_);
  lastLookPass_ = pass;
  std::stable_sort(keys.begin(), keys.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.pass < b.pass; });
  return keys;
}

// The marker while it shows (it blinks: a look between blinks keeps the
// last place), else the aircraft itself near where it was last seen.
std::optional<ScreenPoint> GunPilot::FindTarget(uint32_t pass, const SightPicture& sight,
                                                const frame_probe::RgbPicture& frame) {
  if (sight.marker) {
    // The marker's sinking against the horizon is judged over the looks
    // that saw both in a row, however long each took.
    const std::optional<double> above = sight.HeightAboveHorizon(*sight.marker);
    if (!above || lastMarkerPass_ != lastLookPass_) targetSinking_ = Trend(pace_, kSinkingSeconds);
    if (above) targetSinking_.Add(pass, -*above);
    lastMarkerPass_ = pass;
    markerOffset_ = std::hypot(sight.marker->x - pipper_.x, sight.marker->y - pipper_.y);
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
  if (!seen) return lastMarkerPass_ == lastLookPass_ ? lastTarget_ : std::nullopt;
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
  lastSide_ = offset.x < 0 ? -1 : 1;
  if (pass < nextKeyPass_ || !sight.bankDegrees) return;
  const double ahead = static_cast<double>(pace_.reaction) / pace_.lookEvery;
  const double dx = offset.x + drift.x * ahead;
  const double dy = offset.y + drift.y * ahead;
  if (std::hypot(dx, dy) > kFineAimPixels) {
    PutLiftOnTarget(pass, *sight.bankDegrees, dx, dy, keys);
  } else {
    AimFine(pass, *sight.bankDegrees, dx, FineNoseError(sight.marker.has_value(), offset, drift), keys);
  }
}

// How far the nose should move, in pixels down the screen, near the sight.
// While the marker shows, the pilot holds a collision course: he keeps the
// target steady against the horizon, since its sinking across it tells a
// pass above it (rising, below it) long before the pipper does, whatever
// the target's speed and height, and he moves the nose by some seconds of
// that drift. Once the marker is gone the pass lasts a second or two and
// the nose is left alone. Until the drift has been judged, he lays the
// pipper on the target, some looks ahead.
double GunPilot::FineNoseError(bool markerSeen, ScreenPoint offset, ScreenPoint drift) const {
  if (!markerSeen) return 0;
  if (const std::optional<double> sinking = targetSinking_.PerSecond()) return *sinking * kSinkingAnswerSeconds;
  const double share = targetWidth_ >= kCloseWidth ? 1.0 : 0.6;
  return (offset.y + drift.y * kFineLooksAhead) * share;
}

// Far off the sight, the pilot rolls until the target stands straight above
// the pipper on the screen (the way the wings pull the nose) and then pulls
// the nose up to it; one below the nose and near is pushed onto instead.
void GunPilot::PutLiftOnTarget(uint32_t pass, double bank, double dx, double dy, std::vector<KeyEvent>& keys) {
  const double fromAbove = std::atan2(dx, -dy) * 180.0 / M_PI;  // > 0: right of straight above
  const double distance = std::hypot(dx, dy);
  if (std::abs(fromAbove) > kPushOntoDegrees && distance < kPushOntoPixels) {
    Hold(pass, "UP", NoseHold(distance, 1.0), keys);
    return;
  }
  const double wantedBank = std::clamp(bank - fromAbove, -kSteepestPursuitBank, kSteepestPursuitBank);
  const bool rolled = RollToward(pass, bank, wantedBank, kBankSlack, keys);
  if (rolled && std::abs(bank - wantedBank) > kRollBeforePull) return;
  // The part of the offset along the pull.
  const double above = distance * std::cos((fromAbove - (bank - wantedBank)) * M_PI / 180.0);
  if (above > 0) Hold(pass + (rolled ? pace_.pressSpacing : 0), "DOWN", NoseHold(above, 1.0), keys);
}

// Near the sight: small rolls toward its side and the nose onto it, about
// half way at a time until close in, both keys at once when both are off.
void GunPilot::AimFine(uint32_t pass, double bank, double dx, double dy, std::vector<KeyEvent>& keys) {
  // Near level (a pass met head-on or from straight behind) the bank
  // itself follows the side the sight is off to, so that a wing dropping on
  // its own is caught before the sight drifts off; in a turn the roll is
  // made from the turn's bank.
  const double roll = std::clamp(dx * kBankPerPixel, -kFineRoll, kFineRoll);
  const double from = std::abs(bank) < kLevelAimBank ? 0.0 : bank;
  const double wantedBank = std::clamp(from - roll, -kSteepestBank, kSteepestBank);
  const bool rolled = RollToward(pass, bank, wantedBank, kFineBankSlack, keys);
  if (std::abs(dy) < 2) return;
  Hold(pass + (rolled ? pace_.pressSpacing : 0), dy < 0 ? "DOWN" : "UP", NoseHold(std::abs(dy), 1.0), keys);
}

// No target in view: fly on straight after a pass, then turn round toward
// the side it was last seen on, the nose held on the horizon with pulls,
// until the marker shows again.
void GunPilot::Search(uint32_t pass, const SightPicture& sight, std::vector<KeyEvent>& keys) {
  if (pass < nextKeyPass_) return;
  const bool runningOut = lastTarget_ && pass - lastTargetPass_ < pace_.PassesFor(kRunOutSeconds);
  const bool left = lastSide_ == 0 ? turnLeft_ : lastSide_ < 0;
  const double wantedBank = runningOut ? 0.0 : (left ? kSearchBank : -kSearchBank);
  // Another enemy may be in view unmarked: N selects the readout's next
  // contact, and the marker shows it if it is in front.
  if (!runningOut && pass - lastMarkerPass_ >= pace_.PassesFor(kNextContactSeconds) &&
      pass - lastNextContactPass_ >= pace_.PassesFor(kNextContactSeconds)) {
    keys.push_back({pass + pace_.reaction, "N", true});
    keys.push_back({pass + pace_.reaction + pace_.shortestTap, "N", false});
    lastNextContactPass_ = pass;
  }
  if (RollToward(pass, *sight.bankDegrees, wantedBank, kBankSlack, keys)) return;
  const std::optional<double> level = NoseAboveLevel(sight);
  if (!level) return;
  // The nose a little above level, so that the turn keeps its height: an
  // enemy above is out of the view's top.
  const std::optional<double> nose = *level - kSearchNoseUp * kPixelsPerDegree;
  if (std::abs(*nose) < kNoseSlackPixels) return;
  // In the bank a pull raises the nose only by the share of it across the
  // horizon.
  const double upward = std::max(std::cos(*sight.bankDegrees * M_PI / 180.0), 0.3);
  Hold(pass, *nose > 0 ? "UP" : "DOWN", NoseHold(std::abs(*nose) / upward, 1.0), keys);
}

// The pipper's height above where it stands in level flight, in pixels
// across the horizon: > 0, the nose above level.
std::optional<double> GunPilot::NoseAboveLevel(const SightPicture& sight) const {
  if (!sight.horizonY || !sight.bankDegrees || !levelHorizonOffset_) return std::nullopt;
  const double across = (*sight.horizonY - pipper_.y) * std::cos(*sight.bankDegrees * M_PI / 180.0);
  return across - *levelHorizonOffset_;
}

// No horizon in view, or the nose far below it: A rolls the wings level and
// holds the height, as players are told; the fight goes on once the
// horizon is back.
void GunPilot::Recover(uint32_t pass, std::vector<KeyEvent>& keys) {
  if (pass < nextKeyPass_ || pass - lastRecoveryPass_ < pace_.PassesFor(kRecoverySeconds)) return;
  Hold(pass, "A", 0.08, keys);
  lastRecoveryPass_ = pass;
}

// Rolls toward the wanted bank when it is off by more than the slack; true
// when a roll key was decided.
bool GunPilot::RollToward(uint32_t pass, double bank, double wantedBank, double slack, std::vector<KeyEvent>& keys) {
  const double error = bank - wantedBank;  // > 0: too far left wing down
  if (std::abs(error) <= slack) return false;
  Hold(pass, error > 0 ? "RIGHT" : "LEFT", RollHoldFor(std::abs(error)), keys);
  // The roll goes on a little after the key is let go while the stick
  // stops it: the next roll key waits for the bank to settle.
  nextKeyPass_ = std::max(nextKeyPass_, keys.back().pass + pace_.PassesFor(kRollSettleSeconds));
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
