#include "sim/wound/wound_effect_obj.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/blackout_messages.h"
#include "core/control_messages.h"
#include "core/execute_list.h"
#include "core/process_ids.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "sim/plane/plane_frame.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kOffScreen = 4095;
constexpr float kNever = 1e10f;
// Once the time is up the picture darkens by 10 levels a nominal pass, by the
// frame time (at least a level a pass), so it goes black in a third of a
// second whatever the display's rate.
constexpr float kTimeUpClimbPerPass = 10.0f;

int32_t TimeUpClimb(float dt) {
  return std::max(1, int32_t(std::lround(kTimeUpClimbPerPass * kNominalPassRate * dt)));
}

}  // namespace

int32_t RandomBetween(int32_t a, int32_t b) {
  if (b <= a) return a;
  return a + std::rand() % (b - a + 1);
}

CWoundEffectObj::CWoundEffectObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle, CPlaneObject* plane)
    : CProcessObj(game, executeList, postOffice, gameHandle, WOUND_EFFECT_PROCESS_ID, 0, 0),
      pExecList(executeList),
      pPlane(plane),
      NumSpells(RandomBetween(3, 6)),
      fTotalTime(float(RandomBetween(120, 240))),
      fLevelStep(fDarkenTime / NumLevels),
      fClearLevelStep(fClearTime / NumLevels),
      fSpellGap(fTotalTime / NumSpells) {}

CWoundEffectObj::~CWoundEffectObj() {
  Post(CONTROL_MESSAGE_CLASS, kLeftClick, MessageValue::FromInt(kOffScreen | (kOffScreen << 16)));
}

int CWoundEffectObj::Execute() {
  if (pPlane->bPilotWounded) {
    const float t = float(pExecList->FrameTime);
    const float dt = t - fLastTime;
    fClock += dt;
    if (!bWasWounded) StartWound(t);
    if (fTotalTime - (t - fStartTime) <= 0) {
      // Time is up: the pilot blacks out for good.
      if (Level < kFullBlack) Level = std::min(Level + TimeUpClimb(t - fPassTime), int32_t(kFullBlack));
    } else {
      const bool firstStep = fLastTime == 0;
      fLastTime = t;
      StepSpell(t, dt, firstStep);
    }
    fPassTime = t;
    PostLevel();
  }
  bWasWounded = pPlane->bPilotWounded;
  return 1;
}

// The first spell starts at once.
void CWoundEffectObj::StartWound(float t) {
  Post(SOUND_CUE_MESSAGE_CLASS,
       SoundOfNumber(RandomBetween(SoundNumber(kFirstWoundSound), SoundNumber(kLastWoundSound))));
  fStartTime = t;
  fClock = t + fSpellGap;
  fNextTime = t + fLevelStep;
}

void CWoundEffectObj::StepSpell(float t, float dt, bool firstStep) {
  if (fClock > fNextTime && !bHolding) {
    Level += Direction;
    if (Direction > 0) {
      Darken(dt, firstStep);
    } else {
      Clear(t, dt);
    }
  } else if (bHolding && fClock > fNextTime) {
    fNextTime = fClock + fClearLevelStep;
    Direction = -1;
    bHolding = 0;
  }
}

// A long frame catches up the levels it covered; at full black the pilot
// lets go of the autopilot and the spell holds (the last one for good).
void CWoundEffectObj::Darken(float dt, bool firstStep) {
  if (fLevelStep < dt && !firstStep) Level += int32_t(dt / fLevelStep);
  if (Level >= kFullBlack) {
    bHolding = 1;
    if (pPlane->fAutopilot > 0) {
      fSavedAutopilot = pPlane->fAutopilot;
      pPlane->fAutopilot = 0;
    } else {
      fSavedAutopilot = 0;
    }
    fNextTime = SpellIndex == NumSpells ? kNever : fClock + fHoldTime;
    Level = kFullBlack;
  }
  fNextTime += fLevelStep;
}

// A frame longer than a clearing step catches up the levels it covered,
// counted in darkening steps (equal to clearing steps while the spells keep
// their start times).
void CWoundEffectObj::Clear(float t, float dt) {
  if (fClearLevelStep < dt) Level -= int32_t(dt / fLevelStep);
  if (Level > FloorLevel) {
    fNextTime += fClearLevelStep;
    return;
  }
  EndSpell(t);
}

// The next spell's gap is measured from the effect's time so far and the
// spells still to come.
void CWoundEffectObj::EndSpell(float t) {
  Post(SOUND_CONTROL_MESSAGE_CLASS, kSoundStepEffectsVolume, {}, MessageValue::FromFloat(1.0f));
  if (fSavedAutopilot > 0) pPlane->fAutopilot = fSavedAutopilot;
  Direction = 1;
  Level = FloorLevel;
  const float elapsed = t - fStartTime;
  const int32_t spellsLeft = NumSpells - SpellIndex + 1;
  ++SpellIndex;
  fSpellGap = fTotalTime - elapsed / spellsLeft;
  fDarkenTime += fDarkenTimeStep;
  fLevelStep = fDarkenTime / NumLevels;
  fNextTime = (fSpellGap + fHoldTime) / spellsLeft;
  fClearTime += fClearTimeStep;
  fClearLevelStep = fClearTime / NumLevels;
  fClock = 0;
  FloorLevel += FloorLevelStep;
  fHoldTime += fHoldTimeStep;
  fNextTime += fClearLevelStep;
}

void CWoundEffectObj::PostLevel() {
  if (Level <= 0) return;
  Post(BLACKOUT_MESSAGE_CLASS, kBlackOutLevel, MessageValue::FromInt(Level));
  Post(SOUND_CONTROL_MESSAGE_CLASS, kSoundStepEffectsVolume, MessageValue::FromInt(-30 * Level),
       MessageValue::FromFloat(1.0f));
}
