#pragma once
// The logon page on a started shell with a fixed 16 ms step, reached with no
// player files unless a test writes them: clicks on its spots, typed
// characters, the cells of the work surface compared with cells drawn afresh,
// and the player files' bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "career/logon_page.h"
#include "core/game.h"
#include "core/page_ids.h"
#include "core/tamrel_file.h"
#include "menus/key_sequences.h"
#include "menus/logon_layout.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/text_entry.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "tests/menus/menu_shell_fixture.h"
#include "tools/writers/player_file_writer.h"

namespace kelvo_test {

class LogonPageTest : public MenuShellTest {
 protected:
  void SetUp() override {
    ResetLogonRunState();
    ResetDebugKeyWord();
    StartMenus({DEMO_MAIN_MENU_PAGE_ID, MAIN_MENU_PAGE_ID, LOGON_PAGE_ID, START_CAREER_PAGE_ID, USAF_BASE_PAGE_ID,
                RUS_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID, TRAIN_RUS_SELECT_PAGE_ID, SETUP_MENU_PAGE_ID,
                RETIRED_MENU_PAGE_ID});
  }

  CMenuPage* Logon() { return FindPage(LOGON_PAGE_ID); }

  // Leaves the current page for the logon page of the service.
  void EnterLogon(int service) {
    if (Game()->CurrentPage == LOGON_PAGE_ID) LeaveFor(START_CAREER_PAGE_ID);
    Game()->Service = ServiceOfNumber(service);
    LeaveFor(LOGON_PAGE_ID);
    ASSERT_EQ(Game()->CurrentPage, LOGON_PAGE_ID);
    ASSERT_NE(Logon()->pAttached, nullptr);
  }

  void Click(const char* spot) {
    for (const LogonSpot& s : LogonSpots()) {
      if (std::strcmp(s.Name, spot) == 0) return ClickRect(s.Rect);
    }
    ADD_FAILURE() << "no spot " << spot;
  }
  void ClickRow(int row) { Click(("row" + std::to_string(row) + " box").c_str()); }
  // Runs until the confirm animation has left the page; the page reached.
  PageId FinishConfirm() {
    for (int pass = 0; pass < 80 && Game()->CurrentPage == LOGON_PAGE_ID; ++pass) RunPasses(1);
    return Game()->CurrentPage;
  }

  int32_t Frame(const char* item) { return CMenuPage::GetItemState(Logon(), item); }
  int32_t Visible(const char* item) { return Logon()->bVisible[CMenuPage::FindItem(Logon(), item)]; }

  // Pixels of the row's cell on the work surface that differ from a blank
  // cell with the text drawn into it.
  int CellDiffers(int row, LogonCell cell, const char* text) {
    TamrelFile archive;
    EXPECT_EQ(archive.Open("KelvoData/RelArtWork.tmr", 1), 1);
    platform::Surface* fresh = dd_create_archive_surface(Game()->pDirectDraw, kLogonBlankArt, 0, 0, &archive);
    if (!fresh) return -1;
    const LayoutRect r = LogonCellRect(LogonRowRect(row), cell);
    if (*text) {
      dd_draw_text(fresh, r.left, r.top + kLogonTextTop, r.right, r.bottom, text, kLogonTextHeight, kLogonTextWidth,
                   kLogonTextWeight, 0, 0, 0, 0);
    }
    platform::PixelBuffer expected;
    platform::PixelBuffer shown;
    platform::Surface* work = Logon()->pSurface[kLogonWorkSurface];
    fresh->Lock(nullptr, expected, platform::LockReadOnly);
    work->Lock(nullptr, shown, platform::LockReadOnly);
    int differing = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) differing += expected.Row<uint16_t>(y)[x] != shown.Row<uint16_t>(y)[x];
    }
    work->Unlock();
    fresh->Unlock();
    fresh->Release();
    return differing;
  }
  void ExpectRow(int row, const char* name, const char* aircraft, const char* mission, const char* rank) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(CellDiffers(row, LogonCell::kName, name), 0) << name;
    EXPECT_EQ(CellDiffers(row, LogonCell::kAircraft, aircraft), 0) << aircraft;
    EXPECT_EQ(CellDiffers(row, LogonCell::kMission, mission), 0) << mission;
    EXPECT_EQ(CellDiffers(row, LogonCell::kRank, rank), 0) << rank;
  }

  static std::string FilePath(int service) { return std::string("PlayerData/") + writers::PlayerFileName(service); }
  static std::vector<uint8_t> FileBytes(int service) {
    std::ifstream in(FilePath(service), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static void WritePilots(int service, const std::vector<writers::PilotRecord>& rows) {
    std::string error;
    ASSERT_TRUE(writers::WritePlayerFile(FilePath(service), service, rows, error)) << error;
  }
};

}  // namespace kelvo_test
