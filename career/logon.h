#pragma once
// What the logon page decides, apart from drawing it: which typed characters
// a name takes, the texts of a roster row's cells, removing or naming a row
// (the game forgets a record whose row was replaced), logging a pilot on and
// the page that follows.

#include <string>
#include <vector>

#include "core/page_ids.h"
#include "core/service_id.h"

class CGame;
class PlayerFile;

inline constexpr int kMaxTypedName = 16;

// Page ids the logon leads to.

// 'A'..'z' (character codes 65 to 122, so "_" and "^" too), digits, space.
bool IsNameCharacter(char c);

struct RosterCells {
  std::string aircraft;
  std::string mission;  // "Ret." for a retired pilot, "KIA" for one killed in action
  std::string rank;     // empty for a rank the career never reaches
};

// The cells of roster row 0..7 of the service.
RosterCells RosterRowCells(ServiceId service, const PlayerFile& roster, int row);
// The cells of a pilot just named into a row: a new pilot of the service.
RosterCells NewPilotCells(ServiceId service);

// The current pilot's retirement: the USAF or Soviet record of the current
// service; a Navy pilot never retires.
int IsPilotRetired(const CGame& game);

// Writes row 0..7 of the service file as a new pilot named by the roster's
// entry (empty: the row is free). When the game holds that row's pilot of
// the service, its record becomes a default record of no row, so no later
// save writes the old pilot back over the row. 0 when the file was not
// written.
int AlterRosterRow(CGame& game, PlayerFile& roster, ServiceId service, int row);

// Loads row 0..7's pilot as the current service's record. A record that does
// not load leaves the game's record as it was and gives 0. The logon of a
// USAF or Soviet pilot named by a programmer name sets the programmer flag.
int LogOnPilot(CGame& game, const PlayerFile& roster, int row, const std::vector<std::string>& programmerNames);

// The page after a pilot was logged on: the training choice when a training
// request waits, else the tour movie of a new pilot (the row's new-pilot flag
// is cleared), the retired menu, or the service's air base.
PageId LogonNextPage(const CGame& game, bool trainingRequest, bool& newPilot);
