// The sound requests the manager answers from its own slots (class 4, id =
// request number); V is the effects volume at the time of the request.

#include "audio/sound_obj.h"
#include "audio/sound_values.h"

namespace {

constexpr int32_t kLeft = -10000;
constexpr int32_t kRight = 10000;
constexpr int32_t kRandomStart = 1;

}  // namespace

void CSoundObj::OnSoundRequest(const ProcessMsg& message) {
  const int32_t V = EffectsVolume;
  const float value2 = ValueToFloat(message.Value2);
  const int32_t request = message.MsgId;
  if (request >= 22 && request <= 27) {  // hits on the own plane
    PlaySFX(71 + request - 22, 0, 0, V);
    return;
  }
  switch (request) {
    case 0:  // guns firing
      if (!IsPlaying(58)) {
        PlaySFX(58, kLeft, kRandomStart, V);
        PlaySFX(59, kRight, kRandomStart, V);
      }
      break;
    case 1: PlaySFX(60, 0, 0, V); break;  // cannon
    case 3: PlaySFX(61, 0, 0, V); break;  // clicks
    case 4: PlaySFX(62, 0, 0, V); break;
    case 5: OnWind(); break;
    case 6: PlaySFX(64, kLeft, 0, V); break;  // tyre chirps
    case 7: PlaySFX(65, kRight, 0, V); break;
    case 51: OnEngineStopped(); break;
    case 52: bEngineStopped = 0; break;
    case 53:  // own plane lost
      bVoicesOn = 0;
      StopSFX(70);
      StopSFX(66);
      break;
    case 150: OnEngineLevel(value2); break;
    case 151: OnEngineSet(true); break;
    case 152: OnEngineSet(false); break;
    case 157: OnOutsideView(); break;
    case 158: OnCockpitView(); break;
    case 1006: OnAirflow(value2); break;
    case 1019: PlaySFX(67, 0, 0, V); break;  // trigger
    case 1070:  // engine fading away
      if (CurrentEngineSample != kNoEngineSample) Atten(CurrentEngineSample, TruncateClamped(value2 * 0.004f * -2000.0f));
      break;
    case 1071:  // ejection
      Post(SOUND_CUE_MESSAGE_CLASS, 15, 0, 0, nullptr);
      if (CurrentEngineSample != kNoEngineSample) StopSFX(CurrentEngineSample);
      StopSFX(70);
      break;
    case 1072:  // pilot out
      bPilotOut = 1;
      StopSFX(70);
      StopSFX(66);
      break;
    case 1073: Post(SOUND_CUE_MESSAGE_CLASS, 5, 0, 0, nullptr); break;
    case 1074:  // pilot out ends
      bPilotOut = 0;
      StopSFX(69);
      Atten(69, V);
      break;
    case 1078: Atten(69, V - 1700); break;  // wind under the parachute
    case 1178:                              // guns stop
      StopSFX(58);
      StopSFX(59);
      break;
    case 1258: PlaySFX(77, 0, 0, V); break;  // ditching
    case 1259: PlaySFX(78, 0, 0, V); break;
    case 1260:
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
