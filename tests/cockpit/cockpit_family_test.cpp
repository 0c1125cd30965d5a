// The cockpit families by type code, the art names by view and time of day,
// the view geometry and the dial rows of each family.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "cockpit/views/cockpit_family.h"
#include "cockpit/views/instrument_sets.h"
#include "tests/support/id_printing.h"

namespace {

// Checks the cockpit's lookup functions against literal values, with no fixture, device or
// archive. A type code gives a family through FamilyOfType, and the family with a view number then
// selects the art name, the geometry and the dial rows. Horizon colours depend on the time of day
// alone. A changed table row therefore has to be changed here as well.
TEST(CockpitFamily, TypeCodesChooseTheirCockpitAndEveryOtherCodeFliesTheF51) {
  std::vector<AircraftTypeCode> codes(std::begin(kTypeCodes), std::end(kTypeCodes));
  // Two codes outside the list join it: the code for no type and an arbitrary 99. Both must fall
  // through to the F51.
  codes.insert(codes.end(), {kNoTypeCode, static_cast<AircraftTypeCode>(99)});
  for (AircraftTypeCode code : codes) {
    // F51 stands unless a line below replaces it, so a code added to kTypeCodes without a line
    // here is expected to fly the F51.
    CockpitFamily expected = CockpitFamily::F51;
    if (code == kF86TypeCode) expected = CockpitFamily::F86;
    if (code == kF9FTypeCode || code == kF80TypeCode) expected = CockpitFamily::F80;
    if (code == kMig15TypeCode) expected = CockpitFamily::MiG15;
    if (code == kYak9TypeCode) expected = CockpitFamily::Yak9;
    if (code == kT6TypeCode) expected = CockpitFamily::T6;
    if (code == kT33TypeCode) expected = CockpitFamily::T33;
    if (code == kYak18TypeCode) expected = CockpitFamily::Yak18;
    if (code == kMig15UtiTypeCode) expected = CockpitFamily::MiG15UTI;
    EXPECT_EQ(FamilyOfType(code), expected) << "type code " << code;
  }
}

TEST(CockpitFamily, ArtNamesFollowPrefixViewAndTimeOfDay) {
  struct Case {
    AircraftTypeCode typeCode;
    int32_t view, timeOfDay;
    const char* name;
  };
  // Times 1 and 2 share a suffix, _dusk for cockpit views and _dawn for the right-side views 10
  // and 11. Time 3 gives _nite, and the values 4 and -1 give the plain day name. The MiG15UTI
  // takes its views 0 and 1 from the mig15 folder and the other views listed from miguti.
  const Case cases[] = {
      {kF86TypeCode, 0, 0, "f86\\f86_main.bmp"},           {kF86TypeCode, 0, 1, "f86\\f86_main_dusk.bmp"},
      {kF86TypeCode, 0, 2, "f86\\f86_main_dusk.bmp"},      {kF86TypeCode, 8, 3, "f86\\f86_lfu_nite.bmp"},
      {kF86TypeCode, 0, 3, "f86\\f86_main_nite.bmp"},      {kF86TypeCode, 10, 0, "usa_rightside.bmp"},
      {kF86TypeCode, 11, 2, "usa_rightside_dawn.bmp"},     {kF86TypeCode, 10, 1, "usa_rightside_dawn.bmp"},
      {kF86TypeCode, 11, 3, "usa_rightside_nite.bmp"},     {kMig15TypeCode, 1, 3, "mig15\\mig15_aux_nite.bmp"},
      {kMig15TypeCode, 10, 2, "ussr_rightside_dawn.bmp"},    {kMig15UtiTypeCode, 0, 0, "mig15\\mig15_main.bmp"},
      {kMig15UtiTypeCode, 1, 0, "mig15\\mig15_aux.bmp"},       {kMig15UtiTypeCode, 2, 0, "miguti\\miguti_fu.bmp"},
      {kMig15UtiTypeCode, 5, 1, "miguti\\miguti_rr_dusk.bmp"}, {kMig15UtiTypeCode, 9, 0, "miguti\\miguti_lf.bmp"},
      {kT6TypeCode, 6, 0, "T6\\T6_r.bmp"},               {kYak18TypeCode, 4, 0, "YAK18\\YAK18_rfu.bmp"},
      {kT33TypeCode, 7, 0, "t33\\t33_lr.bmp"},            {kYak9TypeCode, 3, 0, "yak\\yak_rf.bmp"},
      {kF80TypeCode, 2, 0, "f80\\f80_fu.bmp"},             {kDefaultTypeCode, 9, 0, "f51\\f51_lf.bmp"},
      {kNoTypeCode, 0, 0, "f51\\f51_main.bmp"},          {kF86TypeCode, 0, 4, "f86\\f86_main.bmp"},
      {kF86TypeCode, 0, -1, "f86\\f86_main.bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArtName(FamilyOfType(c.typeCode), c.view, c.timeOfDay), c.name)
        << "type " << c.typeCode << " view " << c.view << " time " << c.timeOfDay;
  }
}

TEST(CockpitFamily, EveryArtNameFitsAnArchiveEntry) {
  for (CockpitFamily family : kCockpitFamilies) {
    for (int32_t view = 0; view < kCockpitViews; ++view) {
      for (int32_t timeOfDay = 0; timeOfDay <= 3; ++timeOfDay) {
        const std::string name = ArtName(family, view, timeOfDay);
        // Measures the name after the last backslash: f86\f86_main.bmp has 16 characters with the
        // backslash at 3, so 16 - 3 - 1 = 12. Without a backslash rfind returns npos, the unsigned
        // sum wraps, and the whole length is left, 17 for usa_rightside.bmp.
        EXPECT_LE(name.size() - name.rfind('\\') - 1, 30u) << name;
      }
    }
  }
}

TEST(CockpitFamily, GeometryAndThe3DRectangle) {
  struct Case {
    CockpitFamily family;
    int32_t view;
    ViewGeometry geometry;
  };
  // Views 0 and 1 fill the screen and shorten the 3D rectangle to the part above the panel. The
  // partial views leave 3D the full screen and lie on its bottom edge, as in 317 + 83 = 400. Views
  // 10 and 11 give 3D a rectangle of no width.
  const Case cases[] = {
      {CockpitFamily::F86, 0, {0, 0, 640, 400, {0, 0, 640, 320}}},
      {CockpitFamily::F86, 1, {0, 0, 640, 400, {0, 0, 640, 195}}},
      {CockpitFamily::F51, 0, {0, 0, 640, 400, {0, 0, 640, 363}}},
      {CockpitFamily::T33, 1, {0, 0, 640, 400, {0, 0, 640, 151}}},
      {CockpitFamily::F86, 2, {0, 317, 640, 83, {0, 0, 640, 400}}},
      {CockpitFamily::F86, 8, {520, 328, 120, 72, {0, 0, 640, 400}}},
      {CockpitFamily::F80, 6, {123, 155, 395, 245, {0, 0, 640, 400}}},
      {CockpitFamily::MiG15UTI, 5, {264, 260, 376, 140, {0, 0, 640, 400}}},
      {CockpitFamily::Yak18, 7, {282, 187, 358, 213, {0, 0, 640, 400}}},
      {CockpitFamily::T6, 10, {0, 0, 640, 400, {0, 0, 0, 1}}},
      {CockpitFamily::Yak9, 11, {0, 0, 640, 400, {0, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    const ViewGeometry g = GeometryOf(c.family, c.view);
    EXPECT_EQ(g.X, c.geometry.X) << FamilyName(c.family) << " view " << c.view;
    EXPECT_EQ(g.Y, c.geometry.Y) << FamilyName(c.family) << " view " << c.view;
    EXPECT_EQ(g.Width, c.geometry.Width) << FamilyName(c.family) << " view " << c.view;
    EXPECT_EQ(g.Height, c.geometry.Height) << FamilyName(c.family) << " view " << c.view;
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(g.ViewRect3D[side], c.geometry.ViewRect3D[side]) << FamilyName(c.family) << " view " << c.view;
    }
  }
}

TEST(InstrumentSets, DialsPerViewInTheirOrder) {
  const DialKind mainOrder[] = {DialKind::Airspeed, DialKind::RPM, DialKind::Altimeter, DialKind::AutoDirFinder,
                                DialKind::VVI,      DialKind::Gmeter, DialKind::Horizon};
  for (CockpitFamily family : kCockpitFamilies) {
    const auto main = DialRowsOf(family, 0);
    const auto auxiliary = DialRowsOf(family, 1);
    // An assertion, since the loop below indexes seven rows and a shorter list would be read past
    // its end.
    ASSERT_EQ(main.size(), 7u) << FamilyName(family);
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(main[i].kind, mainOrder[i]) << FamilyName(family);
      EXPECT_EQ(auxiliary[i].kind, mainOrder[i]) << FamilyName(family);
    }
    // The four propeller families have one more auxiliary row than the jets. Row 8 is fuel
    // pressure for them and hydraulic pressure for the jets, and the turn indicator is last in
    // both, which is why it is reached with back().
    const bool propeller = family == CockpitFamily::F51 || family == CockpitFamily::Yak9 ||
                           family == CockpitFamily::T6 || family == CockpitFamily::Yak18;
    ASSERT_EQ(auxiliary.size(), propeller ? 12u : 11u) << FamilyName(family);
    EXPECT_EQ(auxiliary[7].kind, DialKind::Fuel);
    EXPECT_EQ(auxiliary[8].kind, propeller ? DialKind::FuelPres : DialKind::HydPres);
    EXPECT_EQ(auxiliary.back().kind, DialKind::Turn);
    EXPECT_EQ(main[0].variant, propeller ? 1 : 0) << "airspeed variant of " << FamilyName(family);
    EXPECT_FLOAT_EQ(main[1].length, propeller ? 1.0f : 0.8f) << "tachometer length of " << FamilyName(family);
    // Dials belong to views 0 and 1, so the remaining views must give an empty list, not a missing
    // one.
    for (int32_t view = 2; view < kCockpitViews; ++view) EXPECT_TRUE(DialRowsOf(family, view).empty());
  }
  // Row 6 is the horizon by the order checked above. The reference outlives the range it was taken
  // from, so the rows themselves must lie in lasting storage.
  const DialRow& f86Horizon = DialRowsOf(CockpitFamily::F86, 0)[6];
  EXPECT_EQ(f86Horizon.radius, 35);
  EXPECT_EQ(f86Horizon.pivot[0], 313);
  EXPECT_EQ(f86Horizon.pivot[1], 356);
  const DialRow& f51Turn = DialRowsOf(CockpitFamily::F51, 1).back();
  // rect[3] is the bottom edge, and one less is the last pixel row inside the dial.
  EXPECT_EQ(f51Turn.pivot[1], f51Turn.rect[3] - 1) << "the turn indicator's pivot lies at the bottom of its dial";
}

TEST(InstrumentSets, HorizonColoursByTimeOfDay) {
  const HorizonColours night = HorizonColoursFor(3);
  EXPECT_EQ(night.symbol, 0x005050FFu);
  EXPECT_EQ(night.symbolDark, 0x00000014u);
  EXPECT_EQ(night.bar, 0x005050FFu);
  EXPECT_EQ(night.pedestal, 0x00000036u);
  // Times 1 and 2 share one set of colours, 3 has its own, and 4 falls back to those of time 0.
  EXPECT_EQ(HorizonColoursFor(1).bar, HorizonColoursFor(2).bar);
  EXPECT_EQ(HorizonColoursFor(1).bar, 0x00788296u);
  EXPECT_EQ(HorizonColoursFor(4).symbol, HorizonColoursFor(0).symbol) << "other times of day colour like day";
  EXPECT_EQ(HorizonColoursFor(0).symbol, 0x00BEBEBEu);
}

}  // namespace
