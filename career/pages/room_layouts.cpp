/*
 * Gathers pointers to layouts that the page modules hold into one span, so that a caller can go
 * through the room pages without knowing those modules.
 */
#include "career/pages/room_layouts.h"

#include <array>

#include "career/albums/nose_art_album_pages.h"
#include "career/mail/read_mail_pages.h"
#include "career/pages/air_base_pages.h"
#include "career/pages/briefing_room_pages.h"
#include "career/pages/mission_map_pages.h"
#include "career/pages/mission_text_pages.h"
#include "career/pages/operations_room_pages.h"
#include "career/pages/recon_photo_pages.h"

std::span<const GridPageLayout* const> RoomPageLayouts() {
  // Static because the returned span points into this array. Its size is fixed: an entry beyond 16
  // does not compile, a missing one leaves a null pointer.
  static const std::array<const GridPageLayout*, 16> layouts = {
      &UsafBaseLayout(),     &RusBaseLayout(),     &UsafOpsLayout(),      &RusOpsLayout(),
      &UsafBriefLayout(),    &RusBriefLayout(),    &UsafMapLayout(),      &RusMapLayout(),
      &UsafReconLayout(),    &RusReconLayout(),    &UsafTextLayout(),     &RusTextLayout(),
      &UsafReadMailLayout(), &RusReadMailLayout(), &CareerAlbumLayout(),  &RetiredAlbumLayout(),
  };
  return layouts;
}
