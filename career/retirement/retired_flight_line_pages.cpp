#include "career/retirement/retired_flight_line_pages.h"

#include <algorithm>

#include "career/af_player_data.h"
#include "career/files/file_controls.h"
#include "career/files/file_rules.h"
#include "career/retirement/retired_flight_line_layout.h"
#include "career/rus_player_data.h"
#include "core/game.h"
#include "core/globals.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_dispatch.h"
#include "menus/page_switch.h"

namespace {

constexpr int32_t kReturnDelay = 100;
constexpr int32_t kRetiredMenu = 84;
constexpr int32_t kNoseArtRank = 2;
// Caption frames of page 89.
constexpr int32_t kIdleWithNoseArt = 0, kIdle = 1, kMarksCaption = 2, kNoseArtCaption = 3, kAlbumCaption = 4;
constexpr const char* kDigitItems[] = {"vics 100s pos", "vics 10s pos", "vics 1s pos", "missions 10s pos", "missions 1s pos"};

struct Counts {
  int32_t victories = 0, missions = 0, rank = 0, noseArt = 0;
};

Counts CountsOf(bool usaf) {
  const CGame* game = GetGame();
  if (usaf && game->pAFPilot) {
    const CAFPlayerData& p = *game->pAFPilot;
    return {p.num_vics, p.num_SucessMsns, p.GetRank(), p.NoseArt};
  }
  if (!usaf && game->pRusPilot) return {game->pRusPilot->num_vics, game->pRusPilot->num_SucessMsns};
  return {};
}

// Frame count - 1 of the item, hidden for a count of 0.
void ShowCount(CMenuPage* page, const char* item, int32_t count) {
  if (count > 0) ShowItem(page, item, count - 1);
  else HideItem(page, item);
}

// A count's digits without leading zeros.
void ShowDigits(CMenuPage* page, const char* hundreds, const char* tens, const char* ones, int32_t n) {
  n = std::clamp(n, 0, 999);
  if (hundreds) {
    if (n >= 100) ShowItem(page, hundreds, n / 100);
    else HideItem(page, hundreds);
  }
  if (n >= 10) ShowItem(page, tens, n / 10 % 10);
  else HideItem(page, tens);
  ShowItem(page, ones, n % 10);
}

void ShowCounter(CMenuPage* page, const HotSpotHit& spot, const Counts& c, const char* window) {
  PlayClickSound(0);
  HideItem(page, window);
  page->PinnedSpot = spot.Index;
  ShowDigits(page, "vics 100s pos", "vics 10s pos", "vics 1s pos", c.victories);
  ShowDigits(page, nullptr, "missions 10s pos", "missions 1s pos", std::min(c.missions, 99));
}

void HideDigits(CMenuPage* page) {
  for (const char* item : kDigitItems) HideItem(page, item);
}

void SetCaption(CMenuPage* page, int32_t frame) {
  ShowItem(page, "zoom msgs", frame);
  page->RestFrame[CMenuPage::FindItem(page, "zoom msgs")] = frame;
}

void EnterUSAF(CMenuPage* page) {
  const Counts c = CountsOf(true);
  CMenuPage::SetItemState(page, "return", 0);
  HideDigits(page);
  if (c.rank < kNoseArtRank || c.noseArt == 0) {
    SetCaption(page, kIdle);
    HideItem(page, "nose art");
  } else {
    SetCaption(page, kIdleWithNoseArt);
    ShowItem(page, "nose art", c.noseArt - 1);
  }
  const int32_t marks = std::min(c.missions, 25);
  ShowCount(page, "ac msn marks top", std::min(marks, 15));
  ShowCount(page, "ac msn marks btm", marks - 15);
  const int32_t v = std::min(c.victories, 109);
  ShowCount(page, "ac 5 star", v / 5);
  ShowCount(page, "ac star", v % 5);
}

void EnterSoviet(CMenuPage* page) {
  const Counts c = CountsOf(false);
  CMenuPage::SetItemState(page, "return", 0);
  ShowCount(page, "ac msn marks", std::min(c.missions, 20));
  const int32_t v = std::min(c.victories, 150);
  ShowCount(page, "ac 5 star", v / 5);
  ShowCount(page, "ac star marks", v % 5);
}

// The clicks both pages share; false when the spot is none of them.
bool CommonClick(const HotSpotHit& spot, CMenuPage* page) {
  if (SpotIs(spot, "previous")) GoBack(page);
  else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) LeaveTo(page, spot.Value);
  else if (SpotIs(spot, "return")) {
    CMenuPage::SetItemState(page, "return", 1);
    LeaveTo(page, kRetiredMenu);
    page->LeaveDelay = kReturnDelay;
  } else return false;
  return true;
}

void ClickUSAF(const HotSpotHit& spot, CMenuPage* page) {
  if (CommonClick(spot, page)) return;
  const Counts c = CountsOf(true);
  if (SpotIs(spot, "msn vics box") || SpotIs(spot, "msn vics box1")) {
    ShowCounter(page, spot, c, "zoom msgs");
  } else if (SpotIs(spot, "nose art box")) {
    if (c.noseArt > 0) {
      HideItem(page, "zoom msgs");
      ShowItem(page, "zoom nose art", c.noseArt - 1);
      page->PinnedSpot = spot.Index;
    } else {
      HideItem(page, "nose art");
    }
  } else if (SpotIs(spot, "album box")) {
    LeaveTo(page, spot.Value);
  }
}

void HoverUSAF(const HotSpotHit& spot, CMenuPage* page) {
  const Counts c = CountsOf(true);
  HideDigits(page);
  HideItem(page, "zoom nose art");
  SetCaption(page, c.noseArt > 0 ? kIdleWithNoseArt : kIdle);
  LightNamedItem(page, spot, {"previous", "main"});
  if (SpotIs(spot, "msn vics box") || SpotIs(spot, "msn vics box1")) CMenuPage::SetItemState(page, "zoom msgs", kMarksCaption);
  if (SpotIs(spot, "nose art box") && c.noseArt > 0) CMenuPage::SetItemState(page, "zoom msgs", kNoseArtCaption);
  if (SpotIs(spot, "album box")) CMenuPage::SetItemState(page, "zoom msgs", kAlbumCaption);
}

void HoverSoviet(const HotSpotHit& spot, CMenuPage* page) {
  HideDigits(page);
  ShowItem(page, "zoom window", 0);
  LightNamedItem(page, spot, {"previous", "main"});
  if (SpotIs(spot, "msn vics box")) CMenuPage::SetItemState(page, "zoom window", 1);
}

}  // namespace

void def_USAF_RetFltLine(CMenuPage* page) { DefineGridPage(page, *RetiredFlightLineLayout(89)); }
void def_RUS_RetFltLine(CMenuPage* page) { DefineGridPage(page, *RetiredFlightLineLayout(90)); }

int sel_USAF_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  if (event == kPageEventEnter) EnterUSAF(page);
  if (!spot) return 1;
  if (event == kPageEventClick) ClickUSAF(*spot, page);
  if (event == kPageEventHover) HoverUSAF(*spot, page);
  return 1;
}

int sel_RUS_RetFltLine(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  if (event == kPageEventEnter) EnterSoviet(page);
  if (!spot) return 1;
  if (event == kPageEventClick && !CommonClick(*spot, page) && SpotIs(*spot, "msn vics box"))
    ShowCounter(page, *spot, CountsOf(false), "zoom window");
  if (event == kPageEventHover) HoverSoviet(*spot, page);
  return 1;
}
