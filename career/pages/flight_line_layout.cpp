/*
 * Builds the five flight line pages from one table of aircraft. Build reads an Aircraft row and
 * assembles the page: window, controls, counter digits, painted marks and stars, nose art where
 * the row has it, then spots and labels. The noseArt flag steers several helpers, which must agree
 * on the window item's name, since the spots link to it by that name.
 */
#include <array>
#include <span>
#include <string>
#include <vector>

#include "career/nose_art.h"
#include "career/pages/room_panel.h"
#include "career/pages/flight_line_pages.h"
#include "career/pages/panel_grid_items.h"
#include "core/page_ids.h"

namespace {

// The window at the top right: the counter's window and backdrop, the
// caption strip over its top and the zoomed nose art share its place.
constexpr LayoutRect kNoseZoom = {428, 80, 428 + kNoseArtZoomWidth, 80 + kNoseArtZoomHeight};
// Only the top 64 rows of the nose art zoom, rows 80 to 144. The caption takes rows 80 to 120 and
// the digits 120 to 140, so the two do not overlap.
constexpr LayoutRect kWindow = {kNoseZoom.left, kNoseZoom.top, kNoseZoom.right, kNoseZoom.top + 64};
constexpr LayoutRect kCaption = {kWindow.left, kWindow.top, kWindow.right, kWindow.top + 40};
constexpr int32_t kDigitWidth = 16, kDigitHeight = 20;
constexpr int32_t kDigitTop = kWindow.top + 40;
// The aircraft: its name, the nose art and the marks and stars on it.
constexpr LayoutRect kAircraft = {24, 96, 420, 124};
constexpr LayoutRect kNose = {40, 136, 100, 166};
constexpr LayoutRect kMarks = {40, 220, 140, 234}, kLowerMarks = {40, 238, 140, 252};
constexpr LayoutRect kGroups = {160, 220, 260, 234}, kSingles = {160, 238, 260, 252};
// Covers the marks and stars in one piece; kUpperHalf and kLowerHalf split the same area at row
// 238.
constexpr LayoutRect kMarkedArea = {24, 210, 420, 266};
constexpr LayoutRect kUpperHalf = {24, 210, 420, 238}, kLowerHalf = {24, 238, 420, 266};

// The marks or stars painted on the aircraft: frame k shows k + 1 of them.
struct Painted {
  const char* name;
  // No frame stands for zero, so an aircraft without marks needs the item hidden, not set to frame
  // 0.
  int32_t count;
  LayoutRect place;
  // Put after the number in the frame's label, hence the leading space: "3" and " stars" give "3
  // stars".
  const char* what;
};
// Groups of five and single stars add up: four groups and four singles allow 4 * 5 + 4 = 24 stars.
constexpr Painted kF51Marks[] = {{"ac msn marks", 8, kMarks, " marks"},
                                 {"ac 5 star", 4, kGroups, " x 5 stars"},
                                 {"ac star", 4, kSingles, " stars"}};
constexpr Painted kF80Marks[] = {{"ac msn marks", 15, kMarks, " marks"},
                                 {"ac 5 star", 10, kGroups, " x 5 stars"},
                                 {"ac star", 4, kSingles, " stars"}};
// The marks are split over two items, 15 above and 10 below, for 25 in all; the stars reach 21 * 5
// + 4 = 109.
constexpr Painted kF86Marks[] = {{"ac msn marks top", 15, kMarks, " marks"},
                                 {"ac msn marks btm", 10, kLowerMarks, " marks"},
                                 {"ac 5 star", 21, kGroups, " x 5 stars"},
                                 {"ac star", 4, kSingles, " stars"}};
// One item covers all the stars, a frame for each count up to 45, without groups of five.
constexpr Painted kYakMarks[] = {{"ac msn marks", 10, kMarks, " marks"}, {"ac star marks", 45, kGroups, " stars"}};
constexpr Painted kMigMarks[] = {{"ac msn marks", 20, kMarks, " marks"},
                                 {"ac star marks", 9, kSingles, " stars"},
                                 {"ac 5 star", 30, kGroups, " x 5 stars"}};

// What sets one flight line apart.
struct Aircraft {
  PageId pageId;
  const char* szPageName;
  const char* artName;
  const char* name;
  int32_t pageHeight;
  PageId prevPageId;
  // usaf chooses the set of room lamps; noseArt adds the zoom surface, the nose art items, the
  // album button and the caption strip.
  bool usaf, noseArt;
  // Only a view of one of the constant tables above, which outlive every page built from them.
  std::span<const Painted> marks;
};


// The window the page shows at rest: the counter's window (21, 62, 63) or
// the caption strip (27, 28).
GridItem Window(GridPageLayout& l, const Aircraft& a) {
  // Without nose art the item is "zoom window", with two frames over the full 64 rows; with it,
  // "zoom msgs", with five frames over the top 40. AddSpots makes the same choice for its links.
  if (!a.noseArt) {
    const std::string idle = std::string("your ") + a.name;
    const int32_t grid = AddPackedGrid(l, kWindow, CellLook::kPaper,
                                       {idle, "click: victories and missions"});
    return {"zoom window", 2, grid, kWindow.left, kWindow.top, 1};
  }
  const std::string idle = std::string("your ") + a.name;
  // Frame 0 mentions the nose art and frame 1 does not; 2 to 4 are the hints for the marks, the
  // nose art and the album.
  const int32_t grid = AddPackedGrid(l, kCaption, CellLook::kPaper,
                                     {idle + " and its nose art", idle, "click: victories and missions",
                                      "click: zoom the nose art", "click: the nose art album"});
  return {"zoom msgs", 5, grid, kCaption.left, kCaption.top, 1};
}

void AddControls(GridPageLayout& l, const Aircraft& a) {
  l.Items.push_back(PanelButton(l, "previous", panel::kPrevious));
  l.Items.push_back(PanelButton(l, "main", panel::kMain));
  l.Items.push_back(PanelButton(l, "setup", panel::kSetup));
  AddRoomLamps(l, a.usaf, LampRoom::kFlightLine);
}

// Victories in three places at the window's left, missions in two at its
// right, over the window (layer 1).
void AddDigits(GridPageLayout& l) {
  // One grid of ten cells serves all five places, and its labels start at 0, so the frame number
  // is the digit: 47 victories take frame 4 in the tens and 7 in the ones.
  const int32_t grid = AddPackedGrid(l, kDigitWidth, kDigitHeight, CellLook::kPaper, NumberedLabels(10, 0));
  // The trailing values leave each digit hidden, without hover, on layer 1.
  const auto digit = [&](const char* name, int32_t x) { return GridItem{name, 10, grid, x, kDigitTop, 0, 0, 0, 1}; };
  // Victories start at 428 + 24 = 452, with further digits at 468 and 484. The two mission digits
  // end 24 pixels before the window's right edge.
  const int32_t vics = kWindow.left + 24, missions = kWindow.right - 24 - 2 * kDigitWidth;
  l.Items.push_back(digit("vics 100s pos", vics));
  l.Items.push_back(digit("vics 10s pos", vics + kDigitWidth));
  l.Items.push_back(digit("vics 1s pos", vics + 2 * kDigitWidth));
  l.Items.push_back(digit("missions 10s pos", missions));
  l.Items.push_back(digit("missions 1s pos", missions + kDigitWidth));
}

void AddMarksAndStars(GridPageLayout& l, std::span<const Painted> items) {
  for (const Painted& p : items) {
    // Labels start at 1, so frame 0 of the F-51's "ac star" reads "1 stars" and frame 3 "4 stars".
    const int32_t grid = AddPackedGrid(l, p.place, CellLook::kPaper, NumberedLabels(p.count, 1, "", p.what));
    l.Items.push_back({p.name, p.count, grid, p.place.left, p.place.top});
  }
}

void AddNoseArt(GridPageLayout& l) {
  // The small and the zoomed picture have the same number of frames, and both start hidden.
  l.Items.push_back(Hidden({"nose art", kNumNoseArts, AddNoseArtGrid(l, kNose.right - kNose.left, kNose.bottom - kNose.top), kNose.left, kNose.top}));
  l.Items.push_back(Hidden({"zoom nose art", kNumNoseArts, AddNoseArtZoomGrid(l, 1), kNoseZoom.left, kNoseZoom.top}));
}

void AddSpots(GridPageLayout& l, const Aircraft& a) {
  const char* window = a.noseArt ? "zoom msgs" : "zoom window";
  const GridSpot confirm{"confirm", "confirm", panel::Button(panel::kConfirm), 0};
  // The F-86 gets two spots instead of one: the upper half holds the top marks and the groups of
  // five, the lower half the other marks and the single stars. Both link to the same window.
  if (a.pageId == F86_FLTLINE_PAGE_ID) {
    l.Spots = {{"msn vics box", window, kUpperHalf, 0}, {"msn vics box1", window, kLowerHalf, 0}, confirm};
  } else {
    l.Spots = {confirm, {"msn vics box", window, kMarkedArea, 0}};
  }
  if (a.noseArt) l.Spots.push_back({"nose art box", window, kNose, 0});
  AddRoomLampSpots(l, a.usaf, LampRoom::kFlightLine);
  l.Spots.push_back({"previous", "previous", panel::Button(panel::kPrevious), 0});
  l.Spots.push_back({"main", "main", panel::Button(panel::kMain), MAIN_MENU_PAGE_ID});
  l.Spots.push_back({"setup", "setup", panel::Button(panel::kSetup), SETUP_MENU_PAGE_ID});
  // The album has no button item; its spot links to the caption window, and Build writes the word
  // "album" on that slot.
  if (a.noseArt) l.Spots.push_back({"album box", window, panel::Button(panel::kPageButton), NOSE_ART_ALBUM_PAGE_ID});
}

GridPageLayout Build(const Aircraft& a) {
  GridPageLayout l = NewGridPage(a.pageId, a.szPageName, a.artName, std::string(a.name) + " Flight Line", a.pageHeight,
                                 a.prevPageId, NOT_AVL_PAGE_ID);
  if (a.noseArt) {
    // Associated surfaces count from 1, so this single entry is the surface 1 that AddNoseArt
    // names for the zoomed pictures.
    l.AssociatedSurfaces = {kNoseArtSurface};
    l.bSurfacesInUse = 1;
  }
  l.Items.push_back(PanelConfirm(l));
  l.Items.push_back(Window(l, a));
  AddControls(l, a);
  AddDigits(l);
  // Only the F-51 page has this backdrop; it fills the window's place and starts hidden.
  if (a.pageId == F51_FLTLINE_PAGE_ID) {
    const int32_t grid = AddPackedGrid(l, kWindow, CellLook::kPaper, {"victories      missions"});
    l.Items.push_back(Hidden({"msn vics backgd", 1, grid, kWindow.left, kWindow.top}));
  }
  AddMarksAndStars(l, a.marks);
  if (a.noseArt) AddNoseArt(l);
  AddSpots(l, a);
  // The counter's heading sits in rows 88 to 104, above the digits at 120; the last label goes
  // just under the marked area.
  l.Labels = {{kAircraft, a.name}, {{kWindow.left, kWindow.top + 8, kWindow.right, kWindow.top + 24}, "victories   missions"},
              {{kMarkedArea.left, kMarkedArea.bottom, kMarkedArea.right, kMarkedArea.bottom + 16}, "marks and stars"}};
  if (a.noseArt) l.Labels.push_back({panel::Button(panel::kPageButton), "album"});
  return l;
}

// FlightLineLayout builds these rows by position, so a new aircraft also needs a larger array and
// another Build call there.
constexpr Aircraft kFlightLines[] = {
    {F51_FLTLINE_PAGE_ID, "F51 fltline", "fltlinef51.bmp",
     "F-51 Mustang", 960, USAF_BASE_PAGE_ID, true, false, kF51Marks},
    {F80_FLTLINE_PAGE_ID, "F80 fltline", "fltlinef80.bmp",
     "F-80 Shooting Star", 1025, USAF_BASE_PAGE_ID, true, true, kF80Marks},
    {F86_FLTLINE_PAGE_ID, "F86 fltline", "fltlineF86.bmp",
     "F-86 Sabre", 1060, USAF_BASE_PAGE_ID, true, true, kF86Marks},
    {YAK_FLTLINE_PAGE_ID, "YAK fltline", "fltlineYAK.bmp", "Yak-9", 871, RUS_BASE_PAGE_ID, false, false, kYakMarks},
    {MIG_FLTLINE_PAGE_ID, "MIG fltline", "fltlineMIG.bmp", "MiG-15", 857, RUS_BASE_PAGE_ID, false, false, kMigMarks},
};

}  // namespace

// All five pages are built on the first call, whichever is asked for, and stay in place, so the
// pointer remains valid. An id that is not a flight line gives null, which the caller has to
// expect.
const GridPageLayout* FlightLineLayout(PageId pageId) {
  static const std::array<GridPageLayout, 5> layouts = {Build(kFlightLines[0]), Build(kFlightLines[1]), Build(kFlightLines[2]),
                                                        Build(kFlightLines[3]), Build(kFlightLines[4])};
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}
