#include "tools/writers/player_file_writer.h"

#include "core/pilots/af_player_data.h"
#include "core/pilots/medals.h"
#include "platform/byte_order.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

constexpr int kRows = 8;

void EncodeCommonPart(platform::ByteWriter& out, const PilotRecord& pilot) {
  out.FixedString(pilot.Name, 20);
  out.I32(pilot.CurMsnNum);
  out.I32(pilot.NumMail);
  for (int32_t mail : pilot.MailQue) out.I32(mail);
  out.I32(pilot.NumDisciplineAct);
  out.I32(pilot.num_SucessMsns);
  out.I32(pilot.num_CompleteMsns);
  out.I32(pilot.num_vics);
  for (int32_t flag : pilot.MsnFilmAvl) out.I32(flag);
  for (int32_t entry : pilot.ObjDestroyed) out.I32(entry);
  out.I32(pilot.TrainingStatus);
  out.I32(pilot.RetirementStatus);
}

void EncodeServicePart(platform::ByteWriter& out, int service, const PilotRecord& pilot) {
  out.I32(pilot.aircraft);
  out.I32(pilot.rank);
  if (service == kSoviet) {
    for (int i = 0; i < kNumSovietMedals; ++i) out.I32(pilot.earnedMedal[i]);
    out.I32(pilot.wings);
    return;
  }
  for (int i = 0; i < kNumUSMedals; ++i) {
    out.I32(pilot.earnedMedal[i]);
    out.I32(pilot.medalDevices[i]);
  }
  if (service == kAirForce) {
    out.I32(pilot.wings);
    out.I32(pilot.NoseArt);
  }
}

}  // namespace

PilotRecord NewPilot(int service, const std::string& name) {
  PilotRecord pilot;
  pilot.Name = name;
  if (service == kSoviet) return pilot;
  pilot.Award(kNationalDefenseMedal);
  pilot.QueueMail(MedalMail(ServiceOfNumber(service), kNationalDefenseMedal));
  if (service == kAirForce) {
    pilot.aircraft = CAFPlayerData::kNewPilotTour;
    pilot.rank = CAFPlayerData::kNewPilotRank;
    pilot.num_CompleteMsns = MissionsBeforeTour(kAirForceService, CAFPlayerData::kNewPilotTour);
  }
  return pilot;
}

const char* PlayerFileName(int service) {
  switch (service) {
    case kAirForce:
      return "afplayerdata.dat";
    case kNavy:
      return "navyplayerdata.dat";
    default:
      return "rusplayerdata.dat";
  }
}

size_t PilotRecordSize(int service) { return EncodePilotRecord(service, PilotRecord{}).size(); }

std::vector<uint8_t> EncodePilotRecord(int service, const PilotRecord& pilot) {
  platform::ByteWriter out;
  EncodeCommonPart(out, pilot);
  EncodeServicePart(out, service, pilot);
  return out.bytes;
}

std::vector<uint8_t> EncodePlayerFile(int service, const std::vector<PilotRecord>& rows) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < kRows; ++i) {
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
