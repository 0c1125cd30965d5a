#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "net/session_process/clock_filter.h"

namespace {

// The host's clock runs this far ahead of the follower's at the start.
constexpr float kHostAhead = 2.0f;

struct Exchange {
  float out, back;  // s on the way to the host and back
};

// Pings once a second through the exchanges' delays and returns the
// follower's error against the host's clock after each reply, with the
// uncertainty the filter gave.
struct FollowedClock {
  std::vector<float> errors, bounds;
};
FollowedClock Follow(const std::vector<Exchange>& exchanges) {
  ClockFilter filter;
  float offset = 0.0f;  // the follower's clock less its frame time
  FollowedClock run;
  for (size_t i = 0; i < exchanges.size(); ++i) {
    const float sentAt = 1.0f * float(i);
    const float repliedAt = sentAt + exchanges[i].out;
    const float readAt = repliedAt + exchanges[i].back;
    filter.Sent(sentAt + offset, sentAt);
    if (std::optional<float> c = filter.Correction(sentAt + offset, repliedAt + kHostAhead, readAt, readAt + offset)) {
      offset += *c;
    }
    run.errors.push_back(offset - kHostAhead);
    run.bounds.push_back(filter.Uncertainty(readAt).value_or(1e9f));
  }
  return run;
}

// The follower's clock is never further from the host's than the bound it
// reports, and a request held up on the link does not pull it off: the
// exchange with the shortest round trip sets it.
TEST(ClockFilter, TheShortestRoundTripSetsTheClockWithinItsBound) {
  std::mt19937 random(60);
  std::vector<Exchange> lossy;  // 250 +/- 250 ms each way, one piece in ten sent again after 200 ms
  for (int i = 0; i < 30; ++i) {
    auto way = [&] {
      float delay = std::uniform_real_distribution<float>(0.0f, 0.5f)(random);
      if (std::bernoulli_distribution(0.1)(random)) delay += 0.2f;
      return delay;
    };
    lossy.push_back({way(), way()});
  }
  struct Case {
    const char* what;
    std::vector<Exchange> exchanges;
    float worst;  // the largest error allowed after the last exchange
  };
  const Case cases[] = {
      {"a quick even link", {{0.01f, 0.01f}, {0.01f, 0.01f}, {0.01f, 0.01f}}, 0.001f},
      {"a request held 1.35 s on its way after a quick exchange",
       {{0.05f, 0.05f}, {1.35f, 0.05f}, {0.05f, 1.2f}},
       0.06f},
      {"the first exchange slow one way", {{1.35f, 0.05f}}, 0.7f},
      {"250 +/- 250 ms of jitter and a tenth of the link sent again", lossy, 0.26f},
  };
  for (const Case& c : cases) {
    const FollowedClock run = Follow(c.exchanges);
    for (size_t i = 0; i < run.errors.size(); ++i) {
      EXPECT_LE(std::fabs(run.errors[i]), run.bounds[i] + 1e-4f) << c.what << ", exchange " << i;
    }
    EXPECT_LE(std::fabs(run.errors.back()), c.worst) << c.what;
    EXPECT_GE(run.bounds.back(), std::fabs(run.errors.back())) << c.what;
  }
}

TEST(ClockFilter, RepliesToNoPingOrAfterTooLongMoveNothing) {
  ClockFilter filter;
  EXPECT_FALSE(filter.Uncertainty(0.0f)) << "no bound before the first exchange";
  filter.Sent(10.0f, 10.0f);
  EXPECT_FALSE(filter.Correction(11.0f, 50.0f, 10.1f, 10.1f)) << "a ping never sent";
  EXPECT_FALSE(filter.Correction(10.0f, 50.0f, 10.0f + ClockFilter::kLongestRoundTrip + 1.0f, 16.0f))
      << "a round trip longer than any worth keeping";
  EXPECT_FALSE(filter.Correction(10.0f, 50.0f, 10.2f, 10.2f)) << "the same ping answered twice";
  EXPECT_FALSE(filter.Uncertainty(11.0f));
}

}  // namespace
