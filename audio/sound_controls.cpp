// The sound controls (class 0x800): effects and voice volumes, on and off,
// stop all sounds, pause and resume.

#include <algorithm>
#include <vector>

#include "audio/effect_slots.h"
#include "audio/sound_obj.h"
#include "audio/stream_sound_obj.h"
#include "core/game.h"
#include "core/sound_control_messages.h"
#include "core/stop_streams_messages.h"

namespace {

constexpr int32_t kLowestVolume = -6000;
constexpr int32_t kRandomStart = 1;
constexpr EffectSlot kStoppedByStopAll[] = {kGunsLeftSlot,    kGunsRightSlot, kCannonSlot,       kJetExteriorSlot, kTriggerSlot,
                                            kInsideSlot,      kWindSlot,      kPropExteriorSlot, kDirtDitchSlot,   kWaterDitchSlot};

// Takes 64 bits so that the sum of a base and a step can't overflow before it is held to -6000..0.
int32_t ClampVolume(int64_t volume) { return int32_t(std::clamp<int64_t>(volume, kLowestVolume, 0)); }

}  // namespace

void CSoundObj::OnSoundControl(const ProcessMsg& message) {
  const int32_t value1 = message.Value1;
  switch (message.MsgId) {
    case kSoundStepEffectsVolume: StepEffectsVolume(value1, ValueToFloat(message.Value2)); break;
    case kSoundEffectsOn:
    case kSoundEffectsOff:
      // Both messages carry a volume in Value1, which is stored whether the effects go on or off.
      bEffectsOn = message.MsgId == kSoundEffectsOn;
      EffectsVolume = ClampVolume(value1);
      break;
    case kSoundVoicesOn:
    case kSoundVoicesOff:
      bVoicesOn = message.MsgId == kSoundVoicesOn;
      VoiceVolume = ClampVolume(value1);
      break;
    case kSoundRestoreEffectsVolume:
      // Goes back to the volume from which the current series of steps began. The series stays
      // open, so a further step counts from the same base.
      EffectsVolume = StepBase;
      RelevelEngineAndExterior();
      break;
    case kStopAllSounds: StopAllSounds(); break;
    case kPauseSounds: PauseSounds(1); break;
    case kResumeSounds: PauseSounds(0); break;
  }
}

// value2 0.0 sets the volume outright; a series of non-zero steps moves it
// from the volume the series began with.
void CSoundObj::StepEffectsVolume(int32_t value1, float value2) {
  // With the volume at -1000, steps of -500 and then -800 give -1500 and then -1800, not -2300, as
  // each counts from the base saved at the first step. With value2 at 0.0 the base is 0, so value1
  // itself becomes the volume and the series ends.
  if (value2 == 0.0f) {
    StepBase = 0;
    bStepping = 0;
  } else if (!bStepping) {
    bStepping = 1;
    StepBase = EffectsVolume;
  }
  EffectsVolume = ClampVolume(int64_t(StepBase) + value1);
  RelevelEngineAndExterior();
}

void CSoundObj::RelevelEngineAndExterior() {
  // Before an engine sample is chosen, the exterior loop isn't relevelled either.
  if (CurrentEngineSample == kNoEngineSample) return;
  Atten(CurrentEngineSample, EffectsVolume - 1000);
  Atten(SlotNumber(kPropExteriorSlot), EffectsVolume);
}

// Mission end or exit confirmed: streams, loops and the engine set go.
void CSoundObj::StopAllSounds() {
  Post(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
  bVoicesOn = 0;
  for (EffectSlot slot : kStoppedByStopAll) StopSFX(SlotNumber(slot));
  // OnEngineSet returns early while a set is marked as loaded, so clearing that flag is what lets
  // the next flight load its own. OnEngineLevel likewise ignores levels while the engine is
  // stopped or the pilot is out.
  bPilotOut = bEngineStopped = bCanopyOpen = bEngineSetLoaded = bStepping = 0;
  WindLevel = 0;
  // With no current sample, the next engine level is sure to count as a change and picks a sample
  // afresh.
  CurrentEngineSample = kNoEngineSample;
  bCockpitEngine = 1;
  // The range 0..55 takes in the larger propeller set and the start and stop sounds, so it covers
  // the jet set too.
  for (int32_t slot = 0; slot <= kLastEngineSlot; ++slot) {
    StopSFX(slot);
    HOSE(slot);
    Slots[slot].CurrentVolume = -10000;
  }
}

int CSoundObj::PauseSounds(int32_t pause) {
  // A second pause must not get through: the loops are already stopped, so it would remember them
  // as silent and the resume would bring nothing back.
  if (pause ? bSoundsPaused : !bSoundsPaused) return 1;
  bSoundsPaused = pause ? 1 : 0;
  if (pause) StopLoopsForPause();
  else RestartLoopsAfterPause();
  std::vector<CProcessObj*> streams;
  pGame->CollectProcesses(streams, STREAM_SOUND_PROCESS_ID);
  for (CProcessObj* stream : streams) static_cast<CStreamSoundObj*>(stream)->SetPaused(pause);
  return 1;
}

void CSoundObj::StopLoopsForPause() {
  // What is playing has to be noted before the matching stop, since afterwards it would read as
  // silent.
  bPausedEngine = IsPlaying(CurrentEngineSample);
  if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
  bPausedJetExterior = IsPlaying(SlotNumber(kJetExteriorSlot));
  bPausedPropExterior = IsPlaying(SlotNumber(kPropExteriorSlot));
  // The left gun slot stands for both guns, which are stopped and restarted as a pair.
  bPausedGuns = IsPlaying(SlotNumber(kGunsLeftSlot));
  if (bPausedJetExterior) StopSFX(SlotNumber(kJetExteriorSlot));
  if (bPausedPropExterior) StopSFX(SlotNumber(kPropExteriorSlot));
  if (bPausedGuns) {
    StopSFX(SlotNumber(kGunsLeftSlot));
    StopSFX(SlotNumber(kGunsRightSlot));
  }
}

// Only what the pause stopped, and only when it is not playing again.
void CSoundObj::RestartLoopsAfterPause() {
  // The volume is read at the resume, so a change made during the pause is heard in the restarted
  // loops.
  const int32_t V = EffectsVolume;
  auto restart = [this](int32_t remembered, int32_t slot, int32_t pan, int32_t randomStart, int32_t volume) {
    if (remembered && slot != kNoEngineSample && !IsPlaying(slot)) PlaySFX(slot, pan, randomStart, volume);
  };
  restart(bPausedJetExterior, SlotNumber(kJetExteriorSlot), 0, 0, ExteriorLevel + V);
  restart(bPausedPropExterior, SlotNumber(kPropExteriorSlot), 0, 0, ExteriorLevel + V);
  // The two gun loops go to opposite sides, with pans of -10000 and 10000.
  restart(bPausedGuns, SlotNumber(kGunsLeftSlot), -10000, kRandomStart, V);
  restart(bPausedGuns, SlotNumber(kGunsRightSlot), 10000, kRandomStart, V);
  restart(bPausedEngine, CurrentEngineSample, 0, kRandomStart, V - 1700);
  // The notes are used up here, so they can't restart a loop at a later resume.
  bPausedJetExterior = bPausedPropExterior = bPausedGuns = bPausedEngine = 0;
}
