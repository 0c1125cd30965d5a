// A page as the player sees it: the background, then the items over it at
// their places, cut at the page's edges and at the ends of their frames, the
// item's key colour left out.

#include "tools/writers/page_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "menus/menu_page.h"

namespace {

using writers::BmpColor;

constexpr BmpColor kBackdrop{10, 20, 30};
constexpr BmpColor kLeftHalf{200, 0, 0};
constexpr BmpColor kRightHalf{0, 200, 0};
constexpr BmpColor kKey{255, 0, 255};

// A 20 x 10 item picture: its left half one colour, its right half another,
// with one pixel of the key colour at (7, 1).
std::vector<uint8_t> ItemPicture() {
  writers::Bmp8Image image;
  image.width = 20;
  image.height = 10;
  image.palette = {{0, 0, 0}, kBackdrop, kLeftHalf, kRightHalf, kKey};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(x < 10 ? 2 : 3);
  }
  image.At(7, 1) = 4;
  return writers::EncodeBmp8(image);
}

std::vector<uint8_t> Backdrop() {
  writers::Bmp8Image image;
  image.width = kVisiblePageWidth;
  image.height = kVisiblePageHeight;
  image.palette = {{0, 0, 0}, kBackdrop};
  image.pixels.assign(size_t(image.width) * image.height, 1);
  return writers::EncodeBmp8(image);
}

// An item drawn from surface 1 with the frame `source` at (x, y).
void AddItem(CMenuPage& page, const LayoutRect& source, int x, int y) {
  const int item = page.NumItems++;
  page.FrameSurf[item][0] = 1;
  page.SetFrameRect(item, 0, source);
  page.ItemPos[0][item][0] = x;
  page.ItemPos[1][item][0] = y;
  page.ItemColorKey[item] = {1, kKey.red, kKey.green, kKey.blue};
}

TEST(PagePictureTest, ItemsAreCutAtThePageEdgesAndTheirFramesAndLeaveTheirKeyOut) {
  const writers::MenuArtSet art(std::vector<writers::ArchiveEntry>{{"back.bmp", Backdrop()}, {"item.bmp", ItemPicture()}});
  CMenuPage page;
  std::strcpy(page.szBackground[0], "back.bmp");
  std::strcpy(page.szAsscSurf[1], "item.bmp");
  AddItem(page, {0, 0, 20, 10}, -5, 475);  // over the bottom-left corner
  AddItem(page, {10, 0, 20, 10}, 630, -4);  // its right half, over the top-right corner
  AddItem(page, {0, 0, 20, 10}, 700, 100);  // wholly beyond the right edge

  const writers::PagePicture picture = writers::ComposePage(page, art);
  const struct {
    int x, y;
    BmpColor colour;
  } cases[] = {
      {0, 475, kLeftHalf},    {4, 479, kLeftHalf},   {5, 479, kRightHalf}, {14, 475, kRightHalf},
      {15, 475, kBackdrop},   {0, 474, kBackdrop},   {2, 476, kBackdrop},  // the key's pixel
      {630, 0, kRightHalf},   {639, 5, kRightHalf},  {629, 0, kBackdrop},  {630, 6, kBackdrop},
      {639, 100, kBackdrop},  {320, 240, kBackdrop},  {637, 474, kBackdrop},  // no wrap into the row above
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(writers::SameColour(picture.At(c.x, c.y), c.colour)) << "at " << c.x << ", " << c.y;
  }
}

}  // namespace
