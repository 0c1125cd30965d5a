#pragma once
// What each mail id shows on the read-mail pages (29 US Air Force, 64
// Soviet): the letter picture (a frame of the "mail type" item) and, for an
// award, a promotion or a Soviet discipline act, an overlay item with its
// frame (the medal, the new rank, the discipline step). An id a page has
// no row for (0 for an empty queue, the other service's letters, the Navy's
// and the ids never queued) shows nothing new there.

#include <cstdint>

#include "core/page_ids.h"
#include "core/pilots/mail_ids.h"

// The overlay items, hidden before every letter is shown.
inline constexpr const char* kMedalOverlay = "award medal type";
inline constexpr const char* kRankOverlay = "mail rank type";
inline constexpr const char* kDisciplineOverlay = "mail discipline type";

struct MailPicture {
  int32_t Letter;         // "mail type" frame
  const char* Overlay;    // null: none
  int32_t OverlayFrame;
};

// The row of the mail on page 29 or 64; null when the page has none.
const MailPicture* FindMailPicture(PageId pageId, MailId mail);
