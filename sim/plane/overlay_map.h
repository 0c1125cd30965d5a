#pragma once
// The cockpit message map: the short messages of the human pilot's cockpit
// ("autopilot on" and the like), read from the text file
// "KelvoData\overlay_map.dat" into CPlaneObject::OverlayMsgs. The n-th line
// that starts with "OVL_" fills entry n with the line after it, up to its
// first '#'. Other lines are comments.

#include <cstdint>
#include <istream>
#include <string>

#include "sim/plane/plane_object.h"

// The entries of OverlayMsgs, by what shows them.
enum OverlayMsg : int32_t {
  kMsgAltitudeHoldOn = 0,
  kMsgAltitudeHoldOff = 1,  // also when the hold drops out
  kMsgAutopilotOn = 2,
  kMsgAutopilotOff = 3,  // also when the pilot overrides it
  kMsgTargetLockOn = 4,
  kMsgTargetLockOff = 5,
  kMsgTimeAccelOn = 6,
  kMsgTimeAccelOff = 7,
  kMsgAirspeedTrue = 8,
  kMsgAirspeedIndicated = 9,
  kMsgNetworkNotice = 11,
  kMsgCanopyRefused = 13,
  kMsgNavJumpMade = 14,
  // a jump refused: on the ground, enemy aircraft within a mile, too little
  // fuel for the way, heavy damage
  kMsgJumpOnGround = 15,
  kMsgJumpEnemyNear = 16,
  kMsgJumpNoFuel = 17,
  kMsgJumpDamaged = 18,
  kMsgBailOutRefused = 19,
};

// A map must hold the entries up to the last one shown.
inline constexpr int32_t kNumShownOverlayMsgs = kMsgBailOutRefused + 1;

using OverlayMessages = char[CPlaneObject::kNumOverlayMsgs][CPlaneObject::kOverlayMsgLength];

// Fills the entries in file order from entry 0; entries without a key line
// stay as they were. Past 25 key lines the rest of the file is ignored; a
// message is cut at 50 characters, and one without '#' runs to the end of
// its line. Line ends may be "\n" or "\r\n". Returns what is wrong with a
// damaged map (empty, cut short or no map at all), empty for a whole one:
// fewer messages than the cockpit shows, a message line without its '#', a
// key line that ends the file.
std::string ReadOverlayMap(std::istream& in, OverlayMessages& messages);
