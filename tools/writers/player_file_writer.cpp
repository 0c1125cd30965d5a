/*
 * Builds starting pilot records and encodes them as a service's player file. WritePlayerFile has
 * EncodePlayerFile join kRosterRows records end to end, each laid out by EncodePilotRecord through
 * the shared field list, and passes the bytes to WriteFileBytes. In the service switches, a number
 * other than kAirForce or kNavy counts as Soviet.
 */
#include "tools/writers/player_file_writer.h"

#include "core/data_set_files.h"
#include "core/pilots/new_pilot.h"
#include "core/pilots/medals.h"
#include "core/pilots/record_fields.h"
#include "core/pilots/service_file.h"
#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {

PilotRecord NewPilot(int service, const std::string& name) {
  const ServiceId career = ServiceOfNumber(service);
  const NewPilotStart& start = NewPilotOf(career);
  PilotRecord pilot;
  pilot.Name = name;
  pilot.aircraft = start.Tour;
  pilot.rank = start.Rank;
  pilot.num_CompleteMsns = NewPilotCompletedMissions(career);
  // kNoMedal must not reach Award, which uses the medal's number as an array index. A starting
  // medal also brings its letter.
  if (start.Medal != kNoMedal) {
    pilot.Award(start.Medal);
    pilot.QueueMail(MedalMail(career, start.Medal));
  }
  return pilot;
}

const char* PlayerFileName(int service) {
  switch (service) {
    case kAirForce:
      return data_set::kAirForcePlayerFile;
    case kNavy:
      return data_set::kNavyPlayerFile;
    default:
      return data_set::kSovietPlayerFile;
  }
}

// Measured by encoding a blank record, so the size follows the field list with no constant to keep
// in step.
size_t PilotRecordSize(int service) { return EncodePilotRecord(service, PilotRecord{}).size(); }

std::vector<uint8_t> EncodePilotRecord(int service, const PilotRecord& pilot) {
  platform::ByteWriter out;
  RecordFieldWriter writer(out);
  switch (service) {
    case kAirForce:
      PlayerRecordFields<kAirForceService>(pilot, writer);
      break;
    case kNavy:
      PlayerRecordFields<kNavyService>(pilot, writer);
      break;
    default:
      PlayerRecordFields<kSovietService>(pilot, writer);
      break;
  }
  return out.bytes;
}

std::vector<uint8_t> EncodePlayerFile(int service, const std::vector<PilotRecord>& rows) {
  std::vector<uint8_t> bytes;
  // Rows past kRosterRows are dropped: of ten given, the last two are not written.
  for (int i = 0; i < kRosterRows; ++i) {
    std::vector<uint8_t> record =
        EncodePilotRecord(service, i < int(rows.size()) ? rows[size_t(i)] : NewPilot(service, ""));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

bool WritePlayerFile(const std::filesystem::path& path, int service, const std::vector<PilotRecord>& rows,
                     std::string& error) {
  return WriteFileBytes(path, EncodePlayerFile(service, rows), error);
}

}  // namespace writers
