#pragma once
// Page 71, "JOYSTICK menu page": a box for each of the 25 flight commands.
// A click makes a box wait; the next joystick button pattern binds the
// command to it (the pattern's old command and the command's other patterns
// let go); clicking the waiting box again unbinds the command. A pattern
// pressed with no box waiting lights its command's box, and again unlights
// it. The page edits a working copy of the game's joystick map; "confirm"
// saves it, "previous" and "main" keep it for the next visit unsaved.

#include <array>
#include <cstdint>
#include <string>

#include "menus/joystick_layout.h"
#include "menus/settings_files.h"

class CGame;
class CMenuPage;
struct HotSpotHit;

inline constexpr uint8_t kJoyUnbound = 100;
inline constexpr uint8_t kJoyWaiting = 101;
inline constexpr uint8_t kJoyBound = 102;

// The working state, kept for the run.
extern JoyMapArray JoyWork;
extern std::array<uint8_t, kJoyBoxes> JoyBoxState;
extern int32_t JoyLitBox;  // the bound box a button lit, -1 none

void def_JoyStickMenu(CMenuPage* page);
// Events 1, 2, 3 and 5 (a button pattern in the page's JoyCode); returns 1.
int sel_JoyStickMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);

// "box<i>", the item and spot of box i.
std::string JoyBoxName(int32_t box);
// The working copy from the game's map, the boxes bound by it.
void LoadJoyPage(CMenuPage* page, CGame* game);
// The working copy back to the eight default bindings.
void ResetJoyDefaults(CMenuPage* page, CGame* game);
// Every pattern but `pattern` lets go of the command.
void ClearOtherBindings(int32_t command, int32_t pattern, CGame* game);
void ShowBoundBoxes(CMenuPage* page);
// A click on box `box`, or with the page's JoyCode set a button pattern.
void HandleJoyBox(CMenuPage* page, CGame* game, int32_t box);
// True when 150 ms have passed since the last button code acted (a held
// button repeats at that rate while the frames run on).
bool WaitJoyRepeat();
void SetZoomBox(CMenuPage* page, int32_t frame);
// The working state back to program start (a new run in the tests).
void ResetJoyStickPageState();
