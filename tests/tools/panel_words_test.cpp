// The words on the stand-in cockpit panels: every lamp and lever of every
// cockpit's main and auxiliary panel shows a whole word of its own, in
// letters the panel's font draws, in every state picture; the radio
// readout's rows of digits show their decimal points and units.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cockpit/panels/panel_layouts.h"
#include "cockpit/views/instrument_sets.h"
#include "cockpit/views/picture_devices.h"
#include "tools/writers/panel_art.h"

namespace {

TEST(PanelWords, EveryLampAndLeverShowsAWholeWord) {
  for (CockpitFamily family : kCockpitFamilies) {
    const int32_t model = PanelModelIndexOf(family);
    for (int32_t view : {0, 1}) {
      const PanelLayout layout = LayoutOf(model, view);
      for (PanelIndicator indicator : AllPanelIndicators()) {
        const size_t i = size_t(IndexOf(indicator));
        if (!layout.stored[i] || !HasIndicator(model, view, indicator)) continue;
        if (writers::PanelWordFor(indicator, 1000).empty()) continue;  // shows no word: a sight, a counter
        for (int state = 0; state < FactsOf(indicator).states; ++state) {
          const PanelRect& r = layout.records[i].rects[state];
          if (r.right <= r.left) continue;
          const std::string word = writers::PanelWordFor(indicator, r.right - r.left);
          SCOPED_TRACE(std::string(FactsOf(indicator).name) + " of cockpit " + std::to_string(int(family)) +
                       ", view " + std::to_string(view));
          EXPECT_FALSE(word.empty()) << "no word fits " << r.right - r.left << " pixels";
          EXPECT_LE(int(word.size()) * writers::kPanelGlyphAdvance, r.right - r.left - 1) << word;
          for (char c : word) EXPECT_TRUE(writers::PanelFontHas(c)) << word << ": " << c;
        }
      }
    }
  }
}

// A rectangle of a panel picture, right and bottom exclusive.
struct Area {
  int left, top, right, bottom;
  bool Crosses(const Area& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// The bright ink the panel writes its words and marks in.
bool IsInk(const writers::Bmp8Image& picture, int x, int y) {
  const writers::BmpColor& c = picture.palette[picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)]];
  return c.red + c.green + c.blue > 600;
}

int InkIn(const writers::Bmp8Image& picture, const Area& area) {
  int ink = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) ink += IsInk(picture, x, y);
  }
  return ink;
}

// Each row of the radio readout, on every main and auxiliary panel, as a
// pilot reads it: a decimal point between the units and the tenths at the
// digits' foot (and nothing above it there), and the row's unit written
// right of the tenths, as wide as its letters, where no other indicator's
// picture and no dial covers it.
TEST(PanelWords, TheRadioReadoutsRowsShowTheirPointAndUnit) {
  const PanelRect glyph = AdfDigitRect(0);
  const int width = glyph.right - glyph.left, height = glyph.bottom - glyph.top;
  for (CockpitFamily family : kCockpitFamilies) {
    const int32_t model = PanelModelIndexOf(family);
    for (int32_t view : {0, 1}) {
      const writers::Bmp8Image picture = writers::MakePanelArt(family, view, 0);
      const PanelLayout layout = LayoutOf(model, view);
      for (const writers::ReadoutRow& row : writers::kReadoutRows) {
        SCOPED_TRACE(std::string(row.unit) + " row of cockpit " + std::to_string(int(family)) + ", view " +
                     std::to_string(view));
        const IndicatorRecord& units = layout.records[size_t(IndexOf(row.units))];
        const IndicatorRecord& tenths = layout.records[size_t(IndexOf(row.tenths))];
        const int y = tenths.y;
        EXPECT_GT(InkIn(picture, {units.x + width, y + height - 2, tenths.x, y + height}), 0) << "no point";
        EXPECT_EQ(InkIn(picture, {units.x + width, y, tenths.x, y + height - 3}), 0) << "more than a point";

        const int wordWidth = int(std::strlen(row.unit)) * writers::kPanelGlyphAdvance - 1;
        const Area unit = {tenths.x + width + 1, y, tenths.x + width + 5 + wordWidth, y + height};
        int first = unit.right, last = unit.left - 1;
        for (int x = unit.left; x < unit.right; ++x) {
          if (InkIn(picture, {x, unit.top, x + 1, unit.bottom}) == 0) continue;
          first = std::min(first, x);
          last = std::max(last, x);
        }
        EXPECT_EQ(last - first + 1, wordWidth) << "the unit's letters";
        for (PanelIndicator other : AllPanelIndicators()) {
          const IndicatorRecord& record = layout.records[size_t(IndexOf(other))];
          const PanelRect& r = record.rects[0];
          if (!layout.stored[size_t(IndexOf(other))] || !HasIndicator(model, view, other)) continue;
          EXPECT_FALSE(unit.Crosses({record.x, record.y, record.x + r.right - r.left, record.y + r.bottom - r.top}))
              << FactsOf(other).name;
        }
        for (const DialRow& dial : DialRowsOf(family, view)) {
          EXPECT_FALSE(unit.Crosses({dial.rect[0], dial.rect[1], dial.rect[2], dial.rect[3]})) << "a dial";
        }
      }
    }
  }
}

}  // namespace
