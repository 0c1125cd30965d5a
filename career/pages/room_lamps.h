#pragma once
// The lamps of the rooms' panels, one table per service: which five lamps
// each room shows (every lamp but that of the room it belongs to), by which
// names, in which order its items and its spots list them, and the page
// each lamp leads to. The layouts build their lamp items and spots from it
// and the handlers find their lamps by it.

#include <cstdint>
#include <vector>

#include "menus/page_layout.h"

enum class LampRoom : int32_t {
  kAirBase,
  kOperations,
  kBriefing,
  kBarracks,
  kFlightLine,
  kMissionMap,
  kReconPhoto,
  kMissionText,
  kReadMail,
  kNoseArtAlbum,  // US Air Force only
};

// A lamp: its item and spot name, its panel slot (panel::LampSlot) and the
// value of its spot, the page it leads to.
struct RoomLamp {
  const char* Name;
  int32_t Slot;
  SpotValue Page;
};

// The room's lamps in the order its items list them, and in the order its
// spots list them; none for a room the service does not have.
std::vector<RoomLamp> LampItemsOf(bool usaf, LampRoom room);
std::vector<RoomLamp> LampSpotsOf(bool usaf, LampRoom room);
// The name of the room's lamp in that slot; null for the slot of the room
// it belongs to.
const char* LampNameOf(bool usaf, LampRoom room, int32_t slot);
