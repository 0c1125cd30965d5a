// The panel layouts: the F-86 pair store for store, the MiG-15UTI's equal
// to the MiG-15's, the presence of the indicators a layout may leave out on
// all nine aircraft, the glyph sheet, and indicators that lie clear of their
// panel's dials and of each other's pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "cockpit/panels/panel_device.h"
#include "cockpit/panels/panel_layouts.h"
#include "cockpit/views/instrument_sets.h"
#include "cockpit/views/picture_devices.h"

namespace {

using enum PanelIndicator;

// The F-86 pair as written down for the aircraft: "not stored", "absent",
// "(x, y); " followed by the state rectangles or "glyph sheet", or the
// auxiliary pipper that copies the main one and is never drawn.
struct F86Row {
  PanelIndicator which;
  const char* main;
  const char* auxiliary;
};

// The numbers are written out by hand so that the layout code is not checked against itself.
// Rectangles are left, top, right, bottom in the art, one for each state from 0 up. Where a
// rectangle starts at the indicator's own place, as with 119,343 for the flaps, that state shows
// the bare panel again.
const F86Row kF86Pair[] = {
    {Flaps, "(119, 343); 119,343,148,399 1,401,29,457 31,401,59,457", "(122, 202); 429,483,460,539 462,483,493,539 495,483,526,539"},
    {Gears, "not stored", "(0, 289); 1,401,44,511 0,289,43,399"},
    {Canopys, "not stored", "(602, 263); 602,263,639,356 556,401,593,494"},
    {FlightControls, "not stored", "(293, 355); 293,355,333,399 46,467,86,511 88,467,128,511"},
    {Magnetos, "not stored", "absent"},
    {FireLight, "(583, 283); 583,283,603,303 547,449,567,469", "(581, 138); 581,138,601,158 249,503,269,523"},
    {Warning, "(192, 364); 192,364,242,384 526,422,575,441", "(197, 214); 197,214,247,234 52,513,101,532"},
    {Caution, "(192, 341); 192,341,242,361 526,401,575,420", "(196, 192); 196,192,246,212 1,513,50,532"},
    {SpeedBrake, "(55, 285); 55,285,75,305 526,449,546,469", "(57, 139); 57,139,77,159 228,503,248,523"},
    {CanopyOpens, "not stored", "(536, 329); 536,329,556,349 312,503,332,523"},
    {FuelLow, "not stored", "(524, 360); 524,360,544,380 228,524,247,543"},
    {OilPressure, "not stored", "(566, 360); 566,360,586,380 249,524,268,543"},
    {BailOuts, "not stored", "(391, 334); 391,334,434,399 595,401,638,466"},
    {Triggers, "not stored", "(68, 359); 68,359,82,393 46,401,60,435"},
    {FuelArms, "not stored", "(103, 356); 103,356,118,393 62,401,77,438"},
    {BombArms, "not stored", "(141, 356); 141,356,157,393 79,401,95,438"},
    {Jettisons, "not stored", "(168, 345); 168,345,199,394 97,401,128,450"},
    {AdfGciType, "(417, 346); 417,346,434,380 595,401,612,435", "(414, 198); 414,198,430,231 148,401,164,434"},
    {FrienFoe, "(437, 345); 437,345,457,379 616,400,636,435", "(434, 198); 434,198,453,231 148,436,167,469"},
    {FlapInds, "not stored", "(95, 304); 150,508,167,520 95,304,167,316 95,304,167,316"},
    {GearInds, "not stored", "(74, 275); 169,503,226,520 74,275,131,292"},
    {Sight, "(285, 228); 61,401,132,429 61,431,132,459 61,461,132,489", "(289, 81); 174,476,239,498 241,476,306,498 308,476,373,498"},
    {Counter1, "(329, 272); glyph sheet", "(330, 122); glyph sheet"},
    {Counter10, "(320, 272); glyph sheet", "(320, 122); glyph sheet"},
    {Counter100, "(311, 272); glyph sheet", "(311, 122); glyph sheet"},
    {Counter1000, "(302, 272); glyph sheet", "(302, 122); glyph sheet"},
    {AdfDist1, "(483, 372); glyph sheet", "(477, 222); glyph sheet"},
    {AdfDist10, "(472, 372); glyph sheet", "(467, 222); glyph sheet"},
    {AdfDist100, "(463, 372); glyph sheet", "(459, 222); glyph sheet"},
    {AdfAlt1, "(483, 357); glyph sheet", "(477, 208); glyph sheet"},
    {AdfAlt10, "(471, 357); glyph sheet", "(467, 208); glyph sheet"},
    {AdfAlt100, "(463, 357); glyph sheet", "(459, 208); glyph sheet"},
    {AdfType, "(462, 342); glyph sheet", "(458, 194); glyph sheet"},
    {Pipper, "(299, 114); 348,463,389,501 391,463,432,501", "stored, never drawn on this panel"},
    {Tacs, "(75, 179); 75,179,145,261 455,401,525,483", "(73, 31); 73,31,148,111 455,401,530,481"},
    {Tac2s, "(145, 184); 145,184,175,243 610,441,640,499", "(148, 40); 148,40,172,90 530,410,554,460"},
    {FlashLefts, "absent", "absent"},
    {FlashRights, "absent", "absent"},
};

// Works out the glyph rectangles apart from the layout code's own functions. Counter digits stand
// 9 columns apart, so digit 4 starts at 204 + 36 = 240. Names form a grid of ten to a row with
// cells 28 by 12: name 42 is in column 2, row 4, and starts at 231,449. Name 19 has no picture and
// stays an empty rectangle.
PanelRect GlyphRect(PanelIndicator which, int state) {
  switch (which) {
    case Counter1: case Counter10: case Counter100: case Counter1000:
      return {204 + 9 * state, 461, 211 + 9 * state, 473};
    case AdfType:
      if (state == 19) return {};
      return {175 + 28 * (state % 10), 401 + 12 * (state / 10), 201 + 28 * (state % 10), 411 + 12 * (state / 10)};
    default: return {205 + 9 * state, 461, 210 + 9 * state, 472};
  }
}

// The record a written row stands for; false for "not stored".
bool Expected(PanelIndicator which, const std::string& text, const IndicatorRecord& mainPipper,
              IndicatorRecord& record) {
  // The caller reuses one record for both panels, so anything left from the main panel has to go
  // before the text is read.
  record = IndicatorRecord{};
  if (text == "not stored") return false;
  if (text == "absent") {
    // Only the state has a meaning for an absent indicator; place and rectangles stay zero here
    // and the caller does not compare them.
    record.nLastState = kAbsent;
    return true;
  }
  if (text.rfind("stored, never drawn", 0) == 0) {
    // The auxiliary layout stores the main panel's pipper, place and pictures included, and
    // differs only in marking it absent.
    record = mainPipper;
    record.nLastState = kAbsent;
    return true;
  }
  int x = 0, y = 0, used = 0;
  // The %n stores how many characters were read and is not counted in the result, hence 2. For
  // "(119, 343); " it gives 12, where the rectangles begin.
  EXPECT_EQ(std::sscanf(text.c_str(), "(%d, %d); %n", &x, &y, &used), 2) << text;
  record.x = x;
  record.y = y;
  record.nLastState = kNotDrawn;
  const std::string rest = text.substr(size_t(used));
  if (rest == "glyph sheet") {
    // Fills as many rectangles as the indicator has states and leaves the others zero. The later
    // comparison takes in the whole record, so a surplus picture in the layout fails the test.
    for (int state = 0; state < FactsOf(which).states; ++state) record.rects[state] = GlyphRect(which, state);
    return true;
  }
  std::istringstream in(rest);
  std::string rect;
  // Rectangles contain no blanks, so reading word by word yields one for each state. A row must
  // not hold more of them than the record has room for, as the index is not checked.
  for (int state = 0; in >> rect; ++state) {
    PanelRect& r = record.rects[state];
    EXPECT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom), 4) << rect;
  }
  return true;
}

TEST(PanelLayouts, TheF86PairStoreForStore) {
  const PanelLayout main = LayoutOf(kF86Model, kMainPanel);
  const PanelLayout auxiliary = LayoutOf(kF86Model, kAuxiliaryPanel);
  // Kept for the auxiliary pass, where the pipper's row refers back to this record.
  const IndicatorRecord& mainPipper = main.records[size_t(IndexOf(Pipper))];
  for (const F86Row& row : kF86Pair) {
    SCOPED_TRACE(FactsOf(row.which).name);
    const size_t i = size_t(IndexOf(row.which));
    IndicatorRecord expected;
    const bool stored = Expected(row.which, row.main, mainPipper, expected);
    EXPECT_EQ(main.stored[i], stored) << "main";
    // Whether an indicator is stored and whether it is present are separate matters: an absent one
    // is stored with the state kAbsent, and one that is not stored was never written by the
    // layout.
    if (stored && expected.nLastState == kAbsent) {
      EXPECT_EQ(main.records[i].nLastState, kAbsent) << "main";
    } else if (stored) {
      EXPECT_EQ(main.records[i], expected) << "main";
    }
    const bool storedAux = Expected(row.which, row.auxiliary, mainPipper, expected);
    EXPECT_EQ(auxiliary.stored[i], storedAux) << "auxiliary";
    // The pipper's auxiliary row also yields kAbsent, but its place and rectangles are known and
    // must match. The text tells it from a plain "absent", for which the state alone is compared.
    if (storedAux && expected.nLastState == kAbsent && std::string(row.auxiliary) == "absent") {
      EXPECT_EQ(auxiliary.records[i].nLastState, kAbsent) << "auxiliary";
    } else if (storedAux) {
      EXPECT_EQ(auxiliary.records[i], expected) << "auxiliary";
    }
  }
}

TEST(PanelLayouts, TheMiG15UTIHasTheMiG15sLayoutsAndOtherIndicesNone) {
  for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
    const PanelLayout uti = LayoutOf(kMiG15UTIModel, panel);
    const PanelLayout mig = LayoutOf(kMiG15Model, panel);
    EXPECT_EQ(uti.stored, mig.stored);
    EXPECT_EQ(uti.records, mig.records);
  }
  // These pairs must give a layout with nothing stored instead of borrowing another one. Model 8
  // is tried with panel numbers 2 and -1, so a panel number out of range has to be caught as well
  // as a model without layouts.
  for (auto [model, panel] : {std::pair{7, 0}, {8, 2}, {8, -1}, {0, 0}}) {
    const PanelLayout none = LayoutOf(model, panel);
    for (bool stored : none.stored) EXPECT_FALSE(stored) << model << "/" << panel;
  }
}

// Which panels (m main, a auxiliary) have each indicator that may be left
// out, by aircraft: magnetos, fuellow, oilpressure, triggers, fuelarms,
// bombarms, jettisons, sight, the four counters, pipper, flash_rights,
// flash_lefts.
struct PresenceCase {
  // One string for each indicator, in the order of kMayBeAbsent: "m", "a", "ma" or empty for
  // neither panel.
  int32_t model;
  const char* panels[15];
};

// The position here is the column in the presence table, so a change of order has to be made in
// both.
const PanelIndicator kMayBeAbsent[15] = {Magnetos,   FuelLow,    OilPressure, Triggers, FuelArms,
                                         BombArms,   Jettisons,  Sight,       Counter1, Counter10,
                                         Counter100, Counter1000, Pipper,     FlashRights, FlashLefts};

// Some columns tell aircraft apart: the gun flashes, the last two, belong to the Yak-9 alone, and
// the MiG-15 pair has a pipper but no sight. The pipper is on the main panel or on none.
const PresenceCase kPresence[] = {
    {kF51Model, {"a", "", "", "a", "a", "a", "a", "ma", "ma", "ma", "ma", "ma", "m", "", ""}},
    {kYak9Model, {"a", "", "", "", "a", "a", "a", "ma", "ma", "ma", "ma", "ma", "m", "ma", "ma"}},
    {kF80Model, {"", "a", "a", "a", "a", "a", "a", "ma", "ma", "ma", "ma", "ma", "m", "", ""}},
    {kF86Model, {"", "a", "a", "a", "a", "a", "a", "ma", "ma", "ma", "ma", "ma", "m", "", ""}},
    {kMiG15Model, {"", "a", "a", "", "a", "", "a", "", "ma", "ma", "ma", "ma", "m", "", ""}},
    {kMiG15UTIModel, {"", "a", "a", "", "a", "", "a", "", "ma", "ma", "ma", "ma", "m", "", ""}},
    {kT6Model, {"a", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {kYak18Model, {"a", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {kT33Model, {"", "a", "a", "a", "a", "a", "a", "", "", "", "", "", "", "", ""}},
};

TEST(PanelLayouts, ThePresenceTableOnAllNineAircraft) {
  for (const PresenceCase& c : kPresence) {
    for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
      const PanelLayout layout = LayoutOf(c.model, panel);
      for (int k = 0; k < 15; ++k) {
        const PanelIndicator which = kMayBeAbsent[k];
        SCOPED_TRACE(std::string(FactsOf(which).name) + " of model " + std::to_string(c.model) + " panel " +
                     std::to_string(panel));
        // Looks for the panel's letter in the string; an empty string yields false for both
        // panels.
        const bool has = std::string(c.panels[k]).find(panel == kMainPanel ? 'm' : 'a') != std::string::npos;
        EXPECT_EQ(HasIndicator(c.model, panel, which), has);
        const size_t i = size_t(IndexOf(which));
        const bool auxiliaryOnly = FactsOf(which).panels == IndicatorPanels::Auxiliary;
        // On the main panel an auxiliary-only indicator is not even stored, so its record says
        // nothing and must not be compared. The others are stored on both panels and marked absent
        // where the aircraft lacks them.
        if (panel == kMainPanel && auxiliaryOnly) {
          EXPECT_FALSE(layout.stored[i]) << "the main layouts leave the auxiliary-only indicators alone";
          continue;
        }
        // Asserted, since the state read next has a meaning only in a stored record.
        ASSERT_TRUE(layout.stored[i]);
        EXPECT_EQ(layout.records[i].nLastState, has ? kNotDrawn : kAbsent);
      }
      // Those that cannot be absent are stored and present on every panel
      // that draws them.
      for (PanelIndicator which : AllPanelIndicators()) {
        if (FactsOf(which).mayBeAbsent) continue;
        // An indicator that is always present can still be missing from the main layout, namely
        // when it belongs to the auxiliary panel only.
        const bool drawn = !(panel == kMainPanel && FactsOf(which).panels == IndicatorPanels::Auxiliary);
        EXPECT_EQ(layout.stored[size_t(IndexOf(which))], drawn) << FactsOf(which).name;
        if (drawn) {
          EXPECT_EQ(layout.records[size_t(IndexOf(which))].nLastState, kNotDrawn) << FactsOf(which).name;
        }
      }
    }
  }
}

TEST(PanelLayouts, GlyphSheetRectangles) {
  // Fixed numbers for the first, a middle or the last glyph of each kind pin both origin and
  // spacing: ammunition digit 9 starts at 204 + 81 = 285, and name 49, in column 9 of row 4, at
  // 427,449.
  EXPECT_EQ(AmmoDigitRect(0), (PanelRect{204, 461, 211, 473}));
  EXPECT_EQ(AmmoDigitRect(9), (PanelRect{285, 461, 292, 473}));
  EXPECT_EQ(AdfDigitRect(0), (PanelRect{205, 461, 210, 472}));
  EXPECT_EQ(AdfDigitRect(7), (PanelRect{268, 461, 273, 472}));
  EXPECT_EQ(AdfNameRect(0), (PanelRect{175, 401, 201, 411}));
  EXPECT_EQ(AdfNameRect(23), (PanelRect{259, 425, 285, 435}));
  EXPECT_EQ(AdfNameRect(49), (PanelRect{427, 449, 453, 459}));
  for (int32_t model : kPanelModels) {
    for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
      const PanelLayout layout = LayoutOf(model, panel);
      const IndicatorRecord& type = layout.records[size_t(IndexOf(AdfType))];
      EXPECT_EQ(type.rects[19], PanelRect{}) << "name picture 19 is not stored";
      // The gap at 19 does not shift the names after it: rectangle 20 is still that of name 20.
      EXPECT_EQ(type.rects[20], AdfNameRect(20));
      EXPECT_EQ(layout.records[size_t(IndexOf(Counter100))].rects[4], AmmoDigitRect(4));
    }
  }
}

// Whether two rectangles share more than a row or a column of pixels.
bool Overlap(const PanelRect& a, const PanelRect& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
         std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
}

std::string Describe(const PanelRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Where a present indicator shows on its panel: its place, as large as its
// largest state picture.
PanelRect ShownArea(const IndicatorRecord& record, int32_t states) {
  PanelRect area{record.x, record.y, record.x, record.y};
  for (int state = 0; state < states; ++state) {
    const PanelRect& r = record.rects[state];
    area.right = std::max(area.right, record.x + r.right - r.left);
    area.bottom = std::max(area.bottom, record.y + r.bottom - r.top);
  }
  return area;
}

// The MiG-15UTI is answered before the search, so its result does not depend on the panel index
// its family has. A model that no family matches falls back to the F-51 without a report, and
// would then be checked against that aircraft's dials.
CockpitFamily FamilyOfModel(int32_t model) {
  if (model == kMiG15UTIModel) return CockpitFamily::MiG15UTI;
  for (CockpitFamily family : kCockpitFamilies) {
    if (PanelModelIndexOf(family) == model) return family;
  }
  return CockpitFamily::F51;
}

// The indicators keep off the dials of their own panel and off each other
// (touching by a row is allowed: the F-86's own tacs touch its RPM dial so),
// the pipper over the whole of its travel, and the state
// pictures kept in the art below row 400 overlap neither each other nor the
// glyph sheet.
TEST(PanelLayouts, IndicatorsKeepClearOfDialsOfEachOtherAndOfEachOthersPictures) {
  for (int32_t model : kPanelModels) {
    for (int32_t panel : {kMainPanel, kAuxiliaryPanel}) {
      SCOPED_TRACE("model " + std::to_string(model) + " panel " + std::to_string(panel));
      const PanelLayout layout = LayoutOf(model, panel);
      // Two separate planes of coordinates: this list holds source pictures in the art, the next
      // one areas shown on the panel. Both start empty for each panel, so nothing is compared
      // across panels or aircraft.
      std::vector<std::pair<PanelIndicator, PanelRect>> below;
      std::vector<std::pair<PanelIndicator, PanelRect>> placed;
      for (PanelIndicator which : AllPanelIndicators()) {
        const size_t i = size_t(IndexOf(which));
        // An absent indicator covers nothing, and its record need not hold a usable place.
        if (!layout.stored[i] || !HasIndicator(model, panel, which)) continue;
        const IndicatorRecord& record = layout.records[i];
        PanelRect shown = ShownArea(record, FactsOf(which).states);
        // Stretches the area by the offset of mode 2. On the F-86 the pipper takes rows 114 to
        // 152, and with 32 more the checked area ends at 184.
        if (which == Pipper) shown.bottom += PipperOffset(2, model);
        // Comparing only with those placed earlier meets each pair once and never an indicator
        // with itself.
        for (const auto& [other, area] : placed) {
          EXPECT_FALSE(Overlap(shown, area)) << FactsOf(which).name << " at " << Describe(shown) << " covers "
                                             << FactsOf(other).name << " at " << Describe(area);
        }
        placed.push_back({which, shown});
        for (const DialRow& dial : DialRowsOf(FamilyOfModel(model), panel)) {
          PanelRect rect{dial.rect[0], dial.rect[1], dial.rect[2], dial.rect[3]};
          EXPECT_FALSE(Overlap(shown, rect)) << FactsOf(which).name << " at " << Describe(shown) << " covers a dial at "
                                             << Describe(rect);
        }
        // The digits, which have ten states, and the name take their pictures from the glyph
        // sheet, so they would collide with the sheet checked below.
        if (FactsOf(which).states == 10 || which == AdfType) continue;
        for (int state = 0; state < FactsOf(which).states; ++state) {
          const PanelRect& r = record.rects[state];
          // Pictures above row 400 are parts of the panel itself, shown to bring back its bare
          // look, and may lie where they like.
          if (r.top < 400) continue;
          // The list also holds the earlier states of the same indicator, so its own pictures must
          // not overlap each other either.
          for (const auto& [other, rect] : below) {
            EXPECT_FALSE(Overlap(r, rect)) << FactsOf(which).name << " " << Describe(r) << " and "
                                           << FactsOf(other).name << " " << Describe(rect);
          }
          for (int glyph = 0; glyph < 50; ++glyph) {
            EXPECT_FALSE(Overlap(r, AdfNameRect(glyph))) << FactsOf(which).name << " " << Describe(r);
          }
          // The strip runs from the left edge of counter digit 0 to the right edge of digit 9. The
          // direction finder's digits lie inside it, from 205 to 291 and one row shorter, so one
          // check serves both.
          EXPECT_FALSE(Overlap(r, PanelRect{204, 461, 292, 473})) << FactsOf(which).name << " " << Describe(r);
          below.push_back({which, r});
        }
      }
    }
  }
}

}  // namespace
