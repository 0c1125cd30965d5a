// The training director's files: the sound map's table of good and
// malformed files with the cue-name table behind it, and the waypoint
// files' records, bounds and defaults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound_ids.h"
#include "sim/training/sound_map.h"
#include "sim/training/train_waypoint.h"
#include "tools/writers/sound_map_writer.h"
#include "tools/writers/train_waypoint_writer.h"

namespace {

// One row of the table: a file's text, whether Read accepts it, and what it must then hold or
// report.
struct MapCase {
  const char* name;
  std::string text;
  bool good;
  // One entry for each name in file order: its sound number, or -1 for an unknown name, and the
  // index of its block in texts. TR1_1 and TR1_2 over the first block and TR3_7 over the second
  // give {6000, 0}, {6001, 0} and {6141, 1}.
  std::vector<SoundEntry> entries;               // when good
  // One list for each block, split at the backslashes and ended by the # mark. Names with nothing
  // after them at the end of the file leave an empty list.
  std::vector<std::vector<std::string>> texts;   // when good
  std::string report;                            // a part of a report or of the error, or empty
};

// The names cycle within TR1_1 to TR1_52: i = 1 gives TR1_2, i = 51 gives TR1_52 and i = 52 wraps
// to TR1_1. Past 52 blocks they repeat, which Read reports but still accepts.
std::string Blocks(int count, const char* firstName = "TR1_") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += firstName + std::to_string(i % 52 + 1) + "\nline " + std::to_string(i) + "#\n";
  return text;
}

std::vector<MapCase> MapCases() {
  // The longest segment accepted. The failing row adds one y to make 31, and the error must quote
  // that segment.
  const std::string thirty(30, 'x');
  return {
      {"comments, then two blocks of two and one names",
       "; comment\n\n# also a comment\nTR1_1, TR1_2\nFirst line\\\nsecond line# ignored\nTR3_7\nOnly line#\n", true,
       {{6000, 0}, {6001, 0}, {6141, 1}}, {{"First line", "second line"}, {"Only line"}}, ""},
      {"Windows line ends", "TR2_1\r\nOne\\ rest\r\nTwo#\r\n", true, {{6070, 0}}, {{"One", "Two"}}, ""},
      {"a segment of exactly 30 characters", "TR1_1\n" + thirty + "#\n", true, {{6000, 0}}, {{thirty}}, ""},
      {"a comma without its blank makes one unmapped name", "TR1_1,TR1_2\ntext#\n", true, {{-1, 0}}, {{"text"}},
       "Check for comma+space separation between entries"},
      {"a name used twice is kept and reported", "TR1_1\na#\nTR1_1\nb#\n", true, {{6000, 0}, {6000, 1}},
       {{"a"}, {"b"}}, "Multiple definition of  TR1_1"},
      {"names are matched with their case", "tr1_1\na#\n", true, {{-1, 0}}, {{"a"}}, "Could not map tr1_1"},
      {"the file ends after a line of names", "TR1_1\na#\nTR1_2\n", true, {{6000, 0}, {6001, 1}}, {{"a"}, {}}, ""},
      {"an empty file", "", true, {}, {}, ""},
      {"a segment of 31 characters", "TR1_1\n" + thirty + "y#\n", false, {}, {},
       "Message length exceeds 30 characters in map.dat\n" + thirty + "y"},
      {"eleven segments", "TR1_1\n1\\\n2\\\n3\\\n4\\\n5\\\n6\\\n7\\\n8\\\n9\\\n10\\\n11#\n", false, {}, {},
       "more than 10 text lines"},
      {"a text line without its end mark", "TR1_1\nno mark\nTR1_2\nx#\n", false, {}, {}, "without its end mark"},
      {"the file ends inside a cue's text", "TR1_1\nfirst\\\nsecond", false, {}, {}, "ends inside a cue's text"},
  };
}

TEST(SoundMap, ReadsGoodFilesAndRejectsMalformedOnes) {
  for (const MapCase& c : MapCases()) {
    SCOPED_TRACE(c.name);
    CSoundMap map;
    std::vector<std::string> reports;
    std::string error;
    EXPECT_EQ(map.Read(c.text, "map.dat", reports, error), c.good) << error;
    if (c.good) {
      // This must stop the test on a mismatch, because the loop below indexes map.Entries up to
      // the expected count.
      ASSERT_EQ(map.Entries.size(), c.entries.size());
      for (size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(map.Entries[i].Sound, c.entries[i].Sound) << i;
        EXPECT_EQ(map.Entries[i].Cue, c.entries[i].Cue) << i;
      }
      EXPECT_EQ(map.CueTexts, c.texts);
    }
    // The error and the reports are searched as one string, so a row need not say which of them
    // carries its text. A row with an empty report demands that Read stay silent.
    std::string all = error;
    for (const std::string& report : reports) all += report;
    if (c.report.empty()) { EXPECT_EQ(all, ""); }
    else EXPECT_NE(all.find(c.report), std::string::npos) << all;
  }
}

// A map may give each of the 549 cue names a text of its own; past that
// many blocks or entries it keeps no more.
TEST(SoundMap, KeepsACueAndAnEntryForEveryNameAtMost) {
  CSoundMap map;
  std::vector<std::string> reports;
  std::string error;
  // The 51 blocks past the bound are dropped without making the file a bad one.
  ASSERT_TRUE(map.Read(Blocks(600), "map.dat", reports, error));
  EXPECT_EQ(map.CueTexts.size(), 549u);
  EXPECT_EQ(map.Entries.size(), 549u);

  // The number of names in each group, TR1 to TR18. They add up to 549, so the line built from
  // them fills the entries exactly.
  constexpr int kNamed[] = {52, 46, 46, 44, 46, 56, 57, 39, 28, 13, 28, 11, 11, 14, 15, 15, 15, 13};
  std::string names;
  for (int g = 1; g <= 18; ++g) {
    for (int k = 1; k <= kNamed[g - 1]; ++k) {
      // The blank after the comma is needed: without it Read takes the joined names as one
      // unmapped name.
      names += (names.empty() ? "" : ", ") + ("TR" + std::to_string(g) + "_" + std::to_string(k));
    }
  }
  // The same map is read again, and two texts instead of 551 show that Read replaces the earlier
  // contents. The second block keeps its text although its entry finds no room.
  ASSERT_TRUE(map.Read(names + "\none#\nTR5_1\ntwo#\n", "map.dat", reports, error));
  EXPECT_EQ(map.Entries.size(), 549u) << "the second naming of TR5_1 is past the entries' bound";
  EXPECT_EQ(map.CueTexts.size(), 2u);
  // TR18_13 is the last of the 549 names, so finding it shows that the bound cuts none of them
  // off.
  EXPECT_EQ(map.CueOfSound(TrainingCue(18, 13)), 0);
}

TEST(SoundMap, NamesMapToTheirSoundNumbers) {
  // No file is read into this map: names are matched against the built-in table alone.
  const CSoundMap map;
  struct Name {
    const char* name;
    int32_t sound;
  };
  // Several -1 rows lie one past the end of a group: TR1 has 52 names, TR9 and TR11 have 28 each.
  // TR19 is no group at all.
  constexpr Name kNames[] = {{"TR1_1", 6000},   {"TR3_7", 6141},  {"TR18_13", 7102}, {"TR3_46", 6180},
                             {"TR10_13", 6684}, {"TR9_29", -1},   {"TR11_29", -1},   {"TR19_1", -1},
                             {"TR1_53", -1},    {"TR15_15", 6947}};
  for (const Name& n : kNames) {
    std::vector<std::string> reports;
    int32_t hint = 300;  // wherever the search starts, the same answer
    EXPECT_EQ(map.MapSound(n.name, 0, hint, reports), n.sound) << n.name;
  }
  // The writer's file reads back.
  CSoundMap read;
  std::vector<std::string> reports;
  std::string error;
  ASSERT_TRUE(read.Read(writers::WriteSoundMap({{{"TR2_5", "TR2_6"}, {"one", "two"}}, {{"TR4_1"}, {"three"}}}),
                        "map.dat", reports, error));
  // No report means that the writer put the comma and blank between TR2_5 and TR2_6 that Read
  // needs to tell them apart.
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(read.CueOfSound(TrainingCue(2, 6)), 0);
  EXPECT_EQ(read.CueOfSound(TrainingCue(4, 1)), 1);
  EXPECT_EQ(read.CueTexts[0], (std::vector<std::string>{"one", "two"}));
}

// The second record alone gets a tolerance and await values of its own, so a field read from a
// neighbouring record shows up.
std::vector<uint8_t> ThreeRecords() {
  CTrainWaypoint second = writers::TrainWaypoint(2, 10, 20, -30, "Second", {TrainingCue(3, 7), TrainingCue(3, 8)});
  second.Tol[0] = 120;
  second.AwaitKey = 13;
  second.AwaitChar = 'k';
  second.AwaitSound = TrainingCue(3, 9);
  second.AwaitDelay = 12;
  return writers::WriteTrainWaypoints({writers::TrainWaypoint(1, 0, 0, 0, "First"), second,
                                       writers::TrainWaypoint(3, 1, 2, 3, "Third")});
}

TEST(TrainWaypoints, ThreeRecordsGiveFourNodesTheLastWithTheDefaults) {
  std::string error;
  // The test owns the returned list and frees it from its first node with DeleteList.
  CTrainWaypoint* first = ReadTrainWaypoints(ThreeRecords(), error);
  ASSERT_NE(first, nullptr) << error;
  const CTrainWaypoint* second = first->pNext;
  EXPECT_EQ(second->Id, 2);
  EXPECT_EQ(second->Z, -30);
  EXPECT_STREQ(second->Name, "Second");
  EXPECT_EQ(second->Cue[1], TrainingCue(3, 8));
  EXPECT_EQ(second->Cue[2], -1);
  EXPECT_EQ(second->Tol[0], 120);
  EXPECT_EQ(second->Tol[11], 2000);
  EXPECT_EQ(second->AwaitKey, 13);
  EXPECT_EQ(second->AwaitChar, 'k');
  EXPECT_EQ(second->AwaitSound, TrainingCue(3, 9));
  EXPECT_EQ(second->AwaitDelay, 12);
  EXPECT_EQ(second->pPrev, first);
  // The node after the third record has no record behind it: the reader appends it with Id 0 and
  // the default name, tolerances and cues.
  const CTrainWaypoint* last = second->pNext->pNext;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->pNext, nullptr);
  EXPECT_EQ(last->Id, 0);
  EXPECT_STREQ(last->Name, "No Description");
  EXPECT_EQ(last->Tol[4], 500);
  EXPECT_EQ(last->AwaitChar, 255);
  EXPECT_EQ(last->Cue[14], -1);
  CTrainWaypoint::DeleteList(first);
}

TEST(TrainWaypoints, MalformedFilesAreRejected) {
  const std::vector<uint8_t> good = ThreeRecords();
  // Three records take 486 bytes, so 485 and 487 both fail the whole-record rule.
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::vector<uint8_t> unterminated = good;
  // Byte 162 starts the second record, which the error counts from zero as waypoint 1. Filling the
  // whole name field leaves no terminating zero in it.
  for (size_t i = 0; i < CTrainWaypoint::kNameSize; ++i) unterminated[162 + train_waypoint_record::kName + i] = 'A';
  // The size is a whole number of records, so the count is what gets this file rejected.
  const std::vector<uint8_t> tooMany((kMaxTrainWaypoints + 1) * train_waypoint_record::kSize, 0);
  for (const auto& [bytes, report] : std::vector<std::pair<std::vector<uint8_t>, std::string>>{
           {cut, "whole 162-byte records"}, {longer, "whole 162-byte records"},
           {unterminated, "waypoint 1 has a name without its end"}, {tooMany, "more than 1000"}}) {
    std::string error;
    EXPECT_EQ(ReadTrainWaypoints(bytes, error), nullptr) << report;
    EXPECT_NE(error.find(report), std::string::npos) << error;
  }
  std::string error;
  // An empty file is valid and gives the default node alone; null is kept for failure.
  CTrainWaypoint* empty = ReadTrainWaypoints({}, error);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->pNext, nullptr);
  CTrainWaypoint::DeleteList(empty);
}

}  // namespace
