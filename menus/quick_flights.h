#pragma once
// The two quick flights of the front end, both quick custom combats (game
// mode 11) for the US Air Force with the player's plane unlimited: the main
// menu's "fly now" (four F-86s against two Yak-9s and two La-7s, the
// mission's own skills) and the standalone page's "go fly" (four F-51s
// against four IL-10s, skill 0). The pilot's career aircraft is kept as the
// previous aircraft, which the menus restore after the flight.

class CGame;

void SetFlyNowFlight(CGame* game);
void SetGoFlyFlight(CGame* game);
