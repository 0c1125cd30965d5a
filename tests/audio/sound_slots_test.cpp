// The slot layer: the effect slots at start-up, shared buffers, play as a
// toggle, volume and pan limits, refused slot numbers, lost buffers.

#include "platform/random.h"
#include "tests/audio/sound_fixture.h"

namespace {

using kelvo_test::SoundTest;

// The platform, the sound manager and the sample files come from the base fixture; what is added
// here is a way to read the messages a refused or failed call leaves behind.
class SoundSlotsTest : public SoundTest {
 protected:
  // Only text written to stderr while the action runs is returned, so messages from start-up or an
  // earlier call don't mix in. GoogleTest allows one stderr capture at a time, so an action must
  // not call Errors itself.
  std::string Errors(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(SoundSlotsTest, StartUpLoadsTheEffectSlotsAndSharesRepeatedFiles) {
  for (int32_t slot = 0; slot <= 57; ++slot) EXPECT_EQ(sound->Slots[slot].pBuffer, nullptr) << slot;
  for (int32_t slot = 58; slot <= 78; ++slot) EXPECT_NE(sound->Slots[slot].pBuffer, nullptr) << slot;
  EXPECT_STREQ(sound->Slots[73].FileName, "Sounds\\Hitonme3.esc");
  // Three looping slots add up to 3 and three one-shot slots to 0, so one flag of the wrong value
  // shows in its sum.
  EXPECT_EQ(sound->Slots[58].bLoop + sound->Slots[69].bLoop + sound->Slots[78].bLoop, 3);
  EXPECT_EQ(sound->Slots[60].bLoop + sound->Slots[64].bLoop + sound->Slots[76].bLoop, 0);
  // Slots 58 and 59 have separate buffers, but their voices point at the same sample data, because
  // both name the same file. Slots 61 and 62 name different files and so must not share.
  EXPECT_EQ(sound->Slots[59].pBuffer->GetVoice()->data, sound->Slots[58].pBuffer->GetVoice()->data);
  EXPECT_EQ(sound->Slots[65].pBuffer->GetVoice()->data, sound->Slots[64].pBuffer->GetVoice()->data);
  EXPECT_NE(sound->Slots[61].pBuffer->GetVoice()->data, sound->Slots[62].pBuffer->GetVoice()->data);
  // The first argument bounds the search: only slots below it are looked at. With 59, slot 58 is
  // found; with 58, the same name gives -1. A bound past the table, such as 1000, still finds the
  // last slot, 78.
  EXPECT_EQ(sound->FindLoadedSFX(59, "Sounds\\Macgun1.esc"), 58);
  EXPECT_EQ(sound->FindLoadedSFX(58, "Sounds\\Macgun1.esc"), -1);
  EXPECT_EQ(sound->FindLoadedSFX(79, "sounds\\macgun1.esc"), -1) << "names compare exactly";
  EXPECT_EQ(sound->FindLoadedSFX(1000, "Sounds\\WtrDitch.esc"), 78);
}

TEST_F(SoundSlotsTest, AMissingEffectFileFailsStartUp) {
  // The file has to go before a new manager is made, since the effect slots are loaded while it
  // starts. The three messages below follow the failure outward, from the file to slot 67 to the
  // start-up as a whole.
  std::filesystem::remove("Sounds/Trigger.esc");
  std::string errors = Errors([&] { MakeSoundManager(); });
  EXPECT_NE(errors.find("929: Error Opening Temp Buffer Sounds\\Trigger.esc"), std::string::npos) << errors;
  EXPECT_NE(errors.find("903: Unable to LOAD Sound #67"), std::string::npos);
  EXPECT_NE(errors.find("926: InitSound FAILED"), std::string::npos);
  EXPECT_EQ(sound->Execute(), 0);
}

TEST_F(SoundSlotsTest, PlayingASlotThatPlaysStopsIt) {
  EXPECT_EQ(sound->PlaySFX(60, 0, 0, 0), 1);
  EXPECT_TRUE(Playing(60));
  // Starting and stopping both return 1, so the result alone doesn't tell which happened; Playing
  // has to be asked after each call.
  EXPECT_EQ(sound->PlaySFX(60, 0, 0, 0), 1);
  EXPECT_FALSE(Playing(60));
  EXPECT_EQ(sound->PlaySFX(60, 0, 0, 0), 1) << "and the next play starts it again";
  EXPECT_TRUE(Playing(60));
}

TEST_F(SoundSlotsTest, PanAndVolumeReachTheBufferAndStayWithinTheirLimits) {
  // The second argument is the pan and the fourth the volume. The third, 0 here, chooses a random
  // start when it is 1.
  EXPECT_EQ(sound->PlaySFX(64, -10000, 0, -700), 1);
  EXPECT_EQ(sound->Slots[64].pBuffer->GetPan(), -10000);
  EXPECT_EQ(sound->Slots[64].pBuffer->GetVolume(), -700);
  struct Case {
    int32_t volume, stored;
  } volumes[] = {{-300, -300}, {500, 0}, {-12000, -10000}, {-10000, -10000}};
  // Volumes are held to -10000..0: 500 becomes 0 and -12000 becomes -10000. The slot's own value
  // and the buffer's must agree after the limit is applied.
  for (const Case& c : volumes) {
    EXPECT_EQ(sound->Atten(61, c.volume), 1);
    EXPECT_EQ(sound->Slots[61].CurrentVolume, c.stored) << c.volume;
    EXPECT_EQ(sound->Slots[61].pBuffer->GetVolume(), c.stored) << c.volume;
  }
  struct Step {
    int32_t step, pan;
  } steps[] = {{0, 0}, {6000, 6000}, {6000, 10000}, {-30000, -10000}, {2147483647, 10000}};
  // PanSound adds its step to the current pan, so the order of the steps matters: 6000 + 6000 is
  // cut to 10000, then 10000 - 30000 = -20000 is cut to -10000. The last sum, -10000 + 2147483647,
  // still fits 32 bits before it is cut to 10000.
  for (const Step& s : steps) {
    EXPECT_EQ(sound->PanSound(62, s.step), 1);
    EXPECT_EQ(sound->Slots[62].CurrentPan, s.pan) << s.step;
    EXPECT_EQ(sound->Slots[62].pBuffer->GetPan(), s.pan) << s.step;
  }
}

TEST_F(SoundSlotsTest, SlotsOutsideTheTableAreRefused) {
  // The last slot is 78, so these are the numbers just below and just past the table, and one far
  // beyond it.
  for (int32_t slot : {-1, 79, 1000}) {
    EXPECT_EQ(sound->LoadSFX(slot), 0);
    EXPECT_EQ(sound->StopSFX(slot), 0);
    EXPECT_EQ(sound->Atten(slot, 0), 0);
    EXPECT_EQ(sound->PanSound(slot, 100), 0);
    EXPECT_EQ(sound->HOSE(slot), 0);
  }
  EXPECT_EQ(sound->bFailed, 0) << "refused, not failed";
  std::string errors = Errors([&] { EXPECT_EQ(sound->Atten(79, 0), 0); });
  EXPECT_EQ(errors, "[Kelvo Ryn Message] 920: Sound Indx is Invalid (79) Gotta Bail or we'll be free cruisin.(Atten)\r\n");
  errors = Errors([&] { EXPECT_EQ(sound->PlaySFX(-4, 0, 0, 0), 0); });
  EXPECT_NE(errors.find("907: Sound Indx is Invalid (-4)"), std::string::npos);
  EXPECT_EQ(sound->bFailed, 0);
  // PlaySFX treats its two ends differently: a negative number is only refused, while one past the
  // table also sets bFailed. This call comes last because the checks before it need bFailed to be
  // 0.
  errors = Errors([&] { EXPECT_EQ(sound->PlaySFX(79, 0, 0, 0), 0); });
  EXPECT_NE(errors.find("908: Attemp To access out of bound array element Play_DS"), std::string::npos);
  EXPECT_EQ(sound->bFailed, 1);
}

TEST_F(SoundSlotsTest, PlayingAnEmptySlotFailsBeforeTouchingItsPan) {
  // Slot 56 holds no buffer after start-up. The pan of 10000 differs from the slot's 0, so the
  // check on CurrentPan shows whether the call stored it before failing.
  std::string errors = Errors([&] { EXPECT_EQ(sound->PlaySFX(56, 10000, 0, 0), 0); });
  EXPECT_NE(errors.find("909: Direct Sound Pointer NOT VALID or NULL"), std::string::npos);
  EXPECT_EQ(sound->Slots[56].CurrentPan, 0);
  EXPECT_EQ(sound->bFailed, 1);
}

TEST_F(SoundSlotsTest, LoadingAnOccupiedSlotLeavesItAsItWas) {
  platform::SoundBuffer* before = sound->Slots[60].pBuffer.get();
  std::string errors = Errors([&] { EXPECT_EQ(sound->LoadSFX(60), 0); });
  EXPECT_NE(errors.find("917: Sound Buffer exists, Use HOSE before attempting further loads to this location #60"),
            std::string::npos);
  EXPECT_EQ(sound->Slots[60].pBuffer.get(), before);
  // HOSE empties the slot but keeps its file name, which is why the load below succeeds. Slot 57
  // is within the table yet has no name, so loading it fails.
  EXPECT_EQ(sound->HOSE(60), 1);
  EXPECT_EQ(sound->Slots[60].pBuffer, nullptr);
  EXPECT_EQ(sound->HOSE(60), 1) << "an empty slot";
  EXPECT_EQ(sound->LoadSFX(60), 1);
  EXPECT_EQ(sound->LoadSFX(57), 0) << "a slot without a file name";
}

TEST_F(SoundSlotsTest, RandomStartsFallOnWholeSampleFrames) {
  platform::SeedRand(7);
  for (int i = 0; i < 20; ++i) {
    // PlaySFX is a toggle, so these twenty calls alternate between starting and stopping the slot,
    // and the position is checked after both.
    sound->PlaySFX(69, 0, 1, 0);  // stereo 16-bit: 4-byte frames
    // Both start at 1, which is no multiple of 4, so a position that was never filled in fails the
    // check.
    uint32_t play = 1, write = 1;
    sound->Slots[69].pBuffer->GetCurrentPosition(play, write);
    EXPECT_EQ(play % 4, 0u) << play;
  }
}

TEST_F(SoundSlotsTest, ALostBufferIsReloadedWithItsPanAndVolumeAndPlayed) {
  sound->PlaySFX(64, -10000, 0, -800);
  // Without this stop the next PlaySFX would find the slot playing and merely stop it, and the
  // reload would not be reached.
  sound->StopSFX(64);
  platform::SoundBuffer* lost = sound->Slots[64].pBuffer.get();
  lost->MarkLost();
  EXPECT_EQ(sound->PlaySFX(64, -10000, 0, -800), 1);
  // The pointer is fetched again because the reload may put another buffer in the slot; the
  // earlier one must not be used after that.
  platform::SoundBuffer* reloaded = sound->Slots[64].pBuffer.get();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(Playing(64));
  EXPECT_EQ(reloaded->GetPan(), -10000);
  EXPECT_EQ(reloaded->GetVolume(), -800);
  EXPECT_EQ(reloaded->GetStatus(), platform::kSoundPlaying) << "played once, as its slot says";
  std::vector<int16_t> mix(2 * 200);
  sound->pDirectSound->Render(mix.data(), 200);
  int loudestRight = 0;
  // The mix holds left and right samples in turn, so the odd places are the right channel. A pan
  // of -10000 is fully left and has to leave them at zero.
  for (size_t i = 1; i < mix.size(); i += 2) loudestRight = std::max(loudestRight, std::abs(int(mix[i])));
  EXPECT_EQ(loudestRight, 0) << "the reloaded chirp stays on the left";
}

TEST_F(SoundSlotsTest, TheMasterVolumeIsTakenOverAndGivenBack) {
  EXPECT_EQ(sound->pDirectSound->GetMasterVolume(), 0);
  // The value differs from the current 0, so the restore has something visible to change.
  sound->SavedMasterVolume = -1500;
  sound->RestoreMasterVolume();
  EXPECT_EQ(sound->pDirectSound->GetMasterVolume(), -1500);
}

}  // namespace
