/*
 * Builds the fixed layouts of the two operations rooms, each once, when its accessor is first
 * called; later calls return the same object. A builder starts from a new room page, lists the
 * items, appends the lamps and the mailbox, then lists the spots. Packing comes last, because it
 * works on the cells of the items listed by then. The page handlers go by the spot names and by
 * the order of the zoom window's frames, so a change to either has to be made on both sides.
 */
#include "career/pages/operations_room_pages.h"
#include "career/pages/room_items.h"
#include "career/tallest_first_packing.h"
#include "core/page_ids.h"

namespace {

using namespace room;

constexpr LayoutRect kMailbox = {40, 120, 200, 230};
constexpr LayoutRect kFileCabinet = {240, 100, 400, 300};
constexpr LayoutRect kSquadronPlate = {40, 300, 200, 340};

// The position in this list is the zoom window's frame number: 2 is the empty mailbox, 3 the
// waiting mail and 4 the file cabinet, which are the values the hover handler sets.
constexpr const char* kZoomLabels[] = {"operations room", "", "mailbox: no mail", "mailbox: mail waiting",
                                       "file cabinet"};
constexpr const char* kMailboxLabels[] = {"mailbox: empty", "mailbox: MAIL"};
constexpr const char* kSquadronLabels[] = {"Yak-9 squadron", "MiG-15 squadron"};

GridItem Zoom(GridPageLayout& l) {
  return Hover(Packed(l, "zoom window", panel::kZoomWindow, CellLook::kPicture, Words(kZoomLabels)));
}
GridItem Mailbox(GridPageLayout& l) {
  return Resting(l, "mailbox", kMailbox, CellLook::kButton, Words(kMailboxLabels));
}

GridPageLayout UsafOps() {
  GridPageLayout l = NewRoomPage(USAF_OPS_PAGE_ID, "usaf ops", 960,
                                 {{"usafopsf51.bmp", "Operations room - F-51 squadron"},
                                  {"usafopsf80.bmp", "Operations room - F-80 squadron"},
                                  {"usafopsf86.bmp", "Operations room - F-86 squadron"}},
                                 USAF_BASE_PAGE_ID, NOT_AVL_PAGE_ID);
  // The assignment replaces the whole item list, so the lamps and the mailbox can be appended only
  // after it.
  l.Items = {
      Confirm(l),
      Zoom(l),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, true, LampRoom::kOperations);
  l.Items.push_back(Mailbox(l));
  // The file cabinet has a spot but no item of its own; hovering over it changes only the zoom
  // window.
  l.Spots = {
      ConfirmSpot(),
      {"mailbox", "zoom window", kMailbox, USAF_READMAIL_PAGE_ID},
      {"file cabinet", "zoom window", kFileCabinet, AF_FILE_CAB_PAGE_ID, "file cabinet"},
  };
  AddPanelSpots(l, true, LampRoom::kOperations);
  PackCellsTallestFirst(l);
  return l;
}

GridPageLayout RusOps() {
  GridPageLayout l = NewRoomPage(RUS_OPS_PAGE_ID, "RUS ops", 844,
                                 {{"RUS_OPS.BMP", "Operations room - fighter regiment"}}, RUS_BASE_PAGE_ID,
                                 NOT_AVL_PAGE_ID);
  l.Items = {
      Confirm(l),
      Zoom(l),
      Previous(l),
      Main(l),
      Setup(l),
  };
  AddLamps(l, false, LampRoom::kOperations);
  l.Items.push_back(Mailbox(l));
  l.Items.push_back(Packed(l, "sqr name", kSquadronPlate, CellLook::kPicture, Words(kSquadronLabels)));
  l.Spots = {
      ConfirmSpot(),
      {"mailbox", "zoom window", kMailbox, RUS_READMAIL_PAGE_ID},
      {"file cabinet", "zoom window", kFileCabinet, RUS_FILE_CAB_PAGE_ID, "file cabinet"},
  };
  AddPanelSpots(l, false, LampRoom::kOperations);
  PackCellsTallestFirst(l);
  return l;
}

}  // namespace

const GridPageLayout& UsafOpsLayout() {
  static const GridPageLayout layout = UsafOps();
  return layout;
}
const GridPageLayout& RusOpsLayout() {
  static const GridPageLayout layout = RusOps();
  return layout;
}
