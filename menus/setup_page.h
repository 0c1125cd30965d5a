#pragma once
// Page 70, "setup menu page": eight boxes for the display and control
// switches, the effects and voice volume sliders (heard at once while the
// page shows) and the texture distance and detail sliders. It edits the
// staging settings; "confirm" and "joystick" apply and save them, "previous"
// and "main" leave them, and every way out posts the live volumes again.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_SetupMenu(CMenuPage* page);
// Events 1 to 3; returns 1.
int sel_SetupMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);

// Box n (1..8) off (frame 0) or on (frame 2); knob k at position i; slide
// bar k at a frame (0 silent, 1 active).
void SetBoxOff(CMenuPage* page, int32_t n);
void SetBoxOn(CMenuPage* page, int32_t n);
void SetSlidePos(CMenuPage* page, int32_t k, int32_t i);
void SetSlideBar(CMenuPage* page, int32_t k, int32_t frame);
// Knob k at the grid position of the staging volume `setting` (the nearest
// one off the grid), with its preview posted and, when asked, the click.
void ShowVolumeSlider(CMenuPage* page, CGame* game, int32_t setting, int32_t k, int32_t click);
// The staging value stepped by `step` grid steps (0 only shows it) and its
// knob set; a value off its grid reports itself and shows at position 0.
void ShowTextureDistance(CMenuPage* page, CGame* game, int32_t step);
void ShowTextureDetail(CMenuPage* page, CGame* game, int32_t step);
// The box click: box n switches, on only where the device allows it.
void ToggleSetupBox(int32_t event, const HotSpotHit* spot, CMenuPage* page, CGame* game);
