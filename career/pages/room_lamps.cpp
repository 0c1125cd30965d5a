/*
 * Holds the tables that tell which lamps each career room has, what they are called, in which
 * order they come and where they lead. A request picks the service, finds the room's row and turns
 * each name into a slot; the slot gives the target page unless the row names another. Items and
 * spots come from the same row, though a row may order its spots differently. The lists are built
 * anew on each call from constant tables, and a room without a row gets an empty list.
 */
#include "career/pages/room_lamps.h"

#include <array>
#include <cstring>
#include <span>

#include "career/pages/room_panel.h"
#include "core/page_ids.h"

namespace {

// There are six slots, and each row below names five different ones. The slot left out is that of
// the room itself or, for pages such as the mission map or the read-mail page, of the room they
// belong to.
constexpr size_t kLampsPerRoom = 5;
using LampNames = std::array<const char*, kLampsPerRoom>;

// A lamp's name tells its slot, whatever the room calls it.
struct NamedSlot {
  const char* Name;
  int32_t Slot;
};
// Several names may share a slot, as "barracks lite" and "bar lite" do. The comparison is exact,
// so "fltline lite" and "flt line lite" each need an entry.
constexpr NamedSlot kNamedSlots[] = {
    {"ops lite", panel::kOpsLamp},
    {"training lite", panel::kTrainingLamp},
    {"brief lite", panel::kBriefLamp},
    {"barracks lite", panel::kBarracksLamp},
    {"bar lite", panel::kBarracksLamp},
    {"afbase lite", panel::kBaseLamp},
    {"RUS base lite", panel::kBaseLamp},
    {"ussr base lite", panel::kBaseLamp},
    {"base lite", panel::kBaseLamp},
    {"fltline lite", panel::kFlightLineLamp},
    {"flt line lite", panel::kFlightLineLamp},
    {"hangar lite", panel::kFlightLineLamp},
};

int32_t SlotOf(const char* name) {
  for (const NamedSlot& named : kNamedSlots)
    if (std::strcmp(named.Name, name) == 0) return named.Slot;
  // A name missing from the table is taken for the operations lamp, so a new spelling in a room's
  // row has to be added above too.
  return panel::kOpsLamp;
}

// A lamp of one room that leads elsewhere than the service's room of its
// slot.
struct OtherLead {
  int32_t Slot = -1;  // -1: none
  SpotValue Page = 0;
};

struct RoomRow {
  LampRoom Room;
  LampNames Items;
  // Where it is given, it has to name the same five lamps as the items, or some lamp would have no
  // spot.
  LampNames Spots = {};  // the order of the spots; empty: that of the items
  std::array<OtherLead, 2> Leads = {};
};

// The room each slot leads to (panel::LampSlot order).
using SlotPages = std::array<PageId, 6>;

struct ServiceLamps {
  SlotPages Pages;
  std::span<const RoomRow> Rooms;
};

// Only the mission map orders its spots apart from its items: "fltline lite" is the second item
// but the last spot.
constexpr RoomRow kUsafRooms[] = {
    {LampRoom::kAirBase, {"ops lite", "training lite", "brief lite", "barracks lite", "fltline lite"}},
    {LampRoom::kOperations, {"afbase lite", "training lite", "brief lite", "barracks lite", "fltline lite"}},
    {LampRoom::kBriefing, {"ops lite", "training lite", "afbase lite", "barracks lite", "fltline lite"}},
    {LampRoom::kBarracks, {"ops lite", "training lite", "brief lite", "afbase lite", "fltline lite"}},
    {LampRoom::kFlightLine, {"ops lite", "training lite", "brief lite", "barracks lite", "afbase lite"}},
    {LampRoom::kMissionMap,
     {"ops lite", "fltline lite", "base lite", "barracks lite", "training lite"},
     {"ops lite", "training lite", "base lite", "barracks lite", "fltline lite"}},
    {LampRoom::kReconPhoto, {"ops lite", "training lite", "base lite", "barracks lite", "fltline lite"}},
    {LampRoom::kMissionText, {"ops lite", "training lite", "afbase lite", "barracks lite", "fltline lite"}},
    {LampRoom::kReadMail, {"afbase lite", "training lite", "brief lite", "barracks lite", "fltline lite"}},
    {LampRoom::kNoseArtAlbum, {"ops lite", "training lite", "brief lite", "barracks lite", "afbase lite"}},
};

// The Soviet recon page's flight line lamp keeps the value its record always
// had: 55 is in no page table, so following it shows the error page. It is
// no page id, and so it has no name among them.
constexpr int32_t kRusReconFlightLineValue = 55;

// In the recon row the empty braces stand for the spot order, which keeps that of the items, so
// that the leads can follow. There is no row for the nose art album, so asking for its Soviet
// lamps gives an empty list.
constexpr RoomRow kRusRooms[] = {
    {LampRoom::kAirBase, {"ops lite", "training lite", "brief lite", "bar lite", "fltline lite"}},
    {LampRoom::kOperations, {"RUS base lite", "training lite", "brief lite", "bar lite", "flt line lite"}},
    {LampRoom::kBriefing,
     {"ops lite", "training lite", "RUS base lite", "barracks lite", "hangar lite"},
     {"ops lite", "hangar lite", "RUS base lite", "barracks lite", "training lite"}},
    {LampRoom::kBarracks, {"ops lite", "training lite", "brief lite", "ussr base lite", "fltline lite"}},
    {LampRoom::kFlightLine, {"ops lite", "training lite", "brief lite", "barracks lite", "RUS base lite"}},
    {LampRoom::kMissionMap, {"ops lite", "training lite", "base lite", "barracks lite", "fltline lite"}},
    {LampRoom::kReconPhoto,
     {"ops lite", "training lite", "base lite", "barracks lite", "fltline lite"},
     {},
     {{{panel::kTrainingLamp, NOT_AVL_PAGE_ID}, {panel::kFlightLineLamp, kRusReconFlightLineValue}}}},
    {LampRoom::kMissionText, {"ops lite", "training lite", "RUS base lite", "barracks lite", "hangar lite"}},
    {LampRoom::kReadMail, {"RUS base lite", "training lite", "brief lite", "barracks lite", "hangar lite"}},
};

// The pages stand in slot order: operations, base, briefing, barracks, flight line, training. The
// flight line entry is a fixed page, for which ClickRoomExit puts the page of the pilot's tour
// when the lamp is clicked.
constexpr ServiceLamps kUsaf = {{USAF_OPS_PAGE_ID, USAF_BASE_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_BARRACKS_PAGE_ID,
                                 F51_FLTLINE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID},
                                kUsafRooms};
constexpr ServiceLamps kRus = {{RUS_OPS_PAGE_ID, RUS_BASE_PAGE_ID, RUS_BRIEF_PAGE_ID, RUS_BARRACKS_PAGE_ID,
                                YAK_FLTLINE_PAGE_ID, TRAIN_RUS_SELECT_PAGE_ID},
                               kRusRooms};

// The pointer leads into a constant table and stays valid; null means the service has no row for
// the room.
const RoomRow* FindRoom(const ServiceLamps& service, LampRoom room) {
  for (const RoomRow& row : service.Rooms)
    if (row.Room == room) return &row;
  return nullptr;
}

RoomLamp Lamp(const ServiceLamps& service, const RoomRow& row, const char* name) {
  const int32_t slot = SlotOf(name);
  SpotValue page = service.Pages[size_t(slot)];
  // A row's lead replaces the service's page for that slot. On the Soviet recon page "training
  // lite" first gets the training selection page and then NOT_AVL_PAGE_ID. Unused leads hold slot
  // -1, which matches no lamp.
  for (const OtherLead& lead : row.Leads)
    if (lead.Slot == slot) page = lead.Page;
  return {name, slot, page};
}

std::vector<RoomLamp> Lamps(bool usaf, LampRoom room, bool spotOrder) {
  const ServiceLamps& service = usaf ? kUsaf : kRus;
  const RoomRow* row = FindRoom(service, room);
  if (!row) return {};
  // A row without a spot order has null in its first place, so testing that one entry is enough to
  // fall back on the item order.
  const LampNames& names = spotOrder && row->Spots[0] ? row->Spots : row->Items;
  std::vector<RoomLamp> lamps;
  for (const char* name : names) lamps.push_back(Lamp(service, *row, name));
  return lamps;
}

}  // namespace

std::vector<RoomLamp> LampItemsOf(bool usaf, LampRoom room) { return Lamps(usaf, room, false); }

std::vector<RoomLamp> LampSpotsOf(bool usaf, LampRoom room) { return Lamps(usaf, room, true); }

// Gives the room's own name for a slot: the flight line slot of the Soviet operations room gives
// "flt line lite". Null means the room has no such lamp, as with the briefing slot in the briefing
// room. The name is a string literal, so it outlives the temporary list.
const char* LampNameOf(bool usaf, LampRoom room, int32_t slot) {
  for (const RoomLamp& lamp : LampItemsOf(usaf, room))
    if (lamp.Slot == slot) return lamp.Name;
  return nullptr;
}
