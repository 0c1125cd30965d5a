#pragma once
// The three settings files in the PlayerData folder, raw little-endian images
// without a header: "GameVars.bin" (the run counter, 4 bytes), "SetupVars.bin"
// (the 19 settings of the set-up page, 76 bytes) and "JoyStick.bin" (the
// joystick button map, 257 bytes). The game holds the settings twice: the
// staging copy in file order (CGame::Settings, edited by the set-up page) and
// the live fields the rest of the program reads.
//
// A missing file is written with its defaults. Values read from a file are
// made sound before use: missing values take their defaults, switches read 0
// or 1, volumes and texture distances are clamped to their ranges, joystick
// commands over 25 (and the entry of no button) read 0, and the run counter
// stops at its largest value. Files are replaced whole in one step; a file
// that cannot be written is kept and the failure reported. The settings and
// the joystick map as loaded are traced ("Settings:" lines, KELVO_DEBUG_TRACE).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game.h"

class CProcessObj;

enum SetupVar : int {
  kReserved0,
  kReserved1,
  kSkyDetail,
  kFog,
  kGouraud,
  kRudderAxis,
  kSoundOn,
  kTextureDetail,
  kEffectsVolume,
  kVoiceVolume,
  kMusicVolume,
  kTextureDistance,
  kReserved12,
  kMusicOn,
  kVoicesOn,
  kTransparency,
  kZBuffer,
  kAlphaTextures,
  kBilinear,
};

using SetupVarArray = std::array<int32_t, CGame::kNumSettings>;
using JoyMapArray = std::array<uint8_t, CGame::kJoystickMapSize>;

inline constexpr const char* kGameVarsPath = "PlayerData\\GameVars.bin";
inline constexpr const char* kSetupVarsPath = "PlayerData\\SetupVars.bin";
inline constexpr const char* kJoyStickPath = "PlayerData\\JoyStick.bin";
// Shown, with the file's path, when a settings file cannot be written.
inline constexpr const char* kSettingsNotSavedMessage = "Could not save %s: %s.";
inline constexpr size_t kGameVarsSize = 4;
inline constexpr size_t kSetupVarsSize = CGame::kNumSettings * 4;
inline constexpr size_t kJoyStickSize = CGame::kJoystickMapSize;
inline constexpr int32_t kMinVolume = -3000;
inline constexpr int32_t kMaxJoyCommand = 25;

extern const SetupVarArray kDefaultSetupVars;
JoyMapArray DefaultJoyMap();

// The file images and their sound readings.
std::vector<uint8_t> EncodeSetupVars(const SetupVarArray& values);
std::vector<uint8_t> EncodeJoyMap(const JoyMapArray& map);
std::vector<uint8_t> EncodeRunCounter(int32_t counter);
SetupVarArray DecodeSetupVars(const uint8_t* data, size_t size);
JoyMapArray DecodeJoyMap(const uint8_t* data, size_t size);
// The counter stored, 0 when the image is short.
int32_t DecodeRunCounter(const uint8_t* data, size_t size);

// The whole load the menu process runs: the joystick map, the settings (with
// the device's gates, the live copy and the sound messages, posted through
// `poster`) and the run counter; the first load of a run asks the joystick
// page to rebuild its copy of the map.
void LoadSettingsFiles(CProcessObj* poster, CGame* game);
void InitJoyStickFile(CGame* game);
void LoadJoyStickMap(CGame* game);
void InitSetupVarsFile(CGame* game);
void LoadSetupVars(CProcessObj* poster, CGame* game);
void LoadGameVars(CGame* game);

// Whether the device lets the setting be switched on: the loader's gate of
// the setting (one without a gate always may).
bool DeviceAllows(SetupVar setting);

// The set-up page's apply-and-save (no gates), its reading of the live values
// into the staging copy, and the volume messages it posts when left.
void ApplySetupVars(CGame* game);
void LoadSetupStaging(CGame* game);
void PostVolumeSettings(CGame* game);
// The joystick page's save of its working map.
void SaveJoyStickMap(CGame* game, const JoyMapArray& workingMap);
