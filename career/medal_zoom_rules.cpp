#include "career/medal_zoom_rules.h"

#include <algorithm>
#include <string>

#include "core/pilots/af_player_data.h"
#include "career/medal_zooms.h"
#include "career/pages/room_controls.h"
#include "core/pilots/rus_player_data.h"
#include "core/game.h"
#include "core/globals.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_switch.h"

bool Decorations::Has(MedalIndex medal) const { return af ? af->HasMedal(medal) : rus && rus->HasMedal(medal); }

int32_t Decorations::Devices(MedalIndex medal) const { return af ? af->GetMedalDevices(medal) : 0; }

Decorations DecorationsOf(bool usaf) {
  const CGame* game = GetGame();
  Decorations d;
  d.usaf = usaf;
  if (usaf && game->pAFPilot) {
    d.af = game->pAFPilot;
    d.rank = d.af->GetRank();
    d.wings = d.af->wings;
  } else if (!usaf && game->pRusPilot) {
    d.rus = game->pRusPilot;
    d.rank = d.rus->GetRank();
  }
  return d;
}

namespace {

// The medal of a spot: on a US page by its place in the list, on a Soviet
// page by its name; kNoMedal for no medal spot.
MedalIndex MedalOfSpot(const HotSpotHit& spot, bool usaf) {
  if (usaf) {
    const int32_t i = spot.Index - kFirstMedalSpot;
    return i >= 0 && i < kNumUSMedals ? MedalOfNumber(i) : kNoMedal;
  }
  for (const SovietMedal& medal : kSovietMedals)
    if (SpotIs(spot, medal.SpotName)) return medal.Index;
  return kNoMedal;
}

// A single click; the zoom item at `frame` replaces the caption, and the
// spot holds the hover.
void OpenZoom(CMenuPage* page, const HotSpotHit& spot, const char* item, int32_t frame) {
  PlayClickSound(0);
  ShowItem(page, item, frame);
  HideItem(page, "zoom msgs");
  page->PinnedSpot = spot.Index;
}

// The medal's zoom, earned or ghosted, and on a US page its devices (9 or
// 10 oak leaves and 22 numerals show the art's last picture).
void ZoomMedal(CMenuPage* page, const HotSpotHit& spot, const Decorations& d, MedalIndex medal) {
  if (!d.Has(medal)) {
    OpenZoom(page, spot, "zoom ghosted medals", MedalNumber(medal));
    return;
  }
  OpenZoom(page, spot, "zoom earned medals", MedalNumber(medal));
  const int32_t devices = d.Devices(medal);
  if (!d.usaf || devices == 0) return;
  if (medal == kAirMedal) ShowItem(page, "numbered devices", std::min(devices, kNumeralPictures) - 1);
  else ShowItem(page, "oak devices", std::min(devices, kOakLeafPictures));
}

// The caption for the rank, the wings or a medal spot; -1 for another spot.
int32_t CaptionOfSpot(const HotSpotHit& spot, bool usaf) {
  if (SpotIs(spot, "rank box")) return kCaptionRank;
  if (SpotIs(spot, "wings box")) return kCaptionWings;
  for (int32_t i = 0; i < MedalCount(usaf); ++i)
    if (SpotIs(spot, MedalSpotName(usaf, i))) return kCaptionMedal;
  return -1;
}

}  // namespace

void ShowDecorations(CMenuPage* page, const Decorations& d) {
  for (int32_t i = 0; i < MedalCount(d.usaf); ++i) {
    const std::string mini = "mini medal" + std::to_string(i + 1);
    if (d.Has(MedalOfNumber(i))) ShowItem(page, mini.c_str(), 0);
    else HideItem(page, mini.c_str());
  }
  CMenuPage::SetItemState(page, "rank left", d.rank);
  CMenuPage::SetItemState(page, "rank right", d.rank);
}

void CloseZooms(CMenuPage* page, bool usaf) {
  for (const char* zoom : {"zoom rank", "zoom wings", "zoom earned medals", "zoom ghosted medals"}) HideItem(page, zoom);
  if (usaf) {
    HideItem(page, "oak devices");
    HideItem(page, "numbered devices");
  }
  ShowItem(page, "zoom msgs", CMenuPage::GetItemState(page, "zoom msgs"));
}

bool ZoomDecoration(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  const Decorations d = DecorationsOf(usaf);
  if (SpotIs(spot, "rank box")) {
    OpenZoom(page, spot, "zoom rank", d.rank);
  } else if (SpotIs(spot, "wings box")) {
    OpenZoom(page, spot, "zoom wings", usaf ? d.wings : 0);
  } else if (const MedalIndex medal = MedalOfSpot(spot, usaf); medal != kNoMedal) {
    ZoomMedal(page, spot, d, medal);
  } else {
    return false;
  }
  return true;
}

void CaptionDecoration(const HotSpotHit& spot, CMenuPage* page, bool usaf) {
  CloseZooms(page, usaf);
  if (const int32_t caption = CaptionOfSpot(spot, usaf); caption >= 0) CMenuPage::SetItemState(page, "zoom msgs", caption);
}
