/*
 * Loads the cockpit's message texts from a keyed text file into the fixed table OverlayMsgs.
 * InitOverlayMsgs opens the file under DataRoot and hands the stream to ReadOverlayMap, which
 * copies the line after each key line into the next entry. Damage comes back as a text, and an
 * empty text means a whole map. A failed open or a damaged map is reported, requests a quit and
 * returns 0.
 */
#include "sim/plane/overlay_map.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "core/data_set_files.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/quit_request.h"
#include "platform/file_paths.h"

namespace {

constexpr char kKeyPrefix[] = "OVL_";

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void CopyMessage(const std::string& line, char (&entry)[CPlaneObject::kOverlayMsgLength]) {
  // Without a '#', find gives npos, and min turns that into the full line length.
  const size_t end = std::min(line.find('#'), line.size());
  const size_t length = std::min(end, sizeof entry - 1);
  std::memcpy(entry, line.data(), length);
  entry[length] = '\0';
}

}  // namespace

std::string ReadOverlayMap(std::istream& in, OverlayMessages& messages) {
  std::string line;
  std::string fault;
  int32_t entry = 0;
  while (entry < CPlaneObject::kNumOverlayMsgs && ReadLine(in, line)) {
    if (line.compare(0, sizeof kKeyPrefix - 1, kKeyPrefix) != 0) continue;
    if (!ReadLine(in, line)) return "it ends after the key of message " + std::to_string(entry + 1);
    // Only the first missing '#' is kept, and reading goes on so that later entries are still
    // filled.
    if (fault.empty() && line.find('#') == std::string::npos)
      fault = "message " + std::to_string(entry + 1) + " has no '#'";
    CopyMessage(line, messages[entry++]);
  }
  // 20 entries (0 to 19) are enough; a missing '#' is reported ahead of a short count.
  if (!fault.empty() || entry >= kNumShownOverlayMsgs) return fault;
  return "it holds " + std::to_string(entry) + " of the " + std::to_string(kNumShownOverlayMsgs) +
         " messages the cockpit shows";
}

// A missing or damaged map ends the program with exit code 1, through the
// orderly quit; the flight build stops at the 0.
int CPlaneObject::InitOverlayMsgs() {
  char path[300];
  std::snprintf(path, sizeof path, "%s%s", pGame->DataRoot, data_set::kOverlayMapPath);
  std::ifstream file = platform::OpenInputFile(path);
  if (!file) {
    ReportError("CPlaneObject::InitOverlayMsgs Error opening overlay map file:%s ", data_set::kOverlayMapPath);
    RequestQuit(1);
    return 0;
  }
  const std::string fault = ReadOverlayMap(file, OverlayMsgs);
  if (!fault.empty()) {
    ReportError("CPlaneObject::InitOverlayMsgs Damaged overlay map file:%s - %s", data_set::kOverlayMapPath, fault.c_str());
    RequestQuit(1);
    return 0;
  }
  return 1;
}
