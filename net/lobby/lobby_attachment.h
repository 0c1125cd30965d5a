#pragma once
// The settings object a lobby page of a two-player game holds while the
// player is in the lobby: the settings both pages agree on, taken from the
// other player's settings messages only, and whether this machine has
// already seen both players ready and started the flight.

#include <cstdint>

#include "menus/menu_page.h"
#include "net/lobby/multiplayer_settings.h"

class CGame;

class CLobbyAttachment final : public CPageAttachment {
 public:
  // Starts from the game's LobbySettings block (the last modem game of
  // this run, or the block's first values).
  CLobbyAttachment(CGame* game, bool host);

  // A settings message counts only from the other player of the game: not
  // from this machine's own player or the session layer (0), and on the
  // join page only from the session's host.
  void UnpackJoinerChoices(const void* data, int32_t size, int32_t sender) override;
  void UnpackHostSettings(const void* data, int32_t size, int32_t sender) override;
  // The other player has left: neither player is ready any more, and the
  // page shows no flight of his until a settings message of another comes.
  void PeerLeft() override;
  // The other player left, here or during the flight, and no settings of
  // another came since (the game's bOpponentGone).
  bool PeerGone() const;

  bool BothReady() const { return Settings.bHostReady == 1 && Settings.bJoinerReady == 1; }

  CMultiplayerSettings Settings;
  int32_t bStarted = 0;  // the pair of ready flags was completed here

 private:
  bool FromPeer(int32_t sender) const;

  CGame* pGame;
  bool bHost;
};
