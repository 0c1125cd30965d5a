#pragma once
// A sound manager on a pulled sound device in a fresh folder holding the
// stand-in sounds, with its slot calls recorded ("play 58 -10000 1 0",
// "stop 70", "atten 69 -900") and a listener for what it posts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_obj.h"
#include "platform/audio/mixer.h"
#include "tests/core/core_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/stand_in_sounds.h"

namespace kelvo_test {

// Records the manager's own slot calls, not those a slot call makes inside.
class RecordingSoundObj : public CSoundObj {
 public:
  using CSoundObj::CSoundObj;

  int PlaySFX(int32_t slot, int32_t pan, int32_t randomStart, int32_t volume) override {
    Record("play " + std::to_string(slot) + " " + std::to_string(pan) + " " + std::to_string(randomStart) + " " +
           std::to_string(volume));
    return Nested([&] { return CSoundObj::PlaySFX(slot, pan, randomStart, volume); });
  }
  int StopSFX(int32_t slot) override {
    Record("stop " + std::to_string(slot));
    return Nested([&] { return CSoundObj::StopSFX(slot); });
  }
  int Atten(int32_t slot, int32_t volume) override {
    Record("atten " + std::to_string(slot) + " " + std::to_string(volume));
    return Nested([&] { return CSoundObj::Atten(slot, volume); });
  }

  std::vector<std::string> Calls;

 private:
  void Record(std::string call) {
    if (depth_ == 0) Calls.push_back(std::move(call));
  }
  template <typename Call>
  int Nested(Call call) {
    ++depth_;
    int result = call();
    --depth_;
    return result;
  }
  int depth_ = 0;
};

struct Posted {
  int32_t msgClass, id;
  bool operator==(const Posted&) const = default;
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const std::vector<writers::NamedSound> effects = writers::StandInEffectSounds();
    static const std::vector<writers::NamedSound> engines = writers::StandInEngineSounds();
    std::string error;
    ASSERT_TRUE(writers::WriteSounds(".", effects, error)) << error;
    ASSERT_TRUE(writers::WriteSounds(".", engines, error)) << error;
    platform::SetSoundOutputForTests(platform::TestSoundOutput::kPulled);
    MakeSoundManager();
  }
  void TearDown() override { platform::SetSoundOutputForTests(platform::TestSoundOutput::kSdl); }

  void MakeSoundManager() {
    sound = new RecordingSoundObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
    listener = new LoggingProcess(world, 40,
                                  SYSTEM_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS | STOP_STREAMS_MESSAGE_CLASS |
                                      SOUND_CONTROL_MESSAGE_CLASS | SETTINGS_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS);
  }

  // One message to the manager, taken in its next Execute; the calls it made.
  std::vector<std::string> Send(uint32_t msgClass, int32_t id, int32_t value1 = 0, int32_t value2 = 0) {
    sound->Calls.clear();
    sound->PutMsg({int32_t(msgClass), id, value1, value2});
    EXPECT_EQ(sound->Execute(), 1);
    return sound->Calls;
  }
  std::vector<std::string> Request(SoundId id, float value2 = 0.0f) { return Request(SoundNumber(id), value2); }
  // A request by its number, as the tables of numbers give it.
  std::vector<std::string> Request(int32_t number, float value2 = 0.0f) {
    return Send(SOUND_CUE_MESSAGE_CLASS, number, 0, FloatToValue(value2));
  }
  std::vector<std::string> Control(int32_t id, int32_t value1 = 0, float value2 = 0.0f) {
    return Send(SOUND_CONTROL_MESSAGE_CLASS, id, value1, FloatToValue(value2));
  }

  std::vector<Posted> TakePosted() {
    std::vector<Posted> posted;
    for (ProcessMsg m = listener->GetMsg(); m.MsgClass; m = listener->GetMsg()) posted.push_back({m.MsgClass, m.MsgId});
    return posted;
  }

  bool Playing(int32_t slot) const { return sound->IsPlaying(slot); }

  TempFolder folder;
  CoreWorld world;
  RecordingSoundObj* sound = nullptr;
  LoggingProcess* listener = nullptr;
};

}  // namespace kelvo_test
