#include "net/direct_play.h"

#include "core/game.h"

int CloseDirectPlay(CGame* game) {
  if (game) game->Session = NetSession{};
  return 0;
}
