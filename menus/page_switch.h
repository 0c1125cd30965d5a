#pragma once
// The page operations the menu process runs every frame and the handlers
// call: finding pages, the page switch with its leave delay and previous-page
// bookkeeping, timed pages, hover highlighting, the knob, the seven-step
// "confirm" animation that leads into a flight, item animation and the click
// sounds. Times are tick counts in milliseconds.

#include <cstdint>

#include "core/page_ids.h"

class CGame;
class CMenuPage;

// 100 while the player stays in the menus, 101 once they are to be left.
inline constexpr int32_t kMenuExitStay = 100;
inline constexpr int32_t kMenuExitFly = 101;
int SetMenuExitCode(int32_t code);
int32_t GetMenuExitCode();

// The first record with that id; the "error" page when none has it.
CMenuPage* FindPage(PageId pageId);
// The page that `pageId`'s NextPageId names, with its PrevPageId set by the
// leaving page's flags.
CMenuPage* GoToNextPage(PageId pageId);
// The new current page id: the target once the leave flag is set and the
// leave delay has run out, else the current one.
PageId Ck_pg_sw(PageId currentId);

// The next CheckEntryDelay treats its page as newly entered.
void RestartEntryTimer();
// Module state back to program start (the tests run many menu sessions).
void ResetPageSwitchState();

// Sound requests of the pages: the single click (3) or, for a non-zero
// variant, the double click (4).
int PlayClickSound(int32_t variant);
