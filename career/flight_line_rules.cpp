/*
 * Sets the victory marks, the counter and the nose art of a flight line page from numbers the
 * caller passes in, keeping no state outside the page. Star counts and nose art numbers start at 1
 * but item frames at 0, so n shows frame n - 1 and 0 hides the item. Opening the counter or the
 * zoom pins the clicked spot, and nothing here releases it.
 */
#include "career/flight_line_rules.h"

#include <algorithm>

#include "career/pages/room_controls.h"
#include "menus/hot_spot_list.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"

namespace {

constexpr const char* kDigitItems[] = {"vics 100s pos", "vics 10s pos", "vics 1s pos", "missions 10s pos",
                                       "missions 1s pos"};

// n's digits without leading zeros; the hundreds place only when given.
void ShowDigits(CMenuPage* page, const char* hundreds, const char* tens, const char* ones, int32_t n) {
  if (hundreds) {
    if (n >= 100) ShowItem(page, hundreds, n / 100);
    else HideItem(page, hundreds);
  }
  // The test is on the whole number, so 305 keeps its middle 0 while 7 hides the tens.
  if (n >= 10) ShowItem(page, tens, n / 10 % 10);
  else HideItem(page, tens);
  ShowItem(page, ones, n % 10);
}

}  // namespace

void ShowCount(CMenuPage* page, const char* item, int32_t count) {
  if (count > 0) ShowItem(page, item, count - 1);
  else HideItem(page, item);
}

void ShowStars(CMenuPage* page, const char* groups, const char* singles, int32_t v, int32_t cap) {
  v = std::clamp(v, 0, cap);
  // With a cap of at least 13, 13 victories give 2 groups and 3 singles, shown as frames 1 and 2;
  // 10 hides the singles.
  ShowCount(page, groups, v / 5);
  ShowCount(page, singles, v % 5);
}

void ShowCounter(CMenuPage* page, const HotSpotHit& spot, const char* window, int32_t victories, int32_t missions) {
  PlayClickSound(0);
  HideItem(page, window);
  page->PinnedSpot = spot.Index;
  ShowDigits(page, "vics 100s pos", "vics 10s pos", "vics 1s pos", std::clamp(victories, 0, 999));
  ShowDigits(page, nullptr, "missions 10s pos", "missions 1s pos", std::clamp(missions, 0, 99));
}

void HideCounter(CMenuPage* page) {
  for (const char* item : kDigitItems) HideItem(page, item);
}

void SetIdleCaption(CMenuPage* page, int32_t frame) {
  ShowItem(page, "zoom msgs", frame);
  // The rest frame has to change too, or it would still name the earlier caption.
  page->RestFrame[CMenuPage::FindItem(page, "zoom msgs")] = frame;
}

void ShowNoseArt(CMenuPage* page, int32_t noseArt, bool shown) {
  if (shown && noseArt > 0) {
    SetIdleCaption(page, kCaptionIdleWithNoseArt);
    ShowItem(page, "nose art", noseArt - 1);
  } else {
    SetIdleCaption(page, kCaptionIdle);
    HideItem(page, "nose art");
  }
}

void ZoomNoseArt(CMenuPage* page, const HotSpotHit& spot, int32_t noseArt) {
  if (noseArt <= 0) {
    HideItem(page, "nose art");
    return;
  }
  HideItem(page, "zoom msgs");
  ShowItem(page, "zoom nose art", noseArt - 1);
  page->PinnedSpot = spot.Index;
}
