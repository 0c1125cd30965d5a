#pragma once
// Page 80, mission over: after a flight that ended with the pilot killed,
// captured or rescued, one full-screen picture of the outcome for his
// service and its streamed voice; the page leaves when the voice ends or at
// a click anywhere, for the debrief (69) after a career flight, or after
// any other flight for the page that flight returns to (the custom combat
// page, the training menu, a main menu or a lobby), which the menu process
// names when it opens the menus.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

inline constexpr int32_t kMissionOverVariants = 9;
// The pictures of the background variants 0..8, archive names.
extern const char* const kMissionOverArt[kMissionOverVariants];

void def_MsnOver(CMenuPage* page);
int sel_MsnOver(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
