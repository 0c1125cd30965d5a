#pragma once
// The logon page's handler (page 47): the roster of the current service as a
// table, a row picked with a hand pointing at it, a name typed into a free
// row (a new pilot in the file), a pilot removed after a confirmation, and a
// pilot confirmed: loaded as the service's current pilot and led on to the
// tour movie, the retired menu, the air base or the training choice.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

// Events 1 to 4; 0 when the work or blank surface cannot be loaded.
int sel_AF_LOGON(int32_t event, HotSpotHit* spot, CMenuPage* page, char character, CGame* game);

// The new-pilot flag of each service's rows lasts for the run; this clears
// them (a new run in the tests).
void ResetLogonRunState();
