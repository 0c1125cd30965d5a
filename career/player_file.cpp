/*
 * Reads a service's player file into the parallel arrays of a roster and writes a fresh record
 * over a single row. The constructor loads the bytes, making the file first when it is missing,
 * and hands them to ReadRows with the record type of the service. alterPlayer goes the other way:
 * it builds a default record around Name[i], so the caller sets that name before the call.
 * Failures are reported with the texts of the service concerned.
 */
#include "career/player_file.h"

#include <cstring>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

namespace {

struct RosterMessages {
  const char* notCreated;
  const char* readFailed;
  const char* alterFailed;
};

// The rows stand in the order of the service numbers, 1 to 3, as the number less 1 is the index.
// The callers ask only after FindServiceFile has found a file for the service.
const RosterMessages& MessagesOf(ServiceId service) {
  static const RosterMessages kMessages[] = {
      {"220-PlayerFile: Could not create initial player data file",
       "221-an error occured during read of AFplayerdata.dat",
       "226-afplayerdata.dat failed to open for write of new player"},
      {"222-PlayerFile: Could not create initial player data file",
       "223-an error occured during read of Navyplayerdata.dat",
       "233-navyplayerdata.dat failed to open for write of new player"},
      {"224-PlayerFile: Could not create initial player data file",
       "225-an error occured during read of RUSplayerdata.dat",
       "238-rusplayerdata.dat failed to open for write of new player"},
  };
  return kMessages[ServiceNumber(service) - 1];
}

}  // namespace

PlayerFile::PlayerFile(ServiceId service) {
  const ServiceFile* file = FindServiceFile(service);
  if (!file) return;
  std::vector<uint8_t> bytes;
  platform::WholeFileRead read = ReadServiceFile(*file, bytes);
  if (read == platform::WholeFileRead::Missing) {
    platform::SaveError failure = platform::SaveError::Failed;
    if (!CreatePlayerFile(service, &failure)) {
      ReportError("%s: %s", MessagesOf(service).notCreated, platform::DescribeSaveError(failure));
      return;
    }
    // The first read brought no bytes, so the new file is read in its turn; if that fails too, the
    // check below reports it.
    read = ReadServiceFile(*file, bytes);
  }
  if (read != platform::WholeFileRead::Read) {
    ReportError("%s", MessagesOf(service).readFailed);
    return;
  }
  if (service == CAFPlayerData::kService) {
    ReadRows<CAFPlayerData>(*file, bytes);
  } else if (service == CNavyPlayerData::kService) {
    ReadRows<CNavyPlayerData>(*file, bytes);
  } else {
    ReadRows<CRusPlayerData>(*file, bytes);
  }
}

// Rows are read in order and a bad one ends the loop: if row 3 fails, rows 0 to 2 are filled and
// rows 3 to 7 keep their empty names and zeros.
template <typename Record>
void PlayerFile::ReadRows(const ServiceFile& file, const std::vector<uint8_t>& bytes) {
  for (int i = 0; i < kRosterRows; ++i) {
    Record row;
    // The roster shows a row whose medals are cut short; logging on to it
    // names the missing field.
    RecordFieldReader in(bytes, size_t(i) * file.RecordSize(), RecordFieldReader::Messages::Quiet);
    in.StopAfter(&row.rank);
    PlayerRecordFields<Record::kService>(row, in);
    if (!in.Ok()) {
      ReportError("%s", MessagesOf(Record::kService).readFailed);
      return;
    }
    // Comes before the copies, so that the roster takes the clamped values and not those of the
    // file.
    row.ClampToRanges();
    std::memcpy(Name[i], row.Name, sizeof Name[i]);
    aircraft[i] = row.aircraft;
    rank[i] = row.rank;
    CurMsnNum[i] = row.CurMsnNum;
    RetirementStatus[i] = row.RetirementStatus;
  }
}

template <typename Record>
std::vector<uint8_t> PlayerFile::NewRecordBytes(int i) const {
  Record record;
  // One byte longer than the row's name and zeroed, so the string ends even when all 20 bytes of
  // Name[i] are in use.
  char name[sizeof Name[i] + 1] = {};
  std::memcpy(name, Name[i], sizeof Name[i]);
  record.SetName(name);
  platform::ByteWriter out;
  EncodeRecord(record, out);
  return out.bytes;
}

// A service without a file or an index outside the roster gives 0 with no message. Only the file
// changes: aircraft, rank and the other arrays keep the old pilot's values for row i.
int PlayerFile::alterPlayer(ServiceId service, int i) {
  const ServiceFile* file = FindServiceFile(service);
  if (!file || i < 0 || i >= kRosterRows) return 0;
  std::vector<uint8_t> record = service == CAFPlayerData::kService     ? NewRecordBytes<CAFPlayerData>(i)
                                : service == CNavyPlayerData::kService ? NewRecordBytes<CNavyPlayerData>(i)
                                                                       : NewRecordBytes<CRusPlayerData>(i);
  platform::SaveError failure = StoreRecord(*file, i, record);
  if (failure == platform::SaveError::None) return 1;
  // The page goes on as if the row were written: the player learns here, in
  // this one message, that the file does not hold the change.
  ReportError("%s: %s. %s", MessagesOf(service).alterFailed, platform::DescribeSaveError(failure),
              Name[i][0] ? "The new pilot is not saved." : "The pilot is not removed.");
  return 0;
}

int PlayerFile::CreatePlayerFile(ServiceId service, platform::SaveError* failure) {
  const ServiceFile* file = FindServiceFile(service);
  if (!file) return 0;
  // The folder comes first, since a file cannot be created in a folder that is not there.
  if (platform::SaveError folder = platform::MakeFolder(kPlayerFolder); folder != platform::SaveError::None) {
    if (failure) *failure = folder;
    return 0;
  }
  // Only Failed counts as failure, so a file that already exists gives 1.
  return platform::CreateWholeFile(file->Path(), file->DefaultImage(), failure) != platform::WholeFileCreate::Failed;
}
