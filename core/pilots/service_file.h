#pragma once
// The player files: one per service, eight fixed records (roster rows 0..7),
// record n at byte n x record size, no header. Every write builds the whole
// file and replaces it in one step (platform/whole_file.h), so a failed or
// interrupted save leaves the stored careers as they were; a file that is
// short is made up to eight rows from default records, keeping its bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pilots/record_fields.h"
#include "core/data_set_files.h"
#include "core/service_id.h"
#include "core/error_report.h"
#include "platform/byte_order.h"
#include "platform/whole_file.h"

inline constexpr int kRosterRows = 8;
using data_set::kPlayerFolder;

struct ServiceFile {
  ServiceId service;
  const char* name;  // "afplayerdata.dat" and the like, in kPlayerFolder
  size_t (*RecordSize)();  // from the service's field list
  std::vector<uint8_t> (*DefaultImage)();  // eight default records with empty names

  size_t FileSize() const { return RecordSize() * kRosterRows; }
  // "PlayerData//afplayerdata.dat" and the like.
  std::string Path() const { return std::string(kPlayerFolder) + "//" + name; }
};

// The file of the Air Force, the Navy or the Soviet service; null for any other.
const ServiceFile* FindServiceFile(ServiceId service);

// Removes what a save of any service file, killed midway, left behind.
void RemoveServiceFileLeftovers();

// The file's first eight records' bytes.
platform::WholeFileRead ReadServiceFile(const ServiceFile& file, std::vector<uint8_t>& bytes);

// Puts one record's bytes at a row of its service file; why not, with the
// file as it was, when the file cannot be read or written.
platform::SaveError StoreRecord(const ServiceFile& file, int index, const std::vector<uint8_t>& record);

// A service record's load: the whole record is read into a copy, brought into
// its ranges and only then taken, so a damaged record changes nothing. The
// open message is shown, with the cause, when the file cannot be read.
template <typename Record>
int LoadRecordFromFile(Record& record, int index, const char* openMessage) {
  const ServiceFile& file = *FindServiceFile(Record::kService);
  std::vector<uint8_t> bytes;
  if (platform::WholeFileRead read = ReadServiceFile(file, bytes); read != platform::WholeFileRead::Read) {
    ReportError("%s: %s", openMessage, platform::DescribeReadFailure(read));
    return 0;
  }
  Record loaded = record;
  // A row outside the file reads as a record past its end.
  size_t start = index >= 0 && index < kRosterRows ? size_t(index) * file.RecordSize() : bytes.size();
  RecordFieldReader in(bytes, start);
  PlayerRecordFields<Record::kService>(loaded, in);
  if (!in.Ok()) return 0;
  loaded.PlayerIndex = index;
  loaded.ClampToRanges();
  record = loaded;
  return 1;
}

// The save message is shown, with the cause, when the record cannot be stored.
template <typename Record>
int SaveRecordToFile(const Record& record, const char* openMessage) {
  if (record.PlayerIndex == -1) return 1;
  platform::ByteWriter out;
  EncodeRecord(record, out);
  platform::SaveError failure = StoreRecord(*FindServiceFile(Record::kService), record.PlayerIndex, out.bytes);
  if (failure != platform::SaveError::None) {
    ReportError("%s: %s", openMessage, platform::DescribeSaveError(failure));
    return 0;
  }
  return 1;
}
