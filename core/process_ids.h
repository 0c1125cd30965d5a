#pragma once
// The process ids and message classes of the whole program, named once.
// A process id says where the execute list runs the process in a frame and is
// how CGame::FindProcess finds it; a message class is one bit of the bus, and
// a process's class mask is the union of the classes it reads.

#include <cstdint>

#include "core/sound_ids.h"

// Process ids.
inline constexpr int32_t SYSTEM_PROCESS_ID = 1;          // CSystemObj
inline constexpr int32_t VIEW_PROCESS_ID = 2;            // CViewObj
inline constexpr int32_t WORLD_PROCESS_ID = 3;           // CWorld
inline constexpr int32_t WORLD_OBJECT_PROCESS_ID = 4;    // every CWorldObject
inline constexpr int32_t SETUP_PROCESS_ID = 5;           // CSetupObj
inline constexpr int32_t JOYSTICK_PROCESS_ID = 6;        // CJoystickObj
inline constexpr int32_t SOUND_PROCESS_ID = 7;           // CSoundObj
inline constexpr int32_t STREAM_SOUND_PROCESS_ID = 8;    // CStreamSoundObj
inline constexpr int32_t SCREEN_PROCESS_ID = 10;         // CScreenObj
inline constexpr int32_t MENU_CURSOR_PROCESS_ID = 11;    // CMenuCursorObj
inline constexpr int32_t LAST_SLOT_PROCESS_ID = 12;      // the frame's last fixed slot
inline constexpr int32_t MENU_PAGE_PROCESS_ID = 13;      // CMenuPageObj
inline constexpr int32_t OVERLAY_PROCESS_ID = 14;        // COverlay, the cockpit
inline constexpr int32_t LAND_PAGER_PROCESS_ID = 15;     // CLandPagerObj
inline constexpr int32_t MISSION_DIR_PROCESS_ID = 16;    // CMissionDirObj
inline constexpr int32_t ALPHA_PROCESS_ID = 18;          // CAlphaObj, the black-out overlay
inline constexpr int32_t WOUND_EFFECT_PROCESS_ID = 19;   // CWoundEffectObj
inline constexpr int32_t FLAK_SITES_PROCESS_ID = 21;     // CFlakSitesObj
inline constexpr int32_t TRAINING_PROCESS_ID = 23;       // CTraining
inline constexpr int32_t FORCE_FEEDBACK_PROCESS_ID = 26; // CForceFeedbackObj
inline constexpr int32_t NET_SESSION_PROCESS_ID = 27;    // CNetSessionObj

// A message class: its one bit on the bus and the type of the ids its
// messages carry, so that a post names an id of the class's own kind. It reads
// as its bit wherever a class mask is meant.
template <class Id>
struct MessageClass {
  uint32_t Bit;
  constexpr operator uint32_t() const { return Bit; }
  // A message's class as it is read (the int32 of its record) or as a mask.
  friend constexpr bool operator==(int32_t msgClass, MessageClass messageClass) {
    return static_cast<uint32_t>(msgClass) == messageClass.Bit;
  }
  friend constexpr bool operator==(uint32_t mask, MessageClass messageClass) { return mask == messageClass.Bit; }
};

// Message classes.
inline constexpr MessageClass<int32_t> SYSTEM_MESSAGE_CLASS{0x1};              // requests to CSystemObj
inline constexpr MessageClass<int32_t> CONTROL_MESSAGE_CLASS{0x2};             // stick, buttons, cursor, keys, characters
inline constexpr MessageClass<SoundId> SOUND_CUE_MESSAGE_CLASS{0x4};           // id = sound number
inline constexpr MessageClass<int32_t> RAW_INPUT_MESSAGE_CLASS{0x8};           // window key and mouse messages
inline constexpr MessageClass<int32_t> AI_COMMAND_MESSAGE_CLASS{0x10};         // commands to AI-flown planes
inline constexpr MessageClass<int32_t> SETUP_MESSAGE_CLASS{0x20};              // requests to CSetupObj
inline constexpr MessageClass<int32_t> SCREEN_MESSAGE_CLASS{0x40};             // the screen layer
inline constexpr MessageClass<int32_t> CAMERA_PLANE_MESSAGE_CLASS{0x80};       // the camera plane
inline constexpr MessageClass<int32_t> COCKPIT_VIEW_MESSAGE_CLASS{0x100};      // cockpit view selection
inline constexpr MessageClass<int32_t> MISSION_EVENT_MESSAGE_CLASS{0x200};     // kills, damage, crash, landing, end
inline constexpr MessageClass<int32_t> STOP_STREAMS_MESSAGE_CLASS{0x400};      // stop streamed sounds
inline constexpr MessageClass<int32_t> SOUND_CONTROL_MESSAGE_CLASS{0x800};     // volume, effects, voices, stop, pause
inline constexpr MessageClass<int32_t> BLACKOUT_MESSAGE_CLASS{0x1000};         // black-out level
inline constexpr MessageClass<int32_t> SETTINGS_MESSAGE_CLASS{0x2000};         // settings changed
inline constexpr MessageClass<SoundId> STREAM_DONE_MESSAGE_CLASS{0x4000};      // a streamed sound finished
inline constexpr MessageClass<int32_t> AIRCRAFT_INFO_MESSAGE_CLASS{0x8000};    // aircraft information viewer
inline constexpr MessageClass<int32_t> WEAPON_IMPACT_MESSAGE_CLASS{0x10000};   // ordnance impacts
inline constexpr MessageClass<int32_t> FLIGHT_EVENT_MESSAGE_CLASS{0x20000};    // flight events for force feedback
inline constexpr MessageClass<int32_t> NETWORK_MESSAGE_CLASS{0x40000};         // network messages and session notices
