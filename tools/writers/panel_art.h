#pragma once
// Stand-in view art of the cockpit families, as 8-bit palettised pictures for
// the real-time art archive. Every view picture holds at least the view's
// visible size and every area its devices take from it; the key colour
// (255, 0, 247) fills what the 3D view shows through. Main and auxiliary
// panels carry a dial face under every dial, its ticks placed by the dial's
// own angle law so that the needles point at the values they show, and
// every state picture of their panel layout (lamps dark and lit with their
// labels, lever and switch positions, sight plates, the pipper and its
// blank, the Yak-9's gun flashes) at its layout rectangle, with the digit and
// name glyph sheet below row 400; side
// views carry the canopy frame and their intact, damaged and gun-flash
// pictures; the right-side console carries the radio panel and a kneeboard
// board. A tint per time of day and a family mark make each picture
// recognisable.

#include <string>
#include <vector>

#include "cockpit/panels/panel_indicators.h"
#include "cockpit/views/cockpit_family.h"
#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

// Palette index of the key colour in every panel picture.
inline constexpr uint8_t kPanelKeyIndex = 0;

struct PanelArtSize {
  int width = 0;
  int height = 0;
};

// Views 0-1 are 640x560 (indicator pictures below row 400), the right side
// 640x680; the others their visible size, widened for the areas their
// devices take.
PanelArtSize PanelArtSizeOf(CockpitFamily family, int view);

Bmp8Image MakePanelArt(CockpitFamily family, int view, int timeOfDay);

// The archive entries of one family at one time of day: its twelve views,
// named by the file part of their art names (the two right-side views share
// one picture).
std::vector<ArchiveEntry> PanelArtEntries(CockpitFamily family, int timeOfDay);
// Every family's views at every time of day, each picture once.
std::vector<ArchiveSource> AllPanelArtSources();

// The panel's letters are 3 x 5 font pixels, one column apart.
inline constexpr int kPanelGlyphAdvance = 4;
// The word a lamp or lever of that width shows (a shorter one where the
// word does not fit; none where neither does, or for other indicators).
std::string PanelWordFor(PanelIndicator indicator, int width);
// Whether the panel's font draws the character.
bool PanelFontHas(char c);

// The radio readout's two rows of digits on the main and auxiliary panels:
// the contact's height in thousands of feet and its distance in miles, each
// as tens, units and tenths. The panel under a row is a dark window with a
// decimal point between the units and the tenths, and the row's unit is
// written right of it.
struct ReadoutRow {
  PanelIndicator tens, units, tenths;
  const char* unit;
};
inline constexpr ReadoutRow kReadoutRows[2] = {
    {PanelIndicator::AdfAlt100, PanelIndicator::AdfAlt10, PanelIndicator::AdfAlt1, "KFT"},
    {PanelIndicator::AdfDist100, PanelIndicator::AdfDist10, PanelIndicator::AdfDist1, "MI"},
};

// The file part of a view's art name ("f86_main_dusk.bmp").
std::string PanelEntryName(CockpitFamily family, int view, int timeOfDay);

}  // namespace writers
