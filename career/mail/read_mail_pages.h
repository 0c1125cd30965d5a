#pragma once
// The read-mail pages: 29 for the US Air Force and 64 for the Soviet air
// force, reached from the operations rooms while the pilot has mail. The
// letters of his queue show front first, one at a time, each as its letter
// picture with the medal, rank or discipline step it announces; "next mail
// box" and "previous mail box" page through the letters that were queued at
// entry. Leaving the page by any way removes the letters on show during the
// visit from the queue and writes the record to its player file at once;
// paging past the last letter ends the reading and returns to the
// operations room. The page is never a "previous" target: the page left to
// inherits its previous page.

#include <cstdint>

#include "career/grid_layout.h"
#include "core/page_ids.h"

struct HotSpotHit;

const GridPageLayout& UsafReadMailLayout();
const GridPageLayout& RusReadMailLayout();

// The reading state of a page, reset at every entry.
struct MailReading {
  int32_t MailCount = 0;    // letters queued at entry
  int32_t MailPos = 0;      // position on show while paging forward
  int32_t MailMaxPos = 0;   // highest position paged to: 0..MailMaxPos count as read
  int32_t MailBackPos = 0;  // position on show while paging back
  int32_t bMailPagingBack = 0;
  int32_t bPrevMailShown = 0;  // "previous mail button" on show
};
const MailReading& MailReadingOf(PageId pageId);

void def_USAF_ReadMail(CMenuPage* page);
void def_RUS_ReadMail(CMenuPage* page);
int sel_USAF_ReadMail(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_ReadMail(int32_t event, HotSpotHit* spot, CMenuPage* page);
