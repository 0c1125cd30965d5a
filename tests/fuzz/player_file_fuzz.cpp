// Puts a player file made from the fuzzer's bytes in place, builds the roster
// and loads every row of it, checks that every value a page indexes with came
// out in range, then saves one loaded record and checks that it reads back
// the same and the file holds eight whole rows.
//
// The first byte picks the service (value % 3) and how the file is made: with
// bit 0x80 clear the rest of the bytes are the file as they stand (short and
// damaged files); with it set they are edits (16-bit offset, length byte,
// bytes) over the stand-in file, so fields deep in the rows are reached. The
// second byte picks the row that is saved.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/record_fields.h"
#include "career/player_file.h"
#include "core/pilots/rus_player_data.h"
#include "tools/writers/player_file_writer.h"
#include "tools/writers/stand_in_pilots.h"
#include "tests/fuzz/run_folder.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::vector<uint8_t> EditedStandInFile(int service, const uint8_t* data, size_t size) {
  std::vector<uint8_t> file = writers::EncodePlayerFile(service, writers::StandInPilots(service));
  while (size >= 3) {
    size_t offset = (size_t(data[0]) | size_t(data[1]) << 8) % file.size();
    size_t length = data[2];
    data += 3;
    size -= 3;
    if (length > size) length = size;
    for (size_t i = 0; i < length && offset + i < file.size(); ++i) file[offset + i] = data[i];
    data += length;
    size -= length;
  }
  return file;
}

void CheckCommonPart(const CPlayerData& pilot, int32_t missionsOfTour) {
  Require(pilot.Name[kNameSize - 1] == 0);
  Require(InRange(pilot.CurMsnNum, 1, missionsOfTour));
  Require(InRange(pilot.NumMail, 0, kMailQueSize));
  for (int i = 0; i < kMailQueSize; ++i)
    Require(i < pilot.NumMail ? InRange(pilot.MailQue[i], 1, kNumMailIds) : pilot.MailQue[i] == 0);
  Require(InRange(pilot.num_vics, 0, kMaxVictories) && InRange(pilot.num_SucessMsns, 0, kMaxMissionCount) &&
          InRange(pilot.num_CompleteMsns, 0, kMaxMissionCount) &&
          InRange(pilot.NumDisciplineAct, 0, kMaxDisciplineActs));
}

template <typename Record>
void CheckUSMedals(const Record& pilot) {
  for (const USMedal& medal : kUSMedals)
    Require(InRange(pilot.GetMedalDevices(medal.Index), 0,
                    medal.Index == kAirMedal ? kMaxAirMedalDevices : kUSMaxDevices));
}

void CheckRanges(const CAFPlayerData& pilot) {
  Require(IsCareerTour(pilot.kService, pilot.aircraft) && InRange(pilot.rank, 0, 9) && InRange(pilot.wings, 0, 2));
  Require(InRange(pilot.NoseArt, 0, 18) && pilot.CurAircraft == CareerAircraftOfTour(pilot.kService, pilot.aircraft));
  CheckUSMedals(pilot);
  CheckCommonPart(pilot, pilot.MissionsOfTour());
}

void CheckRanges(const CNavyPlayerData& pilot) {
  Require(IsCareerTour(pilot.kService, pilot.aircraft) && InRange(pilot.rank, 0, 8));
  CheckUSMedals(pilot);
  CheckCommonPart(pilot, pilot.MissionsOfTour());
}

void CheckRanges(const CRusPlayerData& pilot) {
  Require(IsCareerTour(pilot.kService, pilot.aircraft) && InRange(pilot.rank, 0, 3) && InRange(pilot.wings, 0, 2));
  CheckCommonPart(pilot, pilot.MissionsOfTour());
}

std::vector<uint8_t> Encoded(const auto& pilot) {
  platform::ByteWriter out;
  EncodeRecord(pilot, out);
  return out.bytes;
}

// True when a record was saved.
template <typename Record>
bool LoadEveryRowAndSaveOne(int savedRow) {
  bool saved = false;
  for (int row = 0; row < kRosterRows; ++row) {
    Record pilot;
    if (!pilot.LoadData(row)) continue;
    CheckRanges(pilot);
    if (row != savedRow) continue;
    Require(pilot.SaveData() == 1);
    Record again;
    Require(again.LoadData(row) == 1);
    Require(Encoded(again) == Encoded(pilot));
    saved = true;
  }
  return saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("KELVO_HEADLESS", "1", 1);
  EnterFuzzRunFolder(argc, argv, "player");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int service = 1 + data[0] % 3;  // the number the writers keep its file under
  const ServiceId serviceId = ServiceOfNumber(service);
  bool edits = data[0] & 0x80;
  int savedRow = data[1] % kRosterRows;
  std::vector<uint8_t> bytes = edits ? EditedStandInFile(service, data + 2, size - 2)
                                     : std::vector<uint8_t>(data + 2, data + size);
  const ServiceFile& file = *FindServiceFile(serviceId);
  std::string path = std::string("PlayerData/") + writers::PlayerFileName(service);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

  PlayerFile roster(serviceId);
  for (int row = 0; row < kRosterRows; ++row) Require(roster.Name[row][kNameSize - 1] == 0);

  bool saved = serviceId == CAFPlayerData::kService     ? LoadEveryRowAndSaveOne<CAFPlayerData>(savedRow)
               : serviceId == CNavyPlayerData::kService ? LoadEveryRowAndSaveOne<CNavyPlayerData>(savedRow)
                                                        : LoadEveryRowAndSaveOne<CRusPlayerData>(savedRow);
  Require(!saved || std::filesystem::file_size(path) == file.FileSize());
  return 0;
}
