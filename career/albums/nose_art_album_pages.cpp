#include "career/albums/nose_art_album_pages.h"

#include <array>

#include "career/pages/room_controls.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "menus/hot_spot_list.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/service_pilot.h"

namespace {

// What sets the two albums apart.
struct Album {
  ::PageId PageId;
  int32_t ChooseRank;  // the lowest rank that chooses without the notice
  bool bRetired;       // back to the retired flight line; no lamps, no flight
};
constexpr Album kCareer = {NOSE_ART_ALBUM_PAGE_ID, 1, false};
constexpr Album kRetired = {RETIRED_NOSE_ART_ALBUM_PAGE_ID, 2, true};
// The career album's lamps and lever; it has no flight line lamp.
constexpr RoomExits kCareerExits = {true, LampRoom::kNoseArtAlbum, kPageNotGiven, kPageNotGiven};

AlbumState& StateOf(PageId pageId) {
  static std::array<AlbumState, 2> states;
  return states[pageId == RETIRED_NOSE_ART_ALBUM_PAGE_ID ? 1 : 0];
}

// The flight line of the pilot's tour, or the retired flight line; -1 for
// a tour without one (the page NextPageId holds).
PageId FlightLine(const Album& album, const CAFPlayerData& pilot) {
  return album.bRetired ? US_RETIRED_FLTLINE_PAGE_ID : UsafFlightLinePage(pilot.aircraft);
}

void ShowSheet(CMenuPage* page, AlbumState& state, int32_t sheet) {
  state.AlbumSheet = sheet;
  if (sheet == 2) ShowItem(page, "Pages", 0);
  else HideItem(page, "Pages");
}

// The album opens on sheet 1; below the album's rank the notice shows the
// rank's frame and choosing follows the rank (on page 93 a 1st Lt.
// chooses).
void Enter(CMenuPage* page, const Album& album) {
  const CAFPlayerData& pilot = *GetAFPlayerObj();
  AlbumState& state = StateOf(album.PageId);
  ShowSheet(page, state, 1);
  const int32_t rank = pilot.GetRank();
  if (rank >= album.ChooseRank) {
    HideItem(page, "zoom window");
    ShowItem(page, "return button", 0);
    state.bChooseAllowed = 1;
  } else {
    ShowItem(page, "zoom window", rank);
    state.bChooseAllowed = rank;
  }
}

// The picture's nose art painted on the pilot's aircraft and written to his
// player file at once, then back to the flight line.
void ChoosePicture(const Album& album, const HotSpotHit& spot, CMenuPage* page, CAFPlayerData& pilot) {
  const AlbumState& state = StateOf(album.PageId);
  if (state.bChooseAllowed != 1) return;
  pilot.SetNoseArt(NoseArtOfPicture(state.AlbumSheet, spot.Index));
  SaveServicePilot(*GetGame(), CAFPlayerData::kService);
  LeaveForPage(page, FlightLine(album, pilot));
}

void Return(const Album& album, CMenuPage* page, const CAFPlayerData& pilot) {
  const PageId target = FlightLine(album, pilot);
  LeaveAfterPress(page, "return button", target == kPageNotGiven ? page->NextPageId : target);
  ShowItem(page, "return button", 1);
}

void Click(const HotSpotHit& spot, CMenuPage* page, const Album& album) {
  CAFPlayerData& pilot = *GetAFPlayerObj();
  if (SpotIs(spot, "pics")) {
    ChoosePicture(album, spot, page, pilot);
  } else if (SpotIs(spot, "nx_prv")) {
    AlbumState& state = StateOf(album.PageId);
    ShowSheet(page, state, state.AlbumSheet == 1 ? 2 : 1);
  } else if (SpotIs(spot, "return")) {
    Return(album, page, pilot);
  } else if (SpotIs(spot, "previous")) {
    LeaveBack(page);
  } else if (SpotIsOneOf(spot, {"main", "setup"})) {
    LeaveForPage(page, spot.Page());
  } else if (!album.bRetired) {
    ClickRoomExit(spot, page, kCareerExits);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, const Album& album) {
  if (album.bRetired) {
    LightNamedItem(page, spot, {"previous", "main"});
  } else {
    LightRoomControl(spot, page, kCareerExits);
  }
}

constexpr PageEvents<const Album&> kEvents = {Enter, Click, Hover};

}  // namespace

const AlbumState& AlbumStateOf(PageId pageId) { return StateOf(pageId); }

void def_USAF_NoseArtAlbum(CMenuPage* page) { DefineGridPage(page, CareerAlbumLayout()); }
void def_USAF_RetNoseArtAlbum(CMenuPage* page) { DefineGridPage(page, RetiredAlbumLayout()); }

int sel_USAF_NoseArtAlbum(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kCareer, event, spot, page);
}
int sel_USAF_RetNoseArtAlbum(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  return HandlePageEvent(kEvents, kRetired, event, spot, page);
}
