// The slot layer of the sound manager: the sound device, the 79 buffer slots
// and their operations (load, play, stop, volume, pan, release) with their
// error texts.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/effect_slots.h"
#include "audio/sound_obj.h"
#include "core/error_report.h"
#include "platform/audio/mixer.h"
#include "platform/random.h"

namespace {

struct EffectFile {
  EffectSlot slot;
  const char* file;
  int32_t bLoop;
};

// Each name has to fit the 20 bytes of FileName with its end mark: "Sounds\duelclck.esc" is 19
// characters and fills it exactly, and a longer one would be cut. Where two slots name the same
// file, as the two guns do, one is loaded from the file and the other is duplicated from it.
constexpr EffectFile kEffectFiles[] = {
    {kGunsLeftSlot, "Sounds\\Macgun1.esc", 1},
    {kGunsRightSlot, "Sounds\\Macgun1.esc", 1},
    {kCannonSlot, "Sounds\\Cannon.esc", 0},
    {kClickSlot, "Sounds\\singclck.esc", 0},
    {kDoubleClickSlot, "Sounds\\duelclck.esc", 0},
    {kLowerGearSlot, "Sounds\\lowrgard.esc", 0},
    {kLeftTyreSlot, "Sounds\\tirechrp.esc", 0},
    {kRightTyreSlot, "Sounds\\tirechrp.esc", 0},
    {kJetExteriorSlot, "Sounds\\jet.esc", 1},
    {kTriggerSlot, "Sounds\\Trigger.esc", 0},
    {kInsideSlot, "Sounds\\Insideq.esc", 1},
    {kWindSlot, "Sounds\\WindF.esc", 1},
    {kPropExteriorSlot, "Sounds\\PropExt.esc", 1},
    {kFirstHitSlot, "Sounds\\Hitonme1.esc", 0},
    {SlotAfter(kFirstHitSlot, 1), "Sounds\\Hitonme2.esc", 0},
    {SlotAfter(kFirstHitSlot, 2), "Sounds\\Hitonme3.esc", 0},
    {SlotAfter(kFirstHitSlot, 3), "Sounds\\Hitonme4.esc", 0},
    {SlotAfter(kFirstHitSlot, 4), "Sounds\\Hitonme5.esc", 0},
    {kLastHitSlot, "Sounds\\Hitonme6.esc", 0},
    {kDirtDitchSlot, "Sounds\\DrtDitch.esc", 1},
    {kWaterDitchSlot, "Sounds\\WtrDitch.esc", 1},
};

bool Failed(platform::SoundResult result) { return result != platform::SoundResult::kOk; }

}  // namespace

// Sets names and loop flags and loads nothing. Slots below kEngineStartSlot loop but get no name
// here. InitSound loads each effect slot, and LoadSFX answers 0 for an empty name, so an effect
// slot without a row in kEffectFiles would make InitSound fail.
void CSoundObj::BuildSlotTable() {
  for (int32_t slot = 0; slot < kEngineStartSlot; ++slot) Slots[slot].bLoop = 1;
  for (const EffectFile& effect : kEffectFiles) {
    std::snprintf(Slots[SlotNumber(effect.slot)].FileName, SoundSlot::kFileNameSize, "%s", effect.file);
    Slots[SlotNumber(effect.slot)].bLoop = effect.bLoop;
  }
}

// Sets bFailed, so the next Execute returns 0; a refusal by SlotInRange reports its text but
// leaves bFailed alone. The returned 0 lets callers pass the result straight on.
int CSoundObj::ReportSlotFailure(const char* format, int32_t value) {
  bFailed = 1;
  ReportError(format, value);
  return 0;
}

// Slots outside 0..78 are refused with the operation's own text.
bool CSoundObj::SlotInRange(int32_t slot, const char* invalidFormat) {
  if (slot >= 0 && slot <= kLastSlot) return true;
  ReportError(invalidFormat, slot);
  return false;
}

bool CSoundObj::IsPlaying(int32_t slot) const {
  if (slot < 0 || slot > kLastSlot || !Slots[slot].pBuffer) return false;
  return (Slots[slot].pBuffer->GetStatus() & platform::kSoundPlaying) != 0;
}

int CSoundObj::CreateDirectSound(void* window) {
  if (pDirectSound) return 1;
  pDirectSound = platform::SoundDevice::Open();
  if (!pDirectSound) {
    ReportError("900: Unable to Create DirectSound Object, Sound Will not be Supported");
    bSoundEnabled = 0;
    return 0;
  }
  bSoundEnabled = 1;
  return 1;
}

// The slots come before the device. Streams hold their own share of the device, so it stays open
// until the last of them lets go.
int CSoundObj::ReleaseDirectSound() {
  HoseAll();
  pDirectSound.reset();
  return 1;
}

// Answers 1 without a device, so the program goes on silently; 0 means that an effect slot could
// not be loaded.
int CSoundObj::InitSound(void* window) {
  CreateDirectSound(window);
  if (!bSoundEnabled || !pDirectSound) return 1;
  EffectsVolume = 0;
  MusicVolume = 0;
  const int32_t firstEffect = SlotNumber(kFirstEffectSlot);
  // Going upwards lets a slot share an earlier one's data, because FindLoadedSFX looks at lower
  // slots alone.
  for (int32_t slot = firstEffect; slot <= kLastSlot; ++slot) {
    if (!LoadSFX(slot)) return ReportSlotFailure("903: Unable to LOAD Sound #%d", slot);
  }
  if (Failed(pDirectSound->SetOutputFormat(platform::MakePcmFormat(2, platform::kOutputRate, 16)))) {
    ReportError("904: 16Bit sound hardware not present. 8bit sound will be supported");
  }
  for (int32_t slot = firstEffect; slot <= kLastSlot; ++slot) Atten(slot, Slots[slot].CurrentVolume);
  // PanSound adds a step to CurrentPan, which is still 0 after construction, so each slot lands on
  // its InitialPan.
  for (int32_t slot = firstEffect; slot <= kLastSlot; ++slot) PanSound(slot, Slots[slot].InitialPan);
  // Read before it is overwritten, since RestoreMasterVolume needs the old value.
  SavedMasterVolume = pDirectSound->GetMasterVolume();
  if (Failed(pDirectSound->SetMasterVolume(0))) ReportError("Could not set the master wave through directsound");
  return 1;
}

int CSoundObj::LoadSFX(int32_t slot) {
  if (!bSoundEnabled) return 1;
  if (!SlotInRange(slot, "916: Sound Indx is Invalid (%d) Gotta Bail or we'll be free cruisin.")) return 0;
  SoundSlot& target = Slots[slot];
  if (target.pBuffer) {
    ReportError("917: Sound Buffer exists, Use HOSE before attempting further loads to this location #%d", slot);
    return 0;
  }
  const int32_t earlier = FindLoadedSFX(slot, target.FileName);
  if (earlier < 0) {
    if (target.FileName[0] == '\0') return 0;
    // CurrentVolume and CurrentPan are not applied to the new buffer here; InitSound and
    // ReplayLostSlot do that after loading.
    target.pBuffer = LoadWaveFile(target.FileName);
    return target.pBuffer ? 1 : 0;
  }
  if (Failed(pDirectSound->DuplicateSoundBuffer(*Slots[earlier].pBuffer, target.pBuffer))) {
    return ReportSlotFailure("918: Unable to Duplicate Sound Buffer", 0);
  }
  return 1;
}

// Only slots that hold a buffer can be shared.
int32_t CSoundObj::FindLoadedSFX(int32_t slot, const char* name) const {
  for (int32_t earlier = 0; earlier < std::min(slot, kNumSlots); ++earlier) {
    if (Slots[earlier].pBuffer && std::strcmp(Slots[earlier].FileName, name) == 0) return earlier;
  }
  return -1;
}

// Applies pan, volume and any random position before it looks whether the slot is playing, so a
// call that ends in a stop still changes pan and volume.
int CSoundObj::PlaySFX(int32_t slot, int32_t pan, int32_t randomStart, int32_t volume) {
  if (!bSoundEnabled) return 1;
  if (slot < 0) {
    ReportError("907: Sound Indx is Invalid (%d) Gotta Bail or we'll be free cruisin.(PlaySFX)", slot);
    return 0;
  }
  if (slot > kLastSlot) return ReportSlotFailure("908: Attemp To access out of bound array element Play_DS", 0);
  SoundSlot& target = Slots[slot];
  if (!pDirectSound || !target.pBuffer) return ReportSlotFailure("909: Direct Sound Pointer NOT VALID or NULL", 0);
  if (pan != target.CurrentPan) {
    // The buffer gets the clamped pan while CurrentPan keeps the value asked for, so repeating an
    // out-of-range pan does not set it again.
    target.pBuffer->SetPan(std::clamp(pan, -platform::kFullPan, platform::kFullPan));
    target.CurrentPan = pan;
  }
  if (volume != target.CurrentVolume) Atten(slot, volume);
  // The remainder keeps the start inside the buffer, 0 to Size() - 1. A failure sets bFailed, but
  // the call goes on.
  if (randomStart && Failed(target.pBuffer->SetCurrentPosition(uint32_t(platform::Rand()) % target.pBuffer->Size()))) {
    ReportSlotFailure("910: Unable to Set Play Position for DS Buffer", 0);
  }
  if (IsPlaying(slot)) {
    if (!StopSFX(slot)) return ReportSlotFailure("911: Unable to STOP a playing DS Buffer", 0);
    return 1;
  }
  // Stopping leaves the position where it was, so a plain start rewinds first.
  if (!randomStart) target.pBuffer->SetCurrentPosition(0);
  const platform::SoundResult played = target.pBuffer->Play(target.bLoop != 0);
  if (played == platform::SoundResult::kBufferLost) return ReplayLostSlot(slot, pan, randomStart, volume);
  return Failed(played) ? 0 : 1;
}

// A lost buffer is restored, released and loaded again from its file; the new
// buffer takes the slot's pan and volume and the original call is repeated.
int CSoundObj::ReplayLostSlot(int32_t slot, int32_t pan, int32_t randomStart, int32_t volume) {
  SoundSlot& target = Slots[slot];
  if (Failed(target.pBuffer->Restore())) return 0;
  // LoadSFX refuses a slot that holds a buffer, so the old one has to go first.
  target.pBuffer.reset();
  if (!LoadSFX(slot)) {
    bFailed = 1;
    ReportError("912: Lost DS Buffer, Failed Restore");
    ReportError("913: Failure in Reload Sound Buffer");
    return 0;
  }
  // PlaySFX compares the request with CurrentPan and CurrentVolume, not with the buffer, so it
  // could leave the fresh buffer without them.
  target.pBuffer->SetPan(std::clamp(target.CurrentPan, -platform::kFullPan, platform::kFullPan));
  target.pBuffer->SetVolume(target.CurrentVolume);
  PlaySFX(slot, pan, randomStart, volume);
  return 1;
}

int CSoundObj::StopSFX(int32_t slot) {
  if (!bSoundEnabled) return 1;
  if (!SlotInRange(slot, "914: Sound Indx is Invalid (%d) Gotta Bail or we'll be free cruisin.(StopSFX)")) return 0;
  // An empty slot answers 0 without a report and without setting bFailed, so a caller may stop a
  // slot that was not loaded.
  if (!pDirectSound || !Slots[slot].pBuffer) return 0;
  return Failed(Slots[slot].pBuffer->Stop()) ? 0 : 1;
}

int CSoundObj::Atten(int32_t slot, int32_t volume) {
  if (!bSoundEnabled) return 1;
  if (!SlotInRange(slot, "920: Sound Indx is Invalid (%d) Gotta Bail or we'll be free cruisin.(Atten)")) return 0;
  SoundSlot& target = Slots[slot];
  if (!pDirectSound || !target.pBuffer) {
    return ReportSlotFailure("921: Not a Valid pointer or NULL for DS Object in Attenuate", 0);
  }
  // The volume is an absolute level, not a step: 500 becomes 0, and anything under kSilentVolume
  // becomes kSilentVolume.
  target.CurrentVolume = std::clamp(volume, platform::kSilentVolume, 0);
  if (Failed(target.pBuffer->SetVolume(target.CurrentVolume))) {
    return ReportSlotFailure("922: Unable to Set Volume for Sound #%d", slot);
  }
  return 1;
}

int CSoundObj::PanSound(int32_t slot, int32_t step) {
  if (!bSoundEnabled) return 1;
  if (!SlotInRange(slot, "923: Sound Indx is Invalid (%d) Gotta Bail or we'll be free cruisin.(PanSound)")) return 0;
  if (step == 0) return 1;
  SoundSlot& target = Slots[slot];
  if (!pDirectSound || !target.pBuffer) return ReportSlotFailure("924: Not a Valid pointer or NULL for DS Buffer in Pan", 0);
  // The step is relative, and the 64-bit sum cannot overflow: from 9000 a step of 3000 gives
  // 12000, which is held at 10000.
  const int64_t pan = int64_t(target.CurrentPan) + step;
  target.CurrentPan = int32_t(std::clamp<int64_t>(pan, -platform::kFullPan, platform::kFullPan));
  if (Failed(target.pBuffer->SetPan(target.CurrentPan))) {
    return ReportSlotFailure("925: Unable to SetPan for DS Buffer in Pan %d", target.CurrentPan);
  }
  return 1;
}

// Buffers have one owner, the slot, so a release never leaves references.
int CSoundObj::HOSE(int32_t slot) {
  if (!bSoundEnabled) return 1;
  if (slot < 0 || slot > kLastSlot) return 0;
  // The name, loop flag and levels stay, so LoadSFX can fill the slot again.
  Slots[slot].pBuffer.reset();
  return 1;
}

int CSoundObj::HoseAll() {
  for (int32_t slot = 0; slot <= kLastSlot; ++slot) {
    if (!HOSE(slot)) return 0;
  }
  return 1;
}

int CSoundObj::RestoreMasterVolume() {
  // Without a device there is nothing to restore; a refusal is reported but the answer stays 1.
  if (pDirectSound && Failed(pDirectSound->SetMasterVolume(SavedMasterVolume))) {
    ReportError("Could not restore master wave volume setting");
  }
  return 1;
}
