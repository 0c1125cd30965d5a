#pragma once
// The programmer's keys on the menu pages, read for every character while
// the game's programmer flag is set. "1" leaves for the programmer's test
// flight (game mode 2, no service) when the menus are not already being
// left; pressed again during the departure it cancels it and stays on the
// main menu.

class CGame;
class CMenuPage;

void HandleProgrammerKey(char key, CMenuPage* page, CGame* game);
