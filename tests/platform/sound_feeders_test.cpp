#include "platform/audio/sound_feeders.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using platform::FeedSoundFeeders;
using platform::PaceSoundFeeders;
using platform::SoundFeeder;

// A feeding thread as a stream worker runs one: each feed notes how many
// mixes the main thread had made by then.
class FeedingThread {
 public:
  explicit FeedingThread(const std::atomic<int>& mixes) {
    feeder_.Join();
    thread_ = std::thread([this, &mixes] {
      while (!stop_) {
        sawMixes = mixes.load();
        ++feeds;
        feeder_.Rest(2);
      }
      feeder_.Leave();
    });
  }
  ~FeedingThread() {
    stop_ = true;
    feeder_.Wake();
    thread_.join();
  }

  std::atomic<int> sawMixes{-1};
  std::atomic<int> feeds{0};

 private:
  SoundFeeder feeder_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class SoundFeedersTest : public ::testing::Test {
 protected:
  void SetUp() override { PaceSoundFeeders(true); }
  void TearDown() override { PaceSoundFeeders(false); }
};

// Each pump returns only once every feeder has fed after the last mix, so
// the next mix never runs ahead of a feeder however the threads are
// scheduled; a paced feeder wakes only for the pump or a Wake.
TEST_F(SoundFeedersTest, EachMixFollowsAFeedOfEveryFeederAfterTheMixBefore) {
  std::atomic<int> mixes{0};
  FeedingThread first(mixes), second(mixes);
  for (int mix = 0; mix < 200; ++mix) {
    ASSERT_TRUE(FeedSoundFeeders());
    ASSERT_EQ(first.sawMixes, mix);
    ASSERT_EQ(second.sawMixes, mix);
    mixes = mix + 1;
  }
}

TEST_F(SoundFeedersTest, APacedFeederRestsUntilThePumpAndOnItsTimerOnceUnpaced) {
  std::atomic<int> mixes{0};
  FeedingThread feeding(mixes);
  ASSERT_TRUE(FeedSoundFeeders());
  const int feeds = feeding.feeds;
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(feeding.feeds, feeds) << "a paced feeder fed between pumps";
  PaceSoundFeeders(false);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (feeding.feeds < feeds + 3 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(feeding.feeds, feeds + 3) << "the feeder stayed at rest once the output stopped pacing it";
}

// A feeder that never feeds holds the pump a second at most; one that
// leaves, by Leave or by going away, is waited for no more.
TEST_F(SoundFeedersTest, ThePumpWaitsASecondAtMostAndNotForAFeederThatLeft) {
  SoundFeeder silent;
  silent.Join();
  EXPECT_FALSE(FeedSoundFeeders());
  std::thread leaving([&silent] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    silent.Leave();
  });
  EXPECT_TRUE(FeedSoundFeeders()) << "the pump did not notice the feeder leave";
  leaving.join();
  {
    SoundFeeder gone;
    gone.Join();
  }
  EXPECT_TRUE(FeedSoundFeeders());
}

}  // namespace
