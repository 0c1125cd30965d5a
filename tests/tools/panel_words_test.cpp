// The words on the stand-in cockpit panels: every lamp and lever of every
// cockpit's main and auxiliary panel shows a whole word of its own, in
// letters the panel's font draws, in every state picture.

#include <gtest/gtest.h>

#include <string>

#include "cockpit/panels/panel_layouts.h"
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

}  // namespace
