// The force-feedback stick on the recording stand-in: its effects, the
// shaker and buffet parameters, a failed start-up, and the process's
// answers to sound requests and flight events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "audio/force_feedback_obj.h"
#include "audio/force_feedback_stick.h"
#include "core/flight_event_messages.h"
#include "core/sound_ids.h"
#include "tests/core/core_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/force_effect_writer.h"

namespace {

using Lines = std::vector<std::string>;

// Each test gets freshly written effect files and a recorder that puts the device calls into
// lines; it calls Init, acts on the stick and compares Take() with the calls it expects. The stick
// is declared last, so it is destroyed before the world and the folder it worked with.
class ForceFeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(writers::WriteStandInStickEffects(".", error)) << error;
    // The recorder goes on writing through this pointer after the call returns, so the recording
    // must end before lines is destroyed; TearDown sees to that.
    platform::RecordForceFeedbackForTests(&lines);
  }
  void TearDown() override {
    // The stick goes first, while the recorder is still attached, because releasing it makes a
    // device call of its own.
    stick.Release();
    platform::RecordForceFeedbackForTests(nullptr);
  }

  // The calls recorded since the last look, without their pass numbers.
  Lines Take() {
    // Cutting after the first space turns "12 start 3 x1" into "start 3 x1". A line without a
    // space stays whole, since npos + 1 wraps round to 0.
    Lines calls;
    for (const std::string& line : lines) calls.push_back(line.substr(line.find(' ') + 1));
    lines.clear();
    return calls;
  }

  // Reads the effect back from the device, so a test sees what was really written there and not
  // what the stick remembers. It needs a stick whose Init succeeded; a failed read marks the test
  // as failed but still returns a default effect.
  platform::ForceEffect Parameters(int effect) {
    platform::ForceEffect parameters;
    EXPECT_TRUE(stick.pDevice->GetEffect(effect, parameters));
    return parameters;
  }

  kelvo_test::TempFolder folder;
  kelvo_test::CoreWorld world;
  Lines lines;
  CForceFeedbackStick stick;
};

TEST_F(ForceFeedbackTest, InitMakesTheElevenEffects) {
  ASSERT_EQ(stick.Init(&world.game), 0);
  Lines calls = Take();
  ASSERT_EQ(calls.size(), 11u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("create ", 0), 0u) << call;
  // Periods are in microseconds, so 100000 is ten cycles a second; directions are in hundredths of
  // a degree, so 4500 is 45 degrees.
  EXPECT_EQ(Parameters(stick.Shaker).periodUs, 100000u);
  EXPECT_EQ(Parameters(stick.Shaker).direction, 4500);
  EXPECT_EQ(Parameters(stick.Rumble).magnitude, 6000);
  EXPECT_EQ(Parameters(stick.Buffet).waveform, platform::ForceWaveform::kSine);
  EXPECT_EQ(Parameters(stick.GunEffect).durationUs, 1000000);
  EXPECT_EQ(Parameters(stick.StickForceEffect).durationUs, platform::kInfiniteForceDuration)
      << "read from StickForce.FRC";
}

// With two files gone Init must try each twice, report each try and return an error. Release then
// has to clear the device pointer and the effect numbers, and must bear the second call that
// TearDown makes.
TEST_F(ForceFeedbackTest, AMissingStickForceFileFailsAndReleasesEverything) {
  std::filesystem::remove("StickEffects/StickForce.FRC");
  std::filesystem::remove("StickEffects/Impact.FRC");
  testing::internal::CaptureStderr();
  const int result = stick.Init(&world.game);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(result, 0);
  EXPECT_EQ(stick.ImpactEffect, CForceFeedbackStick::kNoEffect) << "an effect that failed twice is absent";
  size_t boxes = 0;
  // Counts the messages by searching again from one character past the last match; starting at the
  // match itself would find it for ever.
  for (size_t at = errors.find("Error creating a VFX Effect"); at != std::string::npos;
       at = errors.find("Error creating a VFX Effect", at + 1)) {
    ++boxes;
  }
  EXPECT_EQ(boxes, 4u) << "two tries for each missing file";
  EXPECT_NE(errors.find("Failed Initialization of Force Feedback object!"), std::string::npos);
  // Drops the calls Init made, so that the next Take() holds only what Release does.
  Take();
  stick.Release();
  EXPECT_EQ(Take(), Lines{"release all"});
  EXPECT_EQ(stick.pDevice, nullptr);
  EXPECT_EQ(stick.GunEffect, CForceFeedbackStick::kNoEffect);
}

// An empty or cut stick-force file is no effect of defaults: it fails as a
// missing one does, and the message names the file and what it lacks.
TEST_F(ForceFeedbackTest, AnEmptyOrCutStickForceFileFailsNamingTheFile) {
  // Taking the last entry relies on the stick force being the final effect in the writer's list.
  const std::string whole = writers::ForceEffectText(writers::StandInStickEffects().back().effect);
  // The three cuts leave an empty file, seven characters, and everything before the period key.
  for (const size_t length : {size_t(0), size_t(7), whole.find("period")}) {
    SCOPED_TRACE(length);
    std::filesystem::remove("StickEffects/StickForce.FRC");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Init reads it.
    std::ofstream("StickEffects/StickForce.FRC") << whole.substr(0, length);
    testing::internal::CaptureStderr();
    EXPECT_NE(stick.Init(&world.game), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stick.StickForceEffect, CForceFeedbackStick::kNoEffect);
    // The expected text ends at the opening quote because the key that is named depends on where
    // the file was cut.
    EXPECT_NE(errors.find("Error creating a VFX Effect: .\\StickEffects\\StickForce.FRC: no \""), std::string::npos)
        << errors;
    // The same stick is started again on the next turn, so it must be back in its released state.
    stick.Release();
  }
}

TEST_F(ForceFeedbackTest, WithoutAStickInitFails) {
  platform::RecordForceFeedbackForTests(nullptr);
  EXPECT_NE(stick.Init(&world.game), 0);
  EXPECT_EQ(stick.pDevice, nullptr);
}

// The cases run in order on one stick and each depends on the one before. A value of 0.1 writes
// nothing because Init already left the period at 100000, and the second 0.5 writes nothing
// because the first set 50000. The results for 0.5 and 1.0 fit 25000 / value; the smallest and
// negative values end at 100000 and infinity at 1000.
TEST_F(ForceFeedbackTest, ShakerPeriods) {
  ASSERT_EQ(stick.Init(&world.game), 0);
  struct Case {
    float value;
    uint32_t period;
    bool written;
  } cases[] = {{0.1f, 100000, false}, {0.5f, 50000, true},  {0.5f, 50000, false},
               {1.0f, 25000, true},   {-3.0f, 100000, true}, {std::numeric_limits<float>::infinity(), 1000, true}};
  for (const Case& c : cases) {
    // Emptied before each call so that the count covers this SetShaker alone. Reading the
    // parameters back adds no line, or the unwritten cases could not come out at 0.
    Take();
    stick.SetShaker(c.value);
    EXPECT_EQ(Parameters(stick.Shaker).periodUs, c.period) << c.value;
    EXPECT_EQ(Take().size(), c.written ? 1u : 0u) << c.value;
  }
}

// The period runs from 50000 at 0.8 to 100000 at 1.0, and values outside that span take the nearer
// end. Halfway, 0.9 gives 15 cycles a second, and 1000000 / 15 rounds to 66667. NaN must land on
// the upper end instead of reaching the device as a meaningless number.
TEST_F(ForceFeedbackTest, BuffetFrequencyAndMagnitudeStayInRange) {
  ASSERT_EQ(stick.Init(&world.game), 0);
  struct Case {
    float value;
    uint32_t period;
    int32_t magnitude;
  } cases[] = {{1.0f, 100000, 10000},  {0.8f, 50000, 2550},   {0.9f, 66667, 6299},
               {1.195f, 100000, 10000}, {5.0f, 100000, 10000}, {0.0f, 50000, 2550},
               {std::numeric_limits<float>::quiet_NaN(), 100000, 10000}};
  for (const Case& c : cases) {
    stick.SetBuffet(c.value);
    EXPECT_EQ(Parameters(stick.Buffet).periodUs, c.period) << c.value;
    EXPECT_EQ(Parameters(stick.Buffet).magnitude, c.magnitude) << c.value;
  }
  // The loop ended on NaN, so this call first brings the buffet back to 0.8; only then can the
  // repeated call show that equal parameters are not written again.
  stick.SetBuffet(0.8f);
  Take();
  stick.SetBuffet(0.8f);
  EXPECT_EQ(Take(), Lines{}) << "nothing changed, nothing written";
}

TEST_F(ForceFeedbackTest, TheProcessAnswersSoundRequestsAndFlightEvents) {
  ASSERT_EQ(stick.Init(&world.game), 0);
  // The process is given the game, not the stick, so the pointer has to be in place before any
  // message is executed.
  world.game.pForceStick = &stick;
  auto* process = new CForceFeedbackObj(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle);
  auto start = [](int effect) { return "start " + std::to_string(effect) + " x1"; };
  auto stop = [](int effect) { return "stop " + std::to_string(effect); };
  // One message and the exact device calls it must cause; an empty list means that the message is
  // ignored. Several messages share an effect, as both tyres and the belly slide do with the
  // touchdown effect.
  struct Case {
    int32_t msgClass, id, value1;
    float value2;
    Lines calls;
  } cases[] = {
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kMachineGunSound), 0, 0, {start(stick.GunEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kCannonSound), 0, 0, {start(stick.CannonEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kLeftTyreSound), 0, 0, {start(stick.TouchdownEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kRightTyreSound), 0, 0, {start(stick.TouchdownEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kRocketLaunchSound), 0, 0, {start(stick.RocketEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kEjectionSeatSound), 0, 0, {start(stick.ImpactEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kGunsOffSound), 0, 0, {stop(stick.GunEffect)}},
      {SOUND_CUE_MESSAGE_CLASS, SoundNumber(kFirstHitSound), 0, 0, {}},
      {STREAM_DONE_MESSAGE_CLASS, SoundNumber(kFlapsUpSound), 0, 0, {}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kThumpEffect, 0, 0, {start(stick.CannonEffect)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kGroundBumpEffect, 0, 0, {start(stick.Rumble)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kStallBuffetEffect, 0, 0, {start(stick.StickShakerEffect)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kTakeOffChangeEffect, 0, 0, {stop(stick.Shaker)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kSwitchClickEffect, 0, 0, {start(stick.SwitchClickEffect)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, kBellySlideEffect, 0, 0, {start(stick.TouchdownEffect)}},
      {FLIGHT_EVENT_MESSAGE_CLASS, 12, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Take();
    // Messages carry integers only, so a float travels as its converted value in the fourth field.
    // PutMsg queues and Execute answers, hence one of each per case.
    process->PutMsg({c.msgClass, c.id, c.value1, FloatToValue(c.value2)});
    EXPECT_EQ(process->Execute(), 1);
    EXPECT_EQ(Take(), c.calls) << c.msgClass << " " << c.id;
  }

  // These events also change parameters, so the start may follow a parameter write; that is why
  // only the last recorded call is compared. The impact takes its direction from value1.
  process->PutMsg({FLIGHT_EVENT_MESSAGE_CLASS, kImpactEffect, 9000, 0});
  process->Execute();
  EXPECT_EQ(Parameters(stick.ImpactEffect).direction, 9000) << "the impact turns to 90 degrees";
  EXPECT_EQ(Take().back(), start(stick.ImpactEffect));
  // The strength comes in value2, and 0.8 gives the same 50000 period as in the buffet test.
  process->PutMsg({FLIGHT_EVENT_MESSAGE_CLASS, kTurbulenceEffect, 0, FloatToValue(0.8f)});
  process->Execute();
  EXPECT_EQ(Parameters(stick.Buffet).periodUs, 50000u);
  EXPECT_EQ(Take().back(), start(stick.Buffet));
  process->PutMsg({FLIGHT_EVENT_MESSAGE_CLASS, kVibrationEffect, 0, FloatToValue(1.0f)});
  process->Execute();
  EXPECT_EQ(Parameters(stick.Shaker).periodUs, 25000u);
  process->PutMsg({FLIGHT_EVENT_MESSAGE_CLASS, kFlightStartEffect, 0, 0});
  process->Execute();
  EXPECT_EQ(Parameters(stick.StickForceEffect).durationUs, platform::kInfiniteForceDuration);
  // Drops the calls of the vibration and flight start events, so the count below is one stop for
  // each of the eleven effects.
  Take();
  process->PutMsg({FLIGHT_EVENT_MESSAGE_CLASS, kBackToMenusEffect, 0, 0});
  process->Execute();
  EXPECT_EQ(Take().size(), 11u) << "stop all";
  // The stick is destroyed before the world, so the game must not keep pointing at it.
  world.game.pForceStick = nullptr;
}

// The round trip is compared as text, which covers whatever the writer puts out.
TEST(ForceEffectFile, ParsesWhatTheWriterWritesAndRefusesBadLines) {
  for (const writers::NamedForceEffect& named : writers::StandInStickEffects()) {
    platform::ForceEffect parsed;
    std::string error;
    ASSERT_TRUE(platform::ParseForceEffectFile(writers::ForceEffectText(named.effect), parsed, error)) << error;
    EXPECT_EQ(writers::ForceEffectText(parsed), writers::ForceEffectText(named.effect)) << named.name;
  }
  // Each line breaks one rule: an unknown word or key, a number out of range, a key that is not
  // known, a surplus value, or a number too large for 64 bits.
  for (const char* bad : {"waveform wobble", "magnitude 10001", "period 0", "direction 36000", "length -5",
                          "attack 10", "magnitude 5 6", "colour red", "length 99999999999999999999"}) {
    platform::ForceEffect parsed;
    std::string error;
    EXPECT_FALSE(platform::ParseForceEffectFile(bad, parsed, error)) << bad;
    // The prefix shows that the line itself was refused; a text that merely lacks a key gets a
    // message beginning with no and the key.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
  platform::ForceEffect parsed;
  std::string error;
  // Blank lines, leading spaces and comments, on their own line or after a value, must all be
  // skipped.
  EXPECT_TRUE(platform::ParseForceEffectFile(
      "# comments\n\nwaveform sine\nlength 5\nperiod 2\n  magnitude 7 # strong\n", parsed, error))
      << error;
  EXPECT_EQ(parsed.magnitude, 7);
  EXPECT_EQ(parsed.direction, platform::ForceEffect{}.direction) << "a missing direction keeps its default";
}

// When several keys are missing, the message names the first in the order waveform, period,
// magnitude. The third text lacks both period and magnitude and is refused for its period.
TEST(ForceEffectFile, AFileWithoutAKeyOfTheEffectIsRefusedNamingIt) {
  const struct {
    const char* text;
    const char* missing;
  } cases[] = {{"", "waveform"},
               {"# force", "waveform"},
               {"waveform square\nlength infinite\n", "period"},
               {"waveform square\nlength 5\nperiod 2\n", "magnitude"},
               {"length 5\nperiod 2\nmagnitude 3\n", "waveform"}};
  for (const auto& c : cases) {
    platform::ForceEffect parsed;
    std::string error;
    EXPECT_FALSE(platform::ParseForceEffectFile(c.text, parsed, error)) << c.text;
    EXPECT_EQ(error.rfind(std::string("no \"") + c.missing + "\"", 0), 0u) << error;
  }
}

}  // namespace
