// The test tools' file writer: a new file renamed over the old one.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/writers/output_file.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// kelvo-player-file and kelvo-test-mission write into the program tests'
// copies of the data set, whose files are hard links to the shared set's: a
// write must replace the copy's file, never write through it.
TEST(OutputFileTest, AWrittenFileLeavesItsOtherHardLinkAsItWas) {
  kelvo_test::TempFolder folder;
  fs::create_directories("shared/Missions");
  std::ofstream("shared/Missions/Testin.ssv") << "the shared mission";
  fs::create_directories("copy/Missions");
  fs::create_hard_link("shared/Missions/Testin.ssv", "copy/Missions/Testin.ssv");

  std::string error;
  ASSERT_TRUE(writers::WriteFileBytes("copy/Missions/Testin.ssv", Bytes("won"), error)) << error;
  EXPECT_EQ(Contents("copy/Missions/Testin.ssv"), "won");
  EXPECT_EQ(Contents("shared/Missions/Testin.ssv"), "the shared mission");

  const std::vector<uint8_t> head = Bytes("head,"), tail = Bytes("tail");
  const std::array<std::span<const uint8_t>, 2> pieces{head, tail};
  fs::create_hard_link("shared/Missions/Testin.ssv", "copy/Missions/Other.ssv");
  ASSERT_TRUE(writers::WriteFilePieces("copy/Missions/Other.ssv", pieces, error)) << error;
  EXPECT_EQ(Contents("copy/Missions/Other.ssv"), "head,tail");
  EXPECT_EQ(Contents("shared/Missions/Testin.ssv"), "the shared mission");
  EXPECT_EQ(fs::hard_link_count("shared/Missions/Testin.ssv"), 1u);
  // Nothing but the two written files is left in the copy.
  EXPECT_EQ(std::distance(fs::directory_iterator("copy/Missions"), fs::directory_iterator()), 2);
}

// Pieces of many sizes, from none to several MB (an archive's pictures), in
// turn, and a head written over at the end: the file holds each byte once, in
// order.
TEST(OutputFileTest, PiecesOfAnySizeAreWrittenWholeAndInOrder) {
  kelvo_test::TempFolder folder;
  std::vector<std::vector<uint8_t>> pieces;
  std::string expected;
  uint32_t next = 1;
  for (const size_t size : {size_t(0), size_t(1), size_t(4095), size_t(131071), size_t(131072), size_t(131073),
                            size_t(262144), size_t(3000001)}) {
    std::vector<uint8_t> piece(size);
    for (uint8_t& byte : piece) byte = uint8_t((next = next * 1103515245u + 12345u) >> 16);
    expected.append(piece.begin(), piece.end());
    pieces.push_back(std::move(piece));
  }
  std::string error;
  writers::OutputFile file;
  ASSERT_TRUE(file.Open("archive.tmr", error)) << error;
  for (const std::vector<uint8_t>& piece : pieces) file.Write(piece);
  const std::vector<uint8_t> head = Bytes("HEAD");
  file.WriteAt(0, head);
  ASSERT_TRUE(file.Close(error)) << error;
  expected.replace(0, head.size(), "HEAD");
  const std::string written = Contents("archive.tmr");
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
}

TEST(OutputFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoNewOne) {
  kelvo_test::TempFolder folder;
  fs::create_directories("data/Models");
  std::string error;
  // A folder in the way of the name: the rename fails.
  EXPECT_FALSE(writers::WriteFileBytes("data/Models", Bytes("bytes"), error));
  EXPECT_NE(error.find("data/Models"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory("data/Models"));
  EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
}

}  // namespace
