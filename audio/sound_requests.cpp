// The sound requests the manager answers from its own slots (class 4, id =
// request number); V is the effects volume at the time of the request.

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
  const int32_t request = message.MsgId;
  if (request >= kFirstHitSound && request <= kLastHitSound) {  // hits on the own plane
    PlaySFX(71 + request - kFirstHitSound, 0, 0, V);
    return;
  }
  switch (request) {
    case kMachineGunSound:
      if (!IsPlaying(58)) {
        PlaySFX(58, kLeft, kRandomStart, V);
        PlaySFX(59, kRight, kRandomStart, V);
      }
      break;
    case kCannonSound: PlaySFX(60, 0, 0, V); break;
    case kClickSound: PlaySFX(61, 0, 0, V); break;
    case kDoubleClickSound: PlaySFX(62, 0, 0, V); break;
    case kResetSound: OnWind(); break;
    case kLeftTyreSound: PlaySFX(64, kLeft, 0, V); break;
    case kRightTyreSound: PlaySFX(65, kRight, 0, V); break;
    case kEngineStopSound: OnEngineStopped(); break;
    case kModemResetSound: bEngineStopped = 0; break;
    case kHumanCrashSound:
      bVoicesOn = 0;
      StopSFX(70);
      StopSFX(66);
      break;
    case kEngineLevelSound: OnEngineLevel(value2); break;
    case kJetEngineSound: OnEngineSet(true); break;
    case kPropellerEngineSound: OnEngineSet(false); break;
    case kOutsideViewSound: OnOutsideView(); break;
    case kCockpitViewSound: OnCockpitView(); break;
    case kWindSound: OnAirflow(value2); break;
    case kTriggerSound: PlaySFX(67, 0, 0, V); break;
    case kParachuteFallSound:  // engine fading away
      if (CurrentEngineSample != kNoEngineSample) Atten(CurrentEngineSample, TruncateClamped(value2 * 0.004f * -2000.0f));
      break;
    case kEjectionSeatSound:
      Post(SOUND_CUE_MESSAGE_CLASS, kEjectionSound);
      if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
      StopSFX(70);
      break;
    case kJumpSound:
      bPilotOut = 1;
      StopSFX(70);
      StopSFX(66);
      break;
    case kEjectionEndedSound: Post(SOUND_CUE_MESSAGE_CLASS, kResetSound); break;
    case kReturnToAircraftSound:  // pilot out ends
      bPilotOut = 0;
      StopSFX(69);
      Atten(69, V);
      break;
    case kChuteOpeningSound: Atten(69, V - 1700); break;  // wind under the parachute
    case kGunsOffSound:
      StopSFX(58);
      StopSFX(59);
      break;
    case kBellySlideLandSound: PlaySFX(77, 0, 0, V); break;  // ditching
    case kBellySlideWaterSound: PlaySFX(78, 0, 0, V); break;
    case kBellySlideOverSound:
      StopSFX(77);
      StopSFX(78);
      break;
    default:
      StartEffectStream(request);
      if (bPilotOut || !bVoicesOn) break;
      StartVoiceStream(request);
      StartF86VoiceStream(request);
      StartTrainingStream(request);
      StartRadioStream(request);
  }
}
