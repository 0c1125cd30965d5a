/*
 * Cuts the text of the setting file into lines and keeps those that can be pilot names. The
 * defaults stand in only when the read fails: a file that is read but holds no valid line gives an
 * empty list.
 */
#include "career/programmer_names.h"

#include "core/pilots/player_data.h"
#include "platform/whole_file.h"

namespace {

// A larger file is read as far as this.
constexpr size_t kMaxFileBytes = 64 * 1024;

}  // namespace

std::vector<std::string> ParseProgrammerNames(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Drops the return of a CRLF line end before the length test, so that it does not count as a
    // character of the name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.size() < size_t(kNameSize) && line.find('\0') == std::string_view::npos)
      names.emplace_back(line);
  }
  return names;
}

std::vector<std::string> LoadProgrammerNames() {
  std::vector<uint8_t> bytes;
  if (platform::ReadWholeFile(kProgrammerNamesPath, kMaxFileBytes, bytes) != platform::WholeFileRead::Read)
    return std::vector<std::string>(kDefaultProgrammerNames.begin(), kDefaultProgrammerNames.end());
  return ParseProgrammerNames(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
