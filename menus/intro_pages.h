#pragma once
// Two pages that no page leads to. Page 1, "Intro", shows its picture for
// three seconds (or until a click) and then goes to the main menu (104).
// Page 25, "smoke_anim", is drawn like an art page with the standalone
// page's knob layout (its movie is never played) and has no handler.

class CMenuPage;

void def_Intro(CMenuPage* page);
void def_SmokeAnim(CMenuPage* page);
