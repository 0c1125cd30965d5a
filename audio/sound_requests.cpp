// The sound requests the manager answers from its own slots (a sound cue, id =
// the sound); V is the effects volume at the time of the request.

#include "audio/effect_slots.h"
#include "audio/sound_obj.h"
#include "audio/sound_values.h"
#include "core/sound_ids.h"

namespace {

constexpr int32_t kLeft = -10000;
constexpr int32_t kRight = 10000;
constexpr int32_t kRandomStart = 1;

}  // namespace

void CSoundObj::OnSoundRequest(const ProcessMsg& message) {
  const int32_t V = EffectsVolume;
  const float value2 = ValueToFloat(message.Value2);
  const SoundId request = SoundOfNumber(message.MsgId);
  if (request >= kFirstHitSound && request <= kLastHitSound) {  // hits on the own plane
    // Hits map by offset: kFirstHitSound + 2 plays the slot two after kFirstHitSlot, which holds
    // Hitonme3.esc, so sounds and slots must keep the same order.
    PlaySFX(SlotNumber(kFirstHitSlot) + SoundNumber(request) - SoundNumber(kFirstHitSound), 0, 0, V);
    return;
  }
  switch (request) {
    case kMachineGunSound:
      // PlaySFX stops a slot that is already playing, so without this test a repeated gun request
      // would silence the guns; the left slot stands for both.
      if (!IsPlaying(SlotNumber(kGunsLeftSlot))) {
        PlaySFX(SlotNumber(kGunsLeftSlot), kLeft, kRandomStart, V);
        PlaySFX(SlotNumber(kGunsRightSlot), kRight, kRandomStart, V);
      }
      break;
    case kCannonSound: PlaySFX(SlotNumber(kCannonSlot), 0, 0, V); break;
    case kClickSound: PlaySFX(SlotNumber(kClickSlot), 0, 0, V); break;
    case kDoubleClickSound: PlaySFX(SlotNumber(kDoubleClickSlot), 0, 0, V); break;
    case kResetSound: OnWind(); break;
    case kLeftTyreSound: PlaySFX(SlotNumber(kLeftTyreSlot), kLeft, 0, V); break;
    case kRightTyreSound: PlaySFX(SlotNumber(kRightTyreSlot), kRight, 0, V); break;
    case kEngineStopSound: OnEngineStopped(); break;
    case kModemResetSound: bEngineStopped = 0; break;
    case kHumanCrashSound:
      // The default case tests this flag, so voice, training and radio requests are dropped while
      // it is 0.
      bVoicesOn = 0;
      StopSFX(SlotNumber(kPropExteriorSlot));
      StopSFX(SlotNumber(kJetExteriorSlot));
      break;
    case kEngineLevelSound: OnEngineLevel(value2); break;
    case kJetEngineSound: OnEngineSet(true); break;
    case kPropellerEngineSound: OnEngineSet(false); break;
    case kOutsideViewSound: OnOutsideView(); break;
    case kCockpitViewSound: OnCockpitView(); break;
    case kWindSound: OnAirflow(value2); break;
    case kTriggerSound: PlaySFX(SlotNumber(kTriggerSlot), 0, 0, V); break;
    case kParachuteFallSound:  // engine fading away
      // The factors come to -8 hundredths of a decibel per unit: value2 = 100 gives -800, which is
      // 8 dB down. The level is absolute and does not include V.
      if (CurrentEngineSample != kNoEngineSample) Atten(CurrentEngineSample, TruncateClamped(value2 * 0.004f * -2000.0f));
      break;
    case kEjectionSeatSound:
      Post(SOUND_CUE_MESSAGE_CLASS, kEjectionSound);
      if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
      StopSFX(SlotNumber(kPropExteriorSlot));
      break;
    case kJumpSound:
      bPilotOut = 1;
      StopSFX(SlotNumber(kPropExteriorSlot));
      StopSFX(SlotNumber(kJetExteriorSlot));
      break;
    // A canopy opening completes with this cue when the jet set is not in use and the pilot is
    // out; other canopy streams complete with kResetSound directly.
    case kEjectionEndedSound: Post(SOUND_CUE_MESSAGE_CLASS, kResetSound); break;
    case kReturnToAircraftSound:  // pilot out ends
      bPilotOut = 0;
      StopSFX(SlotNumber(kWindSlot));
      // Undoes the V - 1700 that kChuteOpeningSound may have left on the slot.
      Atten(SlotNumber(kWindSlot), V);
      break;
    case kChuteOpeningSound: Atten(SlotNumber(kWindSlot), V - 1700); break;  // wind under the parachute
    case kGunsOffSound:
      StopSFX(SlotNumber(kGunsLeftSlot));
      StopSFX(SlotNumber(kGunsRightSlot));
      break;
    case kBellySlideLandSound: PlaySFX(SlotNumber(kDirtDitchSlot), 0, 0, V); break;  // ditching
    case kBellySlideWaterSound: PlaySFX(SlotNumber(kWaterDitchSlot), 0, 0, V); break;
    case kBellySlideOverSound:
      // Both ditch slots loop, so a slide needs this cue to end its sound.
      StopSFX(SlotNumber(kDirtDitchSlot));
      StopSFX(SlotNumber(kWaterDitchSlot));
      break;
    default:
      // Each Start call ignores numbers outside its group, so a request can be offered to them in
      // turn. Effects come before the test and play even with the pilot out.
      StartEffectStream(request);
      if (bPilotOut || !bVoicesOn) break;
      StartVoiceStream(request);
      StartF86VoiceStream(request);
      StartTrainingStream(request);
      StartRadioStream(request);
  }
}
