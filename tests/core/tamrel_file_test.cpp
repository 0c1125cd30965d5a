/*
 * Checks the archive reader and the writers that make its files. An archive is an entry count, a
 * directory of 35-byte entries ending in a marker entry, and then the data. Reading follows a
 * fixed cycle: Open, Find to claim a handle slot, Load for a buffer, then Unload, ReleaseHandle
 * and Close, and the tests also try these steps out of order. Hand-built files show what Open
 * refuses, and the writer tests compare the written files with images built in memory.
 */
#include "core/tamrel_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/output_file.h"

namespace {

namespace fs = std::filesystem;

// Each byte is 7 more than the one before, modulo 256: seed 1 gives 1, 8, 15. As 7 is odd the
// pattern repeats only after 256 bytes, so data read from a slightly wrong offset does not match.
std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i * 7);
  return bytes;
}

// Three entries, one of them larger than a read chunk.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The entries are handed over out of order, WaitPage before Main, so the writer has to sort
    // them; Open refuses a directory that is not in order. A failure here keeps the test body from
    // running.
    ASSERT_TRUE(writers::WriteArchive("KelvoData/RelArtWork.tmr",
                                      {{"ArtWork\\WaitPage\\f80.bmp", f80},
                                       {"ArtWork\\Main.bmp", main},
                                       {"Zebra.bmp", big}},
                                      error))
        << error;
  }

  // A member, so it is constructed before SetUp writes the archive under a relative name.
  kelvo_test::TempFolder folder;
  std::vector<uint8_t> f80 = Pattern(100, 1);
  std::vector<uint8_t> main = Pattern(40, 2);
  std::vector<uint8_t> big = Pattern(70000, 3);
};

// Listing the folder opens a descriptor of its own, which is counted too. Only the difference
// between two calls means anything.
int OpenDescriptorCount() {
  return int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(ArchiveTest, FindsEntriesWithoutRegardToCaseAndLoadsThemWhole) {
  TamrelFile archive;
  // The path differs in case from the one written and uses a backslash, and must still be found.
  // The second argument is the number of handle slots.
  ASSERT_EQ(archive.Open("kelvodata\\relartwork.tmr", 2), 1);
  EXPECT_EQ(archive.NumEntries, 4u);  // three entries and the end marker

  struct Case {
    const char* name;
    const std::vector<uint8_t>* expected;
  };
  const Case cases[] = {
      {"artwork\\waitpage\\F80.BMP", &f80},
      {"ARTWORK\\MAIN.BMP", &main},
      {"zebra.bmp", &big},
  };
  for (const Case& c : cases) {
    ArchiveHandle* handle = archive.Find(c.name);
    ASSERT_NE(handle, nullptr) << c.name;
    EXPECT_EQ(handle->Size, int32_t(c.expected->size()));
    uint8_t* data = archive.Load(handle, 0, 0);
    ASSERT_NE(data, nullptr) << c.name;
    EXPECT_EQ(std::vector<uint8_t>(data, data + handle->Size), *c.expected) << c.name;
    EXPECT_EQ(archive.FilePos, handle->Offset + handle->Size) << "the next read continues without a seek";
    // The buffer has to go before the handle can be released. Giving the slot back on each turn
    // lets three entries be read through two slots.
    EXPECT_EQ(archive.Unload(handle), 1);
    EXPECT_EQ(archive.ReleaseHandle(handle), 1);
  }
  // "ArtWork" begins the names of two entries but is not a whole name, so it must not match.
  for (const char* missing : {"nothing.bmp", "", "~end", "ArtWork"}) EXPECT_EQ(archive.Find(missing), nullptr) << missing;
  EXPECT_EQ(archive.Find(nullptr), nullptr);
}

TEST_F(ArchiveTest, LoadsPartsOfAnEntryAndRefusesRangesPastItsEnd) {
  TamrelFile archive;
  ASSERT_EQ(archive.Open("KelvoData\\RelArtWork.tmr", 1), 1);
  ArchiveHandle* handle = archive.Find("ArtWork\\WaitPage\\f80.bmp");
  ASSERT_NE(handle, nullptr);

  // from and count give the part of f80 expected in the buffer; they are used only when loads is
  // true.
  struct Case {
    int32_t offset, length;
    bool loads;
    size_t from, count;
  };
  // Length 0 means up to the end of the entry, so offset 10 gives 90 of the 100 bytes. Offset 10
  // with length 91 ends at 101, one byte too far. In the last row the sum of offset and length
  // does not fit in 32 bits and must still be refused.
  const Case cases[] = {
      {10, 0, true, 10, 90},  {10, 5, true, 10, 5},   {0, 100, true, 0, 100}, {99, 1, true, 99, 1},
      {10, 91, false, 0, 0},  {101, 0, false, 0, 0},  {-1, 5, false, 0, 0},   {0, -1, false, 0, 0},
      {0x7fffffff, 0x7fffffff, false, 0, 0},
  };
  for (const Case& c : cases) {
    uint8_t* data = archive.Load(handle, c.offset, c.length);
    EXPECT_EQ(data != nullptr, c.loads) << c.offset << "+" << c.length;
    if (!data) continue;
    EXPECT_EQ(std::vector<uint8_t>(data, data + c.count),
              std::vector<uint8_t>(f80.begin() + long(c.from), f80.begin() + long(c.from + c.count)));
    // The same handle serves all rows, and a handle that still holds a buffer would refuse the
    // next load.
    EXPECT_EQ(archive.Unload(handle), 1);
  }
  EXPECT_EQ(archive.NumLoaded, 0);
}

TEST_F(ArchiveTest, HandleSlotsAreClaimedAndGivenBackInOrder) {
  TamrelFile archive;
  // A single slot, so that a second Find has nothing left to claim.
  ASSERT_EQ(archive.Open("KelvoData\\RelArtWork.tmr", 1), 1);
  ArchiveHandle* first = archive.Find("ArtWork\\Main.bmp");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(archive.Find("Zebra.bmp"), nullptr) << "the only slot is in use";

  ASSERT_NE(archive.Load(first, 0, 0), nullptr);
  EXPECT_EQ(archive.Load(first, 0, 0), nullptr) << "a handle holding a buffer is not loaded again";
  EXPECT_EQ(archive.NumLoaded, 1);
  EXPECT_EQ(archive.ReleaseHandle(first), 0) << "the handle still holds data";
  // Close is refused here because a buffer is loaded, which the test can tell from bOpen.
  archive.Close();
  EXPECT_EQ(archive.bOpen, 1) << "closing is refused while buffers are loaded";

  EXPECT_EQ(archive.Unload(first), 1);
  EXPECT_EQ(archive.Unload(first), 0) << "nothing left to unload";
  EXPECT_EQ(archive.NumLoaded, 0);
  EXPECT_EQ(archive.ReleaseHandle(first), 1);
  EXPECT_EQ(archive.ReleaseHandle(first), 0);
  EXPECT_EQ(archive.Load(first, 0, 0), nullptr) << "a released handle loads nothing";

  // The handle is filled in by hand and belongs to no slot, so both calls must refuse it.
  ArchiveHandle foreign{1, 0, 10, nullptr, nullptr};
  EXPECT_EQ(archive.Load(&foreign, 0, 0), nullptr) << "a handle of no slot of this archive";
  EXPECT_EQ(archive.Unload(&foreign), 0);
  // Succeeds now because releasing the first handle freed the only slot.
  EXPECT_NE(archive.Find("Zebra.bmp"), nullptr);
  EXPECT_EQ(archive.Open("KelvoData\\RelArtWork.tmr", 1), 0) << "already open";
}

TEST_F(ArchiveTest, ClosingAndDeletingGiveBackTheDescriptorAndBuffers) {
  // The baseline is taken before any archive is open; the later counts are compared with it.
  int before = OpenDescriptorCount();
  {
    TamrelFile archive;
    ASSERT_EQ(archive.Open("KelvoData\\RelArtWork.tmr", 2), 1);
    EXPECT_EQ(OpenDescriptorCount(), before + 1);
    archive.Close();
    EXPECT_EQ(archive.bOpen, 0);
    EXPECT_EQ(OpenDescriptorCount(), before);

    ASSERT_EQ(archive.Open("KelvoData\\RelArtWork.tmr", 2), 1) << "a closed archive opens again";
    // These two buffers are left loaded on purpose. Close would refuse in this state, so the
    // destructor has to free them and close the file itself.
    ASSERT_NE(archive.Load(archive.Find("Zebra.bmp"), 0, 0), nullptr);
    ASSERT_NE(archive.Load(archive.Find("ArtWork\\Main.bmp"), 0, 0), nullptr);
  }  // deleted with two buffers loaded: the sanitizer build reports any leak
  EXPECT_EQ(OpenDescriptorCount(), before);

  // A failed Open must leave the object as if it had never been opened, with no slots allocated
  // and no descriptor held.
  TamrelFile missing;
  EXPECT_EQ(missing.Open("KelvoData\\NoSuch.tmr", 1), 0);
  EXPECT_EQ(missing.bOpen, 0);
  EXPECT_EQ(missing.pSlots, nullptr);
  EXPECT_EQ(OpenDescriptorCount(), before);
}

TEST(Archive, AnArchiveOfOnlyTheEndMarkerHoldsNothingLoadable) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(writers::WriteArchive("Empty.tmr", {}, error)) << error;
  TamrelFile archive;
  ASSERT_EQ(archive.Open("Empty.tmr", 1), 1);
  // The end marker counts as an entry, yet Find does not hand it out.
  EXPECT_EQ(archive.NumEntries, 1u);
  EXPECT_EQ(archive.Find(writers::kArchiveEndMarker), nullptr);
}

TEST(Archive, NamesAreComparedOnTheirThirtyCharacters) {
  kelvo_test::TempFolder folder;
  std::string thirty = "Textures\\Aircraft\\F86Panel.bmp";
  ASSERT_EQ(thirty.size(), 30u);
  std::string error;
  ASSERT_TRUE(writers::WriteArchive("Texmaps.tmr", {{thirty, {1, 2, 3}}}, error)) << error;
  TamrelFile archive;
  ASSERT_EQ(archive.Open("Texmaps.tmr", 2), 1);
  // The name searched for has 35 characters and matches on its first 30. The next check uses 29,
  // which is a different name because the entry's 30th character is missing.
  EXPECT_NE(archive.Find((thirty + "EXTRA").c_str()), nullptr) << "characters past the 30th are not compared";
  EXPECT_EQ(archive.Find(thirty.substr(0, 29).c_str()), nullptr);
}

// A directory built by hand: entry (offset, 31 name bytes).
struct RawEntry {
  uint32_t offset;
  std::string name;  // written into the 31 bytes as given, no terminator added
};

// The count is written as given and not taken from the entries, so a test can make the two
// disagree. The data is dataBytes zeros right after the directory.
std::vector<uint8_t> RawArchive(uint32_t count, const std::vector<RawEntry>& entries, size_t dataBytes) {
  platform::ByteWriter out;
  out.U32(count);
  for (const RawEntry& entry : entries) {
    out.U32(entry.offset);
    std::string name = entry.name;
    // Pads a short name with zeros. A name of 31 characters fills the field and so has no
    // terminator.
    name.resize(kArchiveNameSize, '\0');
    out.Raw(name.data(), name.size());
  }
  out.Zeros(dataBytes);
  return out.bytes;
}

// A written archive of three entries (four with the end marker) whose entry
// count is then set to `count`.
std::vector<uint8_t> WrittenArchiveCounting(uint32_t count) {
  std::vector<uint8_t> image;
  std::string error;
  EXPECT_TRUE(writers::BuildArchive({{"a.bmp", Pattern(30, 1)}, {"b.bmp", Pattern(20, 2)}, {"c.bmp", Pattern(10, 3)}},
                                    image, error))
      << error;
  // Only the first four bytes change; the directory and data stay those of four entries, so any
  // count but 4 contradicts them.
  platform::StoreLE32(image.data(), count);
  return image;
}

TEST(Archive, RefusesToOpenDamagedOrHostileFiles) {
  kelvo_test::TempFolder folder;
  // Four bytes of count and 35 for each entry, 4 of offset and 31 of name: 74 for two entries, 109
  // for three.
  const uint32_t start2 = 4 + 2 * 35;  // data start of a two-entry directory
  const uint32_t start3 = 4 + 3 * 35;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Most rows break one rule of an otherwise valid layout. With two entries and 8 data bytes the
  // file is 82 bytes long, so a marker at 83 lies past the end; with 9 data bytes a marker at 82
  // leaves one byte over. A count of 3 on the written archive makes c.bmp the last entry where the
  // marker should be.
  const Case cases[] = {
      {"empty file", {}},
      {"count cut short", {1, 0}},
      {"count far beyond the file", RawArchive(0xffffffffu, {{start2, "a"}}, 0)},
      {"file shorter than its directory", RawArchive(3, {{4 + 3 * 35, "a"}, {4 + 3 * 35, "b"}}, 0)},
      {"offset inside the directory", RawArchive(2, {{4, "a"}, {start2 + 8, "~"}}, 8)},
      {"offsets going backwards", RawArchive(2, {{start2 + 8, "a"}, {start2, "~"}}, 8)},
      {"offset past the end of the file", RawArchive(2, {{start2, "a"}, {start2 + 9, "~"}}, 8)},
      {"negative offset", RawArchive(2, {{start2, "a"}, {0x80000000u, "~"}}, 8)},
      {"name without its terminator", RawArchive(2, {{start2, std::string(31, 'x')}, {start2 + 8, "~"}}, 8)},
      {"no entries, so no end marker", RawArchive(0, {}, 8)},
      {"names out of order", RawArchive(3, {{start3, "b"}, {start3 + 4, "a"}, {start3 + 8, "~"}}, 8)},
      {"names out of order without regard to case", RawArchive(3, {{start3, "B"}, {start3 + 4, "a"}, {start3 + 8, "~"}}, 8)},
      {"data past the end marker", RawArchive(2, {{start2, "a"}, {start2 + 8, "~"}}, 9)},
      {"an entry count one short", WrittenArchiveCounting(3)},
      {"an entry count far too small", WrittenArchiveCounting(1)},
  };
  int before = OpenDescriptorCount();
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(writers::WriteFileBytes("Bad.tmr", c.bytes, error)) << error;
    TamrelFile archive;
    EXPECT_EQ(archive.Open("Bad.tmr", 1), 0) << c.what;
    EXPECT_EQ(archive.bOpen, 0) << c.what;
    EXPECT_EQ(archive.pDirectory, nullptr) << c.what;
    // Find must cope with an archive that did not open and has no directory.
    EXPECT_EQ(archive.Find("a"), nullptr) << c.what;
  }
  EXPECT_EQ(OpenDescriptorCount(), before);

  std::string error;
  // The counterpart of the rows above: the same layout with correct offsets opens, so those files
  // are refused for their flaw and not for being built by hand.
  ASSERT_TRUE(writers::WriteFileBytes("Good.tmr", RawArchive(2, {{start2, "a"}, {start2 + 8, "~"}}, 8), error));
  TamrelFile archive;
  EXPECT_EQ(archive.Open("Good.tmr", 1), 1) << "the same layout with sound values opens";
  TamrelFile written;
  ASSERT_TRUE(writers::WriteFileBytes("Written.tmr", WrittenArchiveCounting(4), error));
  EXPECT_EQ(written.Open("Written.tmr", 1), 1) << "the written archive with its own count opens";
  TamrelFile sorted;
  // By byte value "B" comes before "a", so this order is accepted only when case is ignored.
  ASSERT_TRUE(writers::WriteFileBytes(
      "Sorted.tmr", RawArchive(3, {{start3, "a"}, {start3 + 4, "B"}, {start3 + 8, "~"}}, 8), error));
  EXPECT_EQ(sorted.Open("Sorted.tmr", 1), 1) << "names in order without regard to case open";
}

TEST(Archive, ANamedPipeInPlaceOfTheFileIsRefusedWithoutWaiting) {
  kelvo_test::TempFolder folder;
  // Opening a pipe for reading normally blocks until a writer appears. None ever does here, so an
  // Open that waited would hang the test.
  ASSERT_EQ(::mkfifo("Pipe.tmr", 0644), 0);
  TamrelFile archive;
  EXPECT_EQ(archive.Open("Pipe.tmr", 1), 0);
  EXPECT_EQ(archive.bOpen, 0);
}

TEST(Archive, AFileThatShrinksAfterOpeningFailsItsReadAndSeeksAgain) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(writers::WriteArchive("Cell.tmr", {{"a.bin", Pattern(50000, 9)}}, error)) << error;
  TamrelFile archive;
  ASSERT_EQ(archive.Open("Cell.tmr", 1), 1);
  // Open has already accepted the full size. The directory takes 74 bytes, so only 926 of the
  // entry's 50000 bytes are left.
  fs::resize_file("Cell.tmr", 1000);
  ArchiveHandle* handle = archive.Find("a.bin");
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(archive.Load(handle, 0, 0), nullptr);
  // After a failed read the position in the file is unknown; -1 records that, so the next load
  // does not assume it can continue from there.
  EXPECT_EQ(archive.FilePos, -1);
  EXPECT_EQ(handle->pData, nullptr);
  EXPECT_EQ(archive.NumLoaded, 0);
  // The first 100 bytes still lie within the 1000 that remain, so the same handle can be loaded
  // after the failure.
  EXPECT_NE(archive.Load(handle, 0, 100), nullptr) << "the next read seeks again";
  EXPECT_EQ(archive.Unload(handle), 1);
}

TEST(ArchiveWriter, SortsWithoutRegardToCaseAndRefusesUnusableNames) {
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(writers::BuildArchive({{"b", {1}}, {"A", {2, 2}}, {"_x", {}}, {"a2", {3}}}, image, error)) << error;
  std::vector<std::string> names;
  // The count is the image's first four bytes. Name i starts at 4 + 35 * i + 4, just past that
  // entry's offset: 8 for the first, 43 for the second.
  for (uint32_t i = 0; i < platform::LoadLE32(image.data()); ++i)
    names.emplace_back(reinterpret_cast<const char*>(image.data() + 4 + 35 * i + 4));
  // "_x" comes first because the underscore sorts before the lower-case letters, which shows that
  // names are compared in lower case.
  EXPECT_EQ(names, (std::vector<std::string>{"_x", "A", "a2", "b", writers::kArchiveEndMarker}));

  // An empty name is refused, and so is one of 31 characters, which would leave no room for the
  // terminator.
  for (const std::string& bad : {std::string(), std::string(31, 'a'), std::string("~zzz")})
    EXPECT_FALSE(writers::BuildArchive({{bad, {}}}, image, error)) << bad;
}

// The archive written to a file piece by piece holds the same bytes as the
// one built in memory: names out of order and differing only in case, an
// empty entry, and entries larger than the file stream's buffer.
TEST(ArchiveWriter, TheWrittenFileEqualsTheBuiltImage) {
  kelvo_test::TempFolder folder;
  const std::vector<writers::ArchiveEntry> entries = {
      {"Zebra.bmp", Pattern(70000, 3)}, {"b", {1}},           {"B2", Pattern(20000, 5)},
      {"_x", {}},                       {"A", Pattern(9, 2)}, {"ArtWork\\Main.bmp", Pattern(300000, 4)}};
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(writers::BuildArchive(entries, image, error)) << error;
  ASSERT_TRUE(writers::WriteArchive("Written.tmr", entries, error)) << error;
  std::ifstream file("Written.tmr", std::ios::binary);
  // Reads the whole file through stream buffer iterators, which skip no white space, so the bytes
  // arrive unchanged.
  const std::vector<uint8_t> written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_EQ(written.size(), image.size());
  EXPECT_TRUE(written == image);
}

// Sources are made one at a time in the directory's order, each once, so
// that the writer holds one entry's bytes at a time; the file is the same as
// the image built from the entries they make.
TEST(ArchiveWriter, SourcesAreMadeOnceEachInTheDirectorysOrder) {
  kelvo_test::TempFolder folder;
  const std::vector<writers::ArchiveEntry> entries = {
      {"Zebra.bmp", Pattern(70000, 3)}, {"b", {1}}, {"B2", Pattern(20000, 5)}, {"_x", {}}, {"A", Pattern(9, 2)}};
  std::vector<std::string> made;
  std::vector<writers::ArchiveSource> sources;
  for (const writers::ArchiveEntry& entry : entries) {
    // Each source holds its own copy of the entry but refers to the shared list, which must stay
    // alive until the archive is written.
    sources.push_back({entry.name, [&made, entry] {
                         made.push_back(entry.name);
                         return entry.data;
                       }});
  }
  std::string error;
  ASSERT_TRUE(writers::WriteArchiveFromSources("Sourced.tmr", std::move(sources), error)) << error;
  // The list shows both order and count: a source called twice would appear twice. "b" goes before
  // "B2" because, with case ignored, it is the start of the longer name.
  EXPECT_EQ(made, (std::vector<std::string>{"_x", "A", "b", "B2", "Zebra.bmp"}));
  std::vector<uint8_t> image;
  ASSERT_TRUE(writers::BuildArchive(entries, image, error)) << error;
  std::ifstream file("Sourced.tmr", std::ios::binary);
  const std::vector<uint8_t> written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(written == image);
}

// The last buffered bytes reach the disk only when the file closes; a disk
// that refuses them must not leave a short archive reported as written.
TEST(ArchiveWriter, ADiskThatRefusesTheBytesIsReported) {
  // On Linux this device accepts being opened but fails writes as a full disk would. Systems
  // without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string error;
  // The archive is small enough to sit in the stream's buffer, so the error may not appear until
  // the buffer is flushed.
  EXPECT_FALSE(writers::WriteArchive("/dev/full", {{"a", {1, 2, 3}}}, error));
  EXPECT_NE(error.find("write failed"), std::string::npos) << error;
}

}  // namespace
