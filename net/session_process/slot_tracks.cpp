#include "net/session_process/slot_tracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/aircraft_type_table.h"
#include "core/believed_speed.h"
#include "core/units.h"
#include "net/session_process/net_checks.h"
#include "sim/slot_overrides.h"

namespace {

// The speed the flight builder starts a network player at, ft/s.
constexpr double kStartSpeed = kNetworkStartMph * kMissionFeetPerSecondPerMph<float>;
// A start state is taken within a second or so of the start: this far from
// the start speed (ft/s).
constexpr double kStartSpeedMargin = 150.0;
// How far ahead of this machine's clock a stamp counts: the clocks of two
// machines that follow the host differ by no more than this and their
// uncertainties.
constexpr float kStampLead = 1.0f;
constexpr float kTrackSpacing = 0.5f;  // s of network clock between the points of a track
// How much nearer the start circle's centre than the aircraft a newcomer
// starts off another may have been, as this machine knew the two: their
// positions may be half a second apart in time here, and were told the
// newcomer at other times, ft.
constexpr double kNearestMargin = 2000.0;
// A position older than this (s of network clock) tells nothing of where an
// aircraft is now.
constexpr float kStalePosition = 6.0f;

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

// The fastest a state of the type is believed to fly, ft/s.
double FastestOf(int32_t type) { return double(FastestBelieved(TypeCodeOfNumber(type))); }

// Whether the position lies where an aircraft started there flies in on
// its first few seconds: within the margin of its way in.
bool OnTheWayIn(const SlotTracks::Position& at, const NetworkStart& start) {
  const double radians = double(start.Heading) * std::numbers::pi / 180.0;
  const double north = std::cos(radians), east = std::sin(radians);
  const double dx = at[0] - start.X, dy = at[1] - start.Y, dz = at[2] - kNetworkStartZ;
  const double along = std::clamp(dx * north + dy * east, 0.0, kStartSpeed * SlotTracks::kFirstStateWithin);
  return std::hypot(dx - along * north, dy - along * east, dz) <= SlotTracks::kStartMargin;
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
  if (!IsTypeCodeNumber(state.AircraftType)) return "no aircraft type";
  const double fastest = FastestOf(state.AircraftType);
  if (SpeedOf(state) > fastest) return "faster than its type flies";
  const Place& place = places_[size_t(state.Slot)];
  if (!place.bBelieved) {
    return place.bSawTaken && !IsStart(state, clock, uncertainty) ? "a new holder's aircraft not at its start" : nullptr;
  }
  const float since = std::max(CountedStamp(state.Stamp, clock, uncertainty) - place.Last.Clock, t - place.LastArrival);
  const float time = std::max(since, 0.0f) + uncertainty;
  const double reach = (std::max(fastest, FastestOf(place.Type)) + double(kDriftPerSecond)) * double(time);
  if (Distance(PositionOf(state), place.Last.At) <= reach) return nullptr;
  if (since >= kRestartTime && IsStart(state, clock, uncertainty)) return nullptr;
  return "further than it could have flown";
}

bool SlotTracks::IsStart(const NetPlaneState& state, float clock, float uncertainty) const {
  if (state.Damage != 0.0f || std::fabs(SpeedOf(state) - kStartSpeed) > kStartSpeedMargin) return false;
  if (state.Slot < 0 || state.Slot >= kNumNetworkPlaces) return false;
  return OnTheWayIn(PositionOf(state), StartOnTheCircle(state.Slot)) || StartsOffAnother(state, clock, uncertainty);
}

// Whether the state lies on the way in from a start two miles off another
// aircraft where this machine knew it lately, that aircraft being then the
// one nearest the start circle's centre.
bool SlotTracks::StartsOffAnother(const NetPlaneState& state, float clock, float uncertainty) const {
  const float oldest = clock - kKnownPositionAge - uncertainty;
  const Position at = PositionOf(state);
  for (int32_t other = 0; other < kSlots; ++other) {
    const Place& place = places_[size_t(other)];
    if (other == state.Slot || !place.NumPoints) continue;
    for (size_t i = 0; i <= place.NumPoints; ++i) {
      const Point& point = i < place.NumPoints ? place.Track[i] : place.Last;
      if (point.Clock < oldest || !NearestTheCentre(other, point, state.Slot)) continue;
      if (OnTheWayIn(at, StartOffAircraft(state.Slot, point.At[0], point.At[1]))) return true;
    }
  }
  return false;
}

// Whether no aircraft but the slot's and the newcomer's lay nearer the start
// circle's centre than the slot's aircraft at the point, at about its time,
// by more than two aircraft may differ as the newcomer knew them. An
// aircraft that entered within a track's spacing of the point's time does
// not count: the newcomer chose from what it knew then, which may not yet
// have held that aircraft.
bool SlotTracks::NearestTheCentre(int32_t slot, const Point& point, int32_t newcomer) const {
  const Position centre{kNetworkStartNorth, kNetworkStartEast, kNetworkStartZ};
  const double distance = Distance(point.At, centre) - kNearestMargin;
  for (int32_t other = 0; other < kSlots; ++other) {
    const Place& place = places_[size_t(other)];
    if (other == slot || other == newcomer || !place.NumPoints || place.Entered > point.Clock - kTrackSpacing) continue;
    for (size_t i = 0; i <= place.NumPoints; ++i) {
      const Point& then = i < place.NumPoints ? place.Track[i] : place.Last;
      if (std::fabs(then.Clock - point.Clock) <= kTrackSpacing && Distance(then.At, centre) < distance) return false;
    }
  }
  return true;
}

void SlotTracks::Believe(const NetPlaneState& state, float t, float clock, float uncertainty) {
  if (!InRange(state.Slot)) return;
  Place& place = places_[size_t(state.Slot)];
  place.bBelieved = true;
  place.Type = state.AircraftType;
  place.LastArrival = t;
  AddPoint(place, {PositionOf(state), CountedStamp(state.Stamp, clock, uncertainty)});
}

void SlotTracks::NoteOwn(int32_t slot, const Position& at, float clock) {
  if (InRange(slot)) AddPoint(places_[size_t(slot)], {at, clock});
}

void SlotTracks::NoteRound(int32_t slot, float t) {
  if (!InRange(slot)) return;
  places_[size_t(slot)].bFired = true;
  places_[size_t(slot)].LastRound = t;
}

void SlotTracks::AddPoint(Place& place, const Point& point) {
  const Point& newest = place.Track[(place.NextPoint + kTrackPoints - 1) % kTrackPoints];
  const bool spaced = !place.NumPoints || !(std::fabs(point.Clock - newest.Clock) < kTrackSpacing);
  if (!place.NumPoints) place.Entered = point.Clock;
  place.Last = point;
  if (!spaced) return;
  place.Track[place.NextPoint] = point;
  place.NextPoint = (place.NextPoint + 1) % kTrackPoints;
  place.NumPoints = std::min(place.NumPoints + 1, kTrackPoints);
}

bool SlotTracks::FiredLately(int32_t slot, float t, float uncertainty) const {
  return InRange(slot) && places_[size_t(slot)].bFired &&
         t - places_[size_t(slot)].LastRound <= kRoundFlight + uncertainty;
}

bool SlotTracks::WithinReach(int32_t slot, int32_t other, float clock, float uncertainty) const {
  if (!InRange(slot) || !InRange(other)) return false;
  const Place& a = places_[size_t(slot)];
  const Place& b = places_[size_t(other)];
  const float stale = clock - kStalePosition - uncertainty;
  if (!a.NumPoints || !b.NumPoints || a.Last.Clock < stale || b.Last.Clock < stale) return false;
  const float apart = std::fabs(a.Last.Clock - b.Last.Clock);
  return Distance(a.Last.At, b.Last.At) <= kGunReach + double(kFastestOfAllTypes) * double(apart);
}
