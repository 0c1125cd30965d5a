#pragma once
// The career rooms on the page list of a small world, with a US Air Force
// and a Soviet pilot whose tour, mission and mail each case sets: pages
// entered, spots clicked and pointed at by name through the page engine.

#include <gtest/gtest.h>

#include <cstring>

#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "career/grid_layouts.h"
#include "core/pilots/rus_player_data.h"
#include "core/process_ids.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/id_printing.h"

namespace kelvo_test {

class CareerRoomTest : public MenuEngineTest {
 protected:
  void SetUp() override {
    MenuEngineTest::SetUp();
    world_.game.pAFPilot = &af_;
    world_.game.pRusPilot = &rus_;
    screen_ = new LoggingProcess(world_, 31, SCREEN_MESSAGE_CLASS);
  }
  void TearDown() override {
    world_.game.pAFPilot = nullptr;
    world_.game.pRusPilot = nullptr;
    MenuEngineTest::TearDown();
  }

  static bool IsUsafPage(PageId pageId) {
    for (PageId id : {USAF_BASE_PAGE_ID, USAF_OPS_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_MAP_PAGE_ID, USAF_RECON_MAP_PAGE_ID,
                      USAF_MSN_TEXT_PAGE_ID}) {
      if (id == pageId) return true;
    }
    return false;
  }
  // The pilot of the page's service on that tour and mission, with or
  // without one letter.
  void SetPilot(PageId pageId, int32_t tour, int32_t mission, bool mail) {
    CPlayerData& pilot = IsUsafPage(pageId) ? static_cast<CPlayerData&>(af_) : rus_;
    const ServiceId service = IsUsafPage(pageId) ? kAirForceService : kSovietService;
    (IsUsafPage(pageId) ? af_.aircraft : rus_.aircraft) = TourOfNumber(tour);
    if (IsCareerTour(service, TourOfNumber(tour))) pilot.SetReconFlags(CareerTour(service, TourOfNumber(tour)));
    pilot.CurMsnNum = mission;
    pilot.NumMail = 0;
    pilot.MailQue.fill(0);
    if (mail) pilot.AddMail(kFirstTransferMail);
  }

  CMenuPage* Page(PageId pageId) { return FindPage(pageId); }
  void Enter(PageId pageId) { DispatchPageEnter(Page(pageId), &world_.game); }
  int32_t SpotCentre(PageId pageId, const char* name) {
    const GridPageLayout* layout = FindGridLayout(pageId);
    for (const GridSpot& spot : layout->Spots) {
      if (spot.Name == name) {
        return Packed((spot.Rect.left + spot.Rect.right) / 2, (spot.Rect.top + spot.Rect.bottom) / 2);
      }
    }
    ADD_FAILURE() << "page " << pageId << " has no spot " << name;
    return 0;
  }
  void Click(PageId pageId, const char* spot) { DispatchPageClick(Page(pageId), SpotCentre(pageId, spot), &world_.game); }
  // The handler's hover event for the spot under the point.
  void Point(PageId pageId, const char* spot) {
    HotSpotHit* hit = CMenuPage::HitTest(Page(pageId), SpotCentre(pageId, spot));
    ASSERT_NE(hit, nullptr);
    ASSERT_STREQ(hit->szName, spot);
    DispatchPageHover(Page(pageId), hit, &world_.game);
  }
  int32_t Frame(PageId pageId, const char* item) { return CMenuPage::GetItemState(Page(pageId), item); }
  int32_t Visible(PageId pageId, const char* item) {
    return Page(pageId)->bVisible[CMenuPage::FindItem(Page(pageId), item)];
  }
  // The art name of the item's current frame's surface.
  std::string ShownSurface(PageId pageId, const char* item) {
    CMenuPage* page = Page(pageId);
    const int32_t i = CMenuPage::FindItem(page, item);
    return page->szAsscSurf[page->FrameSurf[i][page->CurFrame[i]]];
  }
  std::vector<int32_t> Sounds() {
    std::vector<int32_t> ids;
    for (const ProcessMsg& msg : Posted(SOUND_CUE_MESSAGE_CLASS)) ids.push_back(msg.MsgId);
    return ids;
  }

  CAFPlayerData af_;
  CRusPlayerData rus_;
  LoggingProcess* screen_ = nullptr;
};

}  // namespace kelvo_test
