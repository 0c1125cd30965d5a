/*
 * Moves the settings, joystick map and run counter between their files and the game. A load reads
 * bytes, decodes them into sound values, and for the settings applies the device's gates to the
 * staging copy before copying it to the live fields and the render context. Saves encode the
 * game's copy and replace the file. The decoders accept images of whatever length, so a short or
 * damaged file still gives usable values.
 */
#include "menus/settings_files.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "core/error_report.h"
#include "core/globals.h"
#include "core/pilots/service_file.h"
#include "core/process.h"
#include "core/process_ids.h"
#include "core/settings_messages.h"
#include "core/sound_control_messages.h"
#include "platform/byte_order.h"
#include "platform/debug_trace.h"
#include "platform/whole_file.h"
#include "render/framework/render_context.h"

// In SetupVar order. The sliders start in the middle: volume -1500, distance 66000 and detail
// 92400 each fall on knob position 5 of 0..10.
const SetupVarArray kDefaultSetupVars = {1, 1, 1, 1, 1, 0, 1, 92400, -1500, -1500, -1500, 66000, 1, 1, 1, 1, 0, 0, 1};

namespace {

// Both ends are allowed values. The rows below stand in SetupVar order, since DecodeSetupVars uses
// one index for value and range.
struct SettingRange {
  int32_t Min, Max;
};

// The range of each setting; a switch is 0..1.
constexpr SettingRange kRanges[CGame::kNumSettings] = {
    {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {26400, 158400},
    {kMinVolume, 0},
    {kMinVolume, 0},
    {kMinVolume, 0},
    {0, 132000},
    {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
    {0, 1},
};

int32_t SoundValue(int32_t value, SettingRange range) {
  // A switch counts as on for every value but 0, so -1 reads 1, where clamping would give 0. A
  // volume of -5000 becomes -3000.
  if (range.Min == 0 && range.Max == 1) return value != 0;
  return std::clamp(value, range.Min, range.Max);
}

// The live field of each setting.
int32_t& LiveSetting(CGame& game, int index) {
  // Returning a reference lets one table serve both directions, staging to live and back. The
  // default case stands for kBilinear, so a new setting needs its own case.
  switch (index) {
    case kReserved0: return game.ReservedSetting0;
    case kReserved1: return game.ReservedSetting1;
    case kSkyDetail: return game.bDetailedSky;
    case kFog: return game.bFogEnabled;
    case kGouraud: return game.bGouraudShading;
    case kRudderAxis: return game.bRudderAxis;
    case kSoundOn: return game.bSoundOn;
    case kTextureDetail: return game.DetailDistance;
    case kEffectsVolume: return game.SoundVolumes[0];
    case kVoiceVolume: return game.SoundVolumes[1];
    case kMusicVolume: return game.SoundVolumes[2];
    case kTextureDistance: return game.TextureDistance;
    case kReserved12: return game.ReservedSetting12;
    case kMusicOn: return game.bMusicOn;
    case kVoicesOn: return game.bVoicesOn;
    case kTransparency: return game.Transparency;
    case kZBuffer: return game.bZBufferOn;
    case kAlphaTextures: return game.bAlphaTextures;
    default: return game.bLinearFilter;
  }
}

// Without a rendering context no device is known, so nothing gated is on.
void ApplyCapabilityGates(SetupVarArray& values) {
  const RenderContext* context = pRenderContext;
  // The empty description has no capability bits, so the fog, transparency and filter tests fail
  // by themselves without a context; the other two test the pointer. The gates can clear a setting
  // but do not switch one on.
  const D3DAppDeviceDesc desc = context ? context->DeviceDesc : D3DAppDeviceDesc{};
  if (!(desc.dwTriRasterCaps & D3DPRASTERCAPS_FOGVERTEX)) values[kFog] = 0;
  if (!(desc.dwTriTextureCaps & D3DPTEXTURECAPS_ALPHA)) values[kTransparency] = 0;
  if (!context || !context->bHardware || desc.dwDeviceZBufferBitDepth == 0) values[kZBuffer] = 0;
  if (!context || !context->bHas4444) values[kAlphaTextures] = 0;
  if (!(desc.dwTriTextureFilterCaps & D3DPTFILTERCAPS_LINEAR)) values[kBilinear] = 0;
}

void CopyStagingToLive(CGame* game) {
  for (int i = 0; i < CGame::kNumSettings; ++i) LiveSetting(*game, i) = game->Settings[i];
  RenderContext* context = pRenderContext;
  // The live fields are already set here, so a missing context skips just the renderer's copies.
  if (!context) return;
  context->Detail[0] = game->TextureDistance;
  context->Detail[1] = game->DetailDistance;
  context->Detail[2] = game->Transparency;
  context->Detail[3] = game->bGouraudShading;
  context->bFogEnabled = game->bFogEnabled;
  context->bZBufferOn = game->bZBufferOn;
  context->bPrefer4444 = game->bAlphaTextures;
}

// The live settings as loaded, for scripted runs to check that each one is
// found again after a restart: the switches, volumes and texture ranges.
void TraceLiveSettings(const CGame& game) {
  char line[320];
  std::snprintf(line, sizeof line,
                "Settings: sky=%d fog=%d gouraud=%d rudder=%d zbuffer=%d bilinear=%d transparency=%d alpha=%d "
                "effects=%d voice=%d music=%d distance=%d detail=%d\n",
                game.bDetailedSky, game.bFogEnabled, game.bGouraudShading, game.bRudderAxis, game.bZBufferOn,
                game.bLinearFilter, game.Transparency, game.bAlphaTextures, game.SoundVolumes[0], game.SoundVolumes[1],
                game.SoundVolumes[2], game.TextureDistance, game.DetailDistance);
  platform::OutputDebugTrace(line);
}

// The buttons that have a command, as "word:command" pairs.
void TraceJoyStickMap(const JoyMapArray& map) {
  std::string line = "Settings: joystick";
  // Entry 0 stands for no button and is left out. The default map's line begins " 1:1 2:25 4:2".
  for (size_t pattern = 1; pattern < map.size(); ++pattern) {
    if (map[pattern] != 0) line += " " + std::to_string(pattern) + ":" + std::to_string(map[pattern]);
  }
  platform::OutputDebugTrace((line + "\n").c_str());
}

constexpr const char* kPlayerDataFolder = "PlayerData";

// The file's bytes, up to `maxBytes`; nullopt when it cannot be read.
std::optional<std::vector<uint8_t>> ReadSettingsFile(const char* path, size_t maxBytes) {
  std::vector<uint8_t> bytes;
  // Every result other than Read counts as no file, whatever the cause.
  if (platform::ReadWholeFile(path, maxBytes, bytes) != platform::WholeFileRead::Read) return std::nullopt;
  return bytes;
}

// The folder is made when it is missing. A file that cannot be written (a
// full disk, a read-only file or folder) is kept as it was, and the player
// is told that the settings were not saved, and why.
void WriteSettingsFile(const char* path, const std::vector<uint8_t>& bytes) {
  // The write is tried only once the folder is there, so the player sees one report, with the
  // first cause.
  platform::SaveError failure = platform::MakeFolder(kPlayerDataFolder);
  if (failure == platform::SaveError::None) failure = platform::ReplaceWholeFile(path, bytes);
  if (failure != platform::SaveError::None)
    ReportError(kSettingsNotSavedMessage, path, platform::DescribeSaveError(failure));
}

void WriteSetupVars(const CGame* game) { WriteSettingsFile(kSetupVarsPath, EncodeSetupVars(game->Settings)); }

void WriteJoyMap(const CGame* game) { WriteSettingsFile(kJoyStickPath, EncodeJoyMap(game->JoystickMap)); }

}  // namespace

JoyMapArray DefaultJoyMap() {
  // The index is a word with one bit per button, so 1, 2, 4 up to 128 are single buttons.
  // Combinations such as 3 start at 0, no command.
  JoyMapArray map{};
  map[1] = 1;
  map[2] = 25;
  map[4] = 2;
  map[8] = 14;
  map[16] = 3;
  map[32] = 4;
  map[64] = 5;
  map[128] = 6;
  return map;
}

std::vector<uint8_t> EncodeSetupVars(const SetupVarArray& values) {
  std::vector<uint8_t> image(kSetupVarsSize);
  // Setting i takes bytes i * 4 to i * 4 + 3, low byte first: the default detail 92400 (0x168F0)
  // is stored as F0 68 01 00 from byte 28.
  for (size_t i = 0; i < values.size(); ++i) platform::StoreLE32(&image[i * 4], static_cast<uint32_t>(values[i]));
  return image;
}

std::vector<uint8_t> EncodeJoyMap(const JoyMapArray& map) { return {map.begin(), map.end()}; }

std::vector<uint8_t> EncodeRunCounter(int32_t counter) {
  std::vector<uint8_t> image(kGameVarsSize);
  platform::StoreLE32(image.data(), static_cast<uint32_t>(counter));
  return image;
}

SetupVarArray DecodeSetupVars(const uint8_t* data, size_t size) {
  SetupVarArray values = kDefaultSetupVars;
  // A value counts only when its four bytes are there. An image of 30 bytes gives settings 0 to 6,
  // and the rest keep their defaults; bytes past the last setting are ignored.
  for (size_t i = 0; i < values.size() && (i + 1) * 4 <= size; ++i) {
    values[i] = SoundValue(platform::LoadLEInt32(data + i * 4), kRanges[i]);
  }
  return values;
}

JoyMapArray DecodeJoyMap(const uint8_t* data, size_t size) {
  JoyMapArray map = DefaultJoyMap();
  // Starting at 1 keeps entry 0 at 0 whatever the file says. A command of 26 reads 0, while
  // entries past the end of a short image keep the default command.
  for (size_t i = 1; i < map.size() && i < size; ++i) map[i] = data[i] <= kMaxJoyCommand ? data[i] : 0;
  return map;
}

int32_t DecodeRunCounter(const uint8_t* data, size_t size) {
  return size >= kGameVarsSize ? platform::LoadLEInt32(data) : 0;
}

// A save killed midway leaves its temporary file beside the saved one (the
// saved file itself is whole, old or new): the menus remove such leftovers
// of the settings and player files whenever they load the settings.
namespace {

void RemoveSaveLeftovers() {
  for (const char* path : {kJoyStickPath, kSetupVarsPath, kGameVarsPath}) platform::RemoveReplacementLeftover(path);
  RemoveServiceFileLeftovers();
}

}  // namespace

// Each Init call comes before its Load call, so a missing file is first written with defaults and
// then read like an existing one.
void LoadSettingsFiles(CProcessObj* poster, CGame* game) {
  RemoveSaveLeftovers();
  InitJoyStickFile(game);
  LoadJoyStickMap(game);
  InitSetupVarsFile(game);
  LoadSetupVars(poster, game);
  LoadGameVars(game);
  // The first menus of a run are those that open on no page yet.
  if (game->CurrentPage == kNoPage) game->bJoyMapReload = 1;
}

void InitJoyStickFile(CGame* game) {
  // A limit of 0 bytes just asks whether the file can be read. A short file passes and is
  // completed by the decoder.
  if (ReadSettingsFile(kJoyStickPath, 0)) return;
  game->JoystickMap = DefaultJoyMap();
  WriteJoyMap(game);
}

void LoadJoyStickMap(CGame* game) {
  const auto image = ReadSettingsFile(kJoyStickPath, kJoyStickSize);
  game->JoystickMap = image ? DecodeJoyMap(image->data(), image->size()) : DefaultJoyMap();
  TraceJoyStickMap(game->JoystickMap);
}

void InitSetupVarsFile(CGame* game) {
  if (ReadSettingsFile(kSetupVarsPath, 0)) return;
  // The defaults are saved without the device's gates; LoadSetupVars applies those afterwards.
  game->Settings = kDefaultSetupVars;
  CopyStagingToLive(game);
  WriteSetupVars(game);
}

void LoadSetupVars(CProcessObj* poster, CGame* game) {
  const auto image = ReadSettingsFile(kSetupVarsPath, kSetupVarsSize);
  game->Settings = image ? DecodeSetupVars(image->data(), image->size()) : kDefaultSetupVars;
  // The gates must come before the copy, or the live fields would switch on what the device lacks.
  // They change memory alone; the file is not rewritten here.
  ApplyCapabilityGates(game->Settings);
  CopyStagingToLive(game);
  TraceLiveSettings(*game);
  poster->Post(SOUND_CONTROL_MESSAGE_CLASS, game->bSoundOn ? kSoundEffectsOn : kSoundEffectsOff,
               MessageValue::FromInt(game->SoundVolumes[0]));
  poster->Post(SOUND_CONTROL_MESSAGE_CLASS, game->bVoicesOn ? kSoundVoicesOn : kSoundVoicesOff,
               MessageValue::FromInt(game->SoundVolumes[1]));
  if (game->bMusicOn) {
    // The volume goes out ahead of the on notice, which carries none; the off notice below brings
    // the volume itself.
    poster->Post(SETTINGS_MESSAGE_CLASS, kMusicVolumeNotice, MessageValue::FromInt(game->SoundVolumes[2]));
    poster->Post(SETTINGS_MESSAGE_CLASS, kMusicOnNotice);
  } else {
    poster->Post(SETTINGS_MESSAGE_CLASS, kMusicOffNotice, MessageValue::FromInt(game->SoundVolumes[2]));
  }
}

void LoadGameVars(CGame* game) {
  const auto image = ReadSettingsFile(kGameVarsPath, kGameVarsSize);
  const int32_t stored = image ? DecodeRunCounter(image->data(), image->size()) : 0;
  // A stored 7 becomes 8, and a missing, short or negative counter gives 1. The largest value is
  // kept, since adding 1 would overflow.
  game->RunCounter = !image ? 1 : stored == std::numeric_limits<int32_t>::max() ? stored : std::max(stored, 0) + 1;
  WriteSettingsFile(kGameVarsPath, EncodeRunCounter(game->RunCounter));
}

bool DeviceAllows(SetupVar setting) {
  // Runs the loader's own gates over settings that are all 1 and looks whether this one survived,
  // so page and loader cannot disagree.
  SetupVarArray values;
  values.fill(1);
  ApplyCapabilityGates(values);
  return values[setting] == 1;
}

// Writes the staging copy as it stands, so the caller must have finished its edits.
void ApplySetupVars(CGame* game) {
  CopyStagingToLive(game);
  WriteSetupVars(game);
}

void LoadSetupStaging(CGame* game) {
  // The reverse of CopyStagingToLive: edits not yet applied are lost.
  for (int i = 0; i < CGame::kNumSettings; ++i) game->Settings[i] = LiveSetting(*game, i);
}

// Reads the live fields, so new settings must be applied before this call.
void PostVolumeSettings(CGame* game) {
  const bool soundOn = game->bSoundOn != 0;
  PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, soundOn ? kSoundEffectsOn : kSoundEffectsOff,
             MessageValue::FromInt(game->SoundVolumes[0]));
  PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, game->bVoicesOn ? kSoundVoicesOn : kSoundVoicesOff,
             MessageValue::FromInt(game->SoundVolumes[1]));
  PostGlobal(SETTINGS_MESSAGE_CLASS, soundOn ? kMusicOnNotice : kMusicOffNotice,
             MessageValue::FromInt(game->SoundVolumes[2]));
}

void SaveJoyStickMap(CGame* game, const JoyMapArray& workingMap) {
  // Passing the map through the decoder gives memory and file the same values that the next load
  // will find.
  game->JoystickMap = DecodeJoyMap(workingMap.data(), workingMap.size());
  WriteJoyMap(game);
}
