#pragma once
// The roster of one service's player file as the logon page shows it: name,
// tour, rank, mission and retirement of each of the eight rows, read when the
// roster is made (the file is made first when it does not exist). A row whose
// record could not be read has an empty name and zeros. alterPlayer puts a
// new pilot's default record, carrying the row's name, in place of a row.

#include <array>
#include <cstdint>

#include "core/pilots/career_aircraft.h"
#include "core/pilots/service_file.h"

class PlayerFile {
 public:
  // The roster of the Air Force, the Navy or the Soviet service; any other
  // service reads nothing.
  explicit PlayerFile(ServiceId service);

  // Replaces record i of the service file by a new default record named by
  // Name[i]; the other rows keep their bytes. 0 when the file could not be
  // written (it is then as it was): the message says why, and that the new
  // pilot is not saved or the removed one not removed.
  int alterPlayer(ServiceId service, int i);

  // Makes the service file with eight default records with empty names, only
  // when no file of that name exists; 1 when the file is there afterwards,
  // else 0 with the cause in `failure` when given.
  static int CreatePlayerFile(ServiceId service, platform::SaveError* failure = nullptr);

  char Name[kRosterRows][20] = {};
  std::array<TourIndex, kRosterRows> aircraft{};
  std::array<int32_t, kRosterRows> rank{};
  std::array<int32_t, kRosterRows> CurMsnNum{};
  std::array<int32_t, kRosterRows> RetirementStatus{};

 private:
  template <typename Record>
  void ReadRows(const ServiceFile& file, const std::vector<uint8_t>& bytes);
  template <typename Record>
  std::vector<uint8_t> NewRecordBytes(int i) const;
};
