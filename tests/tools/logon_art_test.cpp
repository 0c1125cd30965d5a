// The logon page's remove buttons carry their own words in every frame, so
// the label pass over the stand-in art adds none: the words of a button
// asking for the confirmation are never drawn over the words it shows.

#include <gtest/gtest.h>

#include <cstring>

#include "core/page_ids.h"
#include "menus/logon_layout.h"
#include "menus/menu_page.h"
#include "tools/writers/built_pages.h"
#include "tools/writers/logon_art.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/page_picture.h"

namespace {

CMenuPage* LogonPage(writers::BuiltPages& pages) {
  for (const CMenuPage* page = pages.First(); page; page = page->pNextPage)
    if (page->PageId == LOGON_PAGE_ID) return const_cast<CMenuPage*>(page);
  return nullptr;
}

LayoutRect SpotRect(const char* name) {
  for (const LogonSpot& spot : LogonSpots())
    if (std::strcmp(spot.Name, name) == 0) return spot.Rect;
  ADD_FAILURE() << "no spot " << name;
  return {};
}

TEST(LogonArt, TheLabelPassDrawsNothingOverTheRemoveButtons) {
  const writers::MenuArtSet plain(writers::LogonArtSources());
  const PageId logon[] = {LOGON_PAGE_ID};
  const writers::MenuArtSet labelled(writers::MenuArtEntries(logon));
  writers::BuiltPages pages;
  CMenuPage* page = LogonPage(pages);
  ASSERT_NE(page, nullptr);
  for (const char* button : {"remove btn", "confirm remove btn"}) {
    const int32_t item = CMenuPage::FindItem(page, button);
    const LayoutRect r = SpotRect((std::string(button) + " box").c_str());
    for (int32_t frame = 0; frame < page->NumFrames[item]; ++frame) {
      page->CurFrame[item] = frame;
      const writers::PagePicture want = writers::ComposePage(*page, plain);
      const writers::PagePicture got = writers::ComposePage(*page, labelled);
      int differing = 0;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) differing += !writers::SameColour(want.At(x, y), got.At(x, y));
      EXPECT_EQ(differing, 0) << button << " frame " << frame;
    }
  }
}

}  // namespace
