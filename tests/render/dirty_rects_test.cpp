// The framework's dirty-rectangle lists and their merging for windowed
// presentation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/framework/d3d_app_errors.h"
#include "render/framework/dirty_rects.h"

namespace {

// Copies without checking the size, so rects must fit the fixed array. The longest lists built
// here hold D3DAPP_MAXCLEARRECTS entries.
D3DAppRectList List(const std::vector<D3DAppRect>& rects) {
  D3DAppRectList list;
  list.Count = static_cast<int>(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) list.Rects[i] = rects[i];
  return list;
}

// The text keeps the order of the rectangles, so comparing it checks the order of the merge result
// as well as its bounds.
std::string Text(const D3DAppRect* rects, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    const D3DAppRect& r = rects[i];
    out += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
  }
  return out;
}

TEST(DirtyRects, MergeJoinsOverlappingAndTouchingRectangles) {
  struct Case {
    const char* name;
    std::vector<D3DAppRect> last, current;
    std::string merged;
  };
  // In the restart case (5,5,35,8) joins (0,0,10,10) to give (0,0,35,10). That now reaches the
  // rectangle starting at x 30, and a single pass could miss it; joining again gives (0,0,40,10).
  // In the chain, (0,0,5,5) and (4,4,7,7) become (0,0,7,7), which then takes in (6,6,9,9).
  const Case cases[] = {
      {"two overlapping become their bounding rectangle", {}, {{10, 10, 50, 50}, {40, 40, 100, 80}}, "(10,10,100,80)"},
      {"apart stay apart", {{0, 0, 10, 10}}, {{20, 20, 30, 30}}, "(0,0,10,10)(20,20,30,30)"},
      {"touching edges join (inclusive bounds)", {{0, 0, 10, 10}}, {{10, 0, 20, 10}}, "(0,0,20,10)"},
      {"touching in x only stays apart", {{0, 0, 10, 10}}, {{10, 11, 20, 20}}, "(0,0,10,10)(10,11,20,20)"},
      {"empty rectangles of the last list are skipped", {{0, 5, 0, 9}, {3, 0, 8, 0}}, {{1, 1, 2, 2}}, "(1,1,2,2)"},
      {"inverted rectangles are skipped", {{9, 9, 1, 1}}, {{5, 5, 4, 8}, {1, 1, 2, 2}}, "(1,1,2,2)"},
      {"a join that makes a new overlap restarts the search", {{0, 0, 10, 10}, {30, 0, 40, 10}},
       {{50, 50, 60, 60}, {5, 5, 35, 8}}, "(0,0,40,10)(50,50,60,60)"},
      {"chain collapses to one", {}, {{0, 0, 5, 5}, {6, 6, 9, 9}, {4, 4, 7, 7}}, "(0,0,9,9)"},
  };
  for (const Case& c : cases) {
    // When nothing joins, the result holds both input lists, hence twice the limit.
    D3DAppRect out[2 * D3DAPP_MAXCLEARRECTS];
    int count = D3DAppMergeRects(List(c.last), List(c.current), out);
    EXPECT_EQ(Text(out, count), c.merged) << c.name;
  }
}

TEST(DirtyRects, MergeOfTwoFullListsFitsItsOutput) {
  std::vector<D3DAppRect> apart;
  // Steps of 20 with a width of 5 leave gaps of 15, and the second row starts 95 below the first.
  // Nothing touches, so 30 + 30 rectangles come out.
  for (int i = 0; i < D3DAPP_MAXCLEARRECTS; ++i) apart.push_back({i * 20, 0, i * 20 + 5, 5});
  std::vector<D3DAppRect> below;
  for (int i = 0; i < D3DAPP_MAXCLEARRECTS; ++i) below.push_back({i * 20, 100, i * 20 + 5, 105});
  D3DAppRect out[2 * D3DAPP_MAXCLEARRECTS];
  EXPECT_EQ(D3DAppMergeRects(List(apart), List(below), out), 60);
}

TEST(DirtyRects, SetResetAndTheLimit) {
  D3DAppDirtyRects lists;
  D3DAppResetDirtyRectLists(lists, 640, 480);
  EXPECT_EQ(Text(lists.Current.Rects, lists.Current.Count), "(0,0,640,480)");
  EXPECT_EQ(Text(lists.Last.Rects, lists.Last.Count), "(0,0,640,480)");
  EXPECT_EQ(Text(lists.ZClear.Rects, lists.ZClear.Count), "(0,0,640,480)");

  const D3DAppRect two[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  // Setting replaces the current and Z clear lists but leaves Last alone, which still describes
  // the frame before and is needed for the merge.
  ASSERT_EQ(D3DAppSetDirtyRectLists(lists, 2, two, 0, 640, 480), 1);
  EXPECT_EQ(Text(lists.Current.Rects, lists.Current.Count), "(1,2,3,4)(5,6,7,8)");
  EXPECT_EQ(Text(lists.ZClear.Rects, lists.ZClear.Count), "(1,2,3,4)(5,6,7,8)");
  EXPECT_EQ(Text(lists.Last.Rects, lists.Last.Count), "(0,0,640,480)");

  D3DAppRect many[D3DAPP_MAXCLEARRECTS + 1] = {};
  EXPECT_EQ(D3DAppSetDirtyRectLists(lists, D3DAPP_MAXCLEARRECTS + 1, many, 0, 640, 480), 0);
  EXPECT_STREQ(D3DAppLastErrorString(), "The number of clear rectangles exceeded D3DAPP_MAXCLEARRECTS.\r\n");
  // A refused call leaves the earlier list in place.
  EXPECT_EQ(Text(lists.Current.Rects, lists.Current.Count), "(1,2,3,4)(5,6,7,8)");

  // D3DAPP_CLEARALL ignores the rectangles passed and sets all three lists, Last included, to the
  // full client at the new height of 400.
  ASSERT_EQ(D3DAppSetDirtyRectLists(lists, 2, two, D3DAPP_CLEARALL, 640, 400), 1);
  EXPECT_EQ(Text(lists.Current.Rects, lists.Current.Count), "(0,0,640,400)");
  EXPECT_EQ(Text(lists.Last.Rects, lists.Last.Count), "(0,0,640,400)");
  EXPECT_EQ(Text(lists.ZClear.Rects, lists.ZClear.Count), "(0,0,640,400)");
}

}  // namespace
