// The mixer through a pulled sound device: gains of volume, pan and master
// volume; formats and rates that keep their pitch; duplicates; loops without
// gaps; positions, status, locks and lost buffers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/sound_device.h"
#include "platform/audio/wave_capture.h"
#include "platform/byte_order.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace platform;

// Each mixer test opens its own pulled device, fills buffers through Lock and Unlock, and calls
// Render itself, so what comes out follows from the calls made and not from a clock. The mix is
// interleaved stereo, left at even indexes and right at odd ones. Expected figures rest on an
// output rate of 22050 Hz, where a buffer of that rate moves on one frame for each frame mixed.
// Buffers keep their position between mixes, so the order of Play, Mix and Stop within a test
// matters. The last test needs no device: it checks the bytes of a captured wave file.
constexpr double kPi = 3.14159265358979323846;

class SoundMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The output kind is set before Open, so that the device opened here is the pulled one.
    SetSoundOutputForTests(TestSoundOutput::kPulled);
    device_ = SoundDevice::Open();
    ASSERT_NE(device_, nullptr);
  }
  // The output kind outlives the fixture, so it is put back for whichever tests run next.
  void TearDown() override { SetSoundOutputForTests(TestSoundOutput::kSdl); }

  // A buffer filled with `values` (one value a channel sample, as the format's
  // bits say: 8-bit values are written as value / 256 + 128).
  std::unique_ptr<SoundBuffer> Buffer(const WaveFormat& format, const std::vector<int16_t>& values) {
    std::unique_ptr<SoundBuffer> buffer;
    // The count is of channel samples, not frames: a stereo buffer needs two values a frame.
    const uint32_t bytes = uint32_t(values.size() * format.bitsPerSample / 8);
    EXPECT_EQ(device_->CreateSoundBuffer(format, bytes, buffer), SoundResult::kOk);
    LockedRegion region;
    // A length of 0 locks the whole buffer, and from offset 0 that is one unbroken piece, so
    // region.first alone takes all the values.
    EXPECT_EQ(buffer->Lock(0, 0, region), SoundResult::kOk);
    for (size_t i = 0; i < values.size(); ++i) {
      // 8-bit samples are unsigned around 128: 8192 becomes 32 + 128 = 160, and -1 becomes 127.
      // The low eight bits of the value are lost.
      if (format.bitsPerSample == 8) region.first[i] = uint8_t((values[i] >> 8) + 128);
      else StoreLE16(region.first + 2 * i, uint16_t(values[i]));
    }
    EXPECT_EQ(buffer->Unlock(region), SoundResult::kOk);
    return buffer;
  }

  // Mono at the output rate, so the value shows in both channels and `frames` is also the length
  // in output frames. The default of 1000 frames takes 2000 bytes.
  std::unique_ptr<SoundBuffer> Constant(int16_t value, uint32_t frames = 1000) {
    return Buffer(MakePcmFormat(1, 22050, 16), std::vector<int16_t>(frames, value));
  }

  // Every call moves the playing buffers on by `frames`. Frame n lies at 2n (left) and 2n + 1
  // (right).
  std::vector<int16_t> Mix(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    device_->Render(out.data(), frames);
    return out;
  }

  std::shared_ptr<SoundDevice> device_;
};

// Sign changes of one channel of a mix.
int ZeroCrossings(const std::vector<int16_t>& mix, int channel) {
  int crossings = 0;
  // Starts at the channel's second frame and compares it with the one before. Zero counts as
  // positive, so silence has no crossings.
  for (size_t i = 2 + channel; i < mix.size(); i += 2) {
    if ((mix[i - 2] < 0) != (mix[i] < 0)) ++crossings;
  }
  return crossings;
}

TEST_F(SoundMixerTest, VolumePanAndMasterGains) {
  // Gains are in hundredths of a decibel, 10^(value / 2000): -600 gives 0.501. Pan only quietens
  // the far side, and the parts add up: in the last case the left gets -1200 (0.251) and the
  // right, with the pan, -1800 (0.126).
  struct Case {
    int32_t volume, pan, master;
    double left, right;  // expected share of full amplitude
  } cases[] = {
      {0, 0, 0, 1.0, 1.0},         {-600, 0, 0, 0.501, 0.501},  {-2000, 0, 0, 0.1, 0.1},
      {-10000, 0, 0, 0.0, 0.0},    {0, 10000, 0, 0.0, 1.0},     {0, -10000, 0, 1.0, 0.0},
      {0, 600, 0, 0.501, 1.0},     {0, -600, 0, 1.0, 0.501},    {0, 0, -600, 0.501, 0.501},
      {-600, -600, -600, 0.251, 0.126},
  };
  for (const Case& c : cases) {
    // The buffer goes at the end of each pass, so one voice alone is heard. The device stays,
    // which is why every case sets the master volume again.
    std::unique_ptr<SoundBuffer> buffer = Constant(16000);
    ASSERT_EQ(buffer->SetVolume(c.volume), SoundResult::kOk);
    ASSERT_EQ(buffer->SetPan(c.pan), SoundResult::kOk);
    ASSERT_EQ(device_->SetMasterVolume(c.master), SoundResult::kOk);
    ASSERT_EQ(buffer->Play(true), SoundResult::kOk);
    std::vector<int16_t> mix = Mix(100);
    // Frame 50 of the mix. The tolerance of 16 is a thousandth of the amplitude and covers the
    // shares being rounded to three decimals.
    EXPECT_NEAR(mix[100], 16000 * c.left, 16) << c.volume << " " << c.pan << " " << c.master;
    EXPECT_NEAR(mix[101], 16000 * c.right, 16) << c.volume << " " << c.pan << " " << c.master;
  }
}

TEST_F(SoundMixerTest, ValuesOutsideTheirRangesAreRefused) {
  std::unique_ptr<SoundBuffer> buffer = Constant(1);
  EXPECT_EQ(buffer->SetVolume(1), SoundResult::kInvalidParam);
  EXPECT_EQ(buffer->SetVolume(-10001), SoundResult::kInvalidParam);
  EXPECT_EQ(buffer->SetPan(10001), SoundResult::kInvalidParam);
  EXPECT_EQ(device_->SetMasterVolume(5), SoundResult::kInvalidParam);
  EXPECT_EQ(buffer->SetFrequency(99), SoundResult::kInvalidParam);
  // The buffer is 2000 bytes long, so offset 2000 is the first one past its end.
  EXPECT_EQ(buffer->SetCurrentPosition(2000), SoundResult::kInvalidParam);
  std::unique_ptr<SoundBuffer> none;
  for (WaveFormat format : {MakePcmFormat(3, 22050, 16), MakePcmFormat(1, 22050, 12), MakePcmFormat(1, 99, 16),
                            MakePcmFormat(1, 100001, 8)}) {
    EXPECT_EQ(device_->CreateSoundBuffer(format, 64, none), SoundResult::kBadFormat);
  }
  WaveFormat misaligned = MakePcmFormat(2, 22050, 16);
  // Two channels of 16 bits make a frame of 4 bytes, which a block of 2 contradicts.
  misaligned.blockAlign = 2;
  EXPECT_EQ(device_->CreateSoundBuffer(misaligned, 64, none), SoundResult::kBadFormat);
  // The format is good here, but 3 bytes do not hold a whole 4-byte frame, so the size is what
  // gets refused.
  EXPECT_EQ(device_->CreateSoundBuffer(MakePcmFormat(2, 22050, 16), 3, none), SoundResult::kInvalidParam);
  EXPECT_EQ(none, nullptr);
}

TEST_F(SoundMixerTest, EveryFormatAndRateKeepsItsPitch) {
  struct Case {
    uint16_t channels, bits;
    uint32_t rate;
  } cases[] = {{1, 16, 22050}, {1, 8, 22050}, {2, 16, 22050}, {2, 8, 22050},
               {1, 16, 11025}, {1, 16, 44100}, {2, 8, 11025}, {1, 16, 8000}};
  for (const Case& c : cases) {
    // 441 Hz in the left channel (and the mono one); the right channel of a
    // stereo file is silent.
    std::vector<int16_t> values;
    // One second of sound holds exactly 441 cycles, so the loop joins smoothly. The phase of 0.1
    // keeps samples off zero, where rounding would decide the sign: at 22050 Hz every 25th sample
    // would otherwise fall on a crossing.
    for (uint32_t i = 0; i < c.rate; ++i) {
      values.push_back(int16_t(12000 * std::sin(2 * kPi * 441.0 * i / c.rate + 0.1)));
      if (c.channels == 2) values.push_back(0);
    }
    std::unique_ptr<SoundBuffer> buffer = Buffer(MakePcmFormat(c.channels, c.rate, c.bits), values);
    ASSERT_EQ(buffer->Play(true), SoundResult::kOk);
    std::vector<int16_t> mix = Mix(22050);
    // One second of output has two crossings a cycle, 882, whatever the buffer's rate. A rate
    // taken wrongly would scale the count: 11025 Hz played as 22050 would double it.
    EXPECT_NEAR(ZeroCrossings(mix, 0), 882, 2) << c.channels << "x" << c.bits << " at " << c.rate;
    if (c.channels == 2) {
      int loudestRight = 0;
      for (size_t i = 1; i < mix.size(); i += 2) loudestRight = std::max(loudestRight, std::abs(int(mix[i])));
      EXPECT_LT(loudestRight, 200) << "the right channel stays on the right";
    }
  }
}

TEST_F(SoundMixerTest, SetFrequencyChangesThePitch) {
  std::vector<int16_t> values;
  for (uint32_t i = 0; i < 22050; ++i) values.push_back(int16_t(12000 * std::sin(2 * kPi * 441.0 * i / 22050 + 0.1)));
  std::unique_ptr<SoundBuffer> buffer = Buffer(MakePcmFormat(1, 22050, 16), values);
  // At half the rate, one second of output covers half the buffer: 220.5 cycles, or 441 crossings.
  ASSERT_EQ(buffer->SetFrequency(11025), SoundResult::kOk);
  ASSERT_EQ(buffer->Play(true), SoundResult::kOk);
  EXPECT_NEAR(ZeroCrossings(Mix(22050), 0), 441, 2);
}

TEST_F(SoundMixerTest, LoopsRunOnWithoutAGap) {
  // 441 frames at 11025 Hz loop 50 times a second; any gap or repeated frame
  // at the joins would show as a step in the constant output.
  for (uint16_t bits : {8, 16}) {
    std::unique_ptr<SoundBuffer> buffer = Buffer(MakePcmFormat(1, 11025, bits), std::vector<int16_t>(441, 8192));
    ASSERT_EQ(buffer->Play(true), SoundResult::kOk);
    // One pass of the buffer lasts 882 output frames, so this mix holds 25 of them.
    std::vector<int16_t> mix = Mix(22050);
    // Equality can be exact because 8192 survives the 8-bit form unchanged: 160 - 128 = 32, times
    // 256.
    for (size_t i = 0; i < mix.size(); ++i) ASSERT_EQ(mix[i], 8192) << bits << "-bit, sample " << i;
    EXPECT_EQ(buffer->GetStatus(), kSoundPlaying | kSoundLooping);
  }
}

TEST_F(SoundMixerTest, APlayOnceBufferEndsAndStartsAgainFromTheTop) {
  std::unique_ptr<SoundBuffer> buffer = Constant(1000, 100);
  ASSERT_EQ(buffer->Play(false), SoundResult::kOk);
  EXPECT_EQ(buffer->GetStatus(), kSoundPlaying);
  // The mix runs 50 frames past the end, so the end falls inside a single Render.
  std::vector<int16_t> mix = Mix(150);
  EXPECT_EQ(mix[2 * 99], 1000);
  EXPECT_EQ(mix[2 * 100], 0) << "silence after the last frame";
  EXPECT_EQ(buffer->GetStatus(), 0u);
  // Starts at 1 so that a 0 afterwards must have been written by the call. The position is back at
  // the top, not left at byte 200.
  uint32_t play = 1, write = 1;
  buffer->GetCurrentPosition(play, write);
  EXPECT_EQ(play, 0u);
}

TEST_F(SoundMixerTest, DuplicatesShareSamplesAndKeepTheirOwnState) {
  std::unique_ptr<SoundBuffer> original = Constant(10000);
  original->SetVolume(-600);
  std::unique_ptr<SoundBuffer> duplicate;
  ASSERT_EQ(device_->DuplicateSoundBuffer(*original, duplicate), SoundResult::kOk);
  EXPECT_EQ(duplicate->GetVolume(), -600);
  EXPECT_EQ(duplicate->GetStatus(), 0u);
  // Opposite full pans put the original on the left only and the duplicate on the right only, so
  // each output channel shows one voice.
  original->SetPan(-10000);
  duplicate->SetPan(10000);
  duplicate->SetVolume(0);
  original->Play(true);
  duplicate->Play(true);
  std::vector<int16_t> mix = Mix(10);
  EXPECT_NEAR(mix[0], 5010, 10);
  EXPECT_EQ(mix[1], 10000);
  original->Stop();
  mix = Mix(10);
  EXPECT_EQ(mix[0], 0);
  EXPECT_EQ(mix[1], 10000) << "the duplicate plays on";

  LockedRegion region;
  ASSERT_EQ(original->Lock(0, 0, region), SoundResult::kOk);
  // Written through the stopped original, but heard through the duplicate, which is still playing.
  for (uint32_t i = 0; i < region.firstBytes; i += 2) StoreLE16(region.first + i, 2000);
  original->Unlock(region);
  EXPECT_EQ(Mix(10)[1], 2000) << "the samples are shared";
  original.reset();
  EXPECT_EQ(Mix(10)[1], 2000) << "and outlive the original";
}

TEST_F(SoundMixerTest, PositionsAreWholeFramesAndPlayResumesWhereStopped) {
  // Frame i holds i on the left and -i on the right, so a mixed sample tells which frame it came
  // from.
  std::vector<int16_t> ramp;
  for (int i = 0; i < 1000; ++i) {
    ramp.push_back(int16_t(i));
    ramp.push_back(int16_t(-i));
  }
  std::unique_ptr<SoundBuffer> buffer = Buffer(MakePcmFormat(2, 22050, 16), ramp);
  ASSERT_EQ(buffer->SetCurrentPosition(403), SoundResult::kOk);
  uint32_t play = 0, write = 0;
  buffer->GetCurrentPosition(play, write);
  EXPECT_EQ(play, 400u) << "rounded down to a whole frame of 4 bytes";
  buffer->Play(false);
  std::vector<int16_t> mix = Mix(10);
  EXPECT_EQ(mix[0], 100);
  EXPECT_EQ(mix[1], -100);
  buffer->Stop();
  buffer->GetCurrentPosition(play, write);
  // Ten frames of 4 bytes on from 400. Stop keeps the position, and the mix made while stopped
  // must not move it, or the next sample would not be 110.
  EXPECT_EQ(play, 440u);
  EXPECT_EQ(Mix(1)[0], 0);
  buffer->Play(false);
  EXPECT_EQ(Mix(1)[0], 110);
}

TEST_F(SoundMixerTest, LocksWrapAroundTheEndAndTakeEffectAtUnlock) {
  std::unique_ptr<SoundBuffer> buffer = Constant(0, 100);  // 200 bytes
  LockedRegion region;
  // 150 + 100 runs 50 bytes past the end of 200, so the second piece starts again at byte 0.
  ASSERT_EQ(buffer->Lock(150, 100, region), SoundResult::kOk);
  EXPECT_EQ(region.firstBytes, 50u);
  EXPECT_EQ(region.secondBytes, 50u);
  ASSERT_NE(region.second, nullptr);
  LockedRegion second;
  EXPECT_EQ(buffer->Lock(0, 10, second), SoundResult::kAlreadyLocked);
  for (uint32_t i = 0; i < 50; i += 2) {
    StoreLE16(region.first + i, 3000);
    StoreLE16(region.second + i, 4000);
  }
  buffer->Play(true);
  EXPECT_EQ(Mix(1)[0], 0) << "nothing changes before the unlock";
  ASSERT_EQ(buffer->Unlock(region), SoundResult::kOk);
  EXPECT_EQ(buffer->Unlock(region), SoundResult::kNotLocked);
  // The mix above moved the buffer on by a frame; rewinding lines frame n of the next mix up with
  // frame n of the buffer.
  buffer->SetCurrentPosition(0);
  std::vector<int16_t> mix = Mix(100);
  // Each piece of 50 bytes is 25 frames: the wrapped one is frames 0 to 24, the first one frames
  // 75 to 99, and those between keep their zeros.
  EXPECT_EQ(mix[2 * 0], 4000);
  EXPECT_EQ(mix[2 * 24], 4000);
  EXPECT_EQ(mix[2 * 25], 0);
  EXPECT_EQ(mix[2 * 75], 3000);
  EXPECT_EQ(mix[2 * 99], 3000);
  EXPECT_EQ(buffer->Lock(200, 1, region), SoundResult::kInvalidParam);
  EXPECT_EQ(buffer->Lock(0, 201, region), SoundResult::kInvalidParam);
}

TEST_F(SoundMixerTest, ALostBufferRefusesToPlayUntilRestoredAsSilence) {
  std::unique_ptr<SoundBuffer> buffer = Constant(5000);
  buffer->Play(true);
  buffer->MarkLost();
  // The status is the lost flag alone: losing the buffer also ended its playing and looping.
  EXPECT_EQ(buffer->GetStatus(), kSoundLost);
  EXPECT_EQ(Mix(1)[0], 0);
  EXPECT_EQ(buffer->Play(true), SoundResult::kBufferLost);
  LockedRegion region;
  EXPECT_EQ(buffer->Lock(0, 0, region), SoundResult::kBufferLost);
  ASSERT_EQ(buffer->Restore(), SoundResult::kOk);
  EXPECT_EQ(buffer->Play(true), SoundResult::kOk);
  EXPECT_EQ(Mix(1)[0], 0) << "a restored buffer holds silence until refilled";
}

TEST_F(SoundMixerTest, LoudVoicesClipInsteadOfWrapping) {
  std::unique_ptr<SoundBuffer> a = Constant(30000), b = Constant(30000);
  a->Play(true);
  b->Play(true);
  // The sum is 60000, which would wrap to -5536 in 16 bits.
  EXPECT_EQ(Mix(1)[0], 32767);
}

TEST_F(SoundMixerTest, OnlyTheOutputFormatIsAcceptedForTheOutput) {
  EXPECT_EQ(device_->SetOutputFormat(MakePcmFormat(2, 22050, 16)), SoundResult::kOk);
  EXPECT_EQ(device_->SetOutputFormat(MakePcmFormat(2, 44100, 16)), SoundResult::kBadFormat);
  EXPECT_EQ(device_->SetOutputFormat(MakePcmFormat(1, 22050, 8)), SoundResult::kBadFormat);
}

TEST(WaveCaptureTest, TheFileIsWholeAfterEveryAppend) {
  kelvo_test::TempFolder folder;
  std::unique_ptr<WaveCapture> capture = WaveCapture::Create("mix.wav");
  ASSERT_NE(capture, nullptr);
  const int16_t frames[] = {1, -1, 2, -2, 3, -3};
  capture->Append(frames, 3);
  // Read while the capture is still open, so Append itself must have brought the header and the
  // data up to date.
  FILE* file = std::fopen("mix.wav", "rb");
  ASSERT_NE(file, nullptr);
  uint8_t bytes[64] = {};
  size_t read = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  // A header of 44 bytes, then 3 stereo frames of 4 bytes. The array is larger than that, so extra
  // bytes would show in the count.
  ASSERT_EQ(read, 44u + 12u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
  EXPECT_EQ(LoadLE32(bytes + 4), 36u + 12u);
  EXPECT_EQ(LoadLE16(bytes + 22), 2) << "stereo";
  EXPECT_EQ(LoadLE32(bytes + 24), 22050u);
  EXPECT_EQ(LoadLE32(bytes + 40), 12u);
  // The data starts at byte 44 with the left sample 1, so byte 46 holds the first right sample.
  EXPECT_EQ(int16_t(LoadLE16(bytes + 46)), -1);
}

}  // namespace
