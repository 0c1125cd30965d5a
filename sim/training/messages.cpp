// The director's inbox: the stick while the instructor holds the controls,
// the lesson keys, the awaited key or character, the ends of spoken cues
// and the impacts of the player's stores.

#include <cmath>

#include "core/control_messages.h"
#include "core/game.h"
#include "core/sound_ids.h"
#include "render/world/world_object.h"
#include "sim/plane/plane_object.h"
#include "sim/training/training.h"

namespace {

constexpr float kStickCueGap = 15.0f;
constexpr float kStickFree = 0.5f;

}  // namespace

void CTraining::ReadMsgs() {
  for (ProcessMsg m = GetMsg(); m.MsgClass != 0; m = GetMsg()) {
    switch (uint32_t(m.MsgClass)) {
      case CONTROL_MESSAGE_CLASS: ReadControl(m); break;
      case STREAM_DONE_MESSAGE_CLASS:
        if (m.MsgId >= kFirstTrainingCue && m.MsgId <= kLastTrainingCue) VoiceEnded(m.MsgId);
        break;
      case WEAPON_IMPACT_MESSAGE_CLASS: ReadImpact(m); break;
      default: break;
    }
  }
}

void CTraining::ReadControl(const ProcessMsg& m) {
  switch (m.MsgId) {
    case kControlX:
    case kControlY: ReadStick(m.Value1); break;
    case kControlChar:
      ReadCharacter(m.Value1);
      if (!bAwaitDone && m.Value1 == AwaitedChar) {
        bAwaitDone = 1;
        if (pCurrent && pCurrent->AwaitDelay == -1 && pCurrent->AwaitSound != -1)
          PlayCue(pCurrent->AwaitSound, kQueued);
      }
      LastInput = m.Value1;
      break;
    case kControlKeyDown:
      if (!bAwaitDone && m.Value1 == AwaitedKey) {
        bAwaitDone = 1;
        if (pCurrent && pCurrent->AwaitDelay == -1 && pCurrent->AwaitSound != -1)
          PlayCue(pCurrent->AwaitSound, kQueued);
      }
      // Kept apart from the characters: F6 (117) is not "u".
      LastInput = kKeyInput | m.Value1;
      break;
    default: break;
  }
}

// A trainee who moves the stick while the instructor flies is told to let
// go, at most every 15 seconds.
void CTraining::ReadStick(int32_t value) {
  if (!pPlane->bInputLocked || pPlane->bInputBlocked) return;
  const float v = float(value) / 65536.0f * 2 - 1;
  if (std::fabs(v) <= kStickFree || fNow <= fLastStickCue + kStickCueGap) return;
  fLastStickCue = fNow;
  PlayCue(Cue(kStickRow, bRecovering ? 2 : 1), kAtOnce);
}

void CTraining::ReadCharacter(int32_t character) {
  switch (character) {
    case 'Y':
      if (!pPlane->bRemoved) ResetAll();
      break;
    case 'y':
      if (!pPlane->bRemoved && !pPlane->bOnGround && !bLessonOver) RestartLeg();
      break;
    case 'Q': RemoveCueText(CaptionCue); break;
    case 'w':
      if (!bLessonOver) {
        bLessonOver = 1;
        RemoveCueText(PlayingCue);
        PlayCue(Cue(kLessonEndRow, 1), kInterrupt);
      }
      pPlane->bInputLocked = 0;
      break;
    case 'r':
      if (IsGroundAttackLesson()) Rearm();
      break;
    case 'v':
      if (pGame->bIsProgrammer) bVoice = !bVoice;
      break;
    case 'c':
      if (pGame->bIsProgrammer) bEndAfterTakeOver = !bEndAfterTakeOver;
      break;
    default: break;
  }
}

void CTraining::ReadImpact(const ProcessMsg& m) {
  if (m.Value1 != pPlane->nPlaneId || !m.pData || NumImpacts >= kMaxImpacts) return;
  const auto* ordnance = static_cast<const CWorldObject*>(m.pData);
  for (Impact& impact : Impacts) {
    if (impact.Time != -1) continue;
    impact = {ordnance->vPosition, fNow};
    ++NumImpacts;
    return;
  }
}
