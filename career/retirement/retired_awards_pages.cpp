#include "career/retirement/retired_awards_pages.h"

#include <algorithm>
#include <string>

#include "career/af_player_data.h"
#include "career/files/file_controls.h"
#include "career/files/file_rules.h"
#include "career/retirement/retired_awards_layout.h"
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
constexpr int32_t kFirstMedalSpot = 2;
constexpr int32_t kNumberedDevices = 21, kOakDevices = 8;
constexpr int32_t kCaptionWings = 1, kCaptionMedal = 2, kCaptionRank = 3;

// The record's view these pages need, for either service.
struct Awards {
  int32_t rank = 0, wings = 0;
  bool usaf = true;
  const CAFPlayerData* af = nullptr;
  const CRusPlayerData* rus = nullptr;
  bool Has(int32_t medal) const { return af ? af->HasMedal(medal) : rus && rus->HasMedal(medal); }
  int32_t Devices(int32_t medal) const { return af ? af->GetMedalDevices(medal) : 0; }
};

Awards AwardsOf(bool usaf) {
  const CGame* game = GetGame();
  Awards a;
  a.usaf = usaf;
  if (usaf && game->pAFPilot) {
    a.af = game->pAFPilot;
    a.rank = a.af->GetRank();
    a.wings = a.af->wings;
  } else if (!usaf && game->pRusPilot) {
    a.rus = game->pRusPilot;
    a.rank = a.rus->GetRank();
  }
  return a;
}

int32_t MedalCount(bool usaf) { return usaf ? kUSMedalCount : kSovietMedalCount; }

// The medal of a spot: on page 87 by its place in the list, on page 88 by
// its name; -1 for no medal spot.
int32_t MedalOfSpot(const HotSpotHit& spot, bool usaf) {
  const char* const* names = usaf ? kUSMedalSpots : kSovietMedalSpots;
  if (usaf) {
    const int32_t i = spot.Index - kFirstMedalSpot;
    return i >= 0 && i < kUSMedalCount ? i : -1;
  }
  for (int32_t i = 0; i < kSovietMedalCount; ++i)
    if (SpotIs(spot, names[i])) return i;
  return -1;
}

void OpenZoom(CMenuPage* page, const HotSpotHit& spot, const char* item, int32_t frame) {
  PlayClickSound(0);
  ShowItem(page, item, frame);
  HideItem(page, "zoom msgs");
  page->PinnedSpot = spot.Index;
}

void ShowMedal(CMenuPage* page, const HotSpotHit& spot, const Awards& a, int32_t medal) {
  if (!a.Has(medal)) {
    OpenZoom(page, spot, "zoom ghosted medals", medal);
    return;
  }
  OpenZoom(page, spot, "zoom earned medals", medal);
  const int32_t devices = a.Devices(medal);
  if (!a.usaf || devices == 0) return;
  // The art's last picture stands for more devices than it has pictures for
  // (22 air medals, 9 or 10 oak-leaf clusters).
  if (SpotIs(spot, "air medal")) ShowItem(page, "numbered devices", std::min(devices, kNumberedDevices) - 1);
  else ShowItem(page, "oak devices", std::min(devices, kOakDevices));
}

void CloseZooms(CMenuPage* page, bool usaf) {
  for (const char* zoom : {"zoom rank", "zoom wings", "zoom earned medals", "zoom ghosted medals"}) HideItem(page, zoom);
  if (usaf) {
    HideItem(page, "oak devices");
    HideItem(page, "numbered devices");
  }
  ShowItem(page, "zoom msgs", CMenuPage::GetItemState(page, "zoom msgs"));
}

void Enter(CMenuPage* page, bool usaf) {
  const Awards a = AwardsOf(usaf);
  CMenuPage::SetItemState(page, "return", 0);
  for (int32_t i = 0; i < MedalCount(usaf); ++i) {
    const std::string mini = "mini medal" + std::to_string(i + 1);
    if (a.Has(i)) ShowItem(page, mini.c_str(), 0);
    else HideItem(page, mini.c_str());
  }
  CMenuPage::SetItemState(page, "rank left", a.rank);
  CMenuPage::SetItemState(page, "rank right", a.rank);
  if (usaf) {
    CMenuPage::SetItemState(page, "wings", a.wings);
    return;
  }
  CloseZooms(page, false);
  HideItem(page, "zoom wings");
}

void Click(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const Awards a = AwardsOf(usaf);
  if (SpotIs(spot, "rank box")) {
    OpenZoom(page, spot, "zoom rank", a.rank);
  } else if (SpotIs(spot, "wings box")) {
    OpenZoom(page, spot, "zoom wings", usaf ? a.wings : 0);
  } else if (SpotIs(spot, "previous")) {
    LeaveTo(page, page->PrevPageId);
    if (!usaf) page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "main")) {
    LeaveTo(page, usaf ? 104 : spot.Value);
  } else if (SpotIs(spot, "return")) {
    PressAndLeave(page, "return", spot, kReturnDelay, false);
  } else if (const int32_t medal = MedalOfSpot(spot, usaf); medal >= 0) {
    ShowMedal(page, spot, a, medal);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  CloseZooms(page, usaf);
  LightNamedItem(page, spot, {"previous", "main"});
  if (SpotIs(spot, "rank box")) CMenuPage::SetItemState(page, "zoom msgs", kCaptionRank);
  else if (SpotIs(spot, "wings box")) CMenuPage::SetItemState(page, "zoom msgs", kCaptionWings);
  else if (!SpotIs(spot, "previous") && !SpotIs(spot, "main") && !SpotIs(spot, "return")) {
    const char* const* names = usaf ? kUSMedalSpots : kSovietMedalSpots;
    for (int32_t i = 0; i < MedalCount(usaf); ++i)
      if (SpotIs(spot, names[i])) CMenuPage::SetItemState(page, "zoom msgs", kCaptionMedal);
  }
}

int Handle(int32_t event, HotSpotHit* spot, CMenuPage* page, bool usaf) {
  if (event == kPageEventEnter) Enter(page, usaf);
  if (!spot) return 1;
  if (event == kPageEventClick) Click(*spot, page, usaf);
  if (event == kPageEventHover) Hover(*spot, page, usaf);
  return 1;
}

}  // namespace

void def_USAF_RetAwards(CMenuPage* page) { DefineGridPage(page, *RetiredAwardsLayout(87)); }
void def_RUS_RetAwards(CMenuPage* page) { DefineGridPage(page, *RetiredAwardsLayout(88)); }
int sel_USAF_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page) { return Handle(event, spot, page, true); }
int sel_RUS_RetAwards(int32_t event, HotSpotHit* spot, CMenuPage* page) { return Handle(event, spot, page, false); }
