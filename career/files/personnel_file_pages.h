#pragma once
// The personnel files of the operations rooms (40 US Air Force, 44 Soviet)
// and of a retired pilot (85, 86): name, squadron, rank, discipline,
// successful missions, victories and the decorations held; the career file
// adds the mission the pilot is on, the room lamps, the flight lever and a
// file button back to the cabinet, the retirement file a return button to
// the retired menu (84).

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_USAF_YourFile(CMenuPage* page);
void def_RUS_YourFile(CMenuPage* page);
void def_USAF_RetFile(CMenuPage* page);
void def_RUS_RetFile(CMenuPage* page);
int sel_USAF_YourFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_YourFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_USAF_RetFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_RetFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
