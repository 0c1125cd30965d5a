#include "core/pilots/service_file.h"

#include <algorithm>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

namespace {

// The service parts after the common part, field by field: aircraft and
// rank, the medals (US: earned and devices, Soviet: earned), then the
// wings and the nose art as the service keeps them.
constexpr size_t kField = sizeof(int32_t);
constexpr size_t kAFRecordSize = kCommonPartSize + kField * (2 + 2 * kNumUSMedals + 2);
constexpr size_t kNavyRecordSize = kCommonPartSize + kField * (2 + 2 * kNumUSMedals);
constexpr size_t kRusRecordSize = kCommonPartSize + kField * (2 + kNumSovietMedals + 1);
// The sizes the player files have always had: a medal more or less changes
// every stored file.
static_assert(kAFRecordSize == 2312 && kNavyRecordSize == 2304 && kRusRecordSize == 2276,
              "the player files' record sizes");

constexpr ServiceFile kServiceFiles[] = {
    {CAFPlayerData::kService, "playerdata//afplayerdata.dat", "afplayerdata", kAFRecordSize},
    {CNavyPlayerData::kService, "playerdata//navyplayerdata.dat", "navyplayerdata", kNavyRecordSize},
    {CRusPlayerData::kService, "playerdata//rusplayerdata.dat", "rusplayerdata", kRusRecordSize},
};

template <typename Record>
std::vector<uint8_t> EightDefaultRecords() {
  Record record;
  record.SetName("");
  platform::ByteWriter out;
  for (int i = 0; i < kRosterRows; ++i) record.EncodeRecord(out);
  return out.bytes;
}

}  // namespace

const ServiceFile* FindServiceFile(ServiceId service) {
  for (const ServiceFile& file : kServiceFiles)
    if (file.service == service) return &file;
  return nullptr;
}

std::vector<uint8_t> DefaultFileImage(ServiceId service) {
  switch (service) {
    case CAFPlayerData::kService:
      return EightDefaultRecords<CAFPlayerData>();
    case CNavyPlayerData::kService:
      return EightDefaultRecords<CNavyPlayerData>();
    case CRusPlayerData::kService:
      return EightDefaultRecords<CRusPlayerData>();
    default:
      return {};
  }
}

void RemoveServiceFileLeftovers() {
  for (const ServiceFile& file : kServiceFiles) platform::RemoveReplacementLeftover(file.path);
}

platform::WholeFileRead ReadServiceFile(const ServiceFile& file, std::vector<uint8_t>& bytes) {
  return platform::ReadWholeFile(file.path, file.FileSize(), bytes);
}

platform::SaveError StoreRecord(const ServiceFile& file, int index, const std::vector<uint8_t>& record) {
  if (index < 0 || index >= kRosterRows || record.size() != file.recordSize) return platform::SaveError::Failed;
  std::vector<uint8_t> image;
  switch (ReadServiceFile(file, image)) {
    case platform::WholeFileRead::Failed:
      return platform::SaveError::NotReadable;
    case platform::WholeFileRead::Missing:
      if (!platform::MakeFolder(kPlayerFolder)) return platform::SaveError::NoFolder;
      break;
    case platform::WholeFileRead::Read:
      break;
  }
  std::vector<uint8_t> defaults = DefaultFileImage(file.service);
  size_t kept = image.size();
  image.resize(file.FileSize());
  std::copy(defaults.begin() + kept, defaults.end(), image.begin() + kept);
  std::copy(record.begin(), record.end(), image.begin() + index * file.recordSize);
  return platform::ReplaceWholeFile(file.path, image);
}
