// The page record on its own: construction defaults, item and spot lookup,
// the hit test, the dial operations and the list's deletion.

#include <gtest/gtest.h>

#include <cstring>

#include "core/game.h"
#include "menus/menu_page.h"
#include "menus/text_entry.h"

namespace {

// A spot listed clockwise on the screen: (left, top), (right, top),
// (right, bottom), (left, bottom).
void AddRect(CMenuPage& page, int32_t index, const char* name, int16_t left, int16_t top, int16_t right,
             int16_t bottom, int32_t value) {
  // The direction of the points matters: the hit test finds nothing in a spot listed the other way
  // round, as "backwards" shows below. The name is passed as both spot name and item name.
  const SpotPoint points[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  page.HotSpots.AddHotSpot(index, name, name, 4, points, value);
}

// The mask keeps the sign bits of a negative x out of the y half, and y is shifted as unsigned
// because it may be negative too. (-5, -5) becomes 0xFFFBFFFB.
int32_t Packed(int x, int y) { return static_cast<int32_t>(static_cast<uint32_t>(y) << 16 | (x & 0xFFFF)); }

// A miss becomes -1, since 0 is a valid spot index.
int32_t HitIndex(const CMenuPage& page, int x, int y) {
  const HotSpotHit* hit = CMenuPage::HitTest(&page, Packed(x, y));
  return hit ? hit->Index : -1;
}

TEST(PageRecord, ConstructionDefaults) {
  CMenuPage page;
  EXPECT_EQ(page.AwaitStream, std::nullopt);
  // The empty value is -1 because 0 would pin the first spot.
  EXPECT_EQ(page.PinnedSpot, -1);
  EXPECT_EQ(page.PageWidth, 640);
  EXPECT_EQ(page.PageHeight, 480);
  for (int i = 0; i < kMaxItems; ++i) {
    EXPECT_EQ(page.bVisible[i], 1);
    EXPECT_EQ(page.ItemLayer[i], 0);
    EXPECT_EQ(page.ItemColorKey[i].bOn, 0);
    EXPECT_EQ(page.bRewindAtEnd[i], 1);
  }
  EXPECT_EQ(page.HotSpots.NumSpots, 0);
  EXPECT_EQ(CMenuPage::HitTest(&page, Packed(10, 10)), nullptr);
}

// The frame and position tables make rows only for the items they reach:
// every value reads zero until written, and each item keeps its own values.
TEST(PageRecord, ItemTablesReadZeroUntilWrittenAndKeepEachItemApart) {
  CMenuPage page;
  const CMenuPage& reader = page;
  struct Write {
    int32_t item, frame, value;
  };
  // The writes take the first and last item and the first and last frame, where a wrong row size
  // or offset would show. Each table adds its own offset: the first write puts 211 in
  // FrameRect[2], 1011 in FrameSurf and 2011 in ItemPos[1].
  const Write writes[] = {{0, 0, 11}, {0, kMaxFrames - 1, 12}, {kMaxItems - 1, 3, 13}, {7, 0, 14}};
  for (const Write& w : writes) {
    for (int c = 0; c < 4; ++c) page.FrameRect[c][w.item][w.frame] = w.value + 100 * c;
    page.FrameSurf[w.item][w.frame] = w.value + 1000;
    // The modulo folds the frame number into the position table's own range of kMaxPositions.
    page.ItemPos[1][w.item][w.frame % kMaxPositions] = w.value + 2000;
  }
  for (const Write& w : writes) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(reader.FrameRect[c][w.item][w.frame], w.value + 100 * c) << w.item;
    EXPECT_EQ(reader.FrameSurf[w.item][w.frame], w.value + 1000) << w.item;
    EXPECT_EQ(reader.ItemPos[1][w.item][w.frame % kMaxPositions], w.value + 2000) << w.item;
    // Only the second half of ItemPos was written, so a value here would mean that the two halves
    // share storage.
    EXPECT_EQ(reader.ItemPos[0][w.item][w.frame % kMaxPositions], 0) << w.item;
  }
  EXPECT_EQ(reader.FrameRect[2][0][1], 0) << "a frame never written in a reached row";
  EXPECT_EQ(reader.FrameSurf[8][0], 0) << "a row never reached, read through a const page";
  EXPECT_EQ(page.FrameRect[3][9][kMaxFrames - 1], 0) << "a row reached first by reading";
  EXPECT_EQ(page.ItemPos[0][kMaxItems - 2][kMaxPositions - 1], 0);
}

TEST(PageRecord, HitTestTable) {
  CMenuPage page;
  // The count has to be set before the spots are added, because AddHotSpot ignores an index
  // outside it.
  page.HotSpots.NumSpots = 8;
  AddRect(page, 0, "a", 10, 10, 50, 50, 3);
  AddRect(page, 1, "b", 40, 40, 90, 90, 7);  // overlaps a
  // Spot 2 is never added (a gap); spot 3 runs anticlockwise.
  const SpotPoint anticlockwise[4] = {{200, 10}, {200, 50}, {240, 50}, {240, 10}};
  page.HotSpots.AddHotSpot(3, "backwards", "backwards", 4, anticlockwise, 0);
  AddRect(page, 4, "c", 300, 300, 320, 320, 9);
  const SpotPoint twoPoints[2] = {{0, 0}, {639, 479}};
  page.HotSpots.AddHotSpot(5, "line", "line", 2, twoPoints, 0);
  // The slope runs along y = x - 300. At x = 420 it is at y = 120, so (420, 190) is inside; at x =
  // 490 it is at 190, so (490, 120) is outside although it is within the bounding rectangle.
  const SpotPoint triangle[3] = {{400, 100}, {500, 200}, {400, 200}};
  page.HotSpots.AddHotSpot(6, "triangle", "triangle", 3, triangle, 0);

  struct Case {
    int x, y, spot;
    const char* what;
  } cases[] = {
      {10, 10, 0, "corner"},
      {50, 30, 0, "right edge"},
      {30, 50, 0, "bottom edge"},
      {45, 45, 0, "overlap: the lower index wins"},
      {60, 60, 1, "only the second"},
      {90, 90, 1, "far corner"},
      {220, 30, -1, "inside an anticlockwise spot"},
      {310, 310, 4, "after a gap and a miss"},
      {100, 300, -1, "outside everything"},
      {320, 200, -1, "a two-point spot encloses nothing"},
      {420, 190, 6, "inside the triangle"},
      {490, 120, -1, "beside the triangle's slope"},
      {9, 10, -1, "one left of the corner"},
  };
  // Borders count as inside: (10, 10) and (50, 30) hit spot 0, while (9, 10) misses. (45, 45) lies
  // in both "a" and "b", and the search stops at the lower index.
  for (const Case& c : cases) EXPECT_EQ(HitIndex(page, c.x, c.y), c.spot) << c.what;

  const HotSpotHit* hit = CMenuPage::HitTest(&page, Packed(60, 60));
  ASSERT_NE(hit, nullptr);
  EXPECT_STREQ(hit->szName, "b");
  EXPECT_STREQ(hit->szItem, "b");
  EXPECT_EQ(hit->Value, 7);
  // The hit carries the list's whole count, including the spots that were never added.
  EXPECT_EQ(hit->NumSpots, 8);
}

TEST(PageRecord, AnUnsetSpotZeroTakesNoClicks) {
  CMenuPage page;
  page.HotSpots.NumSpots = 3;
  // Spots 0 and 1 are within the count but have no points, so the search must pass over them and
  // still reach spot 2.
  AddRect(page, 2, "late", 100, 100, 200, 200, 1);
  EXPECT_EQ(HitIndex(page, 5, 5), -1);
  EXPECT_EQ(HitIndex(page, 150, 150), 2);
}

TEST(PageRecord, NegativeCoordinatesAreSigned) {
  CMenuPage page;
  page.HotSpots.NumSpots = 1;
  AddRect(page, 0, "edge", -20, -20, 20, 20, 0);
  // Read as unsigned, each half would be 65531 and the point would miss the spot.
  EXPECT_EQ(HitIndex(page, -5, -5), 0);
  EXPECT_EQ(HitIndex(page, 25, -5), -1);
}

TEST(PageRecord, AddHotSpotIgnoresIndexesOutsideTheCountAndCutsNames) {
  CMenuPage page;
  page.HotSpots.NumSpots = 2;
  // With a count of 2 only the indexes 0 and 1 are accepted, so this one is the first too high.
  AddRect(page, 2, "beyond", 0, 0, 10, 10, 1);
  AddRect(page, -1, "negative", 0, 0, 10, 10, 1);
  EXPECT_EQ(page.HotSpots.NumPoints[0] + page.HotSpots.NumPoints[1], 0);
  const std::string longName(60, 'x');
  AddRect(page, 1, longName.c_str(), 0, 0, 10, 10, 1);
  // A name field keeps 39 characters and the terminating zero.
  EXPECT_EQ(std::strlen(page.HotSpots.szSpotName[1]), 39u);
  page.HotSpots.NumSpots = 500;  // a count past the list's room
  AddRect(page, 100, "past", 0, 0, 10, 10, 1);
  // The lookup answers 0 for a missing name, so this means that "past" was not stored, not that it
  // is spot 0.
  EXPECT_EQ(CMenuPage::FindHotSpot(&page, "past"), 0);
  const SpotPoint many[9] = {};
  page.HotSpots.AddHotSpot(0, "many", "many", 9, many, 0);
  EXPECT_EQ(page.HotSpots.NumPoints[0], kMaxSpotPoints);
}

TEST(PageRecord, LookupsByNameAnswerZeroForMissingNames) {
  CMenuPage page;
  page.NumItems = 3;
  std::strcpy(page.szItemName[0], "first");
  std::strcpy(page.szItemName[1], "confirm");
  std::strcpy(page.szItemName[2], "Confirm");
  // "confirm" comes earlier in the list, so a search that ignored case would answer 1.
  EXPECT_EQ(CMenuPage::FindItem(&page, "Confirm"), 2) << "case-sensitive";
  // The same 0 is the answer for the first item, so a caller cannot tell a missing name from item
  // 0.
  EXPECT_EQ(CMenuPage::FindItem(&page, "nothing"), 0);
  EXPECT_EQ(CMenuPage::SetItemState(&page, "nothing", 4), 0);
  EXPECT_EQ(page.CurFrame[0], 4) << "a missing name acts on item 0";
  EXPECT_EQ(page.bItemDirty[0], 1);
  EXPECT_EQ(CMenuPage::SetItemState(&page, "confirm", 2), 1);
  EXPECT_EQ(CMenuPage::GetItemState(&page, "confirm"), 2);
  page.HotSpots.NumSpots = 2;
  AddRect(page, 0, "one", 0, 0, 1, 1, 0);
  AddRect(page, 1, "two", 0, 0, 1, 1, 0);
  EXPECT_EQ(CMenuPage::FindHotSpot(&page, "two"), 1);
  EXPECT_EQ(CMenuPage::FindHotSpot(&page, "three"), 0);
}

TEST(PageRecord, DrawableFramesAreThoseInRange) {
  CMenuPage page;
  page.NumItems = 1;
  EXPECT_TRUE(page.HasDrawableFrame(0));
  // kMaxFrames is the first frame number out of range. Each bad value is put right before the next
  // is tried, so each check has a single cause.
  page.CurFrame[0] = kMaxFrames;
  EXPECT_FALSE(page.HasDrawableFrame(0));
  page.CurFrame[0] = 1;
  page.PosIndex[0] = -1;
  EXPECT_FALSE(page.HasDrawableFrame(0));
  page.PosIndex[0] = 0;
  // The surface is looked up under the current frame, which is 1 here, so the bad value has to go
  // into that entry.
  page.FrameSurf[0][1] = kMaxSurfaces;
  EXPECT_FALSE(page.HasDrawableFrame(0));
  EXPECT_FALSE(page.HasDrawableFrame(1)) << "beyond NumItems";
}

TEST(PageRecord, DialOperationsFollowTheService) {
  CGame game;
  CMenuPage page;
  const char* names[] = {"dial_light0", "dial_light1", "dial_light2", "dial_light3",
                         "dial_pics0",  "dial_pics1",  "dial_pics2",  "other"};
  page.NumItems = 8;
  for (int i = 0; i < 8; ++i) {
    std::strcpy(page.szItemName[i], names[i]);
    // Every item starts at 1, so a light turned off and an item left alone can be told apart.
    page.CurFrame[i] = 1;
  }
  CMenuPage::ClearDialLights(&page);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page.CurFrame[i], 0) << i;
  game.Service = kAirForceService;
  CMenuPage::SelectDialPic(&page, &game, 2);
  EXPECT_EQ(page.CurFrame[4], 0);
  EXPECT_EQ(page.CurFrame[5], 0);
  EXPECT_EQ(page.CurFrame[6], 1);
  game.Service = kSovietService;
  // The Soviet pictures use frames two higher: 2 for an unselected one and 3 for the selected one,
  // against 0 and 1 for the air force.
  CMenuPage::SelectDialPic(&page, &game, 0);
  EXPECT_EQ(page.CurFrame[4], 3);
  EXPECT_EQ(page.CurFrame[5], 2);
  EXPECT_EQ(page.CurFrame[6], 2);
  EXPECT_EQ(page.CurFrame[7], 1) << "other items untouched";
}

TEST(PageRecord, StrFindChar) {
  const char* text = "a\\b\\c";
  // The text has two backslashes, and the pointer to the first is the answer.
  EXPECT_EQ(StrFindChar(text, '\\'), text + 1);
  EXPECT_EQ(StrFindChar(text, 'z'), nullptr);
  EXPECT_EQ(StrFindChar("", 'a'), nullptr);
  EXPECT_EQ(StrFindChar(nullptr, 'a'), nullptr);
}

// Counts its deletions.
class CountedAttachment : public CPageAttachment {
 public:
  explicit CountedAttachment(int* deleted) : deleted_(deleted) {}
  // The list deletes its attachments through the base class, so this runs only because the base
  // destructor is virtual.
  ~CountedAttachment() override { ++*deleted_; }

 private:
  int* deleted_;
};

TEST(PageRecord, DeletingTheFirstRecordFreesTheListAndItsAttachments) {
  int deleted = 0;
  auto* first = new CMenuPage;
  CMenuPage* last = first;
  for (int i = 0; i < 86; ++i) {
    last->pNextPage = new CMenuPage;
    last->pAttached = new CountedAttachment(&deleted);
    last = last->pNextPage;
  }
  // The 87th record gets an attachment of another type, which does not count itself, so the total
  // stays at 86.
  last->pAttached = new CTextEntry;
  delete first;
  EXPECT_EQ(deleted, 86);
}

TEST(TextEntry, ClearKeepsTheFieldAndTheActiveFlag) {
  CTextEntry entry;
  EXPECT_EQ(entry.bActive, 0);
  EXPECT_EQ(entry.Row, 0);
  std::strcpy(entry.szText, "PILOT");
  entry.Length = 5;
  entry.bActive = 1;
  entry.FieldRect[2] = 100;
  // Clear empties the text and its length only; where the field is and whether it is active
  // outlast it.
  entry.Clear();
  EXPECT_STREQ(entry.szText, "");
  EXPECT_EQ(entry.Length, 0);
  EXPECT_EQ(entry.bActive, 1);
  EXPECT_EQ(entry.FieldRect[2], 100);
}

TEST(PageRequests, QueueTable) {
  CMenuPage page;  // its construction empties the queue
  EXPECT_EQ(CMenuPage::FindRequest(2), -1);
  // Even numbers go in as kind 1 and odd ones as kind 2. The queue holds ten, so r0 to r9 stay and
  // r10 is lost.
  for (int i = 0; i < 11; ++i) CMenuPage::PushRequest(i % 2 ? 2 : 1, ("r" + std::to_string(i)).c_str(), i, 0);
  EXPECT_EQ(CMenuPage::FindRequest(1), 0);
  EXPECT_EQ(CMenuPage::FindRequest(2), 1);
  EXPECT_STREQ(CMenuPage::GetRequestName(9), "r9");
  EXPECT_STREQ(CMenuPage::GetRequestName(10), "") << "the eleventh was dropped";
  // The entries behind move up by one: r1 is now at 0 and r2 at 1, which makes 1 the first index
  // of kind 1.
  CMenuPage::RemoveRequest(0);
  EXPECT_STREQ(CMenuPage::GetRequestName(0), "r1");
  EXPECT_EQ(CMenuPage::GetRequestValue(1), 2);
  EXPECT_EQ(CMenuPage::FindRequest(1), 1);
  CMenuPage::RemoveRequest(-1);
  // Nine entries are left at 0 to 8, so 9 is the first index past the end.
  CMenuPage::RemoveRequest(9);
  EXPECT_STREQ(CMenuPage::GetRequestName(8), "r9") << "bad indexes change nothing";
  // The queue has one free place at this point, so these two are refused for their kind and not
  // for lack of room.
  CMenuPage::PushRequest(5, "kind out of range", 0, 0);
  CMenuPage::PushRequest(-1, "negative kind", 0, 0);
  EXPECT_EQ(CMenuPage::FindRequest(5), -1);
  EXPECT_EQ(CMenuPage::FindRequest(-1), -1) << "free entries are never found";
  const std::string longName(80, 'n');
  CMenuPage::PushRequest(4, longName.c_str(), 0, 0);
  // A request name keeps 49 characters and the terminating zero.
  EXPECT_EQ(std::strlen(CMenuPage::GetRequestName(CMenuPage::FindRequest(4))), 49u);
  // The queue is shared by all records and not kept per page, so constructing any page drops the
  // requests still waiting.
  CMenuPage fresh;
  EXPECT_EQ(CMenuPage::FindRequest(2), -1) << "a new record empties the queue";
}

}  // namespace
