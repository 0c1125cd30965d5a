#include "audio/force_feedback_obj.h"

#include "audio/force_feedback_stick.h"
#include "core/game.h"
#include "core/sound_ids.h"

CForceFeedbackObj::CForceFeedbackObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                     CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, FORCE_FEEDBACK_PROCESS_ID, 0, kClassMask),
      pStick(game->pForceStick) {}

int CForceFeedbackObj::Execute() {
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (!pStick) continue;
    if (message.MsgClass == SOUND_CUE_MESSAGE_CLASS) OnSoundRequest(message.MsgId);
    if (message.MsgClass == FLIGHT_EVENT_MESSAGE_CLASS) OnFlightEvent(message);
  }
  return 1;
}

void CForceFeedbackObj::OnSoundRequest(int32_t request) {
  CForceFeedbackStick& stick = *pStick;
  switch (request) {
    case kMachineGunSound: stick.Start(stick.GunEffect); break;
    case kCannonSound: stick.Start(stick.CannonEffect); break;
    case kLeftTyreSound:
    case kRightTyreSound: stick.Start(stick.TouchdownEffect); break;
    case kRocketLaunchSound: stick.Start(stick.RocketEffect); break;
    case kEjectionSeatSound: stick.Start(stick.ImpactEffect); break;
    case kGunsOffSound: stick.Stop(stick.GunEffect); break;
  }
}

void CForceFeedbackObj::OnFlightEvent(const ProcessMsg& message) {
  CForceFeedbackStick& stick = *pStick;
  switch (message.MsgId) {
    case 1: stick.Start(stick.CannonEffect); break;
    case 2:
      stick.SetBuffet(ValueToFloat(message.Value2));
      stick.Start(stick.Buffet);
      break;
    case 3:
      stick.SetDirection(stick.ImpactEffect, message.Value1);
      stick.Start(stick.ImpactEffect);
      break;
    case 4: stick.Start(stick.Rumble); break;
    case 5: stick.Start(stick.StickShakerEffect); break;
    case 6:
      stick.SetShaker(ValueToFloat(message.Value2));
      stick.Start(stick.Shaker);
      break;
    case 7:
      stick.SetUnlimited(stick.StickForceEffect);
      stick.Start(stick.StickForceEffect);
      break;
    case 8: stick.StopAll(); break;
    case 9: stick.Stop(stick.Shaker); break;
    case 10: stick.Start(stick.SwitchClickEffect); break;
    case 11: stick.Start(stick.TouchdownEffect); break;
  }
}
