// The screen layer's panel clip modes and cursor area.

#include <gtest/gtest.h>

#include <string>

#include "render/screen/screen_clip.h"

namespace {

// Folds visibility, position and source rectangle into one string, so one comparison checks them
// all. A blit that is not shown gives "none" without a look at b.
std::string Text(bool shown, const ScreenBlit& b) {
  if (!shown) return "none";
  return "at " + std::to_string(b.x) + "," + std::to_string(b.y) + " src " + std::to_string(b.source.left) + "," +
         std::to_string(b.source.top) + "," + std::to_string(b.source.right) + "," + std::to_string(b.source.bottom);
}

// Cutting the destination cuts the source by the same amount. For the strip in mode 2, rectangle
// 122,60,489,355 takes 122 columns off the left, so the source starts at 122 too, and leaves 355 -
// 280 = 75 rows, so it ends at 300 + 75 = 375. Bottoms are exclusive: rectangle 4 ends at 280, the
// strip's first row.
TEST(PanelClip, EachModeShowsThePartInsideItsRectangle) {
  // A 640 x 120 panel strip taken from (0, 300) of its art, drawn at (0, 280).
  const ScreenBlit strip{0, 280, {0, 300, 640, 420}};
  // A 40 x 40 gauge from (500, 10) of its art, drawn at (300, 200).
  const ScreenBlit gauge{300, 200, {500, 10, 540, 50}};
  struct Case {
    const ScreenBlit* blit;
    int mode;
    const char* shown;
  };
  const Case cases[] = {
      {&strip, 0, "at 0,280 src 0,300,640,420"},
      {&strip, 1, "at 81,280 src 81,300,557,391"},
      {&strip, 2, "at 122,280 src 122,300,489,375"},
      {&strip, 3, "at 193,280 src 193,300,450,329"},
      {&strip, 4, "none"},  // the strip lies below rectangle 4
      {&strip, 5, "none"},
      {&strip, 9, "none"},
      {&gauge, 4, "at 300,200 src 500,10,540,50"},  // wholly inside
      {&gauge, 3, "at 300,200 src 500,10,540,50"},
  };
  for (const Case& c : cases) {
    ScreenBlit out;
    bool shown = ClipPanelBlit(*c.blit, c.mode, &out);
    EXPECT_EQ(Text(shown, out), c.shown) << "mode " << c.mode;
  }
}

// The first blit lies above and left of its mode's rectangle, the second below and right. The
// table is shared, so a clip that wrote its result back would spoil later calls.
TEST(PanelClip, RectanglesStayAsTheyWere) {
  // A blit whose source does not contain the clip rectangle must not change it.
  ScreenBlit out;
  ClipPanelBlit({0, 0, {0, 0, 10, 10}}, 2, &out);
  ClipPanelBlit({600, 390, {0, 0, 100, 100}}, 1, &out);
  const D3DAppRect expected[] = {
      {0, 0, 640, 400}, {81, 37, 557, 371}, {122, 60, 489, 355}, {193, 112, 450, 309}, {203, 135, 438, 280}};
  for (int m = 0; m < PANEL_CLIP_MODES; ++m) {
    EXPECT_EQ(PanelClipRects[m].left, expected[m].left);
    EXPECT_EQ(PanelClipRects[m].bottom, expected[m].bottom);
  }
}

// At x 620 the source keeps its start and loses its end, 640 - 620 = 20 columns remaining. At x -5
// the blit moves to 0 and the source starts 5 columns later, at 10 + 5 = 15.
TEST(CursorArea, IsCutToTheScreenAndTheSaveSurface) {
  struct Case {
    const char* name;
    ScreenBlit cursor;
    const char* area;
  };
  const Case cases[] = {
      {"inside", {100, 100, {0, 0, 32, 32}}, "at 100,100 src 0,0,32,32"},
      {"right edge", {620, 100, {0, 0, 32, 32}}, "at 620,100 src 0,0,20,32"},
      {"bottom edge", {100, 470, {0, 0, 32, 32}}, "at 100,470 src 0,0,32,10"},
      {"corner", {639, 479, {0, 0, 32, 32}}, "at 639,479 src 0,0,1,1"},
      {"left and top edge", {-5, -7, {10, 10, 42, 42}}, "at 0,0 src 15,17,42,42"},
      {"larger than the save surface", {10, 10, {0, 0, 100, 80}}, "at 10,10 src 0,0,64,64"},
      {"off the screen", {640, 10, {0, 0, 32, 32}}, "none"},
      {"empty picture", {10, 10, {5, 5, 5, 9}}, "none"},
  };
  for (const Case& c : cases) {
    ScreenBlit out;
    bool shown = ClipCursorArea(c.cursor, 640, 480, 64, 64, &out);
    EXPECT_EQ(Text(shown, out), c.area) << c.name;
  }
}

}  // namespace
