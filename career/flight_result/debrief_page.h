#pragma once
// Page 69, the debrief: the result of the flight just flown in eight boxes,
// six one-digit counters and comment lines, and a dial of three positions
// with a "confirm" lever: fly again, report (the USAF briefing room or the
// Soviet air base) and, preset after a complete mission, the way on in the
// career (the go-home movie, the new tour's movie or the air base), else the
// credits.
//
// At its first entry for a posted result of a career flight (game mode 0)
// the page applies the result to the current pilot's record and saves it;
// a return from the set-up page shows the same page and applies nothing.

#include <cstdint>

#include "core/page_ids.h"

class CGame;
class CMenuPage;
struct DebriefDecision;
struct HotSpotHit;

void def_Debrief(CMenuPage* page);
int sel_Debrief(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);

// Boxes, comments and counters from the mission result and what it decided
// (career/flight_result/debrief_decision.h); writes nothing into the result.
void FillDebriefPage(CMenuPage* page, CGame* game, const DebriefDecision& decision);
// The comment of the first outcome flag set into the comment item.
void ShowOutcomeComment(CMenuPage* page, CGame* game, int32_t useThird);
void ApplyDebriefChoice(int32_t choice, CGame* game, CMenuPage* page);
// Leaves for `id` at the end of the confirm animation, not recorded as the
// target's previous page.
void LeavePageTo(CMenuPage* page, PageId id);

// The dial position, kept for the run (0..2).
int32_t DebriefDialPosition();
// The run's debrief state back to program start (the tests run many).
void ResetDebriefRunState();
