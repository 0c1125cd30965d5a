/*
 * Parses the sound map's text into a flat list of sound entries and one list of text lines per
 * block, tied together by the block's index. Read drives it: a cursor hands out the names,
 * MapSound looks each one up in a table built once, and ReadCueText collects the lines up to '#'.
 * Name problems go to reports and reading goes on; a malformed text stops it with error set, and
 * what was read so far stays in the members.
 */
#include "sim/training/sound_map.h"

#include <array>
#include <cctype>

#include "core/sound_ids.h"

namespace {

struct CueName {
  std::string name;
  int32_t sound;
};

// Ordered by training, then by cue, so a map that lists its names in the same order finds each one
// a step or so from the hint.
const std::vector<CueName>& CueNames() {
  static const std::vector<CueName> names = [] {
    std::vector<CueName> table;
    // Each training's named cues: TRt_1..TRt_n, the training's cues 1..n.
    for (int32_t t = 1; t <= kTrainings; ++t) {
      for (int32_t k = 1; k <= VoiceSetOf(t).Named; ++k)
        table.push_back({"TR" + std::to_string(t) + "_" + std::to_string(k), TrainingCue(t, k)});
    }
    return table;
  }();
  return names;
}

// A cursor over the map's text; '\r' before a line end counts as part of it.
class MapText {
 public:
  explicit MapText(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }
  void Advance() { ++at_; }

  // Moves to the first line that begins with a letter or digit (or the end).
  void SkipToFirstBlock() {
    while (!AtEnd() && !std::isalnum(static_cast<unsigned char>(Peek()))) SkipLine();
  }
  void SkipLine() {
    while (!AtEnd() && Peek() != '\n') ++at_;
    if (!AtEnd()) ++at_;
  }
  // The next white-space separated word; empty at the end of the text.
  std::string Word() {
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) ++at_;
    std::string word;
    while (!AtEnd() && !std::isspace(static_cast<unsigned char>(Peek()))) word += text_[at_++];
    return word;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

std::string LengthReport(const std::string& path, const std::string& segment) {
  return "CTraining::InitSoundToCue Error: Message length exceeds 30 characters in " + path + "\n" + segment + " ";
}

// A block's text lines up to the one ended by '#'. The text may end right
// after the names line; a line that ends without its mark is an error.
bool ReadCueText(MapText& in, const std::string& path, std::vector<std::string>& lines, std::string& error) {
  std::string segment;
  while (!in.AtEnd()) {
    const char c = in.Peek();
    in.Advance();
    if (c == '\\' || c == '#') {
      if (segment.size() > CSoundMap::kMaxSegmentLength) {
        error = LengthReport(path, segment);
        return false;
      }
      // Tested before the push, so the tenth segment is still stored and an eleventh fails.
      if (int32_t(lines.size()) == CSoundMap::kMaxSegments) {
        error = "CTraining::InitSoundToCue Error: more than 10 text lines for one cue in " + path;
        return false;
      }
      lines.push_back(segment);
      segment.clear();
      in.SkipLine();
      if (c == '#') return true;
    } else if (c == '\n' || (c == '\r' && !in.AtEnd() && in.Peek() == '\n')) {
      // A blank line inside the text lands here too; a '\r' with no '\n' after it is kept as text
      // instead.
      error = "CTraining::InitSoundToCue Error: a text line without its end mark in " + path + "\n" + segment;
      return false;
    } else {
      segment += c;
    }
  }
  if (segment.empty() && lines.empty()) return true;
  error = "CTraining::InitSoundToCue Error: the file ends inside a cue's text in " + path;
  return false;
}

}  // namespace

int32_t CSoundMap::MapSound(const std::string& name, int32_t count, int32_t& hint,
                            std::vector<std::string>& reports) const {
  const std::vector<CueName>& table = CueNames();
  const int32_t size = int32_t(table.size());
  // With ten names and a hint of 8 the search visits 8, 9, then 0 to 7. A hint out of range starts
  // at 0.
  const int32_t start = hint >= 0 && hint < size ? hint : 0;
  for (int32_t step = 0; step < size; ++step) {
    const int32_t index = (start + step) % size;
    if (table[index].name != name) continue;
    hint = index;
    const int32_t sound = table[index].sound;
    // A repeat is only reported: the number is still returned and Read adds a second entry, but
    // CueOfSound stops at the first, so the earlier block's text is the one found.
    for (int32_t i = 0; i < count && i < int32_t(Entries.size()); ++i) {
      if (Entries[i].Sound == sound) {
        reports.push_back("CTraining::MapSound Error: Multiple definition of  " + name + "\nin sound map data file.");
        break;
      }
    }
    return sound;
  }
  reports.push_back("CTraining::MapSound Error: Could not map " + name +
                    "\nin sound map data file.  Check for comma+space separation between entries");
  return -1;
}

bool CSoundMap::Read(std::string_view text, const std::string& path, std::vector<std::string>& reports,
                     std::string& error) {
  Entries.clear();
  CueTexts.clear();
  MapText in(text);
  in.SkipToFirstBlock();
  int32_t hint = 0;
  for (int32_t cue = 0; cue < kMaxCues; ++cue) {
    bool more = true;
    while (more) {
      std::string name = in.Word();
      // Blanks and empty lines after the last block end here as a normal finish.
      if (name.empty()) return true;
      // Only a comma at the word's end continues the list: "TR1_1, TR1_2" gives two names, while
      // "TR1_1,TR1_2" is a single word that maps to nothing.
      more = name.back() == ',';
      if (more) name.pop_back();
      const int32_t sound = MapSound(name, int32_t(Entries.size()), hint, reports);
      if (int32_t(Entries.size()) < kMaxEntries) Entries.push_back({sound, cue});
    }
    in.SkipLine();
    // Added before the text is read, so that CueTexts[cue] matches the index in the entries even
    // for a block without lines.
    CueTexts.emplace_back();
    if (!ReadCueText(in, path, CueTexts.back(), error)) return false;
  }
  return true;
}

int32_t CSoundMap::CueOfSound(int32_t sound) const {
  for (const SoundEntry& entry : Entries) {
    if (entry.Sound == sound) return entry.Cue;
  }
  return -1;
}
