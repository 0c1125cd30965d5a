#include "career/flight_result/mission_over_page.h"

#include <cstdio>

#include "core/aircraft_type_table.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/service_id.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"

namespace {


// The picture and voice of an outcome: for the US Air Force, for any other
// service.
struct OutcomeShow {
  int32_t Variant;
  SoundId Sound;
};
struct Outcome {
  OutcomeShow USAF, Other;
};
constexpr Outcome kKilled{{0, kUsKilledVoice}, {1, kSovietKilledVoice}};
constexpr Outcome kCaptured{{2, kUsCapturedVoice}, {3, kSovietCapturedVoice}};
constexpr Outcome kRescuedLand{{5, kUsRescuedVoice}, {4, kSovietRescuedVoice}};
constexpr Outcome kRescuedWater{{6, kUsWaterVoice}, {4, kSovietRescuedVoice}};

const Outcome* OutcomeOf(const MsnResultBlock& result) {
  if (result.bKIA) return &kKilled;
  if (result.bPOW) return &kCaptured;
  if (result.bRescuedLand) return &kRescuedLand;
  if (result.bRescuedWater) return &kRescuedWater;
  return nullptr;
}

// The pictures of the US Air Force or of the other service: a career's own
// service; in a modem or network game, where no career service was chosen,
// the nation of the aircraft the player flew (a MiG-15 pilot is Soviet).
bool ShowsUSAF(CGame* game) {
  if (!IsLinkedMode(game->GameMode)) return game->Service == kAirForceService;
  const int32_t flown = game->OwnPlaneType();
  return !IsTypeCodeNumber(flown) || AircraftTypeEntry(TypeCodeOfNumber(flown)).Art == kUSArt;
}

// The page leads on to the page the menu process named when it opened the
// menus after the flight (the debrief after a career flight).
void Enter(CMenuPage* page, CGame* game) {
  const Outcome* outcome = OutcomeOf(game->MsnResult);
  if (!outcome) return;
  const bool usaf = ShowsUSAF(game);
  if (!usaf && outcome == &kRescuedWater) ReportError("620: Error, no Russian water rescue");
  const OutcomeShow& show = usaf ? outcome->USAF : outcome->Other;
  page->BackgroundVariant = show.Variant;
  PostGlobal(SOUND_CUE_MESSAGE_CLASS, show.Sound);
  page->AwaitStream = show.Sound;
}

// A click anywhere stops the streams and leaves for the next page.
void Leave(CMenuPage* page, CGame*) {
  PostGlobal(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
  page->bLeavePage = 1;
}

constexpr PageEvents<CGame*> kEvents = {.Enter = Enter, .ClickAnywhere = Leave};

}  // namespace

const char* const kMissionOverArt[kMissionOverVariants] = {
    "USKIA.bmp",        "RUSKIA.bmp",         "USPOW.bmp",         "RUSPOW.bmp",       "RusRescue.bmp",
    "USLandRescue.bmp", "USWaterRescue.bmp", "USEndOfTour.bmp",   "RusEndOfTour.bmp",
};

void def_MsnOver(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Msn Over menu page");
  page->PageId = MSN_OVER_PAGE_ID;
  for (int32_t v = 0; v < kMissionOverVariants; ++v) {
    std::snprintf(page->szBackground[v], kArtNameSize, "relartwork\\%s", kMissionOverArt[v]);
  }
  page->NextPageId = DEBRIEF_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  AddItem(page, "page", {{0, 0, kVisiblePageWidth, kVisiblePageHeight}}, {{0, 0}}, 0);
  page->HotSpots.NumSpots = 1;
  AddRectSpot(page, 0, "page", "page", {0, 0, kVisiblePageWidth, kVisiblePageHeight}, MSN_OVER_PAGE_ID);
}

int sel_MsnOver(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
