/*
 * Turns incoming messages into force effects on the game's stick. Execute empties the mailbox and
 * passes sound requests to one switch and flight events to another, and these start, stop or
 * retune effects. The stick is taken from the game at construction and is only borrowed: the
 * destructor clears the pointer without deleting it. Ends of streamed sounds are in the class mask
 * too, but match neither branch and are dropped.
 */
#include "audio/force_feedback_obj.h"

#include "audio/force_feedback_stick.h"
#include "core/flight_event_messages.h"
#include "core/game.h"
#include "core/sound_ids.h"

CForceFeedbackObj::CForceFeedbackObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                     CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, FORCE_FEEDBACK_PROCESS_ID, 0, kClassMask),
      pStick(game->pForceStick) {}

int CForceFeedbackObj::Execute() {
  // A message of class 0 marks the empty mailbox.
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    // Without a stick the loop still reads on, so messages don't pile up.
    if (!pStick) continue;
    if (message.MsgClass == SOUND_CUE_MESSAGE_CLASS) OnSoundRequest(SoundOfNumber(message.MsgId));
    if (message.MsgClass == FLIGHT_EVENT_MESSAGE_CLASS) OnFlightEvent(message);
  }
  return 1;
}

void CForceFeedbackObj::OnSoundRequest(SoundId request) {
  CForceFeedbackStick& stick = *pStick;
  switch (request) {
    case kMachineGunSound: stick.Start(stick.GunEffect); break;
    case kCannonSound: stick.Start(stick.CannonEffect); break;
    case kLeftTyreSound:
    case kRightTyreSound: stick.Start(stick.TouchdownEffect); break;
    case kRocketLaunchSound: stick.Start(stick.RocketEffect); break;
    // Shares the impact effect, so it plays in the direction the last impact event left there.
    case kEjectionSeatSound: stick.Start(stick.ImpactEffect); break;
    case kGunsOffSound: stick.Stop(stick.GunEffect); break;
    default: break;  // the other sounds shake nothing
  }
}

void CForceFeedbackObj::OnFlightEvent(const ProcessMsg& message) {
  CForceFeedbackStick& stick = *pStick;
  switch (message.MsgId) {
    case kThumpEffect: stick.Start(stick.CannonEffect); break;
    case kTurbulenceEffect:
      // The effect is retuned before it starts, so that it begins with the new period and
      // magnitude.
      stick.SetBuffet(ValueToFloat(message.Value2));
      stick.Start(stick.Buffet);
      break;
    case kImpactEffect:
      stick.SetDirection(stick.ImpactEffect, message.Value1);
      stick.Start(stick.ImpactEffect);
      break;
    case kGroundBumpEffect: stick.Start(stick.Rumble); break;
    case kStallBuffetEffect: stick.Start(stick.StickShakerEffect); break;
    case kVibrationEffect:
      stick.SetShaker(ValueToFloat(message.Value2));
      stick.Start(stick.Shaker);
      break;
    case kFlightStartEffect:
      // The duration is lifted before the start, so the stick force doesn't run out after the
      // length given in its file.
      stick.SetUnlimited(stick.StickForceEffect);
      stick.Start(stick.StickForceEffect);
      break;
    case kBackToMenusEffect: stick.StopAll(); break;
    case kTakeOffChangeEffect: stick.Stop(stick.Shaker); break;
    case kSwitchClickEffect: stick.Start(stick.SwitchClickEffect); break;
    case kBellySlideEffect: stick.Start(stick.TouchdownEffect); break;
  }
}
