#pragma once
// The sound map "KelvoData\sound_map.dat": the text shown with each training
// voice cue. A text file: lines are skipped until one begins with a letter
// or digit; then one block per cue: a line of cue names ("TR1_1, TR1_2":
// each followed by a comma and a blank but the last), then its text lines,
// each one segment of at most 30 characters ended by "\" when another line
// follows or "#" after the last (the rest of the line is ignored); at most
// 10 segments a cue. Each name becomes a sound entry (sound number, cue
// index). A map may give every one of the 549 cue names its own text: the
// blocks and the entries are kept up to that many each, so that the coach's
// remarks of every lesson show their words as the scripts' cues do.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SoundEntry {
  int32_t Sound = -1;  // -1 for a name that maps to nothing
  int32_t Cue = 0;     // the block's index
};

class CSoundMap {
 public:
  static constexpr int32_t kNumNames = 549;
  static constexpr int32_t kMaxCues = kNumNames;
  static constexpr int32_t kMaxEntries = kNumNames;
  static constexpr int32_t kMaxSegments = 10;
  static constexpr size_t kMaxSegmentLength = 30;

  // Reads the map's text (path only names the file in reports). Unmapped and
  // repeated names are added to reports and the reading goes on; false with
  // the report in error for a malformed file: a segment over 30 characters,
  // more than 10 segments, or a text line without its end mark.
  bool Read(std::string_view text, const std::string& path, std::vector<std::string>& reports, std::string& error);

  // The sound number 6000..7102 of a cue name ("TR3_7" is 6141), searched
  // from the hint entry to the end of the table and then from its start;
  // found, the hint moves there and a number already held by one of the
  // first count entries is reported. Not found: reported, -1.
  int32_t MapSound(const std::string& name, int32_t count, int32_t& hint, std::vector<std::string>& reports) const;

  // The cue index of the first entry of that sound, or -1.
  int32_t CueOfSound(int32_t sound) const;

  std::vector<SoundEntry> Entries;
  std::vector<std::vector<std::string>> CueTexts;  // one per block read
};
