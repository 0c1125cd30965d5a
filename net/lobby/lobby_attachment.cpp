/*
 * Keeps one player's copy of the lobby settings and filters who may change it. Both unpack methods
 * check this machine's role and the sender first, then store the message and clear bOpponentGone,
 * which PeerLeft sets.
 */
#include "net/lobby/lobby_attachment.h"

#include "core/game.h"

CLobbyAttachment::CLobbyAttachment(CGame* game, bool host) : pGame(game), bHost(host) {
  Settings.LoadFromGame(*game);
}

bool CLobbyAttachment::FromPeer(int32_t sender) const {
  if (sender == 0 || sender == pGame->Session.OwnPlayerId) return false;
  if (bHost) return true;
  CNetTransport* session = pGame->Session.pDirectPlay;
  const int32_t host = session ? session->HostPlayerId() : 0;
  // Without a session object, or with host id 0, another player's message is accepted; otherwise
  // the sender must be the host.
  return host == 0 || sender == host;
}

void CLobbyAttachment::UnpackJoinerChoices(const void* data, int32_t size, int32_t sender) {
  if (!bHost || !FromPeer(sender)) return;
  Settings.UnpackJoinerChoices(static_cast<const uint8_t*>(data), size);
  pGame->bOpponentGone = 0;
}

void CLobbyAttachment::UnpackHostSettings(const void* data, int32_t size, int32_t sender) {
  if (bHost || !FromPeer(sender)) return;
  Settings.UnpackHostSettings(static_cast<const uint8_t*>(data), size);
  pGame->bOpponentGone = 0;
}

// Neither player is ready any more: this one waits for no one.
void CLobbyAttachment::PeerLeft() {
  pGame->bOpponentGone = 1;
  Settings.bJoinerReady = 0;
  Settings.bHostReady = 0;
}

bool CLobbyAttachment::PeerGone() const { return pGame->bOpponentGone != 0; }
