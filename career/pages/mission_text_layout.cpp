/*
 * Builds the grid layouts of the two mission text pages with a single function, Text, from a
 * TextPage row per service. The text fills the wide picture area, so there is neither a preview
 * nor side buttons, just a return button among the panel controls. Items come first, then spots,
 * and the packing of the cells closes the work. The two public functions build their layout once
 * and hand out the same object afterwards.
 */
#include <span>

#include "career/pages/mission_page_items.h"
#include "career/pages/mission_text_pages.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

// One picture per mission in the frame order of UsafMissionFrame: 8 F-51 texts at frames 0 to 7, 7
// F-80 texts from frame 8 and 10 F-86 texts from frame 15. The page handlers select by that
// number, so the order matters.
constexpr const char* kUsafTexts[] = {
    "afmtf51_01.bmp", "afmtf51_02.bmp", "afmtf51_03.bmp", "afmtf51_04.bmp", "afmtf51_05.bmp", "afmtf51_06.bmp",
    "afmtf51_07.bmp", "afmtf51_08.bmp", "afmtf80_01.bmp", "afmtf80_02.bmp", "afmtf80_03.bmp", "afmtf80_04.bmp",
    "afmtf80_05.bmp", "afmtf80_06.bmp", "afmtf80_07.bmp", "afmtf86_01.bmp", "afmtf86_02.bmp", "afmtf86_03.bmp",
    "afmtf86_04.bmp", "afmtf86_05.bmp", "afmtf86_06.bmp", "afmtf86_07.bmp", "afmtf86_08.bmp", "afmtf86_09.bmp",
    "afmtf86_10.bmp",
};
// Ten Yak texts, then ten MiG texts, so MiG mission 1 is frame 10.
constexpr const char* kRusTexts[] = {
    "YAK_Msn_01.bmp", "YAK_Msn_02.bmp", "YAK_Msn_03.bmp", "YAK_Msn_04.bmp", "YAK_Msn_05.bmp", "YAK_Msn_06.bmp",
    "YAK_Msn_07.bmp", "YAK_Msn_08.bmp", "YAK_Msn_09.bmp", "YAK_Msn_10.bmp", "Mig_Msn_01.bmp", "Mig_Msn_02.bmp",
    "Mig_Msn_03.bmp", "Mig_Msn_04.bmp", "Mig_Msn_05.bmp", "Mig_Msn_06.bmp", "Mig_Msn_07.bmp", "Mig_Msn_08.bmp",
    "Mig_Msn_09.bmp", "Mig_Msn_10.bmp",
};

// What the two services' pages differ in: the record's fields, the texts,
// the name of the return button and where it leads.
struct TextPage {
  // The page id fields write their type as ::PageId because a member of this struct is itself
  // called PageId.
  bool Usaf;
  ::PageId PageId;
  const char* szPageName;
  const char* ArtName;
  std::span<const char* const> Texts;
  // Both names are repeated in the handlers' own table for these pages; the two must agree or the
  // return button stops responding.
  const char* ReturnButton;
  const char* ReturnSpot;
  ::PageId OpsPage;
  ::PageId BriefPage;
};

constexpr TextPage kUsaf = {.Usaf = true,
                            .PageId = USAF_MSN_TEXT_PAGE_ID,
                            .szPageName = "usaf msn text",
                            .ArtName = "usafmsntxt.bmp",
                            .Texts = kUsafTexts,
                            .ReturnButton = "rtn brief btn",
                            .ReturnSpot = "rtn brief btn box",
                            .OpsPage = USAF_OPS_PAGE_ID,
                            .BriefPage = USAF_BRIEF_PAGE_ID};
constexpr TextPage kRus = {.Usaf = false,
                           .PageId = RUS_MSN_TEXT_PAGE_ID,
                           .szPageName = "RUS msn text",
                           .ArtName = "RUS MsnTxt.bmp",
                           .Texts = kRusTexts,
                           .ReturnButton = "return",
                           .ReturnSpot = "return box",
                           .OpsPage = RUS_OPS_PAGE_ID,
                           .BriefPage = RUS_BRIEF_PAGE_ID};

GridPageLayout Text(const TextPage& t) {
  GridPageLayout l =
      NewRoomPage(t.PageId, t.szPageName, 639, {{t.ArtName, "Mission briefing"}}, t.OpsPage, t.OpsPage);
  l.AssociatedSurfaces = Words(t.Texts);
  // The builders take the layout itself, so it must exist, with its surfaces listed, before the
  // items are made. Braces evaluate from left to right, which fixes the order of these calls.
  l.Items = {
      Confirm(l),
      Previous(l),
      t.Usaf ? MainToFirstPage(l) : Main(l),
      Setup(l),
  };
  AddLamps(l, t.Usaf, LampRoom::kMissionText);
  l.Items.push_back(Button(l, t.ReturnButton, panel::Button(panel::kPageButton), "return"));
  // One frame per text, counted from the list, so adding a text extends the item too.
  l.Items.push_back(MissionPicture(l, "msn text", kMissionText, static_cast<int32_t>(t.Texts.size())));
  l.Spots = {ConfirmSpot(), PreviousSpot(), MainSpot(), SetupSpot()};
  AddRoomLampSpots(l, t.Usaf, LampRoom::kMissionText);
  // Shares the button's rectangle and leads to the briefing page.
  l.Spots.push_back({t.ReturnSpot, t.ReturnButton, panel::Button(panel::kPageButton), t.BriefPage});
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafTextLayout() {
  // Built at the first call; C++ makes sure this happens once, and the reference stays valid until
  // the program ends.
  static const GridPageLayout layout = Text(kUsaf);
  return layout;
}
const GridPageLayout& RusTextLayout() {
  static const GridPageLayout layout = Text(kRus);
  return layout;
}
