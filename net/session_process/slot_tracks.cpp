#include "net/session_process/slot_tracks.h"

#include <algorithm>
#include <cmath>

#include "net/session_process/net_checks.h"
#include "sim/slot_overrides.h"

namespace {

constexpr double kFeetPerSecondPerMph = 5280.0 / 3600.0;
// A start state is taken within a second or so of the start: this far from
// the start height and speed.
constexpr double kStartHeightMargin = 1000.0;
constexpr double kStartSpeedMargin = 150.0;
// The nearest a network flight starts an aircraft to another that has
// flown a while: two miles off the nearest known, heading for it, or on the
// start circle. Two players who confirm together may be started at one
// point, and the first has flown on at least 2,900 ft once it is no longer
// fresh (kFreshEntry at the start speed).
constexpr double kStartClearance = 2000.0;
// How far a believed state may lie off its aircraft's path for the few feet
// a sender lets its prediction drift before it sends again.
constexpr double kPositionSlack = 200.0;
// How far ahead of this machine's clock a stamp counts: the clocks of two
// machines that follow the host differ by no more than this and their
// uncertainties.
constexpr float kStampLead = 1.0f;
constexpr float kTrackSpacing = 0.5f;  // s of network clock between the points of a track
// Two positions count as at the same time within this (s).
constexpr float kSameTime = 1.0f;
// A position older than this (s of network clock) tells nothing of where an
// aircraft is now.
constexpr float kStalePosition = 6.0f;
// Players who confirm together may be started at one point (two miles off
// the same aircraft): an aircraft that entered the world less than this
// long ago (s) leaves the next its start.
constexpr float kFreshEntry = 5.0f;

double Distance(const SlotTracks::Position& a, const SlotTracks::Position& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

SlotTracks::Position PositionOf(const NetPlaneState& state) { return {state.X, state.Y, double(state.Z)}; }

double SpeedOf(const NetPlaneState& state) {
  const Vec3& v = state.BodyVelocity;
  return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
}

float CountedStamp(float stamp, float clock, float uncertainty) {
  return std::min(stamp, clock + kStampLead + uncertainty);
}

}  // namespace

void SlotTracks::WatchPlaces(const CGame& game, float t) {
  const int32_t own = game.Session.OwnPlayerId;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const int32_t holder = game.NetSlots.PlayerId[size_t(slot)];
    Place& place = places_[size_t(slot)];
    if (holder == place.Holder) continue;
    if (holder == own && own != 0 && ownSince_ < 0) ownSince_ = t;
    const bool settled = ownSince_ >= 0 && t - ownSince_ > kSettleTime;
    const bool sawTaken = holder != 0 && holder != own &&
                          (settled || place.Holder != 0 || IsNewcomer(game, holder) || HeldElsewhere(holder, slot));
    place = Place{holder, place.Holder, t, sawTaken};
  }
}

bool SlotTracks::HeldElsewhere(int32_t player, int32_t slot) const {
  for (int32_t other = 0; other < kSlots; ++other) {
    const Place& place = places_[size_t(other)];
    if (other != slot && (place.Holder == player || place.Previous == player)) return true;
  }
  return false;
}

const char* SlotTracks::Refusal(const NetPlaneState& state, float t, float clock, float uncertainty) const {
  if (!InRange(state.Slot)) return "no slot";
  if (SpeedOf(state) > double(kFastestAircraft * kSpeedMargin)) return "faster than any aircraft";
  const Place& place = places_[size_t(state.Slot)];
  if (!place.bBelieved) return place.bSawTaken && !IsStart(state) ? "a new holder's aircraft not at its start" : nullptr;
  const float since = std::max(CountedStamp(state.Stamp, clock, uncertainty) - place.Last.Clock, t - place.LastArrival);
  const float time = std::max(since, 0.0f) + uncertainty;
  const double reach = double(kFastestAircraft * kSpeedMargin) * double(time) + kPositionSlack;
  if (Distance(PositionOf(state), place.Last.At) <= reach) return nullptr;
  if (since >= kRestartTime && IsStart(state)) return nullptr;
  return "further than it could have flown";
}

bool SlotTracks::IsStart(const NetPlaneState& state) const {
  return state.Damage == 0.0f && std::fabs(double(state.Z) - kNetworkStartZ) <= kStartHeightMargin &&
         std::fabs(SpeedOf(state) - double(kNetworkStartMph) * kFeetPerSecondPerMph) <= kStartSpeedMargin &&
         ClearOfOthers(state.Slot, PositionOf(state));
}

bool SlotTracks::ClearOfOthers(int32_t slot, const Position& at) const {
  float newest = 0;
  for (const Place& place : places_) {
    if (place.NumPoints) newest = std::max(newest, place.Last.Clock);
  }
  for (int32_t other = 0; other < kSlots; ++other) {
    const Place& place = places_[size_t(other)];
    if (other == slot || !place.NumPoints || newest - place.Last.Clock > kStalePosition) continue;
    if (place.Last.Clock - place.FirstClock < kFreshEntry) continue;
    if (Distance(place.Last.At, at) < kStartClearance) return false;
  }
  return true;
}

void SlotTracks::Believe(const NetPlaneState& state, float t, float clock, float uncertainty) {
  if (!InRange(state.Slot)) return;
  Place& place = places_[size_t(state.Slot)];
  place.bBelieved = true;
  place.LastArrival = t;
  AddPoint(place, {PositionOf(state), CountedStamp(state.Stamp, clock, uncertainty)});
}

void SlotTracks::NoteOwn(int32_t slot, const Position& at, float clock) {
  if (InRange(slot)) AddPoint(places_[size_t(slot)], {at, clock});
}

void SlotTracks::AddPoint(Place& place, const Point& point) {
  const Point& newest = place.Track[(place.NextPoint + kTrackPoints - 1) % kTrackPoints];
  const bool spaced = !place.NumPoints || !(std::fabs(point.Clock - newest.Clock) < kTrackSpacing);
  if (!place.NumPoints) place.FirstClock = point.Clock;
  place.Last = point;
  if (!spaced) return;
  place.Track[place.NextPoint] = point;
  place.NextPoint = (place.NextPoint + 1) % kTrackPoints;
  place.NumPoints = std::min(place.NumPoints + 1, kTrackPoints);
}

bool SlotTracks::CameWithinReach(int32_t slot, int32_t other) const {
  if (!InRange(slot) || !InRange(other)) return false;
  const Place& a = places_[size_t(slot)];
  const Place& b = places_[size_t(other)];
  if (!a.NumPoints || !b.NumPoints) return false;
  const auto near = [](const Point& p, const Point& q) {
    const float apart = std::fabs(p.Clock - q.Clock);
    return apart <= kSameTime && Distance(p.At, q.At) <= kGunReach + double(kFastestAircraft) * double(apart);
  };
  for (size_t i = 0; i <= a.NumPoints; ++i) {
    const Point& p = i < a.NumPoints ? a.Track[i] : a.Last;
    for (size_t j = 0; j <= b.NumPoints; ++j) {
      if (near(p, j < b.NumPoints ? b.Track[j] : b.Last)) return true;
    }
  }
  return false;
}
