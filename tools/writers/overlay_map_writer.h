#pragma once
// Writes the cockpit message map ("KelvoData\overlay_map.dat"): a comment
// head, then for each message a key line "OVL_<key>" and the message line
// ending in '#'.

#include <string>
#include <vector>

namespace writers {

struct OverlayMapEntry {
  std::string key;      // written after "OVL_"
  std::string message;  // at most 50 characters, without '#'
};

std::string WriteOverlayMap(const std::vector<OverlayMapEntry>& entries);
// The 25 messages of the stand-in data set, in entry order.
std::vector<OverlayMapEntry> StandInOverlayMessages();

}  // namespace writers
