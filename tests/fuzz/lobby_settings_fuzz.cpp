// Feeds arbitrary blocks to both settings unpacks. Checks that a taken block
// leaves the flights buildable (offered aircraft, each place within its
// flight, a cloud deck only by day, terminated lines), that a refused one
// changes nothing, and that what was taken packs and unpacks unchanged.
// Then both lobby pages take the block from the other player and answer
// with their network update: every item keeps a frame and a position it
// has.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "menus/menu_page.h"
#include "net/lobby/aircraft_pictures.h"
#include "net/lobby/lobby_attachment.h"
#include "net/lobby/lobby_page.h"
#include "net/lobby/modem_host_page.h"
#include "net/lobby/modem_join_page.h"
#include "net/lobby/multiplayer_settings.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Same(const CMultiplayerSettings& a, const CMultiplayerSettings& b) {
  return std::memcmp(&a, &b, sizeof(CMultiplayerSettings)) == 0;
}

void RequireBuildable(const CMultiplayerSettings& s) {
  for (int i = 0; i < kLobbyFlightSize; ++i) {
    Require(IsOfferedType(s.HostPlaneType[i]));
    Require(IsOfferedType(s.JoinerPlaneType[i]));
  }
  Require(s.HostFormPos >= 1 && s.HostFormPos <= s.NumHostPlanes && s.NumHostPlanes <= kLobbyFlightSize);
  Require(s.JoinerFormPos >= 1 && s.JoinerFormPos <= s.NumJoinerPlanes && s.NumJoinerPlanes <= kLobbyFlightSize);
  Require(s.Clouds == 1 || s.TimeOfDay == 1);
  Require(std::memchr(s.NewerLine, 0, kLobbyLineSize) && std::memchr(s.OlderLine, 0, kLobbyLineSize));
}

// Repacks what a side took and has the same side take it again.
template <typename Unpack>
void RequireStableRoundTrip(const CMultiplayerSettings& taken, Unpack unpack) {
  uint8_t* packed = taken.Pack();
  Require(packed != nullptr);
  packed[0] = uint8_t(NetKindId(NETMSG_GAMESETTINGS));
  CMultiplayerSettings again = taken;
  Require(unpack(again, packed, NetMsgSize(NETMSG_GAMESETTINGS)));
  FreeNetBuffer(packed);
  Require(Same(again, taken));
}

template <typename Unpack>
void Check(const uint8_t* data, int32_t size, Unpack unpack) {
  CMultiplayerSettings settings;
  const CMultiplayerSettings before = settings;
  if (!unpack(settings, data, size)) {
    Require(Same(settings, before));
    return;
  }
  RequireBuildable(settings);
  RequireStableRoundTrip(settings, unpack);
}

void RequireDrawable(const CMenuPage& page) {
  for (int32_t i = 0; i < page.NumItems; ++i) {
    Require(page.CurFrame[i] >= 0 && page.CurFrame[i] < page.NumFrames[i]);
    Require(page.PosIndex[i] >= 0 && page.PosIndex[i] < page.NumPositions[i]);
  }
}

void UpdatePage(bool host, const uint8_t* message, int32_t size) {
  constexpr int32_t kOwnId = 1, kPeerId = 2;
  CGame game;
  game.Session.OwnPlayerId = kOwnId;
  CMenuPage page;
  if (host) {
    def_ModemHost(&page);
  } else {
    def_ModemJoin(&page);
  }
  auto* lobby = new CLobbyAttachment(&game, host);
  page.pAttached = lobby;
  if (host) {
    lobby->UnpackJoinerChoices(message, size, kPeerId);
  } else {
    lobby->UnpackHostSettings(message, size, kPeerId);
  }
  const LobbyRole& role = host ? HostLobbyRole() : JoinLobbyRole();
  LobbyEvent event;
  UpdateLobbyFromPeer(role, &page, event);
  FinishLobbyEvent(role, &page, &game, event);
  RequireDrawable(page);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int32_t messageSize = NetMsgSize(NETMSG_GAMESETTINGS);
  // An input led by 0xff becomes the rest of a settings message after its
  // kind field, so most runs reach the decoding; others go in as they come.
  uint8_t block[256] = {uint8_t(NetKindId(NETMSG_GAMESETTINGS))};
  const uint8_t* message = data;
  auto length = static_cast<int32_t>(size > 4096 ? 4096 : size);
  if (size > 0 && data[0] == 0xff) {
    const size_t body = size - 1 < sizeof(block) - 4 ? size - 1 : sizeof(block) - 4;
    std::memcpy(block + 4, data + 1, body);
    message = block;
    length = messageSize;
  }
  Check(message, length, [](CMultiplayerSettings& s, const uint8_t* m, int32_t n) {
    return s.UnpackHostSettings(m, n);
  });
  Check(message, length, [](CMultiplayerSettings& s, const uint8_t* m, int32_t n) {
    return s.UnpackJoinerChoices(m, n);
  });
  UpdatePage(true, message, length);
  UpdatePage(false, message, length);
  return 0;
}
