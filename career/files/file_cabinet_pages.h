#pragma once
// The file cabinets of the operations rooms (42 US Air Force, 53 Soviet),
// whose two folders open the flight leaders' file and the pilot's personnel
// file, and the flight leaders' files (41, 54), which show the leaders of
// the pilot's tour and return to the cabinet.

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_USAF_FileCab(CMenuPage* page);
void def_RUS_FileCab(CMenuPage* page);
void def_USAF_LeadFile(CMenuPage* page);
void def_RUS_LeadFile(CMenuPage* page);
int sel_USAF_FileCab(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_FileCab(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_USAF_LeadFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_LeadFile(int32_t event, HotSpotHit* spot, CMenuPage* page);
