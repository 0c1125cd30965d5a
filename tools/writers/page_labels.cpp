/*
 * Captions the hot spots of menu pages by painting into the art itself. For each page a picture is
 * composed from its art, the spots without label ink are gathered, and each gets words from its
 * name and destination, placed inside the spot if they fit and beside it otherwise. Every painted
 * pixel goes both to the art and to the composed picture, so later placements see earlier labels;
 * the order of spots therefore affects the result. Separate checks count label ink in a spot and
 * find plates that are broken or cut.
 */
#include "tools/writers/page_labels.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/page_ids.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "menus/front_end_layout.h"
#include "menus/menu_page.h"
#include "net/lobby/lobby_layouts.h"
#include "tools/writers/menu_paint.h"

namespace writers {

namespace {

// Beside a spot, labels are this tall; inside, as tall as fits of these.
constexpr int kBesideHeight = 11;
// Tried in this order, so the tallest lettering that finds a place wins.
constexpr int kInsideHeights[] = {12, 10, 9};
// Plate pixels left around the words on each side: a beside label is 11 + 2 * 2 = 15 pixels tall.
constexpr int kPlateMargin = 2;
// Rows skipped between tries when a label is moved down through its spot.
constexpr int kInsideStep = 2;
// Distances in pixels between spot and plate, nearest first; FindPlace tries all four sides at one
// distance before it goes farther out.
constexpr int kBesideGaps[] = {4, 10, 18, 28, 40, 56, 76};

// A page without an entry here adds no destination to a caption. Several pages may share the same
// words, but each id needs one entry, as the first match is taken.
struct Destination {
  PageId pageId;
  const char* words;
};

// What a player calls the pages a spot leads to.
constexpr Destination kDestinations[] = {
    {STANDALONE_PAGE_ID, "stand alone"},              {START_CAREER_PAGE_ID, "start career"},
    {CUSTOM_COMBAT_PAGE_ID, "custom combat"},         {ACINFO_PAGE_ID, "aircraft info"},
    {PERSONAL_AC_LIST_PAGE_ID, "your aircraft"},      {ALL_AC_LIST_PAGE_ID, "all aircraft"},
    {USAF_BASE_PAGE_ID, "air base"},                  {USAF_BARRACKS_PAGE_ID, "barracks"},
    {F51_FLTLINE_PAGE_ID, "flight line"},             {USAF_OPS_PAGE_ID, "operations"},
    {USAF_BRIEF_PAGE_ID, "briefing"},                 {NOSE_ART_ALBUM_PAGE_ID, "nose art"},
    {SMOKE_ANIM_PAGE_ID, "options"},                  {F80_FLTLINE_PAGE_ID, "flight line"},
    {F86_FLTLINE_PAGE_ID, "flight line"},             {USAF_READMAIL_PAGE_ID, "mail"},
    {USAF_MAP_PAGE_ID, "mission map"},                {USAF_RECON_MAP_PAGE_ID, "recon photos"},
    {RUS_BARRACKS_PAGE_ID, "barracks"},               {TRAINING_MENU_PAGE_ID, "training"},
    {USAF_YOURFILE_PAGE_ID, "your file"},             {AF_LEAD_FILE_PAGE_ID, "lead file"},
    {AF_FILE_CAB_PAGE_ID, "file cabinet"},            {RUS_YOURFILE_PAGE_ID, "your file"},
    {USAF_MSN_TEXT_PAGE_ID, "mission text"},          {RUS_BASE_PAGE_ID, "air base"},
    {LOGON_PAGE_ID, "logon"},                         {TRAINING_TEXT_PAGE_ID, "training text"},
    {RUS_OPS_PAGE_ID, "operations"},                  {RUS_FILE_CAB_PAGE_ID, "file cabinet"},
    {RUS_LEAD_FILE_PAGE_ID, "lead file"},             {RUS_BRIEF_PAGE_ID, "briefing"},
    {RUS_MSN_TEXT_PAGE_ID, "mission text"},           {YAK_FLTLINE_PAGE_ID, "flight line"},
    {MIG_FLTLINE_PAGE_ID, "flight line"},             {RUS_READMAIL_PAGE_ID, "mail"},
    {RUS_RECON_MAP_PAGE_ID, "recon photos"},          {RUS_MAP_PAGE_ID, "mission map"},
    {TRAIN_AF_SELECT_PAGE_ID, "training"},            {TRAIN_RUS_SELECT_PAGE_ID, "training"},
    {DEBRIEF_PAGE_ID, "debrief"},                     {SETUP_MENU_PAGE_ID, "set-up"},
    {JOYSTICK_MENU_PAGE_ID, "joystick"},              {MSN_OVER_PAGE_ID, "mission over"},
    {CREDITS_ANIM_PAGE_ID, "credits"},                {RETIRED_MENU_PAGE_ID, "retired"},
    {US_RETIREMENT_FILE_PAGE_ID, "retirement file"},  {RUS_RETIREMENT_FILE_PAGE_ID, "retirement file"},
    {US_VIEW_AWARDS_PAGE_ID, "awards"},               {RUS_VIEW_AWARDS_PAGE_ID, "awards"},
    {US_RETIRED_FLTLINE_PAGE_ID, "flight line"},      {RUS_RETIRED_FLTLINE_PAGE_ID, "flight line"},
    {US_SCRAP_BOOK_PAGE_ID, "scrap book"},            {RUS_SCRAP_BOOK_PAGE_ID, "scrap book"},
    {RETIRED_NOSE_ART_ALBUM_PAGE_ID, "nose art"},     {MAIN_MENU_PAGE_ID, "main menu"},
    {MULTIPLAYER_PAGE_ID, "multiplayer"},             {NETWORK_PAGE_ID, "network"},
    {MULTI_DIALOG_WALLPAPER_PAGE_ID, "connection"},   {DEMO_MAIN_MENU_PAGE_ID, "main menu"},
    {FLY_PAGE_ID, "fly now"},
};

// Words for the custom combat spots whose names say too little, or the
// opposite of what they do (the "num enemy" knob sets the allies' count).
struct SpotWords {
  // The spot's index in the custom combat page's list; these words hold for that page alone.
  int spot;
  const char* words;
};
constexpr SpotWords kCustomCombatWords[] = {
    {0, "enemy type <"},    {1, "enemy type >"},    {2, "enemy list"},     {3, "ally type <"},
    {4, "ally type >"},     {5, "ally list"},       {46, "1 ally"},        {47, "2 allies"},
    {48, "3 allies"},       {49, "4 allies"},       {50, "1 enemy"},       {51, "2 enemies"},
    {52, "3 enemies"},      {53, "4 enemies"},      {54, "fly as #2"},     {55, "fly as #1"},
    {56, "fly as #3"},      {57, "fly as #4"},      {58, "drop tanks"},    {59, "your fuel"},
    {60, "your ammo"},      {61, "your damage"},    {63, "ally fuel"},      {64, "ally ammo"},     {65, "ally damage"},
    {67, "enemy fuel"},     {68, "enemy ammo"},     {69, "enemy damage"},
    {38, "ally slot 1"},    {39, "ally slot 2"},    {40, "ally slot 3"},   {41, "ally slot 4"},
    {42, "enemy slot 1"},   {43, "enemy slot 2"},   {44, "enemy slot 3"},  {45, "enemy slot 4"},
};

// Null means the table has no words for the spot, and SpotCaption then falls back on the spot's
// name and value.
const char* CustomCombatWords(int spot) {
  for (const SpotWords& words : kCustomCombatWords) {
    if (words.spot == spot) return words.words;
  }
  return nullptr;
}

// Spots whose handlers go where the moment says, not where the value points.
constexpr const char* kOwnWayNames[] = {"previous", "next", "exit", "pics", "page"};

// Spot names that are no words a player reads, and what the spots do.
struct PlainWords {
  // Compared exactly, case included, with the name after PlainName has worked on it: "comm_win" is
  // found as "comm win".
  const char* name;
  const char* words;
};
constexpr PlainWords kPlainWords[] = {
    {"page", "click to go on"},     {"next page", "click to go on"}, {"comm win", "click here to chat"},
    {"row1", "pilot 1"},            {"row2", "pilot 2"},             {"row3", "pilot 3"},
    {"row4", "pilot 4"},            {"row5", "pilot 5"},             {"row6", "pilot 6"},
    {"row7", "pilot 7"},            {"row8", "pilot 8"},             {"msn vics", "victory marks"},
    {"msn vics box1", "victory marks"},
};

// A match here settles the caption: ControlWords returns it before looking at where the spot
// leads.
const char* PlainWordsFor(const std::string& name) {
  for (const PlainWords& plain : kPlainWords) {
    if (name == plain.name) return plain.words;
  }
  return nullptr;
}

// Names of the air base that say no more than where the spot leads.
constexpr const char* kBaseNames[] = {"afbase", "ussr base", "RUS base", "base"};

// Whether a spot's name only shortens the name of the page it leads to: its
// letters appear in those words in the same order ("fltline", "flight line").
bool ShortFor(const std::string& name, const char* leadsTo) {
  // These names do not pass the letter test below: "afbase" has an 'f' that "air base" lacks. They
  // are matched exactly instead.
  if (std::string(leadsTo) == "air base" &&
      std::any_of(std::begin(kBaseNames), std::end(kBaseNames), [&](const char* base) { return name == base; })) {
    return true;
  }
  // Both texts are walked once, and a matched letter is used up. For "ops" and "operations" the
  // 'o' and 'p' match at the start and the 's' at the very end, so it is a short form; "door"
  // fails against "barracks" at its 'd'. Digits, spaces and signs in the name are passed over, so
  // a name without letters counts as short for anything.
  const char* at = leadsTo;
  for (char c : name) {
    if (!std::isalpha(static_cast<unsigned char>(c))) continue;
    while (*at && std::tolower(static_cast<unsigned char>(*at)) != std::tolower(static_cast<unsigned char>(c))) ++at;
    if (!*at) return false;
    ++at;
  }
  return true;
}

// Null for a page the table does not name; callers must test for it.
const char* DestinationWords(PageId pageId) {
  for (const Destination& destination : kDestinations) {
    if (destination.pageId == pageId) return destination.words;
  }
  return nullptr;
}

// The fly page counts as existing without being looked for in the list, so spots that lead to it
// keep their destination words.
bool PageExists(const CMenuPage* firstPage, PageId pageId) {
  if (pageId == FLY_PAGE_ID) return true;
  for (const CMenuPage* page = firstPage; page; page = page->pNextPage) {
    if (page->PageId == pageId) return true;
  }
  return false;
}

// The spot's name without the words its art files use for a control's kind.
std::string PlainName(const char* name) {
  // The name must not be null.
  std::string words = name;
  std::replace(words.begin(), words.end(), '_', ' ');
  // Each ending is tried once, in this order, so "map btn lite" loses both endings while "map lite
  // btn" keeps " lite". A name that is nothing but an ending stays as it is, because it must be
  // longer than what is cut off.
  for (const char* suffix : {" lite", " box", " btn", " but", " button", " sw"}) {
    const size_t length = std::strlen(suffix);
    if (words.size() > length && words.compare(words.size() - length, length, suffix) == 0) {
      words.resize(words.size() - length);
    }
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

// The plate has the same colour as the rim around the letters, so a colour test for one also finds
// the other.
const BmpColor kLabelPlateColour = MenuPalette()[kMenuLabelRim];

bool IsLabelColour(const BmpColor& colour) {
  return SameColour(colour, kLabelInkColour) || SameColour(colour, kLabelPlateColour) ||
         SameColour(colour, kLabelLineColour);
}

// The centre is the mean of the corner points, not the middle of the box, so for a slanted spot
// the two can differ.
struct SpotBox {
  int left, top, right, bottom;  // inclusive
  int centreX, centreY;
};

SpotBox BoxOf(const CHotSpotList& spots, int spot) {
  // The starting bounds are inside out, so the first point sets all four. A spot without points
  // keeps them, and loops from left to right or top to bottom then do nothing.
  SpotBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20), 0, 0};
  const int points = spots.NumPoints[spot];
  for (int k = 0; k < points; ++k) {
    const SpotPoint& point = spots.Points[k][spot];
    box.left = std::min<int>(box.left, point.x);
    box.top = std::min<int>(box.top, point.y);
    box.right = std::max<int>(box.right, point.x);
    box.bottom = std::max<int>(box.bottom, point.y);
    box.centreX += point.x;
    box.centreY += point.y;
  }
  // The divisor is at least 1, so a spot without points gives centre 0, 0 instead of a division by
  // zero.
  box.centreX /= std::max(points, 1);
  box.centreY /= std::max(points, 1);
  return box;
}

// Draws screen pixels into the art that shows them at rest: the topmost blit
// over the pixel, and for an item every frame of it, at the same place.
class PagePainter {
 public:
  // The picture is held by reference and must outlive the painter. It has to be composed from the
  // same page and art as the blits, or the pixels painted would not match those looked at.
  PagePainter(const CMenuPage& page, MenuArtSet& art, PagePicture& picture)
      : page_(page), art_(art), picture_(picture), blits_(PageBlits(page, art)) {}

  void Set(int x, int y, uint8_t index) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
    const PageBlit* blit = TopmostAt(x, y);
    if (!blit) return;
    // A negative item marks the background, which is surface 0.
    if (blit->item < 0) {
      SetIn(0, blit->source, blit->x, blit->y, x, y, index);
    } else {
      const int item = blit->item;
      // All frames are painted, not just the one showing, and the count is capped at the size of
      // the frame tables.
      for (int frame = 0; frame < std::min(page_.NumFrames[item], kMaxFrames); ++frame) {
        const LayoutRect source{page_.FrameRect[0][item][frame], page_.FrameRect[1][item][frame],
                                page_.FrameRect[2][item][frame], page_.FrameRect[3][item][frame]};
        SetIn(page_.FrameSurf[item][frame], source, blit->x, blit->y, x, y, index);
      }
    }
    static const std::vector<BmpColor> palette = MenuPalette();
    // The composed picture is kept in step with the art, since the searches for free places read
    // it and not the art.
    picture_.At(x, y) = palette[index];
  }

 private:
  const PageBlit* TopmostAt(int x, int y) const {
    // Walked from the back, because later blits lie over earlier ones. A blit counts by its
    // rectangle and the size of its picture; the pixel's own value is not looked at.
    for (auto blit = blits_.rbegin(); blit != blits_.rend(); ++blit) {
      // From screen to source: with a blit drawn at x 100 from source column 20, screen x 130 is
      // source column 50.
      const int sx = blit->source.left + x - blit->x;
      const int sy = blit->source.top + y - blit->y;
      if (sx >= blit->source.left && sx < blit->source.right && sy >= blit->source.top && sy < blit->source.bottom &&
          sx < blit->picture->width && sy < blit->picture->height) {
        return &*blit;
      }
    }
    return nullptr;
  }

  void SetIn(int surface, const LayoutRect& source, int atX, int atY, int x, int y, uint8_t index) {
    const int sx = source.left + x - atX;
    const int sy = source.top + y - atY;
    // Frames can differ in size, so a pixel that lies in one frame may fall outside another and is
    // skipped there.
    if (sx < source.left || sx >= source.right || sy < source.top || sy >= source.bottom) return;
    const char* name = surface == 0 ? page_.szBackground[page_.BackgroundVariant] : page_.szAsscSurf[surface];
    Bmp8Image* picture = art_.FindForChange(name);
    if (!picture || sx < 0 || sy < 0 || sx >= picture->width || sy >= picture->height) return;
    // A picture may have fewer colours than the index needs: for index 200, a palette of 16
    // entries grows to 201.
    if (picture->palette.size() <= index) picture->palette.resize(size_t(index) + 1);
    static const std::vector<BmpColor> palette = MenuPalette();
    // The entry takes the menu palette's colour, so the label looks the same in each picture;
    // whatever else in the picture uses that index changes colour with it.
    picture->palette[index] = palette[index];
    picture->At(sx, sy) = index;
  }

  const CMenuPage& page_;
  MenuArtSet& art_;
  PagePicture& picture_;
  std::vector<PageBlit> blits_;
};

// A label drawn on its own: ink with its rim, on a plate of rim colour when
// it stands beside its spot; everything else kMenuKey.
Bmp8Image LabelStamp(const std::string& text, int height, bool plate) {
  // Without a plate one pixel is still left on each side for the rim, so lettering 12 tall makes a
  // stamp 14 tall.
  const int margin = plate ? kPlateMargin : 1;
  Bmp8Image stamp = BlankMenuPicture(LabelWidth(height, text.c_str()) + 2 * margin, height + 2 * margin,
                                     plate ? kMenuLabelRim : kMenuKey);
  WriteLabel(stamp, 0, stamp.width, margin, height, text.c_str());
  return stamp;
}

void Stamp(PagePainter& painter, const Bmp8Image& stamp, int x, int y) {
  for (int row = 0; row < stamp.height; ++row) {
    for (int column = 0; column < stamp.width; ++column) {
      const uint8_t index = stamp.pixels[size_t(row) * stamp.width + column];
      // Key pixels are left out, so the art shows between and around letters that have no plate.
      if (index != kMenuKey) painter.Set(x + column, y + row, index);
    }
  }
}

// Steps by whole pixels with a running error, both ends included. From (0,0) to (3,1) it sets
// (0,0), (1,0), (2,1) and (3,1). Equal ends give one pixel.
void DrawLine(PagePainter& painter, int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    painter.Set(x0, y0, kMenuLabelLine);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    // Both tests use the same doubled error, taken before either step, so one turn can move along
    // x and y together for a diagonal.
    if (twice >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
}

class PageLabeller {
 public:
  // The painter keeps a reference to this object's picture, so a copy of the labeller would go on
  // painting into the original's picture.
  PageLabeller(const CMenuPage& page, const CMenuPage* firstPage, MenuArtSet& art)
      : page_(page), firstPage_(firstPage), picture_(ComposePage(page, art)), painter_(page, art, picture_) {}

  // Spots the art labels keep their words; the others are labelled in turn,
  // each with its own words even where a neighbour's label or line now
  // crosses it.
  void LabelEverySpot() {
    const CHotSpotList& spots = page_.HotSpots;
    // The spots are chosen before anything is drawn. With choosing and drawing in one loop, a
    // leader line crossing a neighbour would count as that neighbour's label and leave it without
    // words of its own.
    std::vector<int> unlabelled;
    for (int spot = 0; spot < spots.UsableSpots(); ++spot) {
      if (SpotShownAtRest(page_, spot) && LabelPixelsInSpot(picture_, spots, spot) == 0) unlabelled.push_back(spot);
    }
    for (int spot : unlabelled) {
      const std::string caption = SpotCaption(page_, spot, firstPage_);
      if (!LabelInside(spot, caption)) LabelBeside(spot, caption);
    }
  }

 private:
  // Inside the spot, at its centre or else at the highest place clear of
  // the words already there.
  bool LabelInside(int spot, const std::string& caption) {
    const SpotBox box = BoxOf(page_.HotSpots, spot);
    // Each height gets its full search, centre first and then down from the top, before a smaller
    // one is tried.
    for (int height : kInsideHeights) {
      const Bmp8Image stamp = LabelStamp(caption, height, false);
      // The 1 makes the inclusive right edge exclusive: in a box from 10 to 29, a stamp 14 wide
      // starts at (10 + 29 + 1 - 14) / 2 = 13 and leaves 3 pixels on either side.
      const int centreX = (box.left + box.right + 1 - stamp.width) / 2;
      const int centreY = (box.top + box.bottom + 1 - stamp.height) / 2;
      if (FitsInside(spot, stamp, centreX, centreY)) {
        Stamp(painter_, stamp, centreX, centreY);
        return true;
      }
      // Only the row changes here; the label stays centred across. The limit lets the stamp's last
      // row lie on the box's last row, but not below it.
      for (int y = box.top; y + stamp.height <= box.bottom + 1; y += kInsideStep) {
        if (FitsInside(spot, stamp, centreX, y)) {
          Stamp(painter_, stamp, centreX, y);
          return true;
        }
      }
    }
    return false;
  }

  bool FitsInside(int spot, const Bmp8Image& stamp, int x, int y) const {
    const LayoutRect rect{x, y, x + stamp.width, y + stamp.height};
    // SpotHolds accepts only points on the inner side of every edge, which makes the area convex,
    // so four corners inside mean the whole stamp is inside. The right and bottom of the rectangle
    // are exclusive, hence the - 1.
    return Holds(spot, rect.left, rect.top) && Holds(spot, rect.right - 1, rect.bottom - 1) &&
           Holds(spot, rect.right - 1, rect.top) && Holds(spot, rect.left, rect.bottom - 1) &&
           !Overlaps(rect, kPromptBand) && !HoldsWriting(rect);
  }

  // Whether words or labels are drawn in the area (a pixel of the colours
  // text is written in).
  bool HoldsWriting(const LayoutRect& rect) const {
    // The search reaches one pixel beyond the area on each side, so new words do not touch old
    // ones, and is clipped to the picture. It goes by colour alone: art painted in one of these
    // colours blocks a label as text would.
    static const std::vector<BmpColor> palette = MenuPalette();
    for (int y = std::max(rect.top - 1, 0); y < std::min(rect.bottom + 1, picture_.height); ++y) {
      for (int x = std::max(rect.left - 1, 0); x < std::min(rect.right + 1, picture_.width); ++x) {
        const BmpColor& colour = picture_.At(x, y);
        if (IsLabelColour(colour)) return true;
        for (uint8_t ink : {kMenuBlack, kMenuWhite, kMenuTitle, kMenuPaper}) {
          if (SameColour(colour, palette[ink])) return true;
        }
      }
    }
    return false;
  }

  bool Holds(int spot, int x, int y) const { return SpotHolds(page_.HotSpots, spot, x, y); }

  void LabelBeside(int spot, const std::string& caption) {
    const SpotBox box = BoxOf(page_.HotSpots, spot);
    const Bmp8Image stamp = LabelStamp(caption, kBesideHeight, true);
    LayoutRect place{};
    // The first search keeps off all spots; only if that fails may the plate cover one, still
    // clear of other labels. When both fail, the plate goes to the spot's own corner, moved below
    // the prompt band if needed, with no further check.
    if (!FindPlace(box, stamp, true, place) && !FindPlace(box, stamp, false, place)) {
      place = {box.left, std::max(box.top, kPromptBand.bottom), 0, 0};
    }
    // The plate's nearest point to the spot's centre: for a plate over columns 80 to 119, a centre
    // at 50 gives 80 and one at 100 gives 100.
    const int anchorX = std::clamp(box.centreX, place.left, place.left + stamp.width - 1);
    const int anchorY = std::clamp(box.centreY, place.top, place.top + stamp.height - 1);
    // The line is drawn before the plate, which then covers its starting pixel. In the other order
    // the line would break the plate's even edge, which FindLabelFaults reports as an overlap.
    DrawLine(painter_, anchorX, anchorY, box.centreX, box.centreY);
    Stamp(painter_, stamp, place.left, place.top);
    // Only plates are remembered here; labels inside spots and leader lines are found later by
    // their colours.
    placed_.push_back({place.left, place.top, place.left + stamp.width, place.top + stamp.height});
  }

  // A place for the stamp near the box, on the page below the prompt band,
  // clear of other labels (and, when asked, of every spot).
  bool FindPlace(const SpotBox& box, const Bmp8Image& stamp, bool clearOfSpots, LayoutRect& place) const {
    const int w = stamp.width;
    const int h = stamp.height;
    for (int gap : kBesideGaps) {
      // Right, left, below, above. With a box ending at column 99 and a gap of 4, the plate starts
      // at 104 and columns 100 to 103 stay empty.
      const LayoutPoint tries[] = {{box.right + 1 + gap, box.centreY - h / 2},
                                   {box.left - gap - w, box.centreY - h / 2},
                                   {box.centreX - w / 2, box.bottom + 1 + gap},
                                   {box.centreX - w / 2, box.top - gap - h}};
      for (const LayoutPoint& at : tries) {
        const LayoutRect rect{at.x, at.y, at.x + w, at.y + h};
        if (Free(rect, clearOfSpots)) {
          // Set on success only, so a failed search leaves the caller's rectangle as it was.
          place = rect;
          return true;
        }
      }
    }
    return false;
  }

  bool Free(const LayoutRect& rect, bool clearOfSpots) const {
    if (rect.left < 0 || rect.top < 0 || rect.right > kVisiblePageWidth || rect.bottom > kVisiblePageHeight ||
        Overlaps(rect, kPromptBand)) {
      return false;
    }
    for (const LayoutRect& other : placed_) {
      // Widened by a pixel all round, so two plates never touch and run together into one patch of
      // colour.
      if (Overlaps(rect, {other.left - 1, other.top - 1, other.right + 1, other.bottom + 1})) return false;
    }
    const CHotSpotList& spots = page_.HotSpots;
    for (int other = 0; clearOfSpots && other < spots.UsableSpots(); ++other) {
      if (spots.NumPoints[other] == 0) continue;
      const SpotBox box = BoxOf(spots, other);
      // The box is inclusive and the rectangle exclusive, so the far sides take 2: one to convert
      // and one for the free pixel. The label's own spot is tested too, which the smallest gap of
      // 4 satisfies.
      if (Overlaps(rect, {box.left - 1, box.top - 1, box.right + 2, box.bottom + 2})) return false;
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        // Catches what placed_ does not hold: leader lines, labels inside spots, and label colours
        // already in the art.
        if (IsLabelColour(picture_.At(x, y))) return false;
      }
    }
    return true;
  }

  const CMenuPage& page_;
  const CMenuPage* firstPage_;
  // Must stay declared before the painter, since members are built in this order and the painter
  // works on this picture.
  PagePicture picture_;
  PagePainter painter_;
  std::vector<LayoutRect> placed_;
};

}  // namespace

bool SpotShownAtRest(const CMenuPage& page, int spot) {
  if (page.HotSpots.NumPoints[spot] == 0) return false;  // a gap in the list: never hit
  if (const FrontEndLayout* layout = FindFrontEndLayout(page.PageId)) {
    for (const FrontEndSpot& layoutSpot : layout->Spots) {
      // A spot without this mark is not yet accepted; the page checks below still apply.
      if (layoutSpot.Index == spot && layoutSpot.bOnlyWithItsItem) return false;
    }
  }
  if (page.PageId == CUSTOM_COMBAT_PAGE_ID &&
      std::find(std::begin(kUnaskedLimitSpots), std::end(kUnaskedLimitSpots), spot) != std::end(kUnaskedLimitSpots)) {
    return false;
  }
  if (page.PageId != MODEM_HOST_PAGE_ID && page.PageId != MODEM_JOIN_PAGE_ID) return true;
  // Only the two modem pages are looked up in the lobby layouts. A spot their layout does not list
  // counts as shown.
  for (const FrontEndSpot& layoutSpot : LobbyLayout(page.PageId).Spots) {
    if (layoutSpot.Index == spot) return layoutSpot.bDrawnOnPage != kOnSetUp;
  }
  return true;
}

bool SpotHolds(const CHotSpotList& spots, int spot, int x, int y) {
  const int points = spots.NumPoints[spot];
  if (points == 0) return false;
  for (int j = 0; j < points; ++j) {
    const SpotPoint& p = spots.Points[j][spot];
    const SpotPoint& q = spots.Points[(j + 1) % points][spot];
    // The cross product tells on which side of the edge from p to q the point lies; zero is on the
    // edge and counts as inside. For corners (0,0), (10,0), (10,10), (0,10), the first edge gives
    // 50 for (5,5) and -10 for (5,-1). The corners must run in this turn, clockwise on screen, and
    // form a convex outline; in the opposite turn inner points would be refused.
    const int64_t c = int64_t(q.x - p.x) * (y - q.y) - int64_t(x - q.x) * (q.y - p.y);
    if (c < 0) return false;
  }
  return true;
}

int LabelPixelsInSpot(const PagePicture& picture, const CHotSpotList& spots, int spot) {
  const SpotBox box = BoxOf(spots, spot);
  int count = 0;
  for (int y = std::max(box.top, 0); y <= std::min(box.bottom, picture.height - 1); ++y) {
    for (int x = std::max(box.left, 0); x <= std::min(box.right, picture.width - 1); ++x) {
      const BmpColor& colour = picture.At(x, y);
      // Plate and rim colour are not counted, but the end of a leader line is, so a spot labelled
      // from outside is also recognised as labelled.
      const bool drawn = SameColour(colour, kLabelInkColour) || SameColour(colour, kLabelLineColour);
      if (drawn && SpotHolds(spots, spot, x, y)) ++count;
    }
  }
  return count;
}

std::string ControlWords(const char* name, int32_t value, PageId ownPageId) {
  std::string words = PlainName(name);
  // The fixed words come first, so neither the value nor the own-way names can change them.
  if (const char* plain = PlainWordsFor(words)) return plain;
  const bool ownWay = std::any_of(std::begin(kOwnWayNames), std::end(kOwnWayNames),
                                  [&](const char* own) { return words == own; });
  const char* leadsTo = DestinationWords(PageOfNumber(value));
  // No destination is added when the value names the page the control is on, or when the name
  // already equals the destination's words.
  if (!ownWay && leadsTo && value != PageNumber(ownPageId) && words != leadsTo) {
    // "ops" leading to "operations" becomes "operations" alone, while "door" leading to "barracks"
    // becomes "door > barracks".
    if (words.empty() || ShortFor(words, leadsTo)) return leadsTo;
    words += std::string(" > ") + leadsTo;
  }
  // Reached with no words when the name was empty and no destination could be used; a caption is
  // thus never empty by this path.
  return words.empty() ? "click" : words;
}

std::string SpotCaption(const CMenuPage& page, int spot, const CMenuPage* firstPage) {
  if (page.PageId == CUSTOM_COMBAT_PAGE_ID && CustomCombatWords(spot)) return CustomCombatWords(spot);
  const int32_t value = page.HotSpots.SpotValue[spot];
  // A page that is neither in the list nor the fly page has its value replaced by 0, so the
  // caption does not promise a page that was not built.
  return ControlWords(page.HotSpots.szSpotName[spot], PageExists(firstPage, PageOfNumber(value)) ? value : 0, page.PageId);
}

std::vector<LabelFault> FindLabelFaults(const PagePicture& picture) {
  // The line colour is left out on purpose of the test: a leader line across a plate then shows as
  // missing pixels.
  const auto onPlate = [&](int x, int y) {
    const BmpColor& colour = picture.At(x, y);
    return SameColour(colour, kLabelInkColour) || SameColour(colour, kLabelPlateColour);
  };
  std::vector<uint8_t> seen(picture.pixels.size(), 0);
  std::vector<LabelFault> faults;
  for (int y0 = 0; y0 < picture.height; ++y0) {
    for (int x0 = 0; x0 < picture.width; ++x0) {
      if (seen[size_t(y0) * picture.width + x0] || !onPlate(x0, y0)) continue;
      LayoutRect box{x0, y0, x0 + 1, y0 + 1};
      std::vector<LayoutPoint> plate;
      std::vector<LayoutPoint> todo{{x0, y0}};
      // Pixels are marked when they are put on the list, not when taken off, so each enters it
      // once and the fill ends.
      seen[size_t(y0) * picture.width + x0] = 1;
      while (!todo.empty()) {
        const LayoutPoint at = todo.back();
        todo.pop_back();
        plate.push_back(at);
        box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x + 1),
               std::max(box.bottom, at.y + 1)};
        // Only the four straight neighbours join a patch; plates that meet at a corner stay
        // separate.
        for (const LayoutPoint step : {LayoutPoint{1, 0}, LayoutPoint{-1, 0}, LayoutPoint{0, 1}, LayoutPoint{0, -1}}) {
          const int x = at.x + step.x, y = at.y + step.y;
          if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
          uint8_t& mark = seen[size_t(y) * picture.width + x];
          if (mark || !onPlate(x, y)) continue;
          mark = 1;
          todo.push_back({x, y});
        }
      }
      // A patch is a full rectangle when its pixels equal its box's area: a 30 by 15 plate needs
      // 450, and one pixel covered by another colour leaves 449.
      const bool whole = int(plate.size()) == (box.right - box.left) * (box.bottom - box.top);
      const bool inkOnEdge = std::any_of(plate.begin(), plate.end(), [&](const LayoutPoint& at) {
        const bool edge = at.x == box.left || at.y == box.top || at.x == box.right - 1 || at.y == box.bottom - 1;
        return edge && SameColour(picture.At(at.x, at.y), kLabelInkColour);
      });
      // A patch gives at most one fault, and a broken shape goes before ink on the edge.
      if (!whole) faults.push_back({box, LabelFault::kOverlapped});
      else if (inkOnEdge) faults.push_back({box, LabelFault::kCut});
    }
  }
  return faults;
}

// The page ids only select which pages are painted; captions still look up destinations in the
// full list from firstPage.
void LabelPageSpots(const CMenuPage* firstPage, MenuArtSet& art, std::span<const PageId> pageIds) {
  for (const CMenuPage* page = firstPage; page; page = page->pNextPage) {
    if (!pageIds.empty() && std::find(pageIds.begin(), pageIds.end(), page->PageId) == pageIds.end()) continue;
    // Each page is composed when its turn comes, so labels painted earlier into art it shares are
    // already there. The labeller is gone by the end of this statement, before the art set is told
    // to forget pictures its blits pointed to.
    PageLabeller(*page, firstPage, art).LabelEverySpot();
    art.ForgetUnchanged();
  }
}

}  // namespace writers
