// A room's frames as the record and the art writer both place them: cells
// packed tallest first in rows from row 480 with a gap, a row too full
// sending the next cell below its tallest; rest frames at their item's
// place; whole surfaces one per frame; cells on a surface below its whole
// picture. The art writer paints each cell where the layout puts it and
// writes only the surfaces the page draws on.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "tools/writers/grid_page_art.h"
#include "tools/writers/menu_paint.h"

namespace kelvo_test {
namespace {

using namespace room;

// Item 0 two short cells, item 1 three tall frames resting in place, item 2
// one cell too wide for the first row, item 3 two whole surfaces, item 4
// two cells on surface 2 (below the second whole picture); surface 3 no
// item draws on.
GridPageLayout SmallRoom() {
  GridPageLayout l = NewRoomPage(INTRO_PAGE_ID, "small room", 700, {{"small.bmp", "Small room"}}, kNoPage, kNoPage);
  l.AssociatedSurfaces = {"first.bmp", "second.bmp", "unused.bmp"};
  l.Items = {
      Packed(l, "short", {10, 10, 110, 30}, CellLook::kPicture, {"s0", "s1"}),
      Resting(l, "tall", {200, 200, 300, 240}, CellLook::kPicture, {"t0", "t1", "t2"}),
      Packed(l, "wide", {0, 0, 500, 10}, CellLook::kPicture, {"w0"}),
      WholeSurfaces(l, "maps", {0, 0, 200, 100}, CellLook::kPicture, {"m0", "m1"}, 1),
      OnSurface(l, "medal", {5, 5, 55, 15}, CellLook::kPicture, {"d0", "d1"}, 2),
  };
  PackCellsTallestFirst(l);
  return l;
}

struct FrameCase {
  int32_t item, frame, surface;
  LayoutRect rect;
};
constexpr FrameCase kFrames[] = {
    {1, 1, 0, {0, 480, 100, 520}},    // the tallest first, from row 480
    {1, 2, 0, {102, 480, 202, 520}},  // two pixels apart
    {0, 0, 0, {204, 480, 304, 500}},
    {0, 1, 0, {306, 480, 406, 500}},
    {2, 0, 0, {0, 522, 500, 532}},    // below the row's tallest cell
    {1, 0, 0, {200, 200, 300, 240}},  // the rest frame at the item's place
    {3, 0, 1, {0, 0, 200, 100}},
    {3, 1, 2, {0, 0, 200, 100}},
    {4, 0, 2, {0, 100, 50, 110}},     // below the whole picture
    {4, 1, 2, {52, 100, 102, 110}},
};

std::array<int32_t, 4> Corners(const LayoutRect& r) { return {r.left, r.top, r.right, r.bottom}; }
uint8_t Pixel(const writers::Bmp8Image& image, int x, int y) { return image.pixels[size_t(y) * image.width + x]; }

TEST(TallestFirstPackingTest, EveryFrameLiesWhereTheRoomPacksIt) {
  const GridPageLayout room = SmallRoom();
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(room.Items[size_t(c.item)].Name + " frame " + std::to_string(c.frame));
    EXPECT_EQ(GridItemSurface(room, c.item, c.frame), c.surface);
    EXPECT_EQ(Corners(GridItemFrame(room, c.item, c.frame)), Corners(c.rect));
  }
  EXPECT_EQ(GridCellsBottom(room), 532);
}

// A close-up cell is outlined in white: the art has the outline on every
// frame's rectangle, in the picture the frame comes from.
TEST(TallestFirstPackingTest, TheArtPaintsEachFrameWhereTheLayoutPutsIt) {
  const GridPageLayout room = SmallRoom();
  const writers::Bmp8Image page = writers::MakeGridPageArt(room);
  const std::vector<writers::GridSurfaceArt> surfaces = writers::MakeGridSurfaceArt(room);
  ASSERT_EQ(surfaces.size(), 2u) << "the surface no item draws on is not written";
  EXPECT_EQ(surfaces[0].name, "first.bmp");
  EXPECT_EQ(surfaces[1].name, "second.bmp");
  EXPECT_EQ(surfaces[1].image.height, 110);
  EXPECT_GE(page.height, GridCellsBottom(room));
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(room.Items[size_t(c.item)].Name + " frame " + std::to_string(c.frame));
    const writers::Bmp8Image& picture = c.surface == 0 ? page : surfaces[size_t(c.surface - 1)].image;
    EXPECT_EQ(Pixel(picture, c.rect.left, c.rect.top), writers::kMenuWhite);
    EXPECT_EQ(Pixel(picture, c.rect.right - 1, c.rect.bottom - 1), writers::kMenuWhite);
  }
}

}  // namespace
}  // namespace kelvo_test
