#pragma once
// The player list of the Network page: eight rows by slot offset, filled
// from the player information (kind 0) that players send. A row belongs to
// one player id; a player's message takes its row only when the row is free
// or already its own (its earlier row is let go), and offset 0 only from the
// machine whose clock was last adopted. Only the local record of a departed
// player (sender 0) empties a row, wholly, so the ready count counts players
// present.

#include <cstdint>

#include "menus/menu_page.h"

class CGame;

inline constexpr int32_t kPlayerRows = 8;
inline constexpr int32_t kRowNameSize = 17;
// A row whose player has sent nothing for this long loses its name.
inline constexpr float kRowExpirySeconds = 15.0f;

class CMultiplayerMenu : public CPageAttachment {
 public:
  CMultiplayerMenu() { Clear(); }
  // Every row: type 0, no kills, no name, not ready, no player, time 0.
  void Clear();
  // A new 60-byte player information with the own type, slot offset, kills,
  // ready flag and name; the caller fills To and From.
  static uint8_t* MakePlayerInfo(CGame* game);
  // The received block (sender = the sending player, 0 for the local drop
  // record) at the frame time t.
  void ApplyPlayerInfo(const uint8_t* block, int32_t size, int32_t sender, CGame* game, float t);
  // The menu process's call: the frame time is the execute list's.
  void ApplyPlayerInfo(const void* data, int32_t size, int32_t sender, CGame* game) override;
  // Row from's player, type, kills, name, ready flag and time go to row to;
  // row from is left empty, as a departed player's.
  void MoveRow(int32_t from, int32_t to, CGame* game);

  int32_t PlaneType[kPlayerRows];
  int32_t Kills[kPlayerRows];
  char Names[kPlayerRows][kRowNameSize];
  int32_t bReady[kPlayerRows];
  float LastUpdate[kPlayerRows];
  int32_t PlayerId[kPlayerRows];

 private:
  void ClearRow(int32_t row, CGame* game);
  void TakeRow(int32_t row, const struct NetPlayerInfo& info, int32_t sender, CGame* game, float t);
  void RemovePlayer(int32_t player, CGame* game);
};

// The frame of a "plane win" item for an aircraft type code.
int32_t NetPlayerLamp(int32_t planeType);
