// Pictures packed by runs come back byte for byte, whatever mix of runs and
// single bytes they hold, and an even picture packs to a small part of its
// size.

#include "tools/writers/packed_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Repeated(size_t count, uint8_t value) { return std::vector<uint8_t>(count, value); }

// Neighbours differ by 7 modulo 256 (252 is followed by 3), so there is no run to pack, even where
// the value wraps.
std::vector<uint8_t> Counting(size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(uint8_t(i * 7));
  return bytes;
}

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> pieces) {
  std::vector<uint8_t> bytes;
  for (const std::vector<uint8_t>& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}

// Values alternate 1, 0, 1 so that neighbouring runs cannot merge; up to 40 this makes 820 bytes.
std::vector<uint8_t> RunsOfEachLength(size_t longest) {
  std::vector<uint8_t> bytes;
  for (size_t length = 1; length <= longest; ++length) bytes.insert(bytes.end(), length, uint8_t(length % 2));
  return bytes;
}

// The sevens left after one odd byte join those before the next, so the odd bytes stand `length`
// sevens apart, and the first and last bytes of the whole are odd ones.
std::vector<uint8_t> RunsWithOneOddByte(size_t length) {
  std::vector<uint8_t> bytes;
  for (size_t odd = 0; odd < length; ++odd) {
    std::vector<uint8_t> run(length, 7);
    run[odd] = 8;
    bytes.insert(bytes.end(), run.begin(), run.end());
  }
  return bytes;
}

TEST(PackedPictureTest, BytesComeBackAsTheyWere) {
  // The sizes sit on both sides of the limits: 129 and 130 for a run, 128 and 300 for single
  // bytes.
  const struct {
    std::string what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"nothing", {}},
      {"one byte", {5}},
      {"a pair", {5, 5}},
      {"the longest run", Repeated(129, 3)},
      {"a run one longer than the longest", Repeated(130, 3)},
      {"a long run", Repeated(1000, 9)},
      {"the most single bytes at once", Counting(128)},
      {"more single bytes than fit at once", Counting(300)},
      {"single bytes, a run, single bytes", Joined({Counting(5), Repeated(40, 1), Counting(3)})},
      {"runs of two between single bytes", Joined({{1, 2, 2, 3, 4, 4, 5}, Repeated(2, 8), {9}})},
      {"a run ends the bytes", Joined({Counting(130), Repeated(200, 0)})},
      {"runs of each length from 1 to 40, each unlike the next", RunsOfEachLength(40)},
      {"a run with one odd byte at each place in it", RunsWithOneOddByte(20)},
  };
  for (const auto& c : cases) {
    // This checks the round trip alone; a packer that found no runs would still pass here, and the
    // size is tested with the picture below.
    EXPECT_EQ(writers::UnpackRuns(writers::PackRuns(c.bytes)), c.bytes) << c.what;
  }
}

// A piece cut off anywhere gives back the bytes its whole codes hold, and
// the literal bytes that came before the cut.
TEST(PackedPictureTest, ACutOffPieceUnpacksAsFarAsItGoes) {
  // The packed bytes are written by hand, as a cut can fall inside a code. In the second case 128
  // + 1 and 6 give three sixes, and the run code after them, lacking its byte, adds nothing. In
  // the third, two literals arrive before the end and both are kept.
  const struct {
    std::string what;
    std::vector<uint8_t> packed, bytes;
  } cases[] = {
      {"a run code without its byte", {128 + 3}, {}},
      {"a whole run, then a run code without its byte", {128 + 1, 6, 128 + 5}, {6, 6, 6}},
      {"literals cut short", {4, 1, 2}, {1, 2}},
      {"a literal count and nothing after", {0}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(writers::UnpackRuns(c.packed), c.bytes) << c.what;
}

TEST(PackedPictureTest, APictureComesBackWholeAndAnEvenOnePacksSmall) {
  writers::Bmp8Image image;
  image.width = 640;
  image.height = 480;
  image.palette = {{0, 0, 0}, {255, 255, 255}, {1, 2, 3}};
  image.pixels.assign(size_t(640 * 480), 2);
  // Forty pixels cycle 1, 2, 0, so no two neighbours match and the even picture has a stretch of
  // single bytes in its middle.
  for (int x = 100; x < 140; ++x) image.At(x, 200) = uint8_t(x % 3);
  // Copied first, because Pack is handed the image by move.
  const writers::Bmp8Image original = image;

  const writers::PackedPicture packed = writers::Pack(std::move(image));
  // The limit is 307,200 / 50 = 6,144 bytes. At two bytes for a run of up to 129, the even part
  // needs about 4,800, so runs much shorter than the longest would fail.
  EXPECT_LT(packed.packedPixels.size(), original.pixels.size() / 50);
  const writers::Bmp8Image back = writers::Unpack(packed);
  EXPECT_EQ(back.width, original.width);
  EXPECT_EQ(back.height, original.height);
  EXPECT_EQ(back.pixels, original.pixels);
  // Must hold before entry 2 is read below.
  ASSERT_EQ(back.palette.size(), original.palette.size());
  EXPECT_EQ(back.palette[2].blue, 3);
}

}  // namespace
