/*
 * Turns the page's events into edits of a pilot roster and into drawing on the work surface. Enter
 * attaches a LogonEntry to the page, and clicks and keys then act on it: picking a row sets the
 * row that typing, removal and confirmation use later. Typed text stays in the entry until the
 * Enter key copies it into the roster and the file. Leaving or confirming deletes the attachment,
 * so the entry must not be touched after that. Rows count from 1 here, but from 0 in the roster
 * and the logon functions.
 */
#include "career/logon_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "career/logon.h"
#include "career/player_file.h"
#include "career/programmer_names.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/service_id.h"
#include "menus/knob.h"
#include "menus/logon_layout.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/text_entry.h"

namespace {

constexpr int32_t kTrainingRequest = 2;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;
// A hand item has four frames per service, so this number is also the count of rows one hand
// serves.
constexpr int32_t kHandFramesPerService = 4;

// The text entry of the page's visit, with the roster it edits.
class LogonEntry : public CTextEntry {
 public:
  explicit LogonEntry(ServiceId service) : roster(service) {}
  // Made for the service current when the page is entered; it lives as long as the entry.
  PlayerFile roster;
};

// New-pilot flags by service and row, kept for the run: set when a name is
// entered into the row, cleared when that pilot is confirmed.
bool newPilot[3][kLogonRows] = {};

// A zero-based index for newPilot and the picture frames. The clamp pulls a service value outside
// the Air Force to Soviet range back to the nearer end before it is used as an index.
int ServiceIndex(const CGame& game) {
  return ServiceNumber(std::clamp(game.Service, kAirForceService, kSovietService)) - 1;
}

// The row counts from 1 and must have passed IsRow. The reference lets LogonNextPage clear the
// flag in place.
bool& NewPilotFlag(const CGame& game, int32_t row) { return newPilot[ServiceIndex(game)][row - 1]; }

// Checked before entry.Row is used as row - 1, since a key or a button click may come before a row
// is picked.
bool IsRow(int32_t row) { return row >= 1 && row <= kLogonRows; }

// Null when the page has no attachment or one of another type; the event wrappers then do nothing.
LogonEntry* EntryOf(CMenuPage* page) { return dynamic_cast<LogonEntry*>(page->pAttached); }

platform::Surface* WorkSurface(CMenuPage* page) { return page->pSurface[kLogonWorkSurface]; }

// Restores the background by copying the same coordinates from the blank surface, so both surfaces
// must share one layout.
void BlankRect(CMenuPage* page, const LayoutRect& r) {
  dd_bltfast_retry(page->pSurface[kLogonBlankSurface], WorkSurface(page), r.left, r.top, r.right, r.bottom, r.left,
                   r.top);
}

void BlankCell(CMenuPage* page, int32_t row, LogonCell cell) { BlankRect(page, LogonCellRect(LogonRowRect(row), cell)); }

// Draws over what is there without erasing, so the cell or the whole row has to be blanked first.
void WriteCell(CMenuPage* page, int32_t row, LogonCell cell, const char* text) {
  const LayoutRect r = LogonCellRect(LogonRowRect(row), cell);
  dd_draw_text(WorkSurface(page), r.left, r.top + kLogonTextTop, r.right, r.bottom, text, kLogonTextHeight,
               kLogonTextWidth, kLogonTextWeight, 0, 0, 0, 0);
}

void ShowCell(CMenuPage* page, int32_t row, LogonCell cell, const char* text) {
  BlankCell(page, row, cell);
  WriteCell(page, row, cell, text);
}

void ShowPilotCells(CMenuPage* page, int32_t row, const RosterCells& cells) {
  ShowCell(page, row, LogonCell::kAircraft, cells.aircraft.c_str());
  ShowCell(page, row, LogonCell::kMission, cells.mission.c_str());
  ShowCell(page, row, LogonCell::kRank, cells.rank.c_str());
}

void ShowRow(CMenuPage* page, const CGame& game, const PlayerFile& roster, int32_t row) {
  BlankRect(page, LogonRowRect(row));
  // An empty name is what marks a row as free, and a free row stays blank.
  if (roster.Name[row - 1][0] == 0) return;
  WriteCell(page, row, LogonCell::kName, roster.Name[row - 1]);
  ShowPilotCells(page, row, RosterRowCells(game.Service, roster, row - 1));
}

void ShowTypedName(CMenuPage* page, const LogonEntry& entry) {
  ShowCell(page, entry.Row, LogonCell::kName, entry.szText);
}

void SetVisible(CMenuPage* page, const char* item, int32_t visible) {
  const int32_t i = CMenuPage::FindItem(page, item);
  page->bVisible[i] = visible;
  page->bItemDirty[i] = 1;
}

void HideHands(CMenuPage* page) {
  SetVisible(page, "hand pos1", 0);
  SetVisible(page, "hand pos2", 0);
}

// Rows 1..4 have the upper hand, rows 5..8 the lower one, each at the frame
// of its service's picture.
void PointHand(CMenuPage* page, const CGame& game, int32_t row) {
  const int32_t first = ServiceIndex(game) * kHandFramesPerService;
  const bool upper = row <= kHandFramesPerService;
  // Both hands are hidden first; otherwise a move from row 2 to row 6 would leave the upper one
  // showing.
  HideHands(page);
  const char* hand = upper ? "hand pos1" : "hand pos2";
  SetVisible(page, hand, 1);
  // Service index 2 and row 6 give first = 8 and, on the lower hand, frame 8 + 6 - 1 - 4 = 9.
  CMenuPage::SetItemState(page, hand, first + (upper ? row - 1 : row - 1 - kHandFramesPerService));
}

// Drops a half-typed name and blanks its cell. The early return matters: without it the name of an
// occupied row would be wiped when another row is picked.
void StopTyping(CMenuPage* page, LogonEntry& entry) {
  if (!entry.bActive) return;
  BlankCell(page, entry.Row, LogonCell::kName);
  entry.bActive = 0;
  entry.Clear();
}

void Enter(CMenuPage* page, CGame* game) {
  // The old attachment is deleted here too, in case the page is entered again while it still holds
  // an entry.
  auto* entry = new LogonEntry(game->Service);
  delete page->pAttached;
  page->pAttached = entry;
  CMenuPage::SetItemState(page, "title bar", ServiceIndex(*game));
  CMenuPage::SetItemState(page, "table icons", ServiceIndex(*game));
  for (int32_t row = 1; row <= kLogonRows; ++row) ShowRow(page, *game, entry->roster, row);
  CMenuPage::SetItemState(page, "remove btn", 0);
  CMenuPage::SetItemState(page, "confirm remove btn", 0);
  CMenuPage::SetItemState(page, "msg window", 0);
  HideHands(page);
}

void PickRow(CMenuPage* page, const CGame& game, LogonEntry& entry, int32_t row) {
  // Picking the same row again keeps the text typed so far. For another row this must run before
  // entry.Row changes, because the old row's cell is the one to blank.
  if (entry.Row != row) StopTyping(page, entry);
  PointHand(page, game, row);
  entry.Row = row;
  const LayoutRect field = LogonRowRect(row);
  entry.FieldRect[0] = field.left;
  entry.FieldRect[1] = field.top;
  entry.FieldRect[2] = field.right;
  entry.FieldRect[3] = field.bottom;
  // A new pick takes back a removal that was waiting for its confirmation.
  CMenuPage::SetItemState(page, "confirm remove btn", 0);
  // A free row opens for typing; an occupied one enables the remove button, whose state 1 is what
  // Click tests.
  if (entry.roster.Name[row - 1][0] == 0) {
    entry.bActive = 1;
    CMenuPage::SetItemState(page, "msg window", 2);
    CMenuPage::SetItemState(page, "remove btn", 0);
  } else {
    CMenuPage::SetItemState(page, "remove btn", 1);
    CMenuPage::SetItemState(page, "msg window", 1);
  }
}

// The removed pilot's row is blanked whole: none of its cells is his any more.
void ConfirmRemoval(CMenuPage* page, CGame* game, LogonEntry& entry) {
  if (!IsRow(entry.Row)) return;
  // Emptied before the call, because AlterRosterRow writes the row from the roster's entry and an
  // empty name there frees it.
  entry.roster.Name[entry.Row - 1][0] = 0;
  AlterRosterRow(*game, entry.roster, game->Service, entry.Row - 1);
  CMenuPage::SetItemState(page, "confirm remove btn", 0);
  BlankRect(page, LogonRowRect(entry.Row));
  // The freed row stays picked and takes typing at once, as if a free row had been clicked.
  entry.bActive = 1;
  CMenuPage::SetItemState(page, "msg window", 2);
  CMenuPage::SetItemState(page, "remove btn", 0);
}

// The page is left: the roster and the entry go with the attachment.
void Leave(CMenuPage* page, LogonEntry& entry, PageId nextPageId) {
  // Needs the entry, so it comes before the delete; the caller's reference is dead from there on.
  StopTyping(page, entry);
  delete page->pAttached;
  page->pAttached = nullptr;
  LeaveTo(page, nextPageId);
}

// A pilot whose record does not load stays unconfirmed on the page.
void Confirm(CMenuPage* page, CGame* game, LogonEntry& entry) {
  // Copied out because the entry is deleted below, while the row is still needed for the new-pilot
  // flag.
  const int32_t row = entry.Row;
  if (!IsRow(row) || entry.roster.Name[row - 1][0] == 0) return;
  if (!LogOnPilot(*game, entry.roster, row - 1, LoadProgrammerNames())) return;
  delete page->pAttached;
  page->pAttached = nullptr;
  // A result of -1 stands for no waiting request.
  const int32_t request = CMenuPage::FindRequest(kTrainingRequest);
  page->NextPageId = LogonNextPage(*game, request != -1, NewPilotFlag(*game, row));
  CMenuPage::RemoveRequest(request);
  StartConfirm(page, 0);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game, LogonEntry& entry) {
  // Builds the spot names from "row1 box" upward; the first match picks that row and ends the
  // click.
  for (int32_t row = 1; row <= kLogonRows; ++row) {
    char name[24];
    std::snprintf(name, sizeof name, "row%d box", row);
    if (SpotIs(spot, name)) return PickRow(page, *game, entry, row);
  }
  if (SpotIs(spot, "remove btn box")) {
    // State 1 means an occupied row is picked and no removal is pending, so a second click, in
    // state 2, does nothing.
    if (CMenuPage::GetItemState(page, "remove btn") != 1) return;
    CMenuPage::SetItemState(page, "remove btn", 2);
    CMenuPage::SetItemState(page, "confirm remove btn", 1);
    CMenuPage::SetItemState(page, "msg window", 3);
  } else if (SpotIs(spot, "confirm remove btn box")) {
    if (CMenuPage::GetItemState(page, "confirm remove btn") == 1) ConfirmRemoval(page, game, entry);
  } else if (SpotIs(spot, "previous")) {
    Leave(page, entry, page->PrevPageId);
    page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) {
    Leave(page, entry, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    Confirm(page, game, entry);
  }
}

// Enter names the row's new pilot in the file; the row then shows the new
// pilot's cells.
void NameThePilot(CMenuPage* page, CGame* game, LogonEntry& entry) {
  NewPilotFlag(*game, entry.Row) = true;
  static_assert(kMaxTypedName < sizeof entry.roster.Name[0], "a typed name fits the roster's name field");
  // The precision cuts the copy at 16 characters, and the assertion above leaves room for the
  // terminating zero. The name must be in the roster before AlterRosterRow, which takes it from
  // there.
  std::snprintf(entry.roster.Name[entry.Row - 1], sizeof entry.roster.Name[0], "%.*s", kMaxTypedName, entry.szText);
  AlterRosterRow(*game, entry.roster, game->Service, entry.Row - 1);
  entry.bActive = 0;
  CMenuPage::SetItemState(page, "remove btn", 1);
  CMenuPage::SetItemState(page, "msg window", 1);
}

void Type(CMenuPage* page, CGame* game, LogonEntry& entry, char character) {
  if (!entry.bActive || !IsRow(entry.Row)) return;
  entry.LastChar = character;
  // Enter on an empty name does nothing, so a row cannot be given a nameless pilot this way.
  const bool entered = character == kEnter && entry.Length > 0;
  if (IsNameCharacter(character)) {
    // A seventeenth character is refused: Length stays at 16 and a click sounds, except for a
    // space, which is dropped silently.
    if (entry.Length < kMaxTypedName) {
      entry.szText[entry.Length++] = character;
      entry.szText[entry.Length] = 0;
    } else if (character != ' ') {
      PlayClickSound(0);
    }
  } else if (character == kBackspace && entry.Length > 0) {
    entry.szText[--entry.Length] = 0;
  } else if (entered) {
    NameThePilot(page, game, entry);
  }
  // Draws from szText, so it has to come before Clear; after Enter it leaves the final name in the
  // cell.
  ShowTypedName(page, entry);
  if (!entered) return;
  entry.Clear();
  ShowPilotCells(page, entry.Row, NewPilotCells(game->Service));
}

// A surface already held in pSurface is not loaded again, so the calls made on each event cost
// just a test after the first success.
bool LoadSurface(CMenuPage* page, int32_t index, const char* failure) {
  if (page->pSurface[index] || dd_load_assc_surf(page, index)) return true;
  ReportError("%s", failure);
  return false;
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"setup", "previous", "main"}); }

// A click and a key reach the pilots' entry once the page holds one.
void ClickEntry(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (LogonEntry* entry = EntryOf(page)) Click(spot, page, game, *entry);
}

void TypeEntry(char character, CMenuPage* page, CGame* game) {
  if (LogonEntry* entry = EntryOf(page)) Type(page, game, *entry, character);
}

constexpr PageEvents<CGame*> kEvents = {.Enter = Enter, .Click = ClickEntry, .Hover = Hover, .Type = TypeEntry};

}  // namespace

// Both surfaces are secured before the event is passed on, because Enter already copies from one
// to the other.
int sel_AF_LOGON(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game) {
  if (!LoadSurface(page, kLogonWorkSurface, "1001-sel_AF_LOGON load work surface failed")) return 0;
  if (!LoadSurface(page, kLogonBlankSurface, "1002-sel_AF_LOGON load Blank surface failed")) return 0;
  return HandlePageEvent(kEvents, game, event, spot, page, character);
}

void ResetLogonRunState() { std::memset(newPilot, 0, sizeof newPilot); }
