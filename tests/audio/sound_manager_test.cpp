// The sound manager's request and control tables, checked through the slot
// calls they make, and the engine, wind, pause and stop-all rules.

#include <cmath>
#include <limits>

#include "core/control_messages.h"
#include "core/settings_messages.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "tests/audio/sound_fixture.h"
#include "tests/support/id_printing.h"

namespace {

using kelvo_test::Posted;
using kelvo_test::SoundTest;
using Calls = std::vector<std::string>;

// The tests send requests and controls to the manager and compare the slot calls they cause. Send
// clears the call list first, so each result covers one message, while playing slots, levels and
// flags carry over to the next.
class SoundManagerTest : public SoundTest {
 protected:
  // The first request loads the propeller samples and the second chooses and starts one, an order
  // the level request depends on. At 0.5 the sample is slot 26, the number the later tests expect.
  void PropellerSetAtLevel(float level) {
    Request(kPropellerEngineSound);
    Request(kEngineLevelSound, level);
  }
};

TEST_F(SoundManagerTest, RequestsAnsweredFromTheSlots) {
  Control(kSoundEffectsOn, -500);  // effects on at V = -500
  // A play line lists slot, pan, random start and volume, so the effects volume of -500 shows up
  // as the last number. The cases share one manager and run in order. Stops are expected even for
  // slots that are not playing, and an unknown number must do nothing.
  struct Case {
    SoundId request;
    Calls calls;
  } cases[] = {
      {kMachineGunSound, {"play 58 -10000 1 -500", "play 59 10000 1 -500"}},
      {kCannonSound, {"play 60 0 0 -500"}},
      {kClickSound, {"play 61 0 0 -500"}},
      {kDoubleClickSound, {"play 62 0 0 -500"}},
      {kLeftTyreSound, {"play 64 -10000 0 -500"}},
      {kRightTyreSound, {"play 65 10000 0 -500"}},
      {kFirstHitSound, {"play 71 0 0 -500"}},
      {kLastHitSound, {"play 76 0 0 -500"}},
      {kModemResetSound, {}},
      {kHumanCrashSound, {"stop 70", "stop 66"}},
      {kTriggerSound, {"play 67 0 0 -500"}},
      {kJumpSound, {"stop 70", "stop 66"}},
      {kReturnToAircraftSound, {"stop 69", "atten 69 -500"}},
      {kChuteOpeningSound, {"atten 69 -2200"}},
      {kGroundHeightSound, {}},
      {kGunsOffSound, {"stop 58", "stop 59"}},
      {kBellySlideLandSound, {"play 77 0 0 -500"}},
      {kBellySlideWaterSound, {"play 78 0 0 -500"}},
      {kBellySlideOverSound, {"stop 77", "stop 78"}},
      {SoundOfNumber(9999), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Request(c.request), c.calls) << c.request;
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, GunsStartOnceAndStopOnTheirRequest) {
  Request(kMachineGunSound);
  EXPECT_TRUE(Playing(58) && Playing(59));
  EXPECT_EQ(sound->Slots[58].pBuffer->GetPan(), -10000);
  EXPECT_EQ(sound->Slots[59].pBuffer->GetPan(), 10000);
  // A play call on a sounding slot would turn it off, so a repeated request must not reach the
  // slots at all.
  EXPECT_EQ(Request(kMachineGunSound), Calls{}) << "while the guns play";
  Request(kGunsOffSound);
  EXPECT_FALSE(Playing(58) || Playing(59));
}

// The cannon has no such guard: a second request while the sample still sounds ends it instead of
// starting it again.
TEST_F(SoundManagerTest, ASecondCannonShotWithinTheSampleSilencesIt) {
  Request(kCannonSound);
  EXPECT_TRUE(Playing(60));
  Request(kCannonSound);
  EXPECT_FALSE(Playing(60));
}

// The off control still stores its volume. Dropped requests include those that would load an
// engine set, so no samples are loaded either.
TEST_F(SoundManagerTest, EffectsOffDropsEveryRequest) {
  Control(kSoundEffectsOff, -200);
  EXPECT_EQ(sound->EffectsVolume, -200);
  EXPECT_EQ(Request(kMachineGunSound), Calls{});
  EXPECT_EQ(Request(kPropellerEngineSound), Calls{});
  EXPECT_EQ(sound->bEngineSetLoaded, 0);
}

// The sample is the level times the last index, cut to an integer and held in range: 0.99 * 53 =
// 52.47 gives 52, and 0.5 * 25 = 12.5 gives 12. Huge levels take the nearer end and NaN takes
// sample 0.
TEST_F(SoundManagerTest, EngineLevelsChooseSamples) {
  struct Case {
    SoundId set;
    float level;
    int32_t sample;
  } cases[] = {
      {kPropellerEngineSound, 1.0f, 53},
      {kPropellerEngineSound, 0.99f, 52},
      {kPropellerEngineSound, -0.5f, 0},
      {kPropellerEngineSound, 0.5f, 26},
      {kPropellerEngineSound, std::numeric_limits<float>::quiet_NaN(), 0},
      {kPropellerEngineSound, 1e30f, 53},
      {kJetEngineSound, 1.0f, 25},
      {kJetEngineSound, 2.0f, 25},
      {kJetEngineSound, 0.5f, 12},
      {kJetEngineSound, -1e30f, 0},
  };
  for (const Case& c : cases) {
    // A loaded set blocks the loading of the other one, so it is released before each case. This
    // also forgets the chosen sample, so that the next level starts one even if the number is the
    // same.
    Control(kStopAllSounds);
    Request(c.set);
    Request(kEngineLevelSound, c.level);
    EXPECT_EQ(sound->CurrentEngineSample, c.sample) << c.set << " " << c.level;
    EXPECT_TRUE(Playing(c.sample)) << c.set << " " << c.level;
  }
}

// Starting the new sample first leaves no gap in the engine sound. 0.6 * 53 = 31.8 picks slot 31
// and 0.7 * 53 = 37.1 picks slot 37; the open canopy raises the propeller volume from -1000 to
// -300.
TEST_F(SoundManagerTest, ANewLevelStartsItsSampleBeforeTheOldOneStops) {
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(kEngineLevelSound, 0.5f), Calls{}) << "the same level starts nothing";
  EXPECT_EQ(Request(kEngineLevelSound, 0.6f), (Calls{"play 31 0 1 -1000", "stop 26"}));
  Request(kWindSound, 0.0f);
  // Set directly on the manager, so no message or slot call goes with the change; the next request
  // has to notice the flag.
  sound->bCanopyOpen = 1;
  EXPECT_EQ(Request(kEngineLevelSound, 0.7f), (Calls{"play 37 0 1 -300", "stop 31"})) << "open canopy, propeller set";
}

// The jet set fills slots 0 to 26 and the stop sample in slot 55, with J007 in slot 0. Levels
// reach only slot 25, so slot 26 is loaded without being chosen.
TEST_F(SoundManagerTest, JetSamplesTakeTheJetLevels) {
  Request(kJetEngineSound);
  EXPECT_EQ(Request(kEngineLevelSound, 0.5f), Calls{"play 12 0 1 -1700"});
  EXPECT_TRUE(sound->Slots[26].pBuffer != nullptr) << "slot 26 is loaded though never chosen";
  EXPECT_STREQ(sound->Slots[55].FileName, "Sounds\\JStop.esc");
  EXPECT_STREQ(sound->Slots[0].FileName, "Sounds\\J007.esc");
  EXPECT_EQ(sound->Slots[27].pBuffer, nullptr);
}

TEST_F(SoundManagerTest, EngineSetsLoadOnceAndReportEveryMissingFile) {
  Request(kPropellerEngineSound);
  EXPECT_STREQ(sound->Slots[53].FileName, "Sounds\\E053.esc");
  for (int32_t slot = 0; slot <= 55; ++slot) EXPECT_NE(sound->Slots[slot].pBuffer, nullptr) << slot;
  EXPECT_EQ(Request(kJetEngineSound), Calls{});
  EXPECT_EQ(sound->bJetSet, 0) << "a loaded set stays until the mission ends";

  // Without this release the jet request below would be ignored, as the one above was, and no file
  // would be looked for.
  Control(kStopAllSounds);
  std::filesystem::remove("Sounds/J010.esc");
  std::filesystem::remove("Sounds/J011.esc");
  testing::internal::CaptureStderr();
  Request(kJetEngineSound);
  std::string errors = testing::internal::GetCapturedStderr();
  // The number is the slot, which is the file number less 7, so J010 is reported as 3 and J011 as
  // 4.
  EXPECT_NE(errors.find("928: Unable to LOAD Jet Sound #3"), std::string::npos) << errors;
  EXPECT_NE(errors.find("928: Unable to LOAD Jet Sound #4"), std::string::npos) << errors;
  EXPECT_NE(sound->Slots[26].pBuffer, nullptr) << "loading goes on";
  EXPECT_EQ(sound->bFailed, 1);
  // A result of 0 tells that the manager has failed; a working one returns 1.
  EXPECT_EQ(sound->Execute(), 0);
}

// Outside, only the exterior loop in slot 70 is heard; in the cockpit, only the engine sample.
// Each switch starts the new sound before it stops the old one.
TEST_F(SoundManagerTest, ViewsSwitchBetweenTheExteriorLoopAndTheEngineSample) {
  EXPECT_EQ(Request(kCockpitViewSound), Calls{}) << "already in the cockpit";
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(kOutsideViewSound), (Calls{"play 70 0 0 0", "stop 26"}));
  EXPECT_EQ(Request(kOutsideViewSound), Calls{}) << "a second outside view plays the loop once";
  EXPECT_TRUE(Playing(70));
  // The level 0.6 chooses slot 31 but does not play it; the choice is kept and sounds on the
  // return to the cockpit.
  EXPECT_EQ(Request(kEngineLevelSound, 0.6f), Calls{"stop 26"}) << "outside, the new sample is only chosen";
  EXPECT_EQ(Request(kCockpitViewSound), (Calls{"play 31 0 1 -1700", "stop 70"})) << "the jet level for both sets";
  EXPECT_FALSE(Playing(70));
  Control(kStopAllSounds);
  Request(kOutsideViewSound);
  EXPECT_EQ(Request(kCockpitViewSound), Calls{"stop 70"}) << "no engine sample: only the loop stops";
}

// The airflow value is scaled by -2000, so 0.5 gives a level of -1000, and the effects volume of
// -1000 is added to reach -2000. Once the pilot is out, airflow no longer changes either slot.
TEST_F(SoundManagerTest, AirflowLevelsWindAndExteriorLoop) {
  Control(kSoundEffectsOn, -1000);
  EXPECT_EQ(Request(kWindSound, 0.5f), (Calls{"atten 69 -2000", "atten 70 -2000"}));
  EXPECT_EQ(sound->WindLevel, -1000);
  EXPECT_EQ(sound->ExteriorLevel, -1000);
  // Infinity must be limited while it is still a float, since converting it to an integer is
  // undefined; NaN is given level 0.
  Request(kWindSound, std::numeric_limits<float>::infinity());
  EXPECT_EQ(sound->WindLevel, -20000) << "clamped before the integer conversion";
  Request(kWindSound, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(sound->WindLevel, 0);
  sound->bPilotOut = 1;
  EXPECT_EQ(Request(kWindSound, 0.5f), Calls{});
}

// The reset request compares the flags with what is playing and corrects the difference, so its
// calls depend on the state left by the previous step.
TEST_F(SoundManagerTest, WindFollowsCanopyEngineAndPilot) {
  PropellerSetAtLevel(0.5f);
  Request(kWindSound, 0.25f);  // W = -500
  sound->bCanopyOpen = 1;
  EXPECT_EQ(Request(kResetSound), (Calls{"play 69 0 0 -500", "atten 26 -300"}));
  EXPECT_TRUE(Playing(69));
  sound->bCanopyOpen = 0;
  // The call is the same play as when the canopy opened. Since slot 69 is already sounding, it
  // switches the wind off, which the check below confirms.
  EXPECT_EQ(Request(kResetSound), (Calls{"play 69 0 0 -500", "atten 26 -1000"})) << "closing stops the wind";
  EXPECT_FALSE(Playing(69));
  EXPECT_EQ(Request(kResetSound), Calls{"atten 26 -1000"});
  sound->bPilotOut = 1;
  EXPECT_EQ(Request(kResetSound), Calls{"play 69 0 0 -900"});
  // The wind is already playing here, so only its volume may be set; another play would silence
  // it.
  EXPECT_EQ(Request(kResetSound), Calls{"atten 69 -900"});
}

// The running loops are stopped before the stop sample in slot 55 and the wind begin. The stopped
// flag then blocks engine levels until the modem reset request clears it.
TEST_F(SoundManagerTest, EngineStopPlaysTheStopSampleAndStartsTheWind) {
  PropellerSetAtLevel(0.5f);
  Calls calls = Request(kEngineStopSound);
  EXPECT_EQ(calls, (Calls{"stop 70", "stop 26", "stop 66", "play 55 0 0 0", "play 69 0 0 0", "atten 69 -1400"}));
  EXPECT_EQ(sound->bEngineStopped, 1);
  EXPECT_EQ(Request(kEngineLevelSound, 0.9f), Calls{}) << "levels are ignored while the engine is stopped";
  Request(kModemResetSound);
  EXPECT_EQ(sound->bEngineStopped, 0);
}

// After stop-all no engine sample is chosen and slot 55 holds no buffer. The request has to leave
// out both calls, because trying to play the empty slot would count as a failure.
TEST_F(SoundManagerTest, EngineStopAfterTheMissionEndPlaysNoStopSample) {
  Control(kStopAllSounds);
  testing::internal::CaptureStderr();
  Calls calls = Request(kEngineStopSound);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(calls, (Calls{"stop 70", "stop 66", "play 69 0 0 0", "atten 69 -1400"}));
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, EjectionAndEngineFade) {
  PropellerSetAtLevel(0.5f);
  EXPECT_EQ(Request(kParachuteFallSound, 0.5f), Calls{"atten 26 -4"});
  // Empties the listener, so that messages from setting up are not taken for answers to the
  // ejection request.
  TakePosted();
  // The ejection request only silences engine and exterior loop itself; what comes next is posted
  // as a further request for every listener. The same holds for the end of the ejection, which
  // posts a reset.
  Calls calls = Request(kEjectionSeatSound);
  EXPECT_EQ(calls, (Calls{"stop 26", "stop 70"}));
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{SOUND_CUE_MESSAGE_CLASS, SoundNumber(kEjectionSound)}}));
  Request(kEjectionEndedSound);
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{SOUND_CUE_MESSAGE_CLASS, SoundNumber(kResetSound)}}));
}

// With 0.0 as second value a step sets the volume and becomes the base; with 1.0 it is added to
// that base, not to the current volume. From -1000, a step of -300 gives -1300 and a following
// -600 gives -1600, not -1900.
TEST_F(SoundManagerTest, VolumeStepsAreAbsoluteOrRelativeToTheSeriesStart) {
  EXPECT_EQ(Control(kSoundStepEffectsVolume, 0, 1.0f), Calls{});
  EXPECT_EQ(sound->EffectsVolume, 0) << "(0, 1.0) right after start-up";
  Control(kSoundStepEffectsVolume, -3000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -3000);
  Control(kSoundStepEffectsVolume, -9000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -6000);
  Control(kSoundStepEffectsVolume, -1000, 0.0f);
  PropellerSetAtLevel(0.5f);
  // The new effects volume is passed on at once: the engine sample gets -1300 plus its own -1000,
  // the exterior loop just -1300.
  EXPECT_EQ(Control(kSoundStepEffectsVolume, -300, 1.0f), (Calls{"atten 26 -2300", "atten 70 -1300"}));
  Control(kSoundStepEffectsVolume, -600, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -1600) << "steps move from the series start";
  Control(kSoundStepEffectsVolume, 0, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -1000);
  Control(kSoundStepEffectsVolume, -700, 1.0f);
  Control(kSoundStepEffectsVolume, 3000, 0.0f);
  EXPECT_EQ(sound->EffectsVolume, 0) << "clamped to 0";
  // The lowest integer must be clamped without overflowing on the way.
  Control(kSoundStepEffectsVolume, std::numeric_limits<int32_t>::min(), 0.0f);
  EXPECT_EQ(sound->EffectsVolume, -6000);
  Control(kSoundStepEffectsVolume, -2000, 0.0f);
  Control(kSoundStepEffectsVolume, -200, 1.0f);
  Control(kSoundStepEffectsVolume, -500, 1.0f);
  EXPECT_EQ(sound->EffectsVolume, -2500);
  // The relative steps left the base at -2000, so restoring undoes the whole series at once.
  Control(kSoundRestoreEffectsVolume);
  EXPECT_EQ(sound->EffectsVolume, -2000) << "back to the step base";
}

// Switching on and switching off both store a volume, held between -6000 and 0, so the off
// controls change it too.
TEST_F(SoundManagerTest, OnOffControlsSetVolumesClamped) {
  Control(kSoundVoicesOn, -9000);
  EXPECT_EQ(sound->bVoicesOn, 1);
  EXPECT_EQ(sound->VoiceVolume, -6000);
  Control(kSoundVoicesOff, 50);
  EXPECT_EQ(sound->bVoicesOn, 0);
  EXPECT_EQ(sound->VoiceVolume, 0);
  Control(kSoundEffectsOn, -7000);
  EXPECT_EQ(sound->bEffectsOn, 1);
  EXPECT_EQ(sound->EffectsVolume, -6000);
}

// The exact order matters here: the effect slots first, then slots 0 to 55 even though no engine
// set was loaded. Stopping an empty slot must not count as a failure.
TEST_F(SoundManagerTest, StopAllWithoutAnEngineSet) {
  TakePosted();
  Calls calls = Control(kStopAllSounds);
  Calls expected = {"stop 58", "stop 59", "stop 60", "stop 66", "stop 67", "stop 68",
                    "stop 69", "stop 70", "stop 77", "stop 78"};
  for (int slot = 0; slot <= 55; ++slot) expected.push_back("stop " + std::to_string(slot));
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{STOP_STREAMS_MESSAGE_CLASS, kStopStreams}}));
  EXPECT_EQ(sound->bVoicesOn, 0);
  EXPECT_EQ(sound->bFailed, 0);
}

TEST_F(SoundManagerTest, StopAllReleasesTheEngineSetAndTheDitchingLoops) {
  // Brings loops, levels and flags away from their starting values, so that the checks below show
  // a real reset.
  PropellerSetAtLevel(0.5f);
  Request(kBellySlideLandSound);
  Request(kBellySlideWaterSound);
  Request(kWindSound, 0.5f);
  sound->bPilotOut = sound->bCanopyOpen = sound->bStepping = 1;
  Control(kStopAllSounds);
  EXPECT_FALSE(Playing(77) || Playing(78));
  for (int32_t slot = 0; slot <= 55; ++slot) {
    // Engine slots lose their buffers and drop to the lowest volume, ready for either set to be
    // loaded next.
    EXPECT_EQ(sound->Slots[slot].pBuffer, nullptr) << slot;
    EXPECT_EQ(sound->Slots[slot].CurrentVolume, -10000) << slot;
  }
  // -1 means that no engine sample is chosen; 0 would name a real one.
  EXPECT_EQ(sound->CurrentEngineSample, -1);
  EXPECT_EQ(sound->bEngineSetLoaded + sound->bPilotOut + sound->bCanopyOpen + sound->bStepping, 0);
  EXPECT_EQ(sound->WindLevel, 0);
  EXPECT_EQ(sound->ExteriorLevel, -1000) << "the exterior level stays";
  EXPECT_NE(sound->Slots[58].pBuffer, nullptr) << "effect slots stay loaded";
}

TEST_F(SoundManagerTest, PauseStopsTheLoopsOnceAndResumeRestartsOnlyWhatItStopped) {
  PropellerSetAtLevel(0.5f);
  Request(kMachineGunSound);
  // PauseSounds is called directly and not through Send, so the list has to be cleared by hand.
  sound->Calls.clear();
  sound->PauseSounds(1);
  EXPECT_EQ(sound->Calls, (Calls{"stop 26", "stop 58", "stop 59"}));
  EXPECT_FALSE(Playing(26) || Playing(58) || Playing(59));
  sound->Calls.clear();
  sound->PauseSounds(1);
  EXPECT_EQ(sound->Calls, Calls{}) << "a second pause does nothing";
  // Resume plays the guns and the engine sample again from what the pause noted. That note must be
  // used up, because a second round of play calls would turn the sounding slots off.
  EXPECT_EQ(Control(kResumeSounds), (Calls{"play 58 -10000 1 0", "play 59 10000 1 0", "play 26 0 1 -1700"}));
  EXPECT_TRUE(Playing(26) && Playing(58) && Playing(59));
  EXPECT_EQ(Control(kResumeSounds), Calls{}) << "a second resume does nothing";
  EXPECT_TRUE(Playing(58)) << "and toggles nothing off";
}

// The pause notes what it stopped, not what ought to sound. The guns are not in that note, so
// resume leaves them alone, and the engine sample was already silent when the pause came.
TEST_F(SoundManagerTest, ResumeLeavesAloneWhatWasNotPlayingOrPlaysAgain) {
  PropellerSetAtLevel(0.5f);
  Request(kOutsideViewSound);  // outside: the exterior loop plays, the sample is stopped
  Control(kPauseSounds);
  EXPECT_FALSE(Playing(70));
  Request(kMachineGunSound);  // guns started while paused
  EXPECT_EQ(Control(kResumeSounds), Calls{"play 70 0 0 0"}) << "only the exterior loop was stopped by the pause";
  EXPECT_TRUE(Playing(58)) << "the guns started meanwhile keep playing";
  EXPECT_FALSE(Playing(26)) << "the engine sample was not playing at the pause";
}

// The keys act by posting messages, not by touching the slots. They need the programmer flag and a
// character message: the last two sends, an unassigned character and a key-down message, must post
// nothing.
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
  EXPECT_EQ(TakePosted(), (std::vector<Posted>{{SOUND_CONTROL_MESSAGE_CLASS, kPauseSounds},
                                               {SOUND_CONTROL_MESSAGE_CLASS, kResumeSounds},
                                               {SETTINGS_MESSAGE_CLASS, kSettingsAskedNotice}}));
}

TEST_F(SoundManagerTest, WithoutASoundDeviceEverythingIsSilentAndSucceeds) {
  // The fixture has already made a manager with a device, so the output is changed first and a
  // second manager is made, to which sound and listener then point.
  platform::SetSoundOutputForTests(platform::TestSoundOutput::kNone);
  testing::internal::CaptureStderr();
  MakeSoundManager();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("900: Unable to Create DirectSound Object"), std::string::npos);
  // A missing device is reported but is not a failure, so the process goes on running and returns
  // 1.
  EXPECT_EQ(sound->bFailed, 0);
  EXPECT_EQ(sound->bSoundEnabled, 0);
  EXPECT_EQ(Request(kMachineGunSound), Calls{}) << "messages are dropped";
  EXPECT_EQ(Request(kPropellerEngineSound), Calls{});
  // Even slot numbers outside the table succeed here, so callers need not ask first whether there
  // is a device.
  EXPECT_EQ(sound->PlaySFX(100, 0, 0, 0), 1);
  EXPECT_EQ(sound->Atten(-1, 0), 1);
  EXPECT_EQ(sound->LoadSFX(58), 1);
  EXPECT_EQ(sound->PauseSounds(1), 1);
  EXPECT_EQ(sound->Execute(), 1);
}

}  // namespace
