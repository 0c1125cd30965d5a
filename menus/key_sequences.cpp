#include "menus/key_sequences.h"

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "menus/menu_page_obj.h"

namespace {

constexpr const char* kDebugWord = "LevoveL";

KeyWord debugWord(kDebugWord);

}  // namespace

void CheckDebugKeyWord(char character) {
  CGame* game = GetGame();
  if (debugWord.Take(character) && game) game->bDebugFlag = 1;
}

void ResetDebugKeyWord() { debugWord = KeyWord(kDebugWord); }

// The programmer word on any page; the cheat words on the two air bases, the
// three cheats once unlocked and each only while its flag is still clear.
void CMenuPageObj::CheckKeySequences(char character) {
  if (ProgrammerWord.Take(character)) pGame->bIsProgrammer = 1;
  if (pGame->CurrentPage != USAF_BASE_PAGE_ID && pGame->CurrentPage != RUS_BASE_PAGE_ID) return;
  if (UnlockWord.Take(character)) pGame->bCheatsUnlocked = 1;
  if (!pGame->bCheatsUnlocked) return;
  if (!pGame->bUnlimitedFuel && FuelWord.Take(character)) pGame->bUnlimitedFuel = 1;
  if (!pGame->bUnlimitedAmmo && AmmoWord.Take(character)) pGame->bUnlimitedAmmo = 1;
  if (!pGame->bNoDamage && DamageWord.Take(character)) pGame->bNoDamage = 1;
}
