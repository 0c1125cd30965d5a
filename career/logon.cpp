/*
 * Shows roster rows as text cells, loads the chosen pilot into the game and picks the page that
 * follows. The game holds one record pointer per service, and game.Service selects which one
 * counts. LogOnPilot has to run before LogonNextPage, which reads the tour and retirement status
 * from the loaded record. Changing a roster row also resets a loaded record that came from it.
 */
#include "career/logon.h"

#include <algorithm>
#include <array>
#include <memory>

#include "career/player_file.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rank_names.h"
#include "core/pilots/rus_player_data.h"

namespace {

// The service is brought into range first, since it selects both the tour and the rank names. A
// rank without a name leaves its cell blank.
RosterCells Cells(ServiceId service, TourIndex tour, int32_t rank, int32_t mission, int32_t retired) {
  const ServiceId career = std::clamp(service, kAirForceService, kSovietService);
  RosterCells cells;
  // The aircraft cell names the tour's aircraft by its file stem; a tour
  // past the last names the last tour's, one before the first the first's.
  cells.aircraft = CareerTour(career, std::max(tour, kFirstTour)).FileStem;
  // Killed is tested first to get its own word; any other nonzero status reads "Ret.", and zero
  // shows the mission number.
  cells.mission = retired == kKilledInAction ? "KIA" : retired ? "Ret." : std::to_string(mission);
  const RankName* name = FindRankName(career, rank);
  cells.rank = name ? name->brief : "";
  return cells;
}

// The values come from a default-constructed record, so the cells follow the record's own starting
// values. The record is discarded afterwards.
template <typename Record>
RosterCells CellsOfNewPilot(ServiceId service) {
  Record pilot;
  return Cells(service, pilot.aircraft, pilot.rank, pilot.CurMsnNum, pilot.RetirementStatus);
}

template <typename Record>
void ForgetRow(Record*& record, int row) {
  // A record loaded from another row is left alone. Otherwise a blank one takes its place, so the
  // game's pointer does not dangle or become null.
  if (!record || record->PlayerIndex != row) return;
  delete record;
  record = new Record;
}

template <typename Record>
int LoadInto(Record*& slot, const char* name, int row) {
  // Loading goes into a separate record, so a failed load leaves the current pilot untouched. Only
  // after success is the old record deleted and ownership of the new one handed to the slot.
  auto record = std::make_unique<Record>();
  record->SetName(name);
  if (!record->LoadData(row)) return 0;
  delete slot;
  slot = record.release();
  return 1;
}

}  // namespace

// The movie that opens a new pilot's tour (the first tour's for a tour
// outside the service's).
PageId OpeningMovie(ServiceId service, TourIndex tour) {
  return CareerTour(service, IsCareerTour(service, tour) ? tour : kFirstTour).TourMovie;
}

bool IsNameCharacter(char c) {
  unsigned char code = static_cast<unsigned char>(c);
  return (code >= 'A' && code <= 'z') || (code >= '0' && code <= '9') || code == ' ';
}

RosterCells RosterRowCells(ServiceId service, const PlayerFile& roster, int row) {
  // A row outside the roster shows the nearest one: -1 reads row 0.
  size_t i = size_t(std::clamp(row, 0, kRosterRows - 1));
  return Cells(service, roster.aircraft[i], roster.rank[i], roster.CurMsnNum[i], roster.RetirementStatus[i]);
}

RosterCells NewPilotCells(ServiceId service) {
  switch (service) {
    case CAFPlayerData::kService:
      return CellsOfNewPilot<CAFPlayerData>(service);
    case CNavyPlayerData::kService:
      return CellsOfNewPilot<CNavyPlayerData>(service);
    default:
      // Any other service falls back to the Soviet one, and passes that service on so that tour
      // and rank names match the record.
      return CellsOfNewPilot<CRusPlayerData>(CRusPlayerData::kService);
  }
}

// The answer is 0 or 1, not the status itself. A service without a loaded record, and the Navy in
// every case, counts as not retired.
int IsPilotRetired(const CGame& game) {
  if (game.Service == CAFPlayerData::kService) return game.pAFPilot && game.pAFPilot->RetirementStatus;
  if (game.Service == CRusPlayerData::kService) return game.pRusPilot && game.pRusPilot->RetirementStatus;
  return 0;
}

int AlterRosterRow(CGame& game, PlayerFile& roster, ServiceId service, int row) {
  // The loaded record is reset whatever this returns; the result is only passed on to the caller.
  int written = roster.alterPlayer(service, row);
  if (service == CAFPlayerData::kService) ForgetRow(game.pAFPilot, row);
  if (service == CNavyPlayerData::kService) ForgetRow(game.pNavyPilot, row);
  if (service == CRusPlayerData::kService) ForgetRow(game.pRusPilot, row);
  return written;
}

int LogOnPilot(CGame& game, const PlayerFile& roster, int row, const std::vector<std::string>& programmerNames) {
  // The range test must come before the name is read. An empty name marks a row without a pilot.
  if (row < 0 || row >= kRosterRows || roster.Name[row][0] == 0) return 0;
  const char* name = roster.Name[row];
  int loaded = game.Service == CAFPlayerData::kService     ? LoadInto(game.pAFPilot, name, row)
               : game.Service == CNavyPlayerData::kService ? LoadInto(game.pNavyPilot, name, row)
               : game.Service == CRusPlayerData::kService  ? LoadInto(game.pRusPilot, name, row)
                                                           : 0;
  // The name must match exactly, including case. The flag is only set here, never cleared, so a
  // later log-on under another name keeps it.
  if (loaded && game.Service != CNavyPlayerData::kService &&
      std::find(programmerNames.begin(), programmerNames.end(), name) != programmerNames.end())
    game.bIsProgrammer = 1;
  return loaded;
}

// newPilot is used up by the first call that is not for training, so the opening page comes once.
// A training request returns earlier and leaves it set.
PageId LogonNextPage(const CGame& game, bool trainingRequest, bool& newPilot) {
  const ServiceId service = game.Service;
  if (trainingRequest) {
    if (IsPilotRetired(game)) return RETIRED_MENU_PAGE_ID;
    return service == CAFPlayerData::kService     ? TRAIN_AF_SELECT_PAGE_ID
           : service == CNavyPlayerData::kService ? TRAIN_NAVY_SELECT_PAGE_ID
                                                  : TRAIN_RUS_SELECT_PAGE_ID;
  }
  if (service == CNavyPlayerData::kService) {
    bool wasNew = newPilot;
    newPilot = false;
    return wasNew ? F51_SCENE_PAGE_ID : NAVY_BASE_PAGE_ID;
  }
  // Tested before retirement, so a new pilot gets the opening movie first. Without a loaded record
  // the first tour's movie is used.
  if (newPilot) {
    newPilot = false;
    if (service == CAFPlayerData::kService)
      return OpeningMovie(kAirForceService, game.pAFPilot ? game.pAFPilot->aircraft : kFirstTour);
    return OpeningMovie(kSovietService, game.pRusPilot ? game.pRusPilot->aircraft : kFirstTour);
  }
  if (IsPilotRetired(game)) return RETIRED_MENU_PAGE_ID;
  return service == CAFPlayerData::kService ? USAF_BASE_PAGE_ID : RUS_BASE_PAGE_ID;
}
