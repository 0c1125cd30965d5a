#pragma once
// The work and blank surfaces of the multiplayer pages hold what the pages
// drew into them (names, kills, the typed name) between events, so they are
// loaded from the art only when the page does not hold them yet.

#include <cstdint>

class CMenuPage;

// 1 when the associated surface is there (already or newly loaded), else 0.
int LoadOnDemand(CMenuPage* page, int32_t index);
