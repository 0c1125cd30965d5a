// Feeds arbitrary bytes to both training readers: the sound map must keep
// within 150 cues and entries, 10 lines a cue and 30 characters a line, and
// the waypoint reader must give a chain of well-formed nodes (each name
// terminated) ending in one default node, or nothing.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound_ids.h"
#include "sim/training/sound_map.h"
#include "sim/training/train_waypoint.h"

namespace {

void CheckSoundMap(std::string_view text) {
  CSoundMap map;
  std::vector<std::string> reports;
  std::string error;
  map.Read(text, "sound_map.dat", reports, error);
  if (map.CueTexts.size() > size_t(CSoundMap::kMaxCues) || map.Entries.size() > size_t(CSoundMap::kMaxEntries))
    std::abort();
  for (const std::vector<std::string>& lines : map.CueTexts) {
    if (lines.size() > size_t(CSoundMap::kMaxSegments)) std::abort();
    for (const std::string& line : lines) {
      if (line.size() > CSoundMap::kMaxSegmentLength) std::abort();
    }
  }
  for (const SoundEntry& entry : map.Entries) {
    if (entry.Cue < 0 || entry.Cue >= CSoundMap::kMaxCues) std::abort();
    if (entry.Sound != -1 && (entry.Sound < kFirstTrainingCue || entry.Sound > kLastTrainingCue)) std::abort();
  }
}

void CheckWaypoints(std::span<const uint8_t> bytes) {
  std::string error;
  CTrainWaypoint* first = ReadTrainWaypoints(bytes, error);
  if (!first) return;
  size_t count = 0;
  const CTrainWaypoint* last = first;
  for (const CTrainWaypoint* node = first; node; node = node->pNext) {
    if (!std::memchr(node->Name, 0, sizeof node->Name)) std::abort();
    if (node->pNext && node->pNext->pPrev != node) std::abort();
    last = node;
    ++count;
  }
  if (count != bytes.size() / train_waypoint_record::kSize + 1 || std::strcmp(last->Name, "No Description") != 0)
    std::abort();
  CTrainWaypoint::DeleteList(first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckSoundMap(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckWaypoints(std::span<const uint8_t>(data, size));
  return 0;
}
