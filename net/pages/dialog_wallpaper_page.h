#pragma once
// Page 108, "MultiDialogWallpaper": the picture behind the connection
// dialogs. On entry it takes the queued connection request (modem host,
// modem join or network); at the third update after entry, once the
// wallpaper has been drawn, it opens the connection and runs the session
// step of that choice, then goes on to the lobby page of the choice (36, 4
// or 106). A failure closes what was opened, ends the network game mode and
// goes back to page 105.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_MultiDialogWallpaper(CMenuPage* page);
// Events 2, 3 and 6; always 1.
int MultiWallPaper(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);

// The remembered choice (1 modem host, 2 modem join, 3 network) and update
// counter, as a new run has them.
void ResetWallpaperState();
