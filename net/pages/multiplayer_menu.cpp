/*
 * Keeps the list of network players as parallel arrays indexed by slot offset, and copies each
 * peer's name and position into CGame. A received block passes the checks in ApplyPlayerInfo, then
 * either RemovePlayer empties a row or TakeRow fills one, after which stale names are dropped.
 * Outgoing news takes the other way: MakePlayerInfo reads the own values in CGame, not the rows,
 * so the page must copy its row there first.
 */
#include "net/pages/multiplayer_menu.h"

#include <algorithm>
#include <cstring>

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/session_process/net_checks.h"
#include "net/session_process/net_session_obj.h"

namespace {

constexpr int32_t kOwnRowOffset = 0;  // offset 0 is the host's

void ForgetName(CGame* game, int32_t row) {
  if (char* name = game->PlayerNameAt(row)) std::memset(name, 0, sizeof game->PlayerNames[0]);
}

}  // namespace

// Touches only this list; the names and positions held in CGame stay, unlike with ClearRow.
void CMultiplayerMenu::Clear() {
  for (int32_t row = 0; row < kPlayerRows; ++row) {
    PlaneType[row] = 0;
    Kills[row] = 0;
    std::memset(Names[row], 0, kRowNameSize);
    bReady[row] = 0;
    LastUpdate[row] = 0;
    PlayerId[row] = 0;
  }
}

uint8_t* CMultiplayerMenu::MakePlayerInfo(CGame* game) {
  uint8_t* block = AllocNetBuffer(NetMsgSize(NETMSG_PLAYERINFO));
  if (!block) return nullptr;
  NetPlayerInfo info;
  info.PlaneType = game->OwnPlaneType();
  info.SlotOffset = game->OwnSlotOffset();
  info.Kills = game->OwnKills();
  info.bReady = game->bOwnReady();
  std::memcpy(info.Name.data(), game->OwnName(), kNetNameLength);
  // The page shows no flight: the announcement carries no aircraft, rather
  // than one at the map's origin where a joiner would start beside it.
  info.Position = {kNoPlanePosition[0], kNoPlanePosition[1], kNoPlanePosition[2]};
  info.Write(block);
  return block;
}

void CMultiplayerMenu::ApplyPlayerInfo(const void* data, int32_t size, int32_t sender, CGame* game) {
  CExecuteList* executeList = GetExecuteList();
  // Without an execute list the time is 0, at which no row stamped at 0 or later can expire.
  const float t = executeList ? static_cast<float>(executeList->FrameTime) : 0.0f;
  ApplyPlayerInfo(static_cast<const uint8_t*>(data), size, sender, game, t);
}

void CMultiplayerMenu::ApplyPlayerInfo(const uint8_t* block, int32_t size, int32_t sender, CGame* game, float t) {
  if (!block || !game || size < 0) return;
  auto info = NetPlayerInfo::Read(block, static_cast<size_t>(size));
  if (!info) return;
  const int32_t offset = info->SlotOffset;
  if (sender == 0) {
    // A local record with an offset of 0 or more changes nothing; the departed player's id is in
    // the header's From.
    if (offset < 0) RemovePlayer(info->Header.From, game);
    return;
  }
  if (info->Header.From != sender || offset < 0 || offset >= kPlayerRows) return;
  if (offset == kOwnRowOffset && sender != game->ClockSourceId()) return;
  // If row 3 holds player 7, a claim by player 9 is dropped even after row 3 has lost its name,
  // because expiry leaves PlayerId set.
  if (PlayerId[offset] != 0 && PlayerId[offset] != sender) return;
  TakeRow(offset, *info, sender, game, t);
  for (int32_t row = 0; row < kPlayerRows; ++row) {
    // A row stamped at 10.0 keeps its name up to 25.0. The sender's own row has just been stamped
    // with t by TakeRow, so it survives this pass.
    if (LastUpdate[row] + kRowExpirySeconds >= t) continue;
    Names[row][0] = '\0';
    ForgetName(game, row);
  }
}

void CMultiplayerMenu::TakeRow(int32_t row, const NetPlayerInfo& info, int32_t sender, CGame* game, float t) {
  // A player who changes slot, say from row 3 to row 1, must not be listed twice, so his old row
  // goes first.
  for (int32_t other = 0; other < kPlayerRows; ++other) {
    if (other != row && PlayerId[other] == sender) ClearRow(other, game);
  }
  PlayerId[row] = sender;
  PlaneType[row] = info.PlaneType;
  std::memcpy(Names[row], info.Name.data(), kRowNameSize - 1);
  Names[row][kRowNameSize - 1] = '\0';
  Kills[row] = std::max(info.Kills, 0);  // a count sent below zero shows as none
  bReady[row] = info.bReady != 0;
  LastUpdate[row] = t;
  std::memcpy(game->PlayerNameAt(row), Names[row], kRowNameSize);
  game->NetSlots.Position[static_cast<size_t>(row)] = info.Position;
}

void CMultiplayerMenu::MoveRow(int32_t from, int32_t to, CGame* game) {
  // The test for equal rows matters: the final ClearRow(from) would otherwise wipe the row just
  // written. Whatever row to held is overwritten.
  if (from == to || from < 0 || from >= kPlayerRows || to < 0 || to >= kPlayerRows) return;
  PlayerId[to] = PlayerId[from];
  PlaneType[to] = PlaneType[from];
  Kills[to] = Kills[from];
  std::memcpy(Names[to], Names[from], kRowNameSize);
  bReady[to] = bReady[from];
  LastUpdate[to] = LastUpdate[from];
  ClearRow(from, game);
}

void CMultiplayerMenu::ClearRow(int32_t row, CGame* game) {
  PlaneType[row] = 0;
  Kills[row] = 0;
  std::memset(Names[row], 0, kRowNameSize);
  bReady[row] = 0;
  LastUpdate[row] = 0;
  PlayerId[row] = 0;
  ForgetName(game, row);
  game->NetSlots.Position[static_cast<size_t>(row)] = {kNoPlanePosition[0], kNoPlanePosition[1], kNoPlanePosition[2]};
}

void CMultiplayerMenu::RemovePlayer(int32_t player, CGame* game) {
  for (int32_t row = 0; row < kPlayerRows; ++row) {
    // Id 0 marks a row without a peer, so it must never match. TakeRow leaves a player one row at
    // most, hence the return after the first hit.
    if (player == 0 || PlayerId[row] != player) continue;
    ClearRow(row, game);
    return;
  }
  if (game->bIsProgrammer) {
    ReportError("CMultiplayerMenu: Rcvd an ID (%x) to delete but cudn't find in list of guys playin", player);
  }
}

// The results index kPlaneLabels. An emptied row has type 0, the same code as the F-86, so a
// caller must go by the name to tell whether a row is in use.
int32_t NetPlayerLamp(int32_t planeType) {
  switch (planeType) {
    case 0: return 2;
    case 3: return 1;
    case 6: return 4;
    case 7: return 3;
    default: return 0;
  }
}
