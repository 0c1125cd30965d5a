#pragma once
// The training choice pages of the US Air Force (67) and the Soviet air
// force (68): four kinds of training on a knob and as four pictures (air
// combat, ground attack, navigation, takeoff). "confirm" queues the choice
// as a training request (kind 2) and goes on: air combat to the custom
// combat page, the others to the training menu.

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_Train_AF_Select(CMenuPage* page);
void def_Train_RUS_Select(CMenuPage* page);
int sel_Train_AF_Select(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_Train_RUS_Select(int32_t event, HotSpotHit* spot, CMenuPage* page);
