// The sound manager's request and control tables, checked through the slot
// calls they make, and the engine, wind, pause and stop-all rules.

#include <cmath>
#include <limits>

#include "core/control_messages.h"
#include "tests/audio/sound_fixture.h"

namespace {

using kelvo_test::Posted;
using kelvo_test::SoundTest;
using Calls = std::vector<std::string>;

class SoundManagerTest : public SoundTest {
 protected:
  void PropellerSetAtLevel(float level) {
    Request(152);
    Request(150, level);
  }
};

TEST_F(SoundManagerTest, RequestsAnsweredFromTheSlots) {
  Control(1083, -500);  // effects on at V = -500
  struct Case {
    int32_t request;
    Calls calls;
  } cases[] = {
      {0, {"play 58 -10000 1 -500", "play 59 10000 1 -500"}},
      {1, {"play 60 0 0 -500"}},
      {3, {"play 61 0 0 -500"}},
      {4, {"play 62 0 0 -500"}},
      {6, {"play 64 -10000 0 -500"}},
      {7, {"play 65 10000 0 -500"}},
      {22, {"play 71 0 0 -500"}},
      {27, {"play 76 0 0 -500"}},
      {52, {}},
      {53, {"stop 70", "stop 66"}},
      {1019, {"play 67 0 0 -500"}},
      {1072, {"stop 70", "stop 66"}},
      {1074, {"stop 69", "atten 69 -500"}},
      {1078, {"atten 69 -2200"}},
      {1135, {}},
      {1178, {"stop 58", "stop 59"}},
      {1258, {"play 77 0 0 -500"}},
      {1259, {"play 78 0 0 -500"}},
      {1260, {"stop 77", "stop 78"}},
      {9999, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Request(c.request), c.calls) << c.request;
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, GunsStartOnceAndStopOnTheirRequest) {
  Request(0);
  EXPECT_TRUE(Playing(58) && Playing(59));
  EXPECT_EQ(sound->Slots[58].pBuffer->GetPan(), -10000);
  EXPECT_EQ(sound->Slots[59].pBuffer->GetPan(), 10000);
  EXPECT_EQ(Request(0), Calls{}) << "while the guns play";
  Request(1178);
  EXPECT_FALSE(Playing(58) || Playing(59));
}

TEST_F(SoundManagerTest, ASecondCannonShotWithinTheSampleSilencesIt) {
  Request(1);
  EXPECT_TRUE(Playing(60));
  Request(1);
  EXPECT_FALSE(Playing(60));
}

TEST_F(SoundManagerTest, EffectsOffDropsEveryRequest) {
  Control(1084, -200);
  EXPECT_EQ(sound->EffectsVolume, -200);
  EXPECT_EQ(Request(0), Calls{});
  EXPECT_EQ(Request(152), Calls{});
  EXPECT_EQ(sound->bEngineSetLoaded, 0);
}

TEST_F(SoundManagerTest, EngineLevelsChooseSamples) {
  struct Case {
    int32_t set;
    float level;
    int32_t sample;
  } cases[] = {
      {152, 1.0f, 53},  {152, 0.99f, 52}, {152, -0.5f, 0}, {152, 0.5f, 26},
      {152, std::numeric_limits<float>::quiet_NaN(), 0},   {152, 1e30f, 53},
      {151, 1.0f, 25},  {151, 2.0f, 25},  {151, 0.5f, 12}, {151, -1e30f, 0},
  };
  for (const Case& c : cases) {
    Control(1214);
    Request(c.set);
    Request(150, c.level);
    EXPECT_EQ(sound->CurrentEngineSample, c.sample) << c.set << " " << c.level;
    EXPECT_TRUE(Playing(c.sample)) << c.set << " " << c.level;
  }
}

TEST_F(SoundManagerTest, ANewLevelStartsItsSampleBeforeTheOldOneStops) {
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(150, 0.5f), Calls{}) << "the same level starts nothing";
  EXPECT_EQ(Request(150, 0.6f), (Calls{"play 31 0 1 -1000", "stop 26"}));
  Request(1006, 0.0f);
  sound->bCanopyOpen = 1;
  EXPECT_EQ(Request(150, 0.7f), (Calls{"play 37 0 1 -300", "stop 31"})) << "open canopy, propeller set";
}

TEST_F(SoundManagerTest, JetSamplesTakeTheJetLevels) {
  Request(151);
  EXPECT_EQ(Request(150, 0.5f), Calls{"play 12 0 1 -1700"});
  EXPECT_TRUE(sound->Slots[26].pBuffer != nullptr) << "slot 26 is loaded though never chosen";
  EXPECT_STREQ(sound->Slots[55].FileName, "Sounds\\JStop.esc");
  EXPECT_STREQ(sound->Slots[0].FileName, "Sounds\\J007.esc");
  EXPECT_EQ(sound->Slots[27].pBuffer, nullptr);
}

TEST_F(SoundManagerTest, EngineSetsLoadOnceAndReportEveryMissingFile) {
  Request(152);
  EXPECT_STREQ(sound->Slots[53].FileName, "Sounds\\E053.esc");
  for (int32_t slot = 0; slot <= 55; ++slot) EXPECT_NE(sound->Slots[slot].pBuffer, nullptr) << slot;
  EXPECT_EQ(Request(151), Calls{});
  EXPECT_EQ(sound->bJetSet, 0) << "a loaded set stays until the mission ends";

  Control(1214);
  std::filesystem::remove("Sounds/J010.esc");
  std::filesystem::remove("Sounds/J011.esc");
  testing::internal::CaptureStderr();
  Request(151);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("928: Unable to LOAD Jet Sound #3"), std::string::npos) << errors;
  EXPECT_NE(errors.find("928: Unable to LOAD Jet Sound #4"), std::string::npos) << errors;
  EXPECT_NE(sound->Slots[26].pBuffer, nullptr) << "loading goes on";
  EXPECT_EQ(sound->bFailed, 1);
  EXPECT_EQ(sound->Execute(), 0);
}

TEST_F(SoundManagerTest, ViewsSwitchBetweenTheExteriorLoopAndTheEngineSample) {
  EXPECT_EQ(Request(158), Calls{}) << "already in the cockpit";
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(157), (Calls{"play 70 0 0 0", "stop 26"}));
  EXPECT_EQ(Request(157), Calls{}) << "a second outside view plays the loop once";
  EXPECT_TRUE(Playing(70));
  EXPECT_EQ(Request(150, 0.6f), Calls{"stop 26"}) << "outside, the new sample is only chosen";
  EXPECT_EQ(Request(158), (Calls{"play 31 0 1 -1700", "stop 70"})) << "the jet level for both sets";
  EXPECT_FALSE(Playing(70));
  Control(1214);
  Request(157);
  EXPECT_EQ(Request(158), Calls{"stop 70"}) << "no engine sample: only the loop stops";
}

TEST_F(SoundManagerTest, AirflowLevelsWindAndExteriorLoop) {
  Control(1083, -1000);
  EXPECT_EQ(Request(1006, 0.5f), (Calls{"atten 69 -2000", "atten 70 -2000"}));
  EXPECT_EQ(sound->WindLevel, -1000);
  EXPECT_EQ(sound->ExteriorLevel, -1000);
  Request(1006, std::numeric_limits<float>::infinity());
  EXPECT_EQ(sound->WindLevel, -20000) << "clamped before the integer conversion";
  Request(1006, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(sound->WindLevel, 0);
  sound->bPilotOut = 1;
  EXPECT_EQ(Request(1006, 0.5f), Calls{});
}

TEST_F(SoundManagerTest, WindFollowsCanopyEngineAndPilot) {
  PropellerSetAtLevel(0.5f);
  Request(1006, 0.25f);  // W = -500
  sound->bCanopyOpen = 1;
  EXPECT_EQ(Request(5), (Calls{"play 69 0 0 -500", "atten 26 -300"}));
  EXPECT_TRUE(Playing(69));
  sound->bCanopyOpen = 0;
  EXPECT_EQ(Request(5), (Calls{"play 69 0 0 -500", "atten 26 -1000"})) << "closing stops the wind";
  EXPECT_FALSE(Playing(69));
  EXPECT_EQ(Request(5), Calls{"atten 26 -1000"});
  sound->bPilotOut = 1;
  EXPECT_EQ(Request(5), Calls{"play 69 0 0 -900"});
  EXPECT_EQ(Request(5), Calls{"atten 69 -900"});
}

TEST_F(SoundManagerTest, EngineStopPlaysTheStopSampleAndStartsTheWind) {
  PropellerSetAtLevel(0.5f);
  Calls calls = Request(51);
  EXPECT_EQ(calls, (Calls{"stop 70", "stop 26", "stop 66", "play 55 0 0 0", "play 69 0 0 0", "atten 69 -1400"}));
  EXPECT_EQ(sound->bEngineStopped, 1);
  EXPECT_EQ(Request(150, 0.9f), Calls{}) << "levels are ignored while the engine is stopped";
  Request(52);
  EXPECT_EQ(sound->bEngineStopped, 0);
}

TEST_F(SoundManagerTest, EngineStopAfterTheMissionEndPlaysNoStopSample) {
  Control(1214);
  testing::internal::CaptureStderr();
  Calls calls = Request(51);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(calls, (Calls{"stop 70", "stop 66", "play 69 0 0 0", "atten 69 -1400"}));
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, EjectionAndEngineFade) {
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(1070, 0.5f), Calls{"atten 26 -4"});
  TakePosted();
  Calls calls = Request(1071);
  EXPECT_EQ(calls, (Calls{"stop 26", "stop 70"}));
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{4, 15}}));
  Request(1073);
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{4, 5}}));
}

TEST_F(SoundManagerTest, VolumeStepsAreAbsoluteOrRelativeToTheSeriesStart) {
  EXPECT_EQ(Control(1080, 0, 1.0f), Calls{});
  EXPECT_EQ(sound->EffectsVolume, 0) << "(0, 1.0) right after start-up";
  Control(1080, -3000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -3000);
  Control(1080, -9000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -6000);
  Control(1080, -1000, 0.0f);
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Control(1080, -300, 1.0f), (Calls{"atten 26 -2300", "atten 70 -1300"}));
  Control(1080, -600, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -1600) << "steps move from the series start";
  Control(1080, 0, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -1000);
  Control(1080, -700, 1.0f);
  Control(1080, 3000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, 0) << "clamped to 0";
  Control(1080, std::numeric_limits<int32_t>::min(), 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -6000);
  Control(1080, -2000, 0.0f);
  Control(1080, -200, 1.0f);
  Control(1080, -500, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -2500);
  Control(1131);
  EXPECT_EQ(sound->EffectsVolume, -2000) << "back to the step base";
}

TEST_F(SoundManagerTest, OnOffControlsSetVolumesClamped) {
  Control(1085, -9000);
  EXPECT_EQ(sound->bVoicesOn, 1);
  EXPECT_EQ(sound->VoiceVolume, -6000);
  Control(1086, 50);
  EXPECT_EQ(sound->bVoicesOn, 0);
  EXPECT_EQ(sound->VoiceVolume, 0);
  Control(1083, -7000);
  EXPECT_EQ(sound->bEffectsOn, 1);
  EXPECT_EQ(sound->EffectsVolume, -6000);
}

TEST_F(SoundManagerTest, StopAllWithoutAnEngineSet) {
  TakePosted();
  Calls calls = Control(1214);
  Calls expected = {"stop 58", "stop 59", "stop 60", "stop 66", "stop 67", "stop 68",
                    "stop 69", "stop 70", "stop 77", "stop 78"};
  for (int slot = 0; slot <= 55; ++slot) expected.push_back("stop " + std::to_string(slot));
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{0x400, 0}}));
  EXPECT_EQ(sound->bVoicesOn, 0);
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, StopAllReleasesTheEngineSetAndTheDitchingLoops) {
  PropellerSetAtLevel(0.5f);
  Request(1258);
  Request(1259);
  Request(1006, 0.5f);
  sound->bPilotOut = sound->bCanopyOpen = sound->bStepping = 1;
  Control(1214);
  EXPECT_FALSE(Playing(77) || Playing(78));
  for (int32_t slot = 0; slot <= 55; ++slot) {
    EXPECT_EQ(sound->Slots[slot].pBuffer, nullptr) << slot;
    EXPECT_EQ(sound->Slots[slot].CurrentVolume, -10000) << slot;
  }
  EXPECT_EQ(sound->CurrentEngineSample, -1);
  EXPECT_EQ(sound->bEngineSetLoaded + sound->bPilotOut + sound->bCanopyOpen + sound->bStepping, 0);
  EXPECT_EQ(sound->WindLevel, 0);
  EXPECT_EQ(sound->ExteriorLevel, -1000) << "the exterior level stays";
  EXPECT_NE(sound->Slots[58].pBuffer, nullptr) << "effect slots stay loaded";
}

TEST_F(SoundManagerTest, PauseStopsTheLoopsOnceAndResumeRestartsOnlyWhatItStopped) {
  PropellerSetAtLevel(0.5f);
  Request(0);
  sound->Calls.clear();
  sound->PauseSounds(1);
  EXPECT_EQ(sound->Calls, (Calls{"stop 26", "stop 58", "stop 59"}));
  EXPECT_FALSE(Playing(26) || Playing(58) || Playing(59));
  sound->Calls.clear();
  sound->PauseSounds(1);
  EXPECT_EQ(sound->Calls, Calls{}) << "a second pause does nothing";
  EXPECT_EQ(Control(1216), (Calls{"play 58 -10000 1 0", "play 59 10000 1 0", "play 26 0 1 -1700"}));
  EXPECT_TRUE(Playing(26) && Playing(58) && Playing(59));
  EXPECT_EQ(Control(1216), Calls{}) << "a second resume does nothing";
  EXPECT_TRUE(Playing(58)) << "and toggles nothing off";
}

TEST_F(SoundManagerTest, ResumeLeavesAloneWhatWasNotPlayingOrPlaysAgain) {
  PropellerSetAtLevel(0.5f);
  Request(157);  // outside: the exterior loop plays, the sample is stopped
  Control(1215);
  EXPECT_FALSE(Playing(70));
  Request(0);  // guns started while paused
  EXPECT_EQ(Control(1216), Calls{"play 70 0 0 0"}) << "only the exterior loop was stopped by the pause";
  EXPECT_TRUE(Playing(58)) << "the guns started meanwhile keep playing";
  EXPECT_FALSE(Playing(26)) << "the engine sample was not playing at the pause";
}

TEST_F(SoundManagerTest, ProgrammerKeysPostPauseResumeAndSettings) {
  TakePosted();
  Send(CONTROL_MESSAGE_CLASS, kControlChar, '{');
  EXPECT_EQ(TakePosted(), std::vector<Posted>{}) << "not a programmer";
  world.game.bIsProgrammer = 1;
  Send(CONTROL_MESSAGE_CLASS, kControlChar, '{');
  Send(CONTROL_MESSAGE_CLASS, kControlChar, '}');
  Send(CONTROL_MESSAGE_CLASS, kControlChar, '?');
  Send(CONTROL_MESSAGE_CLASS, kControlChar, 'x');
  Send(CONTROL_MESSAGE_CLASS, kControlKeyDown, '{');
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{0x800, 1215}, {0x800, 1216}, {0x2000, 2}}));
}

TEST_F(SoundManagerTest, WithoutASoundDeviceEverythingIsSilentAndSucceeds) {
  platform::SetSoundOutputForTests(platform::TestSoundOutput::kNone);
  testing::internal::CaptureStderr();
  MakeSoundManager();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("900: Unable to Create DirectSound Object"), std::string::npos);
  EXPECT_EQ(sound->bFailed, 0);
  EXPECT_EQ(sound->bSoundEnabled, 0);
  EXPECT_EQ(Request(0), Calls{}) << "messages are dropped";
  EXPECT_EQ(Request(152), Calls{});
  EXPECT_EQ(sound->PlaySFX(100, 0, 0, 0), 1);
  EXPECT_EQ(sound->Atten(-1, 0), 1);
  EXPECT_EQ(sound->LoadSFX(58), 1);
  EXPECT_EQ(sound->PauseSounds(1), 1);
  EXPECT_EQ(sound->Execute(), 1);
}

}  // namespace
