// The programmer keys: single typed characters that fly test flights, jump
// to pages or feed a made-up mission result into the career. They need the
// programmer flag; '5' and '7' to '9' also act once the cheats are unlocked.

#include "core/game.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/service_id.h"
#include "core/training_lessons.h"
#include "menus/menu_page.h"
#include "menus/menu_page_obj.h"
#include "menus/page_switch.h"

namespace {

constexpr int32_t kVictoryLimit = 110;

MadeUpResultIntake madeUpResultIntake = nullptr;

int32_t AirVictories(const CGame& game) {
  const CPlayerData* pilot = CurrentPilot(game);
  return pilot ? pilot->num_vics : 0;
}

}  // namespace

void SetMadeUpResultIntake(MadeUpResultIntake intake) { madeUpResultIntake = intake; }

// The menus depart for a flight at the end of the next frame.
void CMenuPageObj::Fly() {
  SetMenuExitCode(kMenuExitFly);
  CMenuPage* page = CurrentPage();
  page->NextPageId = FLY_PAGE_ID;
  page->bLeavePage = 1;
}

void CMenuPageObj::LeaveForPage(PageId pageId) {
  CMenuPage* page = CurrentPage();
  page->NextPageId = pageId;
  page->bLeavePage = 1;
}

void CMenuPageObj::FlyLesson(GameModeId lessonMode) {
  if (GetMenuExitCode() != kMenuExitStay) return;
  pGame->Service = kAirForceService;
  pGame->GameMode = lessonMode;
  pGame->SkyTime = 0;
  if (pGame->pAFPilot) {
    pGame->pAFPilot->SetNextAircraft(LessonOfMode(lessonMode).Trainer);
    pGame->pAFPilot->AdvanceAircraft();
  }
  Fly();
}

// The made-up result of keys '5' to '8' goes to the career's intake; the
// result starts again from nothing.
void CMenuPageObj::PostDebugResult() {
  if (madeUpResultIntake) madeUpResultIntake(*pGame, DbgAirKills, DbgFriendlyKills, bDbgComplete, bDbgSuccess);
  DbgAirKills = DbgFriendlyKills = bDbgComplete = bDbgSuccess = 0;
}

void CMenuPageObj::ProgrammerKey(char character) {
  const bool programmer = pGame->bIsProgrammer != 0;
  const bool unlocked = pGame->bCheatsUnlocked != 0;
  switch (character) {
    case '!':
      if (!programmer) return;
      pGame->Service = kAirForceService;
      Fly();
      return;
    case '0':
      if (programmer && pGame->pAFPilot) pGame->pAFPilot->Reset();
      return;
    case '1':
      if (!programmer) return;
      if (GetMenuExitCode() == kMenuExitStay) {
        pGame->Service = kNoService;
        pGame->GameMode = kTestFlightMode;
        Fly();
      } else {
        SetMenuExitCode(kMenuExitStay);
        LeaveForPage(MAIN_MENU_PAGE_ID);
      }
      return;
    case '2':
      if (programmer) FlyLesson(kTakeoffT6);
      return;
    case '3':
      if (programmer) FlyLesson(kTakeoffT33);
      return;
    case '4':
      if (!programmer) return;
      SetMenuExitCode(kMenuExitStay);
      LeaveForPage(USAF_OPS_PAGE_ID);
      return;
    case '5':
      if (programmer) ++DbgAirKills;
      if (unlocked) DbgAirKills = AirVictories(*pGame) + DbgAirKills >= kVictoryLimit ? 0 : DbgAirKills + 1;
      return;
    case '6':
      if (programmer) ++DbgFriendlyKills;
      return;
    case '7':
      if (programmer || unlocked) bDbgComplete = 1;
      return;
    case '8':
      if (programmer || unlocked) bDbgSuccess = 1;
      return;
    case '9':
      if (programmer || unlocked) PostDebugResult();
      return;
    default: return;
  }
}
