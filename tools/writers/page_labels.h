#pragma once
// The label pass over the stand-in menu art: every hot spot of every built
// page shows, inside its own area, words in label ink saying what clicking it
// does (the spot's name, and the page it leads to where its value names
// one). A spot the art already labels keeps its words; a spot too small for
// them gets them beside it, on a plate clear of the other spots and of the
// prompt band, with a line into the spot. Labels are drawn into whatever the
// player sees there at rest: the background, or every frame of the item over
// it, so they stay while the item changes frame.

#include <span>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "tools/writers/menu_art_set.h"
#include "tools/writers/page_picture.h"

class CHotSpotList;
class CMenuPage;

namespace writers {

// The pages of that list whose ids are named (every page when none are).
void LabelPageSpots(const CMenuPage* firstPage, MenuArtSet& art, std::span<const PageId> pageIds = {});

// The words for a control of that name and spot value on the page: the name
// without the words for a control's kind, and where it leads ("ops >
// operations") when the value is a page a player knows by name.
std::string ControlWords(const char* name, int32_t value, PageId ownPageId);
// The words for spot `spot` of the page; `firstPage` starts the list where
// the pages it leads to are found.
std::string SpotCaption(const CMenuPage& page, int spot, const CMenuPage* firstPage);

// Whether the spot is one the player can use on the page as it first shows:
// a lobby page's battle set-up spots act, and are labelled, only on the
// set-up picture; the custom-combat toggles of the limit no flight asks
// never show; a spot that acts only with its item (the training menu's
// weapon buttons) is labelled by that item's art alone.
bool SpotShownAtRest(const CMenuPage& page, int spot);

// Whether the spot's polygon (edges included) holds the point.
bool SpotHolds(const CHotSpotList& spots, int spot, int x, int y);
// A label a player cannot read whole: its plate is not a clean rectangle (another
// label, a leader line or a picture lies over it), or its words reach the edge
// of their plate (cut by the box they were drawn in, or by the page edge).
struct LabelFault {
  enum Kind { kOverlapped, kCut };
  LayoutRect plate;
  Kind kind;
};
std::vector<LabelFault> FindLabelFaults(const PagePicture& picture);

// The pixels in label ink (words or leader lines) inside the spot's polygon.
int LabelPixelsInSpot(const PagePicture& picture, const CHotSpotList& spots, int spot);

}  // namespace writers
