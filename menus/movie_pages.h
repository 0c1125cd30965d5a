#pragma once
// The movie pages of program start and end: the publisher movie (81) and the
// logo movie (82) lead to the demo main menu (109); the credits movie (83)
// ends the program. Each record is a full-screen movie with no art, items or
// hot spots; the menu process plays the movie and goes to NextPageId when it
// ends.

class CMenuPage;

void def_OlvaneIntroAnim(CMenuPage* page);
void def_LogoAnim(CMenuPage* page);
void def_CreditsAnim(CMenuPage* page);
