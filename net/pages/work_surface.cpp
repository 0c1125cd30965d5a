/*
 * Returns at once for a surface the page already holds, so what was drawn there survives.
 */
#include "net/pages/work_surface.h"

#include "menus/menu_page.h"
#include "menus/page_art.h"

int LoadOnDemand(CMenuPage* page, int32_t index) {
  if (index >= 1 && index < kMaxSurfaces && page->pSurface[index]) return 1;
  return dd_load_assc_surf(page, index);
}
