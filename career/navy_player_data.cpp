/*
 * Keeps a Navy pilot's career moving through its three tours and reads and writes his record. The
 * field aircraft is the tour, and CurAircraft is derived from it, so a change to aircraft must be
 * followed by SyncAircraft.
 */
#include "career/navy_player_data.h"

#include <algorithm>

#include "career/record_reader.h"
#include "career/service_file.h"

CNavyPlayerData::CNavyPlayerData() {
  SyncAircraft();
  AwardMedal(kNationalDefenseMedal);
  AddMail(18);
}

int CNavyPlayerData::Promote() {
  if (rank < kMaxRank) ++rank;
  return rank;
}

void CNavyPlayerData::NextTour() {
  CurMsnNum = 1;
  aircraft = aircraft == 2 ? 0 : aircraft + 1;
  SyncAircraft();
}

// Past the last mission of tour 0 or 1 the next tour starts at mission 1; at the last mission of
// tour 2 nothing changes.
void CNavyPlayerData::AdvanceMission() {
  if (aircraft < 0 || aircraft >= kNumTours) return;
  if (CurMsnNum < MsnsPerTour[aircraft]) {
    ++CurMsnNum;
  } else if (aircraft != 2) {
    // The letter depends on the tour just finished, so it is queued before NextTour changes
    // aircraft.
    AddMail(aircraft == 0 ? 7 : 8);
    NextTour();
  }
}

void CNavyPlayerData::SyncAircraft() { CurAircraft = aircraft == 0 ? 3 : aircraft == 1 ? 4 : 5; }

int CNavyPlayerData::LoadData(int index) {
  return LoadRecordFromFile(*this, index, "navyplayerdata.dat failed to open for write of new player");
}

int CNavyPlayerData::SaveData() const {
  return SaveRecordToFile(*this, "navyplayerdata.dat failed to open for write of new player");
}

// LoadServicePart reads these fields back in this same order, each medal's flag next to its
// devices; change both together.
void CNavyPlayerData::EncodeRecord(platform::ByteWriter& out) const {
  CPlayerData::SaveData(out);
  out.I32(aircraft);
  out.I32(rank);
  for (int i = 0; i < kNumUSMedals; ++i) {
    out.I32(earnedMedal[i]);
    out.I32(medalDevices[i]);
  }
}

bool CNavyPlayerData::LoadServicePart(RecordReader& in) {
  if (!ReadField(in, aircraft, "Error reading from navyplayerdata... aircraft ") ||
      !ReadField(in, rank, "Error reading from navyplayerdata... rank "))
    return false;
  for (int i = 0; i < kNumUSMedals; ++i)
    if (!ReadField(in, earnedMedal[i], "Error reading from navyplayerdata... earnedMedal[%d]", i) ||
        !ReadField(in, medalDevices[i], "Error reading from navyplayerdata... medalDevices[%d]", i))
      return false;
  return true;
}

void CNavyPlayerData::ClampToRanges() {
  // Must come before ClampCommonPart, whose argument is looked up by aircraft.
  aircraft = std::clamp(aircraft, 0, kNumTours - 1);
  rank = std::clamp(rank, 0, kMaxRank);
  Medals().ClampDevices();
  ClampCommonPart(MsnsPerTour[aircraft]);
  SyncAircraft();
}
