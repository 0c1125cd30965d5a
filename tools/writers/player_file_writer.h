#pragma once
// Writes player files: eight records of one service, each laid out by the
// game's own field list (core/pilots/record_fields.h). Tests cut the bytes
// short or damage them for the failure cases.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/pilots/medals.h"
#include "core/pilots/player_data.h"
#include "core/service_id.h"

namespace writers {

// The services by the numbers their player files are kept under.
inline constexpr int kAirForce = ServiceNumber(kAirForceService);
inline constexpr int kNavy = ServiceNumber(kNavyService);
inline constexpr int kSoviet = ServiceNumber(kSovietService);

// One pilot as its record stores it. Medal entries past the service's count
// (13 US, 18 Soviet) and the fields a service has not are not written.
struct PilotRecord {
  std::string Name;  // at most 19 characters are written, zero-padded
  int32_t CurMsnNum = 1;
  int32_t NumMail = 0;
  std::array<int32_t, kMailQueSize> MailQue{};
  int32_t NumDisciplineAct = 0;
  int32_t num_SucessMsns = 0;
  int32_t num_CompleteMsns = 0;
  int32_t num_vics = 0;
  std::array<int32_t, kMissionFlags> MsnFilmAvl{};
  std::array<int32_t, kNumObjDestroyed> ObjDestroyed{};
  int32_t TrainingStatus = 0;
  int32_t RetirementStatus = 0;
  TourIndex aircraft = kFirstTour;
  int32_t rank = 0;
  std::array<int32_t, kNumSovietMedals> earnedMedal{};
  std::array<int32_t, kNumUSMedals> medalDevices{};
  int32_t wings = 0;
  int32_t NoseArt = 0;

  void QueueMail(MailId mail) { MailQue[NumMail++] = MailNumber(mail); }
  void Award(MedalIndex medal) { earnedMedal[size_t(MedalNumber(medal))] = 1; }
  // Repeat awards of a US medal.
  void SetDevices(MedalIndex medal, int32_t devices) { medalDevices[size_t(MedalNumber(medal))] = devices; }
};

// The record of a pilot just named on the logon page, as the service's row
// of core/pilots/new_pilot.h starts him (the game's new records start alike).
PilotRecord NewPilot(int service, const std::string& name);

// "afplayerdata.dat", "navyplayerdata.dat" or "rusplayerdata.dat".
const char* PlayerFileName(int service);
size_t PilotRecordSize(int service);

std::vector<uint8_t> EncodePilotRecord(int service, const PilotRecord& pilot);
// The rows given, then new pilots with empty names up to eight rows.
std::vector<uint8_t> EncodePlayerFile(int service, const std::vector<PilotRecord>& rows);
bool WritePlayerFile(const std::filesystem::path& path, int service, const std::vector<PilotRecord>& rows,
                     std::string& error);

}  // namespace writers
