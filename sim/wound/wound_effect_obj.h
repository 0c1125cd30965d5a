#pragma once
// The wound effect of the human pilot's aircraft (process id 19, no
// messages read), made once when its pilot is wounded. While the pilot stays
// wounded it drives spells of black-out: the level climbs to full black,
// holds, and clears again, NumSpells times over fTotalTime seconds, with the
// sound muffled in step and the autopilot cut while the pilot is out; the
// last spell holds, and once the time is up the pilot stays black.

#include <cstdint>

#include "core/process.h"

class CPlaneObject;

// An integer from a to b inclusive; a when b <= a.
int32_t RandomBetween(int32_t a, int32_t b);

class CWoundEffectObj : public CProcessObj {
 public:
  static constexpr int32_t kFullBlack = 100;

  CWoundEffectObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                  CPlaneObject* plane);
  // Posts a left click off the screen, so a black-out overlay waiting for a
  // click lets go.
  ~CWoundEffectObj() override;

  int Execute() override;

  CExecuteList* pExecList;
  CPlaneObject* pPlane;
  int32_t NumSpells;
  int32_t SpellIndex = 1;
  float fDarkenTimeStep = 0;
  float fClearTimeStep = 0;
  float fHoldTimeStep = 5.0f;
  int32_t FloorLevelStep = 0;
  float fDarkenTime = 0.5f;
  float fClearTime = 0.5f;
  float fTotalTime;
  int32_t NumLevels = kFullBlack;
  float fLevelStep;
  float fClearLevelStep;
  float fHoldTime = 3.0f;
  float fClock = 0;
  float fSpellGap;
  int32_t Direction = 1;
  int32_t Level = 0;
  int32_t FloorLevel = 0;
  float fNextTime = 0;
  int32_t bHolding = 0;
  int32_t bWasWounded = 0;
  float fLastTime = 0;
  float fPassTime = 0;  // frame time of the last wounded pass
  float fSavedAutopilot = 0;
  float fStartTime = 0;

 private:
  void StartWound(float t);
  void StepSpell(float t, float dt, bool firstStep);
  void Darken(float dt, bool firstStep);
  void Clear(float t, float dt);
  void EndSpell(float t);
  void PostLevel();
};
