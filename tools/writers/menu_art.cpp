/*
 * Gathers the art of the menu pages and writes it, with the cursor's arrow, below a data root.
 * PageSources lists a painting function for each picture of the pages asked for, and nothing is
 * painted at that point. LabelledPageSources passes that list through a MenuArtSet, in which the
 * hot spots are labelled, and takes the sources back out. Both the in-memory entries and the
 * archive file are made from that result. The painting functions refer to layouts rather than
 * copying them, so the layouts must live until the last picture is made.
 */
#include "tools/writers/menu_art.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "career/flight_result/mission_over_page.h"
#include "career/grid_layouts.h"
#include "career/retirement/scrap_book_layout.h"
#include "core/page_ids.h"
#include "menus/ac_info/ac_info_layout.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "menus/joystick_layout.h"
#include "menus/logon_layout.h"
#include "menus/setup_layout.h"
#include "net/lobby/lobby_layouts.h"
#include "net/pages/multiplayer_layouts.h"
#include "tools/writers/ac_info_art.h"
#include "tools/writers/built_pages.h"
#include "tools/writers/custom_combat_art.h"
#include "tools/writers/grid_page_art.h"
#include "tools/writers/joystick_art.h"
#include "tools/writers/lobby_art.h"
#include "tools/writers/logon_art.h"
#include "tools/writers/mission_over_art.h"
#include "tools/writers/multiplayer_art.h"
#include "tools/writers/nose_art_album_art.h"
#include "tools/writers/page_labels.h"
#include "tools/writers/picture_source.h"
#include "tools/writers/scrap_book_art.h"
#include "tools/writers/setup_art.h"

namespace writers {

namespace {

constexpr int kWidth = 640;
constexpr int kPageHeight = 480;
constexpr int kArrowSize = 64;

// A picture of its own: a framed panel with its label across the middle.
void PaintPicture(Bmp8Image& image, const LayoutRect& area, const char* label) {
  FillRect(image, area, kMenuButton);
  OutlineRect(image, area, kMenuWhite);
  // Panels at least 100 pixels tall get the larger letters. One from 0 to 100 has its 28-pixel
  // label at (0 + 100 - 28) / 2 = 36, which leaves 36 pixels above and below.
  const int height = area.bottom - area.top >= 100 ? 28 : 16;
  WriteCentred(image, area.left, area.right, (area.top + area.bottom - height) / 2, height, label, kMenuTitle);
}

// A knob or light shows its label at every frame: lit is its normal look.
const char* FrameLabel(const FrontEndItem& item, int frame) {
  return item.FrameLabels.empty() ? item.Name : item.FrameLabels[size_t(frame)];
}

constexpr int kHeadingTop = 60;
constexpr int kTitleHeight = 40;
constexpr int kLineGap = 12;
constexpr int kLineHeight = 20;
// This is the lowest top a title may have, 160 on a page 480 high; the title itself may reach to
// 200.
constexpr int kLowestTitle = kPageHeight / 3;

// The text's area centred on the page with its top at y.
LayoutRect CentredArea(const char* text, int height, int top) {
  // Four pixels are added on each side, so words 100 pixels wide cover 266 to 374. Controls are
  // tested against this area, not against the full width that the title is centred in.
  const int half = LabelWidth(height, text) / 2 + 4;
  return {kWidth / 2 - half, top, kWidth / 2 + half, top + height};
}

// An item's words; a button named for itself also says where its spot
// leads.
std::string ItemWords(const FrontEndLayout& layout, const FrontEndItem& item, int frame) {
  // Labels given by the layout win. Only an item without them is looked up among the spots, where
  // the first spot linked to it supplies the number for ControlWords; with no such spot the bare
  // name is used.
  if (!item.FrameLabels.empty()) return FrameLabel(item, frame);
  for (const FrontEndSpot& spot : layout.Spots) {
    // A spot without a linked item counts as linked to the item that shares its name.
    const char* linked = spot.LinkedItem ? spot.LinkedItem : spot.Name;
    if (std::strcmp(linked, item.Name) == 0) return ControlWords(item.Name, spot.Value.Number, layout.PageId);
  }
  return item.Name;
}

void PaintHeading(Bmp8Image& image, const char* title, const char* line) {
  WriteCentred(image, 0, kWidth, kHeadingTop, kTitleHeight, title, kMenuTitle);
  WriteCentred(image, 0, kWidth, kHeadingTop + kTitleHeight + kLineGap, kLineHeight, line, kMenuWhite);
}

// Where the page's controls lie: its spots (but one that takes a click
// anywhere) and its items at every place.
std::vector<LayoutRect> ControlAreas(const FrontEndLayout& layout) {
  std::vector<LayoutRect> areas;
  for (const FrontEndSpot& spot : layout.Spots) {
    const LayoutRect& r = spot.Rect;
    // The limit is half the page, 153600 pixels. A spot over the whole page has 307200 and would
    // otherwise leave no clear place for a title.
    if ((r.right - r.left) * (r.bottom - r.top) < kWidth * kPageHeight / 2) areas.push_back(r);
  }
  for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
    const FrontEndItem& item = layout.Items[size_t(i)];
    // Only the size is taken from this rectangle, since it lies in the art and not on the screen.
    // Frame 0 stands for all frames of the item.
    const LayoutRect frame = item.Source.FirstSurface ? FrameRectIn(item.Source, 0) : FrontEndFrameCell(layout, i, 0);
    for (const LayoutPoint& at : item.Positions) {
      // A frame of 80 by 20 shown at (10, 400) gives the area 10, 400, 90, 420.
      areas.push_back({at.x, at.y, at.x + frame.right - frame.left, at.y + frame.bottom - frame.top});
    }
  }
  return areas;
}

// The title at its usual place, or else at the highest below the prompt
// band where no control covers it, in the top third of the page (a title
// under the controls reads as a footnote: a page without room keeps none).
void PaintPageHeading(Bmp8Image& image, const FrontEndLayout& layout, const char* title) {
  const std::vector<LayoutRect> controls = ControlAreas(layout);
  const auto clear = [&](const LayoutRect& area) {
    return std::none_of(controls.begin(), controls.end(), [&](const LayoutRect& c) { return Overlaps(area, c); });
  };
  const auto titleClear = [&](int top) { return clear(CentredArea(title, kTitleHeight, top)); };
  int top = kHeadingTop;
  if (!titleClear(top)) {
    // The search goes down one pixel at a time. If no top up to 160 is clear it ends at 161, and
    // the test below then leaves the page without a title.
    top = kPromptBand.bottom + 2;
    while (top <= kLowestTitle && !titleClear(top)) ++top;
  }
  if (top > kLowestTitle) return;  // the page's own pictures say what it is
  WriteCentred(image, 0, kWidth, top, kTitleHeight, title, kMenuTitle);
}

bool InArrow(int x, int y) {
  // The head widens by two pixels every three rows, from x = 0 in row 0 to x = 8 in row 12.
  if (y < 13) return x <= y * 8 / 12;
  // The tail is three pixels wide and moves right by one every two rows, from 3 to 5 in row 13 to
  // 5 to 7 in row 18.
  return x >= 3 + (y - 13) / 2 && x <= 5 + (y - 13) / 2 && y < 19;
}

const char* FrontEndTitle(PageId pageId) {
  switch (pageId) {
    case MAIN_MENU_PAGE_ID: return "Main Menu";
    case DEMO_MAIN_MENU_PAGE_ID: return "Kelvo Ryn";
    case STANDALONE_PAGE_ID: return "Stand Alone";
    case START_CAREER_PAGE_ID: return "Start Career";
    case TRAIN_AF_SELECT_PAGE_ID: return "USAF Training";
    case TRAIN_RUS_SELECT_PAGE_ID: return "VVS Training";
    case RETIRED_MENU_PAGE_ID: return "Retired";
    case TRAINING_MENU_PAGE_ID: return "Training";
    case TRAINING_TEXT_PAGE_ID: return "Training Text";
    case INTRO_PAGE_ID: return "Kelvo Ryn";
    case SMOKE_ANIM_PAGE_ID: return "Options";
    default: return "";
  }
}

// A scrap book picture page shows its scene, a nose-art album its sheets;
// any other page its grid art.
Bmp8Image CareerGridPageArt(const GridPageLayout& layout, int32_t variant) {
  // The page's distance from the first scrap book page is its picture number; a negative distance
  // or one of kBookPages or more belongs to another kind of page. The variant counts only for grid
  // art, as the other two painters do not take it.
  const int n = PageNumber(layout.PageId) - PageNumber(US_SCRAP_BOOK_FIRST_PAGE_ID);
  if (n >= 0 && n < kBookPages) return MakeScrapBookPageArt(layout, n);
  if (IsNoseArtAlbum(layout.PageId)) return MakeNoseArtAlbumArt(layout);
  return MakeGridPageArt(layout, variant);
}

}  // namespace

// The heading is placed by the controls' positions before they are painted, so it needs no second
// look afterwards. Spots are outlined on the page itself, whereas items are painted frame by frame
// in their cells, to be drawn over the page later.
Bmp8Image MakeFrontEndPageArt(const FrontEndLayout& layout, const char* title) {
  Bmp8Image image = BlankMenuPicture(kWidth, FrontEndArtHeight(layout), kMenuBlack);
  PaintGradient(image);
  PaintPageHeading(image, layout, title);
  for (const FrontEndSpot& spot : layout.Spots) {
    if (!spot.bDrawnOnPage) continue;
    OutlineRect(image, spot.Rect, kMenuWhite);
    const std::string words = ControlWords(spot.Label ? spot.Label : spot.Name, spot.Value.Number, layout.PageId);
    WriteLabel(image, spot.Rect.left, spot.Rect.right, spot.Rect.top + 5, 16, words.c_str());
  }
  for (int i = 0; i < static_cast<int>(layout.Items.size()); ++i) {
    const FrontEndItem& item = layout.Items[i];
    // Frames with a surface of their own are painted by AssociatedSurfacePicture instead.
    if (item.Source.FirstSurface) continue;
    const bool confirm = std::strcmp(item.Name, "confirm") == 0;
    for (int frame = 0; frame < item.NumFrames; ++frame) {
      // Bit n of the mask lights frame n; without a mask every frame after the first is lit.
      const bool lit = item.LitFrames ? ((item.LitFrames >> frame) & 1) != 0 : frame > 0;
      // Zero asks for the plain look, so a frame 0 that the mask lights is passed as 1.
      PaintControl(image, FrontEndFrameCell(layout, i, frame), ItemWords(layout, item, frame).c_str(),
                   lit ? std::max(frame, 1) : 0, confirm);
    }
  }
  return image;
}

Bmp8Image AssociatedSurfacePicture(const FrontEndLayout& layout, int surface) {
  // Measuring and painting share this walk, so the picture is sized by exactly the frames that are
  // painted into it.
  auto forEachFrame = [&](auto&& action) {
    for (const FrontEndItem& item : layout.Items) {
      if (!item.Source.FirstSurface) continue;
      for (int frame = 0; frame < item.NumFrames; ++frame) {
        // The surface is asked for at each frame and not once per item, so an item whose frames
        // spread over several surfaces puts on each picture only the frames that belong there.
        if (FrameSurface(item.Source, frame) == surface) action(FrameRectIn(item.Source, frame), FrameLabel(item, frame));
      }
    }
  };
  // Starting from 1 by 1 gives a surface without frames a picture that is not empty in size.
  int width = 1, height = 1;
  forEachFrame([&](const LayoutRect& area, const char*) {
    width = std::max(width, area.right);
    height = std::max(height, area.bottom);
  });
  Bmp8Image image = BlankMenuPicture(width, height, kMenuBlack);
  forEachFrame([&](const LayoutRect& area, const char* label) { PaintPicture(image, area, label); });
  return image;
}

Bmp8Image MakeLabelledPicture(const char* title, const char* line) {
  Bmp8Image image = BlankMenuPicture(kWidth, kPageHeight, kMenuBlack);
  PaintGradient(image);
  PaintHeading(image, title, line);
  return image;
}

Bmp8Image MakeCursorArrow() {
  Bmp8Image image = BlankMenuPicture(kArrowSize, kArrowSize, kMenuBlack);
  for (int y = 0; y < kArrowSize; ++y) {
    for (int x = 0; x < kArrowSize; ++x) {
      if (!InArrow(x, y)) continue;
      // A pixel takes the outline colour when InArrow refuses one of its four neighbours. In row 3
      // the head ends at x = 2, so (2, 3) is outline and (1, 3) is white.
      const bool edge = !InArrow(x - 1, y) || !InArrow(x + 1, y) || !InArrow(x, y - 1) || !InArrow(x, y + 1);
      image.At(x, y) = edge ? kMenuOutline : kMenuWhite;
    }
  }
  return image;
}

namespace {

// Every picture of the pages named, unlabelled, each made when it is wanted.
std::vector<ArchiveSource> PageSources(std::span<const PageId> pageIds) {
  std::vector<ArchiveSource> sources;
  const auto add = [&sources](std::vector<ArchiveSource> more) {
    sources.insert(sources.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  // The engine's three pictures are added whatever pages are named.
  sources.push_back(PictureSource(kErrorPageArt, [] {
    return MakeLabelledPicture("error", "This page does not exist. Click to go on.");
  }));
  sources.push_back(
      PictureSource(kNotAvailableArt, [] { return MakeLabelledPicture("Not Avl", "Not available. Click to go on."); }));
  sources.push_back(PictureSource(kLoadingArt, [] { return MakeLabelledPicture("Loading", "The flight is being prepared."); }));
  // An empty list stands for every page.
  auto named = [&](PageId pageId) {
    return pageIds.empty() || std::find(pageIds.begin(), pageIds.end(), pageId) != pageIds.end();
  };
  for (const FrontEndLayout& layout : FrontEndLayouts()) {
    if (!named(layout.PageId)) continue;
    sources.push_back(
        PictureSource(layout.ArtName, [&layout] { return MakeFrontEndPageArt(layout, FrontEndTitle(layout.PageId)); }));
    for (size_t k = 0; k < layout.AssociatedSurfaces.size(); ++k) {
      // Surfaces are numbered from 1 while the names are indexed from 0. The number is captured by
      // value because it does not outlive this turn of the loop.
      const int surface = int(k + 1);
      sources.push_back(
          PictureSource(layout.AssociatedSurfaces[k], [&layout, surface] { return AssociatedSurfacePicture(layout, surface); }));
    }
  }
  // Either lobby page brings in the art of both, as LobbyArtSources makes no choice between them.
  if (named(MODEM_HOST_PAGE_ID) || named(MODEM_JOIN_PAGE_ID)) add(LobbyArtSources());
  // One test for all the pages that use this art keeps it from being added twice when several of
  // them are named.
  if (named(CUSTOM_COMBAT_PAGE_ID) || named(PERSONAL_AC_LIST_PAGE_ID) || named(ALL_AC_LIST_PAGE_ID) ||
      named(MODEM_HOST_PAGE_ID) || named(MODEM_JOIN_PAGE_ID)) {
    add(CustomCombatArtSources());
  }
  if (named(ACINFO_PAGE_ID)) add(ACInfoArtSources());
  if (named(SETUP_MENU_PAGE_ID)) sources.push_back(PictureSource(kSetupArt, MakeSetupPageArt));
  if (named(JOYSTICK_MENU_PAGE_ID)) sources.push_back(PictureSource(kJoystickArt, MakeJoystickPageArt));
  if (named(MSN_OVER_PAGE_ID)) add(MissionOverArtSources());
  // The covers share one picture, and pages share surfaces (the nose arts,
  // the medal zooms): each is written once.
  std::vector<std::string> gridArt;
  // Asking also claims the name, so a second question about the same name is answered no. Names
  // are compared exactly, with regard to case.
  const auto firstTime = [&gridArt](const std::string& name) {
    if (std::find(gridArt.begin(), gridArt.end(), name) != gridArt.end()) return false;
    gridArt.push_back(name);
    return true;
  };
  for (const GridPageLayout* layout : GridPageLayouts()) {
    // The page is tested before the name. The other way round, a page that was not asked for could
    // claim a shared picture and a named page would then lose it.
    if (!named(layout->PageId) || !firstTime(layout->ArtName)) continue;
    for (int32_t v = 0; v < GridBackgroundCount(*layout); ++v) {
      const std::string name = GridBackground(*layout, v).ArtName;
      // Background 0 skips the question because the page's art name was already claimed above, and
      // asking again under that name would drop the picture.
      if (v == 0 || firstTime(name)) sources.push_back(PictureSource(name, [layout, v] { return CareerGridPageArt(*layout, v); }));
    }
    for (size_t s = 0; s < layout->AssociatedSurfaces.size(); ++s) {
      const auto surface = int32_t(s + 1);
      // The drawing test comes first so that a surface no grid draws on does not claim its name
      // from a later page that needs it.
      if (GridsDrawOn(*layout, surface) && firstTime(layout->AssociatedSurfaces[s])) {
        sources.push_back(
            PictureSource(layout->AssociatedSurfaces[s], [layout, surface] { return MakeGridSurfacePicture(*layout, surface); }));
      }
    }
  }
  if (named(LOGON_PAGE_ID)) add(LogonArtSources());
  if (named(MULTIPLAYER_PAGE_ID) || named(NETWORK_PAGE_ID) || named(MULTI_DIALOG_WALLPAPER_PAGE_ID)) {
    add(MultiplayerArtSources());
  }
  return sources;
}

// The pictures of the pages named, their hot spots labelled: the pictures
// the labels were drawn into are held; the others are made again when they
// are wanted.
std::vector<ArchiveSource> LabelledPageSources(std::span<const PageId> pageIds) {
  // The set must hold every source before labelling starts, since labels are drawn into pictures
  // found by name.
  MenuArtSet art(PageSources(pageIds));
  const BuiltPages pages;
  LabelPageSpots(pages.First(), art, pageIds);
  // Taking the sources empties the set, which is why it has to be moved from here.
  return std::move(art).TakeSources();
}

}  // namespace

std::vector<ArchiveEntry> MenuArtEntries(std::span<const PageId> pageIds) {
  return MadeEntries(LabelledPageSources(pageIds));
}

bool WriteMenuData(const std::filesystem::path& root, std::span<const PageId> pageIds, std::string& error) {
  // The cursor is written only after the archive has succeeded, so a failure there leaves the
  // cursor file untouched.
  return WriteArchiveFromSources(root / "KelvoData" / "RelArtWork.tmr", LabelledPageSources(pageIds), error) &&
         WriteBmp8File(root / kCursorBitmap, MakeCursorArrow(), error);
}

}  // namespace writers
