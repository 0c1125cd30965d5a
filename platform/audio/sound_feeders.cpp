/*
 * Keeps the threads that fill sound buffers in step with the pump that mixes them. A pump counter
 * ties the two sides together: FeedSoundFeeders raises it and blocks until the joined feeders have
 * caught up, while Rest reports the feed just finished and, when paced, sleeps until the counter
 * moves on. The registry's mutex guards the feeders' own fields as well as the shared ones.
 */
#include "platform/audio/sound_feeders.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {
namespace {

constexpr std::chrono::seconds kLongestFeedWait{1};

// One lock and one condition for the pump and all feeders: every change
// (a pump, a feed, a wake, a leave, pacing) notifies all of them.
struct Feeders {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<SoundFeeder*> joined;
  uint64_t pump = 0;
  bool paced = false;
};

Feeders& Registry() {
  static Feeders feeders;
  return feeders;
}

}  // namespace

SoundFeeder::~SoundFeeder() { Leave(); }

void SoundFeeder::Join() {
  Feeders& feeders = Registry();
  std::lock_guard<std::mutex> lock(feeders.mutex);
  if (joined_) return;
  joined_ = true;
  // Joining at pump 7 sets both to 7, so pump 8 finds this feeder behind and waits for it.
  feedingFor_ = fedFor_ = feeders.pump;
  feeders.joined.push_back(this);
}

void SoundFeeder::Leave() {
  Feeders& feeders = Registry();
  std::lock_guard<std::mutex> lock(feeders.mutex);
  if (!joined_) return;
  joined_ = false;
  feeders.joined.erase(std::find(feeders.joined.begin(), feeders.joined.end(), this));
  feeders.changed.notify_all();
}

void SoundFeeder::Rest(uint32_t restMs) {
  Feeders& feeders = Registry();
  std::unique_lock<std::mutex> lock(feeders.mutex);
  // A feed that began under pump 7 counts for 7 even if pump 8 started meanwhile; the paced wait
  // then ends at once and the next feed counts for 8.
  fedFor_ = feedingFor_;
  feeders.changed.notify_all();
  if (feeders.paced) {
    feeders.changed.wait(lock, [&] { return woken_ || !feeders.paced || feeders.pump != fedFor_; });
  } else {
    feeders.changed.wait_for(lock, std::chrono::milliseconds(restMs), [&] { return woken_; });
  }
  // Uses up the wake, so one that came before this rest ends it at once but does not cut short the
  // next.
  woken_ = false;
  feedingFor_ = feeders.pump;
}

void SoundFeeder::Wake() {
  Feeders& feeders = Registry();
  std::lock_guard<std::mutex> lock(feeders.mutex);
  woken_ = true;
  feeders.changed.notify_all();
}

void PaceSoundFeeders(bool paced) {
  Feeders& feeders = Registry();
  std::lock_guard<std::mutex> lock(feeders.mutex);
  feeders.paced = paced;
  feeders.changed.notify_all();
}

bool FeedSoundFeeders() {
  Feeders& feeders = Registry();
  std::unique_lock<std::mutex> lock(feeders.mutex);
  const uint64_t pump = ++feeders.pump;
  feeders.changed.notify_all();
  // Fixed once, so notifications that do not complete the feed cannot stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + kLongestFeedWait;
  const auto allFed = [&] {
    return std::all_of(feeders.joined.begin(), feeders.joined.end(),
                       [&](const SoundFeeder* feeder) { return feeder->fedFor_ >= pump; });
  };
  while (!allFed()) {
    if (feeders.changed.wait_until(lock, deadline) == std::cv_status::timeout) return false;
  }
  return true;
}

}  // namespace platform
