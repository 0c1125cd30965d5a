#pragma once
// The movie pages: full-screen movies with no art, items or hot spots. The
// menu process plays the page's movie and goes to NextPageId when it ends:
// the publisher movie (81) and the logo movie (82) lead to the demo main menu
// (109); the credits (83) end the program; the aircraft scenes (73-77) greet
// a pilot on the way to the air base (19, 46); the victory parades (78, 79)
// end a career at the retired menu (84); the intro (17) and the F-51 scene
// (18) are reached by no page. A page that follows a movie with
// bPassPrevOn inherits the movie page's previous page.

#include <cstdint>

class CGame;
class CMenuPage;
struct HotSpotHit;

void def_OlvaneIntroAnim(CMenuPage* page);
void def_LogoAnim(CMenuPage* page);
void def_CreditsAnim(CMenuPage* page);
void def_TamrelIntroAnim(CMenuPage* page);
void def_F51SceneAnim(CMenuPage* page);
void def_F51Scene(CMenuPage* page);
void def_F80Scene(CMenuPage* page);
void def_F86Scene(CMenuPage* page);
void def_YakScene(CMenuPage* page);
void def_MigScene(CMenuPage* page);
void def_USVictoryParade(CMenuPage* page);
void def_USSRVictoryParade(CMenuPage* page);

// The victory parades: on entry the retired menu becomes the next page; a
// click (no spot exists, so none comes) would stop every streamed sound and
// leave.
int sel_GoHomeAnim(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game);
