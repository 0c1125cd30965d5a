#pragma once
// The layout table of a career page: its record's fixed fields, its
// background variants, its associated surfaces, its items, the grids of
// cells their frames come from, its hot spots and labels. Items may share
// their frame pictures: the debrief's six comment lines, the files'
// thirteen decoration lines and their digits each show frames from one grid
// of cells in the page art below row 480, so the art stays as short as the
// page's own height. A room's items each have a grid of their own, packed
// tallest first (career/tallest_first_packing.h), or a run of whole
// associated surfaces. The page definition fills the record from the
// table, and the art writer paints the page, its cells and its surfaces
// from the same table.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "menus/page_layout.h"

class CMenuPage;

// Frame k of an item: cell k of a grid of PerRow cells of Width x Height
// from (Left, Top) of the page art.
struct FrameGrid {
  int32_t Left, Top, Width, Height, PerRow;
};
LayoutRect GridCell(const FrameGrid& grid, int32_t k);

// How the art writer paints a grid's cells.
enum class CellLook : uint8_t {
  kButton,   // dark at rest, lit
  kConfirm,  // the lever's seven steps
  kLamp,     // off, on: a light without words
  kPaper,    // a line of words on paper: a digit, a name, a text
  kPlate,    // a plate to point at (an insignia, a medal): its name on paper, in label words
  kTick,     // an empty box, a ticked box
  kKeyed,    // words on the key colour, which keyed items leave transparent
  kBlank,    // the page's own picture (a strip to write on)
  kNoseArt,  // frame k: nose art k + 1 (career/nose_art.h)
  kGhosted,  // a picture not yet earned: pale words on grey
  kPicture,  // a close-up or a picture: its words on a panel tinted by frame (rooms); no words, nothing
  kLetter,   // a letter on paper: its words' first line the heading, one line of text per further line
};

struct GridArt {
  FrameGrid Frames;
  CellLook Look;
  std::vector<std::string> Labels;  // one per frame (the words it shows)
  int32_t Surface = 0;              // 0 the page art, else an associated surface
  std::vector<LayoutRect> Cells = {};  // cells placed one by one (PackCellsTallestFirst); empty: the grid Frames
  int32_t bWholeSurfaces = 0;          // cell k is the whole of associated surface Surface + k
};
// Cell k of the grid and the surface it lies on.
LayoutRect GridArtCell(const GridArt& grid, int32_t k);
int32_t GridArtSurface(const GridArt& grid, int32_t k);

struct GridItem {
  std::string Name;
  int32_t NumFrames;
  int32_t Grid;  // index of the grid in the layout its frames come from
  int32_t x, y;        // screen place
  int32_t bHoverEnabled = 0;
  int32_t FrameDelay = 0;
  int32_t bVisible = 1;
  int32_t Layer = 0;
  int32_t bRestInPlace = 0;  // frame 0 is the page art at the item's own place
  int32_t bKeyed = 0;        // drawn with (247, 247, 247) transparent
  std::vector<int32_t> FrameCells = {};  // frame f shows cell FrameCells[f]; empty: cell f
  std::vector<int32_t> FrameGrids = {};  // frame f comes from grid FrameGrids[f]; empty: every frame from Grid
};

inline constexpr int32_t kGridKeyColour = 247;

struct GridSpot {
  std::string Name;
  std::string LinkedItem;
  LayoutRect Rect;
  SpotValue Value;
  std::string Object = {};  // painted on the page as this object (rooms); empty: drawn by its item
};

// Words painted on the page itself (labels beside items).
struct GridLabel {
  LayoutRect Rect;
  std::string Text;
};

// A background variant: its archive entry and the words across its top.
struct PageBackground {
  std::string ArtName;
  std::string Title;
};

// How the art writer paints the page behind its cells.
enum class PageLook : uint8_t {
  kPlain,  // the blue page with its title and labels
  kRoom,   // a room: its title in the title strip, a band in the variant's tint, the control panel's foot
};

struct GridPageLayout {
  ::PageId PageId{};
  std::string szPageName;
  std::string ArtName;  // archive entry, without "relartwork\"
  std::string Title;    // across the top of the art
  std::vector<PageBackground> MoreBackgrounds;  // background variants 1, 2, ...
  PageLook Look = PageLook::kPlain;
  int32_t PageHeight = 480;
  ::PageId PrevPageId{};
  ::PageId NextPageId{};
  int32_t LeaveDelay = 0;
  std::vector<std::string> AssociatedSurfaces;  // surfaces 1, 2, ...: archive entries
  int32_t bSurfacesInUse = 0;                   // they load with the page
  std::vector<GridArt> Grids;
  std::vector<GridItem> Items;
  std::vector<GridSpot> Spots;
  std::vector<GridLabel> Labels;
  // Where the next packed grid starts: cells fill rows from row 480.
  int32_t CellX = 0, CellY = 480, CellRowHeight = 0;
};

// Background variant `variant` (0 the page's ArtName and Title).
PageBackground GridBackground(const GridPageLayout& layout, int32_t variant);
int32_t GridBackgroundCount(const GridPageLayout& layout);

// A layout with the record's fixed fields and nothing on it yet.
GridPageLayout NewGridPage(PageId pageId, std::string szPageName, std::string artName, std::string title,
                           int32_t pageHeight, PageId prevPageId, PageId nextPageId);
// The labels of `count` frames: before + number + after, numbers from first.
std::vector<std::string> NumberedLabels(int32_t count, int32_t first, const std::string& before = "",
                                        const std::string& after = "");

// A grid added to the layout; its index.
int32_t AddGrid(GridPageLayout& layout, FrameGrid frames, CellLook look, std::vector<std::string> labels);

// A grid of `count` cells of width x height packed after the earlier ones
// (rows from row 480, a grid wider than the rest of a row starts a new row,
// one wider than the page wraps into rows of its own); its index.
int32_t AddPackedGrid(GridPageLayout& layout, int32_t width, int32_t height, CellLook look,
                      std::vector<std::string> labels);
// The same with cells of the size of an item's screen place.
int32_t AddPackedGrid(GridPageLayout& layout, const LayoutRect& place, CellLook look, std::vector<std::string> labels);
// A grid that is the whole of associated surface `surface`: frame k is the
// k-th of `labels.size()` pictures of width x height stacked downwards.
int32_t AddSurfaceGrid(GridPageLayout& layout, int32_t surface, int32_t width, int32_t height, CellLook look,
                       std::vector<std::string> labels);
// The lowest row the layout's grids on the page art reach.
int32_t GridCellsBottom(const GridPageLayout& layout);
// The place of frame `frame` of item `item` in the picture it comes from,
// and that picture: 0 the page art, else an associated surface.
LayoutRect GridItemFrame(const GridPageLayout& layout, int32_t item, int32_t frame);
int32_t GridItemSurface(const GridPageLayout& layout, int32_t item, int32_t frame);

// Fills a freshly constructed record: name, id, size, background,
// navigation defaults, the items (frames, place, hover, delay, visibility,
// layer) and the spots.
void DefineGridPage(CMenuPage* page, const GridPageLayout& layout);
