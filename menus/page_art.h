#pragma once
// Page art: the surfaces of a page loaded from the menu art archive
// "KelvoData\RelArtWork.tmr" (entries found by the part of a name after its
// last backslash), released when the page is left, and the page drawn by
// queuing its background and item blits on the screen layer, which carries
// them out later in the frame. Every failure is reported with its numbered
// text and returned as 0.

#include <cstdint>

#include "platform/surface/surface_result.h"

class CMenuPage;
class CScreenObj;
class TamrelFile;
namespace platform {
class DisplayDevice;
class Surface;
}  // namespace platform

// The display device that makes the surfaces and the screen layer that gets
// the blits.
void dd_setpgtarget(platform::DisplayDevice* directDraw, CScreenObj* screen);
// The menu art archive the loads read (null: none open).
void SetMenuArtArchive(TamrelFile* archive);
TamrelFile* GetMenuArtArchive();

// The current background variant and every associated surface flagged in
// use; what the page held before is released first.
int dd_loadpage(CMenuPage* page);
int dd_load_assc_surf(CMenuPage* page, int32_t index);
// Releases associated surfaces 1..29 (not the background).
int dd_freepgsurf(CMenuPage* page);
// Queues a rectangle of the background at (x, y): 1 queued, 0 refused, -1
// no background.
int dd_uppgsurf(CMenuPage* page, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);
// Queues one frame blit from surface `index` (loaded on first use) with the
// key {on, red, green, blue}.
int dd_up_pgblt(CMenuPage* page, int32_t index, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x,
                int32_t y, const int32_t* key);
// The whole page: the background's top 640 x 480, then the visible items of
// layer 0, then those of layer 1.
int up_pg(CMenuPage* page);

// Text in "Courier New" on a surface, at the rectangle's top, left-aligned
// or centred, clipped to the rectangle; 0 without a device context.
int dd_draw_text(platform::Surface* surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 const char* text, int32_t height, int32_t width, int32_t weight, int32_t red, int32_t green,
                 int32_t blue, int32_t leftAligned);
// A blit without colour key, tried again while the surface is still drawing.
platform::SurfaceResult dd_bltfast_retry(platform::Surface* source, platform::Surface* target, int32_t left,
                                         int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);
