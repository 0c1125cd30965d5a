/*
 * Estimates the host's clock from ping round trips. Sent records each ping, Correction pairs a
 * reply with it and stores a sample, and Best picks the sample with the smallest bound for both
 * the correction and Uncertainty.
 */
#include "net/session_process/clock_filter.h"

#include <algorithm>

namespace {

// A sample's bound on the clock at frame time t: half its round trip and
// the drift since it was taken.
template <typename Sample>
float BoundAt(const Sample& sample, float t) {
  // A 0.2 s round trip taken 50 s ago gives 0.1 + 0.1 = 0.2 s, no better than a fresh one of 0.4
  // s.
  return 0.5f * sample.RoundTrip + ClockFilter::kDrift * std::max(t - sample.At, 0.0f);
}

}  // namespace

void ClockFilter::Sent(float clock, float t) {
  pings_[nextPing_] = {clock, t, true};
  nextPing_ = (nextPing_ + 1) % pings_.size();
}

std::optional<float> ClockFilter::Correction(float pingClock, float replyClock, float t, float clock) {
  auto ping = std::find_if(pings_.begin(), pings_.end(),
                           [&](const Ping& p) { return p.bWaiting && p.Clock == pingClock; });
  if (ping == pings_.end()) return std::nullopt;
  // Spent even if the round trip is then refused, so a duplicate reply finds no ping.
  ping->bWaiting = false;
  const float roundTrip = t - ping->SentAt;
  if (!(roundTrip >= 0.0f && roundTrip <= kLongestRoundTrip)) return std::nullopt;
  std::rotate(samples_.rbegin(), samples_.rbegin() + 1, samples_.rend());
  samples_[0] = {roundTrip, replyClock + 0.5f * roundTrip - clock, t};
  numSamples_ = std::min(numSamples_ + 1, samples_.size());
  const float correction = Best(t)->Offset;
  // The caller adds the correction to its clock, so stored offsets shrink by as much; otherwise
  // the next reply would apply it again.
  for (size_t i = 0; i < numSamples_; ++i) samples_[i].Offset -= correction;
  return correction;
}

std::optional<float> ClockFilter::Uncertainty(float t) const {
  const Sample* best = Best(t);
  if (!best) return std::nullopt;
  return BoundAt(*best, t);
}

const ClockFilter::Sample* ClockFilter::Best(float t) const {
  if (numSamples_ == 0) return nullptr;
  return &*std::min_element(samples_.begin(), samples_.begin() + numSamples_,
                            [t](const Sample& a, const Sample& b) { return BoundAt(a, t) < BoundAt(b, t); });
}
