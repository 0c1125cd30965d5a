#pragma once
// The scrap book: the covers (91 US Air Force, 92 Soviet) and the ten book
// pages 94 to 103 that form one ring. "next" goes forward, "exit" one page
// back, and the covers lead back to the retired menu (84). The pages read no
// pilot data.

#include <cstdint>

class CMenuPage;
struct HotSpotHit;

void def_USAF_ScrapBook(CMenuPage* page);
void def_RUS_ScrapBook(CMenuPage* page);
// Fills book page 94..103 by the PageId the builder set.
void def_ScrapBookPage(CMenuPage* page);
int sel_USAF_ScrapBook(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_RUS_ScrapBook(int32_t event, HotSpotHit* spot, CMenuPage* page);
int sel_ScrapBookPage(int32_t event, HotSpotHit* spot, CMenuPage* page);
