// Feeds arbitrary bytes to the readings of the three settings files and
// checks that every value read is within its range.

#include <cstddef>
#include <cstdint>

#include "menus/settings_files.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SetupVarArray values = DecodeSetupVars(data, size);
  for (int i : {kSkyDetail, kFog, kGouraud, kRudderAxis, kSoundOn, kMusicOn, kVoicesOn, kTransparency, kZBuffer,
                kAlphaTextures, kBilinear}) {
    Check(values[i] == 0 || values[i] == 1);
  }
  for (int i : {kEffectsVolume, kVoiceVolume, kMusicVolume}) Check(values[i] >= kMinVolume && values[i] <= 0);
  Check(values[kTextureDetail] >= 26400 && values[kTextureDetail] <= 158400);
  Check(values[kTextureDistance] >= 0 && values[kTextureDistance] <= 132000);
  const JoyMapArray map = DecodeJoyMap(data, size);
  Check(map[0] == 0);
  for (uint8_t command : map) Check(command <= kMaxJoyCommand);
  DecodeRunCounter(data, size);
  return 0;
}
