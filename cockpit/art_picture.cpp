/*
 * Loads art bitmaps into surface slots, releasing what a slot held first so that a reload does not
 * leak the old surface.
 */
#include "cockpit/art_picture.h"

#include "core/game.h"
#include "platform/surface/ref_counted.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"

bool ReloadArtPicture(CGame* game, platform::Surface*& slot, const char* path) {
  ReleaseArtPicture(slot);
  slot = dd_load_archive_surface(game->pDirectDraw, path, 0, 0, game->pRealTimeArt);
  return slot != nullptr;
}

void ReleaseArtPicture(platform::Surface*& slot) { platform::ReleaseAndClear(slot); }
