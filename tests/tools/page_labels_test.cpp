// The stand-in menu art read as a player reads it: every hot spot of every
// built page shows label ink inside its own area, the prompt band at the top
// of every page is clear of titles and labels, and the label pass puts its
// words where the player sees them.

#include "tests/support/id_printing.h"
#include "tools/writers/page_labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/page_ids.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "menus/page_layout.h"
#include "menus/page_list.h"
#include "net/lobby/lobby_layouts.h"
#include "platform/text/gdi_font.h"
#include "shell/game_prompts.h"
#include "tools/writers/built_pages.h"
#include "tools/writers/menu_art.h"
#include "tools/writers/menu_paint.h"
#include "tools/writers/page_picture.h"

namespace {

using writers::BmpColor;

int CountIn(const writers::PagePicture& picture, const LayoutRect& area, const BmpColor& colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += writers::SameColour(picture.At(x, y), colour);
  }
  return count;
}

std::string Describe(const CMenuPage& page, int spot) {
  char words[160];
  std::snprintf(words, sizeof words, "page %d \"%s\", spot %d \"%s\"", PageNumber(page.PageId), page.szPageName, spot,
                page.HotSpots.szSpotName[spot]);
  return words;
}

// The whole stand-in menu art, written once for the tests that walk it.
class StandInPageArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art_ = new writers::MenuArtSet(writers::MenuArtEntries()); }
  static void TearDownTestSuite() {
    delete art_;
    art_ = nullptr;
  }

  static writers::MenuArtSet* art_;
  writers::BuiltPages pages_;
};

writers::MenuArtSet* StandInPageArt::art_ = nullptr;

TEST_F(StandInPageArt, EveryHotSpotOfEveryPageHoldsLabelInk) {
  int pages = 0;
  for (const CMenuPage* page = pages_.First(); page; page = page->pNextPage, ++pages) {
    const writers::PagePicture picture = writers::ComposePage(*page, *art_);
    for (int spot = 0; spot < page->HotSpots.UsableSpots(); ++spot) {
      if (!writers::SpotShownAtRest(*page, spot)) continue;
      EXPECT_GT(writers::LabelPixelsInSpot(picture, page->HotSpots, spot), 0) << Describe(*page, spot);
    }
  }
  EXPECT_EQ(pages, kNumMenuPages);
}

// The first allied and enemy toggles flip a limit no flight asks: nothing
// is drawn there, neither a toggle, lit or dark, nor a label.
TEST_F(StandInPageArt, TheCustomCombatTogglesOfNoLimitShowNothing) {
  const CMenuPage* found = pages_.First();
  while (found && found->PageId != CUSTOM_COMBAT_PAGE_ID) found = found->pNextPage;
  ASSERT_NE(found, nullptr);
  CMenuPage& page = const_cast<CMenuPage&>(*found);
  const writers::PagePicture dark = writers::ComposePage(page, *art_);
  for (int32_t spot : kUnaskedLimitSpots) page.CurFrame[CMenuPage::FindItem(&page, page.HotSpots.szSpotItem[spot])] = 1;
  const writers::PagePicture lit = writers::ComposePage(page, *art_);
  for (int32_t spot : kUnaskedLimitSpots) page.CurFrame[CMenuPage::FindItem(&page, page.HotSpots.szSpotItem[spot])] = 0;
  for (int32_t spot : kUnaskedLimitSpots) {
    SCOPED_TRACE(Describe(page, spot));
    EXPECT_EQ(writers::LabelPixelsInSpot(dark, page.HotSpots, spot), 0);
    const SpotPoint corner = page.HotSpots.Points[0][spot];
    constexpr int kAround = 24;
    for (int y = corner.y - kAround; y < corner.y + kAround; ++y) {
      for (int x = corner.x - kAround; x < corner.x + kAround; ++x) {
        ASSERT_TRUE(writers::SameColour(dark.At(x, y), lit.At(x, y))) << "the toggle lit shows at " << x << ", " << y;
      }
    }
  }
}

// The training menu's weapon buttons show on the ground-attack lessons'
// visits only, and say their weapon themselves; on a take-off or
// navigation visit nothing is written where they would be.
TEST_F(StandInPageArt, TheTrainingMenuNamesItsWeaponsOnlyOnItsWeaponButtons) {
  const CMenuPage* found = pages_.First();
  while (found && found->PageId != TRAINING_MENU_PAGE_ID) found = found->pNextPage;
  ASSERT_NE(found, nullptr);
  CMenuPage& page = const_cast<CMenuPage&>(*found);
  const char* const kButtons[][2] = {{"napalm btn", "napalm"}, {"bomb btn", "bombs"}, {"rocket btn", "rockets"}};
  for (const bool shown : {false, true}) {
    for (const auto& button : kButtons) page.bVisible[CMenuPage::FindItem(&page, button[1])] = shown;
    const writers::PagePicture picture = writers::ComposePage(page, *art_);
    for (const auto& button : kButtons) {
      int spot = 0;
      while (spot < page.HotSpots.UsableSpots() && std::strcmp(page.HotSpots.szSpotName[spot], button[0]) != 0) ++spot;
      ASSERT_LT(spot, page.HotSpots.UsableSpots()) << button[0];
      SCOPED_TRACE(Describe(page, spot) + (shown ? ", its button shown" : ", its button hidden"));
      EXPECT_EQ(writers::LabelPixelsInSpot(picture, page.HotSpots, spot) > 0, shown);
    }
  }
  for (const auto& button : kButtons) page.bVisible[CMenuPage::FindItem(&page, button[1])] = 0;
}

TEST_F(StandInPageArt, NoTitleOrLabelLiesInThePromptBand) {
  const BmpColor title = writers::MenuPalette()[writers::kMenuTitle];
  for (const CMenuPage* page = pages_.First(); page; page = page->pNextPage) {
    const writers::PagePicture picture = writers::ComposePage(*page, *art_);
    EXPECT_EQ(CountIn(picture, writers::kPromptBand, title), 0) << "title, page " << page->PageId;
    EXPECT_EQ(CountIn(picture, writers::kPromptBand, writers::kLabelInkColour), 0)
        << "label, page " << page->PageId;
  }
}

// Every page of the contact sheet as the player sees it at rest: each label
// whole on its own plate, none over another, none cut by its box or the page.
// A lobby page shows its battle set-up over the page when its set-up
// picture (the item drawn from surface 1 across the top) is visible.
int SetUpPictureItem(const CMenuPage& page) {
  for (int i = 0; i < page.NumItems; ++i) {
    if (page.FrameSurf[i][0] == kSetUpSurface && page.FrameRect[2][i][0] - page.FrameRect[0][i][0] == kVisiblePageWidth) {
      return i;
    }
  }
  return -1;
}

TEST_F(StandInPageArt, NoLabelOverlapsAnotherOrIsCut) {
  std::string faults;
  std::vector<std::pair<const CMenuPage*, writers::PagePicture>> shown;
  for (const CMenuPage* page = pages_.First(); page; page = page->pNextPage) {
    shown.emplace_back(page, writers::ComposePage(*page, *art_));
    if (page->PageId != MODEM_HOST_PAGE_ID && page->PageId != MODEM_JOIN_PAGE_ID) continue;
    CMenuPage& lobby = const_cast<CMenuPage&>(*page);
    const int setUp = SetUpPictureItem(lobby);
    ASSERT_GE(setUp, 0) << page->PageId;
    lobby.bVisible[setUp] = 1;
    shown.emplace_back(page, writers::ComposePage(lobby, *art_));
    lobby.bVisible[setUp] = 0;
  }
  for (const auto& [page, picture] : shown) {
    for (const writers::LabelFault& fault : writers::FindLabelFaults(picture)) {
      char line[160];
      std::snprintf(line, sizeof line, "page %d \"%s\": label at (%d, %d)-(%d, %d) %s\n", PageNumber(page->PageId),
                    page->szPageName, fault.plate.left, fault.plate.top, fault.plate.right, fault.plate.bottom,
                    fault.kind == writers::LabelFault::kCut ? "cut" : "overlapped");
      faults += line;
    }
  }
  EXPECT_EQ(faults, "");
}

// Small pictures that show each fault the label check finds.
TEST(LabelFaults, FindsLabelsOverEachOtherAndLabelsCutShort) {
  struct Case {
    const char* what;
    LayoutRect first;   // where the first label may draw (left, right) and its top
    LayoutRect second;  // the same for a second one; empty for none
    size_t faults;
    writers::LabelFault::Kind kind;
  };
  const Case cases[] = {
      {"two labels apart", {10, 0, 150, 20}, {10, 0, 150, 60}, 0, writers::LabelFault::kCut},
      {"one over the other", {10, 0, 150, 20}, {40, 0, 180, 26}, 1, writers::LabelFault::kOverlapped},
      {"cut by its box", {10, 0, 30, 20}, {}, 1, writers::LabelFault::kCut},
      {"cut by the page edge", {180, 0, 260, 20}, {}, 1, writers::LabelFault::kCut},
  };
  for (const Case& c : cases) {
    writers::Bmp8Image image = writers::BlankMenuPicture(200, 100, writers::kMenuButton);
    writers::WriteLabel(image, c.first.left, c.first.right, c.first.bottom, 14, "enemy slot 1");
    if (c.second.right > 0) writers::WriteLabel(image, c.second.left, c.second.right, c.second.bottom, 14, "ally skill");
    writers::PagePicture picture{image.width, image.height, {}};
    for (uint8_t index : image.pixels) picture.pixels.push_back(image.palette[index]);
    const std::vector<writers::LabelFault> faults = writers::FindLabelFaults(picture);
    ASSERT_EQ(faults.size(), c.faults) << c.what;
    if (c.faults) {
      EXPECT_EQ(faults[0].kind, c.kind) << c.what;
    }
  }
}

// The prompts are printed centred at the top in 18-pixel Arial.
TEST(PromptBand, HoldsEveryPromptOfTheGame) {
  std::unique_ptr<platform::Font> font(platform::Font::Create(18, 0, 400, "Arial"));
  ASSERT_TRUE(font);
  for (const char* prompt : {kPausePromptText, kExitToMenusPromptText, kExitGamePromptText}) {
    const platform::TextSize size = font->Measure(prompt, int(std::strlen(prompt)));
    const int left = (kVisiblePageWidth - size.width) / 2;
    EXPECT_GE(left, writers::kPromptBand.left) << prompt;
    EXPECT_LE(left + size.width, writers::kPromptBand.right) << prompt;
    EXPECT_LE(size.height, writers::kPromptBand.bottom) << prompt;
  }
}

// Where a spot leads is part of its words, unless its handler decides.
TEST(SpotCaption, NamesThePageASpotLeadsTo) {
  struct Case {
    PageId pageId;
    const char* spot;
    const char* caption;
  };
  const Case cases[] = {
      {DEMO_MAIN_MENU_PAGE_ID, "flymission lite", "flymission > briefing"},  // the way to "fly now"
      {USAF_BASE_PAGE_ID, "ops lite", "operations"},  // a name that shortens where it leads
      {MAIN_MENU_PAGE_ID, "setup", "set-up"},
      {STANDALONE_PAGE_ID, "training", "training > start career"},  // a name of its own keeps it
      {MAIN_MENU_PAGE_ID, "fly now", "fly now"},        // leads to the flight it names
      {USAF_BASE_PAGE_ID, "operations", "operations"},  // already says where
      {USAF_BASE_PAGE_ID, "previous", "previous"},      // back to wherever the player came from
      {US_SCRAP_BOOK_FIRST_PAGE_ID, "next", "next"},
      {CUSTOM_COMBAT_PAGE_ID, "num enemy knob2", "2 allies"},  // the name says the opposite
      {CUSTOM_COMBAT_PAGE_ID, "enemy_tog2", "enemy fuel"},
      {SETUP_MENU_PAGE_ID, "box1", "box1"},  // not a way to another page
      {RUS_READMAIL_PAGE_ID, "RUS base lite", "air base"},  // every service's base is the air base
      {RUS_BARRACKS_PAGE_ID, "ussr base lite", "air base"},
      {MSN_OVER_PAGE_ID, "page", "click to go on"},  // a name that is no word
  };
  const writers::BuiltPages pages;
  for (const Case& c : cases) {
    const CMenuPage* page = pages.First();
    while (page && page->PageId != c.pageId) page = page->pNextPage;
    ASSERT_NE(page, nullptr) << c.pageId;
    int spot = 0;
    while (spot < page->HotSpots.UsableSpots() && std::string(page->HotSpots.szSpotName[spot]) != c.spot) ++spot;
    ASSERT_LT(spot, page->HotSpots.UsableSpots()) << c.spot;
    EXPECT_EQ(writers::SpotCaption(*page, spot, pages.First()), c.caption) << c.pageId << " " << c.spot;
  }
}

// One small page: a plain background, a wide spot with nothing on it, a spot
// too small for any word, and a spot under a two-frame item.
class LabelPass : public ::testing::Test {
 protected:
  static constexpr LayoutRect kWide = {100, 100, 300, 140};
  static constexpr LayoutRect kTiny = {400, 300, 404, 304};
  static constexpr LayoutRect kUnderItem = {100, 300, 220, 340};
  static constexpr LayoutRect kFrames[2] = {{0, 480, 120, 520}, {120, 480, 240, 520}};

  LabelPass() {
    page_.PageId = PageOfNumber(2);
    std::snprintf(page_.szBackground[0], kArtNameSize, "relartwork\\%s", "fixture.bmp");
    AddItem(&page_, "lamp", {kFrames[0], kFrames[1]}, {{kUnderItem.left, kUnderItem.top}}, 1);
    page_.HotSpots.NumSpots = 3;
    AddRectSpot(&page_, 0, "wide", "", kWide, 0);
    AddRectSpot(&page_, 1, "tiny", "", kTiny, 0);
    AddRectSpot(&page_, 2, "lamp", "lamp", kUnderItem, 0);
    writers::Bmp8Image background = writers::BlankMenuPicture(kVisiblePageWidth, 520, writers::kMenuButton);
    writers::FillRect(background, kFrames[1], writers::kMenuButtonLit);
    art_ = std::make_unique<writers::MenuArtSet>(
        std::vector<writers::ArchiveEntry>{{"fixture.bmp", writers::EncodeBmp8(background)}});
    writers::LabelPageSpots(&page_, *art_);
  }

  CMenuPage page_;
  std::unique_ptr<writers::MenuArtSet> art_;
};

TEST_F(LabelPass, WordsGoInsideASpotThatHoldsThemAndBesideOneThatDoesNot) {
  const writers::PagePicture picture = writers::ComposePage(page_, *art_);
  const BmpColor ink = writers::kLabelInkColour;
  EXPECT_GT(CountIn(picture, kWide, ink), 40) << "the words inside the wide spot";
  // The tiny spot holds the end of the line; its words are on a plate
  // outside it, clear of the other spots and below the prompt band.
  EXPECT_GT(writers::LabelPixelsInSpot(picture, page_.HotSpots, 1), 0);
  const LayoutRect around = {kTiny.left - 90, kTiny.top - 40, kTiny.right + 90, kTiny.bottom + 40};
  EXPECT_GT(CountIn(picture, around, ink) - CountIn(picture, kTiny, ink), 30) << "the words beside the tiny spot";
  EXPECT_EQ(CountIn(picture, writers::kPromptBand, ink), 0);
}

TEST_F(LabelPass, WordsOverAnItemAreInEveryFrameOfIt) {
  for (int frame : {0, 1}) {
    page_.CurFrame[0] = frame;
    const writers::PagePicture picture = writers::ComposePage(page_, *art_);
    EXPECT_GT(CountIn(picture, kUnderItem, writers::kLabelInkColour), 40) << "frame " << frame;
  }
  const writers::Bmp8Image* background = art_->Find("fixture.bmp");
  ASSERT_NE(background, nullptr);
  int underItem = 0;
  for (int y = kUnderItem.top; y < kUnderItem.bottom; ++y) {
    for (int x = kUnderItem.left; x < kUnderItem.right; ++x) {
      underItem += background->pixels[size_t(y) * background->width + x] == writers::kMenuLabelInk;
    }
  }
  EXPECT_EQ(underItem, 0) << "nothing is drawn where the item hides it";
}

}  // namespace
