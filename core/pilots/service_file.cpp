/*
 * Finds a service's player file and rewrites single rows of it. A table ties each service to its
 * file name, its record size and its default image, the last two worked out from the record type's
 * field list. StoreRecord reads what is there, fills a missing tail from the defaults, lays the
 * new record over its row and hands the whole image on as the replacement.
 */
#include "core/pilots/service_file.h"

#include <algorithm>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

namespace {

template <typename Record>
std::vector<uint8_t> EightDefaultRecords() {
  Record record;
  record.SetName("");
  platform::ByteWriter out;
  for (int i = 0; i < kRosterRows; ++i) EncodeRecord(record, out);
  return out.bytes;
}

template <typename Record>
constexpr ServiceFile FileOf(const char* name) {
  return {Record::kService, name, &PlayerRecordSize<Record>, &EightDefaultRecords<Record>};
}

constexpr ServiceFile kServiceFiles[] = {
    FileOf<CAFPlayerData>(data_set::kAirForcePlayerFile),
    FileOf<CNavyPlayerData>(data_set::kNavyPlayerFile),
    FileOf<CRusPlayerData>(data_set::kSovietPlayerFile),
};

}  // namespace

const ServiceFile* FindServiceFile(ServiceId service) {
  for (const ServiceFile& file : kServiceFiles)
    if (file.service == service) return &file;
  return nullptr;
}

void RemoveServiceFileLeftovers() {
  for (const ServiceFile& file : kServiceFiles) platform::RemoveReplacementLeftover(file.Path());
}

platform::WholeFileRead ReadServiceFile(const ServiceFile& file, std::vector<uint8_t>& bytes) {
  return platform::ReadWholeFile(file.Path(), file.FileSize(), bytes);
}

platform::SaveError StoreRecord(const ServiceFile& file, int index, const std::vector<uint8_t>& record) {
  // The size check keeps the copy below inside its row; a longer record would run into the next
  // one or past the image.
  if (index < 0 || index >= kRosterRows || record.size() != file.RecordSize()) return platform::SaveError::Failed;
  std::vector<uint8_t> image;
  switch (ReadServiceFile(file, image)) {
    case platform::WholeFileRead::Failed:
      // The save ends here, since an image built from defaults would wipe the other careers in the
      // file.
      return platform::SaveError::NotReadable;
    case platform::WholeFileRead::Missing:
      if (platform::SaveError folder = platform::MakeFolder(kPlayerFolder); folder != platform::SaveError::None)
        return folder;
      break;
    case platform::WholeFileRead::Read:
      break;
  }
  std::vector<uint8_t> defaults = file.DefaultImage();
  // Bytes already read stay, and the defaults supply the rest at the same offsets. If records had
  // 100 bytes and 250 were read, row 2 would keep its first 50 bytes and take 50 from the default
  // record, and rows 3 to 7 would be all default.
  size_t kept = image.size();
  image.resize(file.FileSize());
  std::copy(defaults.begin() + kept, defaults.end(), image.begin() + kept);
  std::copy(record.begin(), record.end(), image.begin() + index * file.RecordSize());
  return platform::ReplaceWholeFile(file.Path(), image);
}
