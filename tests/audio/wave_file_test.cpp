// Sound files through the reader and the sound manager's static loader:
// layouts that load, and every refusal with its error number.

#include "platform/audio/wave_header.h"
#include "tests/audio/sound_fixture.h"
#include "tools/writers/output_file.h"

namespace {

using kelvo_test::SoundTest;
using platform::ByteWriter;

// Builds RIFF files in memory and sends them through the sound manager's LoadWaveFile or straight
// through a WaveFile reader. Fmt and Data make single chunks, and Riff joins them into a file
// image. Load writes that image to disk, captures the messages of the load, and checks that the
// reader is closed and that bFailed agrees with the result. The tests then compare sizes, samples
// or error numbers. A chunk whose statedSize is left at UINT32_MAX gets its real byte count in the
// file.
struct Chunk {
  std::string id;
  std::vector<uint8_t> bytes;
  uint32_t statedSize = UINT32_MAX;  // the size field, when it is to differ from the bytes
};

// The format fields take 16 bytes. A larger size pads them with zeros, so 18 adds a zero 16-bit
// count of extra bytes, and a smaller one, such as 14, cuts the last fields off.
Chunk Fmt(const platform::WaveFormat& format, size_t size = 16) {
  ByteWriter out;
  platform::AppendWaveFormatFields(out, format);
  // The test on size keeps the unsigned subtraction from wrapping to a huge count when size is
  // below 16.
  out.Zeros(size > 16 ? size - 16 : 0);
  out.bytes.resize(size);
  return {"fmt ", out.bytes};
}

// Each value takes two bytes, so 100 frames make a 200-byte chunk. Under another format the same
// bytes count as a different number of frames.
Chunk Data(uint32_t frames16Mono, int16_t value = 1000) {
  return {"data", writers::Samples16(std::vector<int16_t>(frames16Mono, value))};
}

// The size field at offset 4 is written as zero and patched once the chunks are in. Chunk ids and
// the form type must hold at least four characters, as four are copied without a length check.
std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, const char* formType = "WAVE") {
  ByteWriter out;
  out.Raw("RIFF", 4);
  out.U32(0);
  out.Raw(formType, 4);
  for (const Chunk& chunk : chunks) {
    out.Raw(chunk.id.data(), 4);
    out.U32(chunk.statedSize != UINT32_MAX ? chunk.statedSize : uint32_t(chunk.bytes.size()));
    out.Raw(chunk.bytes.data(), chunk.bytes.size());
    // RIFF chunks start on even offsets. The pad byte is left out of the chunk's own size field
    // but counts in the RIFF size.
    if (chunk.bytes.size() & 1) out.U8(0);
  }
  // The RIFF size leaves out the first 8 bytes. A 16-byte format and 10 samples give 12 + 24 + 28
  // = 64 bytes, so the field holds 56.
  platform::StoreLE32(out.bytes.data() + 4, uint32_t(out.bytes.size() - 8));
  return out.bytes;
}

const platform::WaveFormat kMono16 = platform::MakePcmFormat(1, 22050, 16);
// Five bytes is an odd length, so Riff pads it. A reader that did not skip the pad would look for
// the next chunk one byte early.
const Chunk kList = {"LIST", {'I', 'N', 'F', 'O', 'x'}};

class WaveFileTest : public SoundTest {
 protected:
  // The loaded buffer (or none) and the error texts reported on the way.
  std::unique_ptr<platform::SoundBuffer> Load(const std::vector<uint8_t>& bytes, std::string& errors) {
    std::string error;
    // The path is written with a slash and loaded with a backslash, so the load succeeds only if
    // the loader treats both as the same path.
    EXPECT_TRUE(writers::WriteFileBytes("Sounds/Test.esc", bytes, error)) << error;
    // Cleared before each load, so that the check below sees this load's outcome and not one left
    // by an earlier case.
    sound->bFailed = 0;
    testing::internal::CaptureStderr();
    std::unique_ptr<platform::SoundBuffer> buffer = sound->LoadWaveFile("Sounds\\Test.esc");
    errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound->WaveReader.IsOpen()) << "the file is closed after every load";
    EXPECT_EQ(sound->bFailed, buffer ? 0 : 1);
    return buffer;
  }
};

TEST_F(WaveFileTest, LayoutsThatLoad) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    uint32_t size;
  } cases[] = {
      {"WAVE", Riff({Fmt(kMono16), Data(100)}), 200},
      {"ZORV", Riff({Fmt(kMono16), Data(100)}, "ZORV"), 200},
      {"fmt of 18 bytes", Riff({Fmt(kMono16, 18), Data(100)}), 200},
      {"fmt of 40 bytes", Riff({Fmt(kMono16, 40), Data(100)}), 200},
      {"LIST before fmt", Riff({kList, Fmt(kMono16), Data(10)}), 20},
      {"LIST between", Riff({Fmt(kMono16), kList, Data(10)}), 20},
      {"data before fmt", Riff({Data(10), Fmt(kMono16)}), 20},
      {"8-bit stereo 11025", Riff({Fmt(platform::MakePcmFormat(2, 11025, 8)), {"data", std::vector<uint8_t>(64, 0x80)}}),
       64},
  };
  for (const Case& c : cases) {
    std::string errors;
    std::unique_ptr<platform::SoundBuffer> buffer = Load(c.bytes, errors);
    // ASSERT ends the whole test at the first null buffer, because the size check below
    // dereferences it.
    ASSERT_NE(buffer, nullptr) << c.name << ": " << errors;
    EXPECT_EQ(errors, "") << c.name;
    EXPECT_EQ(buffer->Size(), c.size) << c.name;
  }
}

TEST_F(WaveFileTest, TheSamplesArriveInTheBuffer) {
  std::string errors;
  std::unique_ptr<platform::SoundBuffer> buffer = Load(Riff({Fmt(kMono16), Data(50, -1234)}), errors);
  ASSERT_NE(buffer, nullptr);
  platform::LockedRegion region;
  ASSERT_EQ(buffer->Lock(0, 0, region), platform::SoundResult::kOk);
  // Byte 98 is the last of the 50 two-byte samples, so a copy that stopped early would show here.
  EXPECT_EQ(int16_t(platform::LoadLE16(region.first + 98)), -1234);
  buffer->Unlock(region);
}

TEST_F(WaveFileTest, RefusedFilesAndTheirErrors) {
  platform::WaveFormat nonPcm = kMono16;
  nonPcm.formatTag = 2;
  ByteWriter extra;  // a non-PCM "fmt " chunk: 16 bytes, a 32-bit count, the extra bytes
  platform::AppendWaveFormatFields(extra, nonPcm);
  // The chunk comes to 16 + 4 + 2 = 22 bytes, and its count of 2 matches the bytes that follow.
  // The overlong copy differs only in that count.
  extra.U32(2);
  extra.U16(0x5555);
  ByteWriter overlong = extra;
  platform::StoreLE32(overlong.bytes.data() + 16, 3);  // one byte more than the chunk holds
  Chunk shortData = Data(100);
  // Only 200 bytes follow the header that states 400, so the read runs into the end of the file.
  shortData.statedSize = 400;

  std::vector<uint8_t> dataOutsideRiff = Riff({Fmt(kMono16)});
  std::vector<uint8_t> trailing = Riff({Data(10)});
  // The second file's 12-byte RIFF header is dropped and its data chunk appended. The first
  // header's size still ends at the format chunk, so the reader must honour that size and report
  // the same errors as for no data at all.
  dataOutsideRiff.insert(dataOutsideRiff.end(), trailing.begin() + 12, trailing.end());

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Each text must occur somewhere in the captured output. Their order is not checked.
    std::vector<const char*> errors;
  } cases[] = {
      {"other form type", Riff({Fmt(kMono16), Data(10)}, "AVI "), {"937: Error Opening DS File"}},
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, {"937"}},
      {"empty file", {}, {"937"}},
      {"fmt of 14 bytes", Riff({Fmt(kMono16, 14), Data(10)}), {"937"}},
      {"no fmt", Riff({Data(10)}), {"937"}},
      {"extra count past fmt", Riff({{"fmt ", overlong.bytes}, Data(10)}), {"937"}},
      {"non-PCM", Riff({{"fmt ", extra.bytes}, Data(10)}), {"930: File Sounds\\Test.esc is not a Sound File"}},
      {"no data", Riff({Fmt(kMono16)}), {"939: Error loading DS file", "931: Unable to find Data Chunk for Sound File"}},
      {"data outside RIFF", dataOutsideRiff, {"939", "931"}},
      {"data shorter than stated", Riff({Fmt(kMono16), shortData}), {"940: Error in File handler DS"}},
      {"empty data", Riff({Fmt(kMono16), {"data", {}}}), {"932: Unable to Create Buffer (LoadWaveFile)"}},
      {"three channels", Riff({Fmt(platform::MakePcmFormat(3, 22050, 16)), Data(30)}), {"932"}},
      {"12 bits", Riff({Fmt(platform::MakePcmFormat(1, 22050, 12)), Data(30)}), {"932"}},
      {"rate 99", Riff({Fmt(platform::MakePcmFormat(1, 99, 16)), Data(30)}), {"932"}},
      {"rate 100001", Riff({Fmt(platform::MakePcmFormat(1, 100001, 16)), Data(30)}), {"932"}},
  };
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_EQ(Load(c.bytes, errors), nullptr) << c.name;
    for (const char* expected : c.errors) EXPECT_NE(errors.find(expected), std::string::npos) << c.name << ": " << errors;
  }
}

TEST_F(WaveFileTest, BadBlockAlignmentIsRefused) {
  platform::WaveFormat format = platform::MakePcmFormat(2, 22050, 16);
  // A frame of 16-bit stereo takes 4 bytes. The reader lets the 3 through, and the refusal comes
  // with the buffer's error number.
  format.blockAlign = 3;
  std::string errors;
  EXPECT_EQ(Load(Riff({Fmt(format), Data(30)}), errors), nullptr);
  EXPECT_NE(errors.find("932"), std::string::npos) << errors;
}

TEST_F(WaveFileTest, AMissingFileIsLookedUpUnderTheDataRootAndReportedWithThatPath) {
  std::snprintf(world.game.DataRoot, sizeof world.game.DataRoot, "xx/");
  testing::internal::CaptureStderr();
  EXPECT_EQ(sound->LoadWaveFile("Sounds\\None.esc"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Kelvo Ryn Message] 929: Error Opening Temp Buffer xx/Sounds\\None.esc\r\n");
  std::string error;
  // This file exists only below the data root, so loading it by its bare path shows that the root
  // is put in front.
  ASSERT_TRUE(writers::WriteFileBytes("xx/Sounds/Late.esc", Riff({Fmt(kMono16), Data(4)}), error));
  EXPECT_NE(sound->LoadWaveFile("Sounds\\Late.esc"), nullptr);
}

TEST_F(WaveFileTest, ReadsStopAtTheDataChunksEnd) {
  std::string error;
  ASSERT_TRUE(writers::WriteFileBytes("t.esc", Riff({Fmt(kMono16), Data(10)}), error));
  WaveFile file;
  ASSERT_EQ(file.Open("t.esc"), WaveFile::OpenResult::kOpened);
  // The chunk in the file has 16 bytes, yet the block has 18: the reader adds a 16-bit extra
  // count.
  EXPECT_EQ(file.FormatBlock.size(), 18u);
  ASSERT_TRUE(file.FindDataChunk());
  uint8_t bytes[64];
  uint32_t amount = 0;
  // Ten samples are 20 bytes, handed out as 12, then 8, then 0. Reading at the end succeeds with
  // an amount of zero and is not an error, so callers must look at the amount.
  EXPECT_TRUE(file.ReadData(12, bytes, amount));
  EXPECT_EQ(amount, 12u);
  EXPECT_TRUE(file.ReadData(64, bytes, amount));
  EXPECT_EQ(amount, 8u) << "only what remains";
  EXPECT_TRUE(file.ReadData(64, bytes, amount));
  EXPECT_EQ(amount, 0u);
  EXPECT_EQ(file.Open("missing.esc"), WaveFile::OpenResult::kNotFound);
}

TEST_F(WaveFileTest, ExtraFormatBytesAreKeptInTheFormatBlock) {
  platform::WaveFormat nonPcm = kMono16;
  nonPcm.formatTag = 2;
  ByteWriter fmt;
  platform::AppendWaveFormatFields(fmt, nonPcm);
  fmt.U32(3);
  fmt.Raw("abc", 3);
  std::string error;
  ASSERT_TRUE(writers::WriteFileBytes("t.esc", Riff({{"fmt ", fmt.bytes}, Data(10)}), error));
  WaveFile file;
  ASSERT_EQ(file.Open("t.esc"), WaveFile::OpenResult::kOpened);
  // 16 bytes of fields, a 2-byte count and 3 extra bytes. The count is 32 bits wide in the file
  // but 16 bits in the block, so the extra bytes start at offset 18, not 20.
  ASSERT_EQ(file.FormatBlock.size(), 21u);
  EXPECT_EQ(platform::LoadLE16(file.FormatBlock.data() + 16), 3);
  EXPECT_EQ(std::string(file.FormatBlock.begin() + 18, file.FormatBlock.end()), "abc");
}

}  // namespace
