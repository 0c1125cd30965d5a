/*
 * Builds the cockpit message map as one string in memory: a comment head, then two lines for each
 * entry in the order given. The built-in list can be passed straight to the writer; neither
 * function touches a file.
 */
#include "tools/writers/overlay_map_writer.h"

namespace writers {

// Nothing is checked or escaped here, so a '#' inside a message would end it early for a reader.
// An empty list gives the head alone.
std::string WriteOverlayMap(const std::vector<OverlayMapEntry>& entries) {
  std::string text = "# Cockpit messages: a key line, then the message up to its '#'.\n\n";
  for (const OverlayMapEntry& entry : entries) {
    text += "OVL_" + entry.key + "\n";
    // {"LOCK_ON", "Target locked"} becomes "OVL_LOCK_ON", then "Target locked#".
    text += entry.message + "#\n";
  }
  return text;
}

// The number in a SPARE key is its place counted from zero, so inserting or removing an entry
// shifts those after it.
std::vector<OverlayMapEntry> StandInOverlayMessages() {
  return {
      {"ALT_HOLD_ON", "Altitude hold on"},
      {"ALT_HOLD_OFF", "Altitude hold off"},
      {"AUTOPILOT_ON", "Autopilot on"},
      {"AUTOPILOT_OFF", "Autopilot off"},
      {"LOCK_ON", "Target locked"},
      {"LOCK_OFF", "Target lock off"},
      {"TIME_ACCEL_ON", "Time acceleration on"},
      {"TIME_ACCEL_OFF", "Time acceleration off"},
      {"AIRSPEED_TRUE", "True airspeed"},
      {"AIRSPEED_INDICATED", "Indicated airspeed"},
      {"SPARE_10", "Stand by"},
      {"BATTLE_RESTART", "The battle starts again"},
      {"SPARE_12", "Stand by"},
      {"CANOPY", "Canopy cannot move now"},
      {"NAV_JUMP", "Jumping to the next nav point"},
      {"NO_JUMP_ON_GROUND", "No nav point jump on the ground"},
      {"NO_JUMP_ENEMY_NEAR", "No nav point jump: enemy aircraft near"},
      {"NO_JUMP_FUEL", "No nav point jump: not enough fuel"},
      {"NO_JUMP_DAMAGED", "No nav point jump: aircraft damaged"},
      {"BAIL_OUT", "No bail-out in custom combat"},
      {"SPARE_20", "Stand by"},
      {"SPARE_21", "Stand by"},
      {"SPARE_22", "Stand by"},
      {"SPARE_23", "Stand by"},
      {"SPARE_24", "Stand by"},
  };
}

}  // namespace writers
