/*
 * Builds the indicator records of one aircraft and panel from tables of rectangles. LayoutOf
 * stores the F-86 rows for the panel, overwrites some with the magneto switch and the Yak-9
 * flashes, shifts what the propeller aircraft have elsewhere, and marks last what the presence
 * table denies the aircraft. That order matters, since Store resets a whole record, position and
 * absent mark included. HasIndicator answers from the same presence table, so the marks and its
 * answers agree. The tables are constant and nothing is kept between calls.
 */
#include "cockpit/panels/panel_layouts.h"

#include <span>

namespace {

using enum PanelIndicator;

// One indicator of a layout: position and state rectangles in state order;
// the digit and name indicators take theirs from the glyph sheet.
struct PlacementRow {
  // Selects the record to fill. Rows for Magnetos, FlashLefts and FlashRights at 0, 0 without
  // rectangles only get the record stored, so that it can be marked absent on aircraft that lack
  // the indicator.
  PanelIndicator which;
  int32_t x, y;
  // Four is enough for the gun flashes, the longest set not taken from the glyph sheet. Rectangles
  // left out of a row are empty.
  PanelRect rects[4];
};

// F-86, main view.
const PlacementRow kF86Main[] = {
    {Flaps, 119, 343, {{119, 343, 148, 399}, {1, 401, 29, 457}, {31, 401, 59, 457}}},
    {FireLight, 583, 283, {{583, 283, 603, 303}, {547, 449, 567, 469}}},
    {Warning, 192, 364, {{192, 364, 242, 384}, {526, 422, 575, 441}}},
    {Caution, 192, 341, {{192, 341, 242, 361}, {526, 401, 575, 420}}},
    {SpeedBrake, 55, 285, {{55, 285, 75, 305}, {526, 449, 546, 469}}},
    {AdfGciType, 417, 346, {{417, 346, 434, 380}, {595, 401, 612, 435}}},
    {FrienFoe, 437, 345, {{437, 345, 457, 379}, {616, 400, 636, 435}}},
    {Sight, 285, 228, {{61, 401, 132, 429}, {61, 431, 132, 459}, {61, 461, 132, 489}}},
    {Counter1, 329, 272, {}},
    {Counter10, 320, 272, {}},
    {Counter100, 311, 272, {}},
    {Counter1000, 302, 272, {}},
    {AdfDist1, 483, 372, {}},
    {AdfDist10, 472, 372, {}},
    {AdfDist100, 463, 372, {}},
    {AdfAlt1, 483, 357, {}},
    {AdfAlt10, 471, 357, {}},
    {AdfAlt100, 463, 357, {}},
    {AdfType, 462, 342, {}},
    {Pipper, 299, 114, {{348, 463, 389, 501}, {391, 463, 432, 501}}},
    {Tacs, 75, 179, {{75, 179, 145, 261}, {455, 401, 525, 483}}},
    {Tac2s, 145, 184, {{145, 184, 175, 243}, {610, 441, 640, 499}}},
    {FlashLefts, 0, 0, {}},
    {FlashRights, 0, 0, {}},
};

// F-86, auxiliary view.
const PlacementRow kF86Auxiliary[] = {
    {Flaps, 122, 202, {{429, 483, 460, 539}, {462, 483, 493, 539}, {495, 483, 526, 539}}},
    {Gears, 0, 289, {{1, 401, 44, 511}, {0, 289, 43, 399}}},
    {Canopys, 602, 263, {{602, 263, 639, 356}, {556, 401, 593, 494}}},
    {FlightControls, 293, 355, {{293, 355, 333, 399}, {46, 467, 86, 511}, {88, 467, 128, 511}}},
    {Magnetos, 0, 0, {}},
    {FireLight, 581, 138, {{581, 138, 601, 158}, {249, 503, 269, 523}}},
    {Warning, 197, 214, {{197, 214, 247, 234}, {52, 513, 101, 532}}},
    {Caution, 196, 192, {{196, 192, 246, 212}, {1, 513, 50, 532}}},
    {SpeedBrake, 57, 139, {{57, 139, 77, 159}, {228, 503, 248, 523}}},
    {CanopyOpens, 536, 329, {{536, 329, 556, 349}, {312, 503, 332, 523}}},
    {FuelLow, 524, 360, {{524, 360, 544, 380}, {228, 524, 247, 543}}},
    {OilPressure, 566, 360, {{566, 360, 586, 380}, {249, 524, 268, 543}}},
    {BailOuts, 391, 334, {{391, 334, 434, 399}, {595, 401, 638, 466}}},
    {Triggers, 68, 359, {{68, 359, 82, 393}, {46, 401, 60, 435}}},
    {FuelArms, 103, 356, {{103, 356, 118, 393}, {62, 401, 77, 438}}},
    {BombArms, 141, 356, {{141, 356, 157, 393}, {79, 401, 95, 438}}},
    {Jettisons, 168, 345, {{168, 345, 199, 394}, {97, 401, 128, 450}}},
    {AdfGciType, 414, 198, {{414, 198, 430, 231}, {148, 401, 164, 434}}},
    {FrienFoe, 434, 198, {{434, 198, 453, 231}, {148, 436, 167, 469}}},
    {FlapInds, 95, 304, {{150, 508, 167, 520}, {95, 304, 167, 316}, {95, 304, 167, 316}}},
    {GearInds, 74, 275, {{169, 503, 226, 520}, {74, 275, 131, 292}}},
    {Sight, 289, 81, {{174, 476, 239, 498}, {241, 476, 306, 498}, {308, 476, 373, 498}}},
    {Counter1, 330, 122, {}},
    {Counter10, 320, 122, {}},
    {Counter100, 311, 122, {}},
    {Counter1000, 302, 122, {}},
    {AdfDist1, 477, 222, {}},
    {AdfDist10, 467, 222, {}},
    {AdfDist100, 459, 222, {}},
    {AdfAlt1, 477, 208, {}},
    {AdfAlt10, 467, 208, {}},
    {AdfAlt100, 459, 208, {}},
    {AdfType, 458, 194, {}},
    {Pipper, 299, 114, {{348, 463, 389, 501}, {391, 463, 432, 501}}},
    {Tacs, 73, 31, {{73, 31, 148, 111}, {455, 401, 530, 481}}},
    {Tac2s, 148, 40, {{148, 40, 172, 90}, {530, 410, 554, 460}}},
    {FlashLefts, 0, 0, {}},
    {FlashRights, 0, 0, {}},
};

// Decides both who gets the magneto switch and whose levers are moved, so adding a model here
// changes both.
bool IsPropellerAircraft(int32_t model) {
  return model == kF51Model || model == kYak9Model || model == kT6Model || model == kYak18Model;
}

// The propeller aircraft's magneto switch, beside the canopy lamp where the
// jets have their fuel and oil lamps.
constexpr PlacementRow kMagnetos = {Magnetos, 560, 358, {{560, 358, 580, 392}, {270, 503, 290, 537}}};

// The Yak-9's gun flashes above the cowling either side of the sight, on
// both panels.
struct ExtraRow {
  // Both model and panel must match for the row to be stored; the model is compared after
  // CanonicalModel.
  int32_t model;
  int32_t panel;
  PlacementRow row;
};

// State 0 is the indicator's own place in the art, which shows the panel without a flash; states 1
// to 3 lie below the 400 visible rows. These rows replace the empty flash rows of the F-86 tables.
const ExtraRow kYak9Flashes[] = {
    {kYak9Model, kMainPanel,
     {FlashLefts, 240, 190, {{240, 190, 270, 230}, {0, 510, 30, 550}, {32, 510, 62, 550}, {64, 510, 94, 550}}}},
    {kYak9Model, kMainPanel,
     {FlashRights, 370, 190, {{370, 190, 400, 230}, {96, 510, 126, 550}, {128, 510, 158, 550}, {160, 510, 190, 550}}}},
    {kYak9Model, kAuxiliaryPanel,
     {FlashLefts, 240, 40, {{240, 40, 270, 80}, {334, 503, 364, 543}, {366, 503, 396, 543}, {398, 503, 428, 543}}}},
    {kYak9Model, kAuxiliaryPanel,
     {FlashRights, 370, 40, {{370, 40, 400, 80}, {530, 503, 560, 543}, {562, 503, 592, 543}, {594, 503, 624, 543}}}},
};

// The propeller aircraft's dials sit a little off the F-86's: the flap
// levers move right of their g-meters and the tachometer switches up off
// their RPM dials.
struct MoveRow {
  int32_t panel;
  PanelIndicator which;
  int32_t x, y;
};

// Positions are absolute, not offsets. Each indicator named here must have a row in the F-86 table
// of that panel, because Move works out the shift from the stored position.
const MoveRow kPropellerMoves[] = {
    {kMainPanel, Flaps, 128, 343},
    {kMainPanel, Tacs, 75, 175},
    {kAuxiliaryPanel, Flaps, 130, 202},
    {kAuxiliaryPanel, Tacs, 73, 27},
};

// Panels (main 1, auxiliary 2) on which each aircraft has the indicators
// that a layout may leave out.
constexpr uint8_t kNo = 0, kM = 1, kA = 2, kMA = 3;

// Each field is a mask of kM and kA. Indicators that come and go together share one field: the
// fuel and oil lamps, the four counter digits and the two flashes.
struct PresenceRow {
  int32_t model;
  uint8_t magnetos, fuelLowAndOil, triggers, fuelArms, bombArms, jettisons, sight, counters, pipper, flash;
};

// A model needs a row here to have any layout at all. The magneto switch at 560-580, 358-392
// overlaps the oil lamp at 566-586, 360-380, so no row may grant both; the magneto and fuel/oil
// columns exclude each other throughout.
const PresenceRow kPresence[] = {
    {kF51Model, kA, kNo, kA, kA, kA, kA, kMA, kMA, kM, kNo},
    {kYak9Model, kA, kNo, kNo, kA, kA, kA, kMA, kMA, kM, kMA},
    {kF80Model, kNo, kA, kA, kA, kA, kA, kMA, kMA, kM, kNo},
    {kF86Model, kNo, kA, kA, kA, kA, kA, kMA, kMA, kM, kNo},
    {kMiG15Model, kNo, kA, kNo, kA, kNo, kA, kNo, kMA, kM, kNo},
    {kT6Model, kA, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
    {kYak18Model, kA, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
    {kT33Model, kNo, kA, kA, kA, kA, kA, kNo, kNo, kNo, kNo},
};

// Null means the model has no panels here; both public functions test for it before using the row.
const PresenceRow* PresenceOf(int32_t model) {
  for (const PresenceRow& row : kPresence) {
    if (row.model == model) return &row;
  }
  return nullptr;
}

// The cases cover exactly the indicators flagged mayBeAbsent in kFacts. An indicator given that
// flag but no case here falls to the default, counts as present on both panels and is never marked
// absent where it can be drawn.
uint8_t PanelsWith(const PresenceRow& row, PanelIndicator indicator) {
  switch (indicator) {
    case Magnetos: return row.magnetos;
    case FuelLow: case OilPressure: return row.fuelLowAndOil;
    case Triggers: return row.triggers;
    case FuelArms: return row.fuelArms;
    case BombArms: return row.bombArms;
    case Jettisons: return row.jettisons;
    case Sight: return row.sight;
    case Counter1: case Counter10: case Counter100: case Counter1000: return row.counters;
    case Pipper: return row.pipper;
    case FlashLefts: case FlashRights: return row.flash;
    default: return kMA;
  }
}

// The MiG-15UTI has no row in the presence table, so this must run before the lookup or it would
// get no layout.
int32_t CanonicalModel(int32_t model) { return model == kMiG15UTIModel ? kMiG15Model : model; }

// The glyph sheet's rectangles of the digit and name indicators.
bool FillGlyphs(IndicatorRecord& record, PanelIndicator which) {
  // A false return tells Store that the indicator has no glyphs and takes its rectangles from the
  // row instead.
  PanelRect (*glyph)(int32_t) = nullptr;
  int32_t count = 10;
  switch (which) {
    case Counter1: case Counter10: case Counter100: case Counter1000: glyph = AmmoDigitRect; break;
    case AdfDist1: case AdfDist10: case AdfDist100: case AdfAlt1: case AdfAlt10: case AdfAlt100:
      glyph = AdfDigitRect;
      break;
    case AdfType:
      glyph = AdfNameRect;
      count = kMaxIndicatorStates;
      break;
    default: return false;
  }
  // Index 19 stays an empty rectangle for the names, since the art holds no picture there. The
  // digits stop at 9 and never reach it.
  for (int32_t state = 0; state < count; ++state) {
    record.rects[state] = state == kUnstoredAdfName && which == AdfType ? PanelRect{} : glyph(state);
  }
  return true;
}

// Later calls for the same indicator win: the record is cleared first, so no rectangle of an
// earlier row survives under a shorter one.
void Store(PanelLayout& layout, const PlacementRow& row) {
  IndicatorRecord& record = layout.records[size_t(IndexOf(row.which))];
  record = IndicatorRecord{};
  record.x = row.x;
  record.y = row.y;
  if (!FillGlyphs(record, row.which)) {
    for (int32_t state = 0; state < 4; ++state) record.rects[state] = row.rects[state];
  }
  // Every stored record starts as present; LayoutOf sets kAbsent afterwards.
  record.nLastState = kNotDrawn;
  layout.stored[size_t(IndexOf(row.which))] = true;
}

// Moves the indicator; rectangles at its own place go with it.
void Move(PanelLayout& layout, PanelIndicator which, int32_t x, int32_t y) {
  IndicatorRecord& record = layout.records[size_t(IndexOf(which))];
  const int32_t dx = x - record.x;
  const int32_t dy = y - record.y;
  for (PanelRect& rect : record.rects) {
    // Compares with the old position, so x and y may change only after the loop. Moving the main
    // flaps from 119, 343 to 128, 343 gives dx 9 and dy 0: state 0 becomes 128, 343, 157, 399,
    // while state 1 at 1, 401 stays in its strip. The auxiliary flaps have no rectangle at their
    // own place, so only their position changes.
    if (rect.left == record.x && rect.top == record.y) rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
  }
  record.x = x;
  record.y = y;
}

}  // namespace

// Digit 3 gives 231, 461, 238, 473. The digit is not checked and must be 0 to 9.
PanelRect AmmoDigitRect(int32_t digit) { return {204 + 9 * digit, 461, 211 + 9 * digit, 473}; }

// Reads the same row of glyphs as the ammunition counter, one pixel in from the left and right and
// one row shorter: digit 3 gives 232, 461, 237, 472.
PanelRect AdfDigitRect(int32_t digit) { return {205 + 9 * digit, 461, 210 + 9 * digit, 472}; }

// Index 27 is column 7, row 2, which gives 371, 425, 397, 435. The fifth row ends at 459, just
// above the digits at 461.
PanelRect AdfNameRect(int32_t index) {
  const int32_t column = index % 10;
  const int32_t row = index / 10;
  return {175 + 28 * column, 401 + 12 * row, 201 + 28 * column, 411 + 12 * row};
}

// The indicator's fixed panels are tested before the aircraft's mask, so Gears is false on the
// main panel for every model. An unknown model or panel is false too.
bool HasIndicator(int32_t modelIndex, int32_t panel, PanelIndicator indicator) {
  const PresenceRow* presence = PresenceOf(CanonicalModel(modelIndex));
  if (!presence || panel < kMainPanel || panel > kAuxiliaryPanel) return false;
  const IndicatorPanels panels = FactsOf(indicator).panels;
  if (panels == IndicatorPanels::Auxiliary && panel != kAuxiliaryPanel) return false;
  if (panels == IndicatorPanels::Main && panel != kMainPanel) return false;
  return (PanelsWith(*presence, indicator) & (panel == kMainPanel ? kM : kA)) != 0;
}

// An unknown model or panel returns with every stored flag false, so a caller must look at stored
// before using a record.
PanelLayout LayoutOf(int32_t modelIndex, int32_t panel) {
  PanelLayout layout;
  const int32_t model = CanonicalModel(modelIndex);
  if (!PresenceOf(model) || panel < kMainPanel || panel > kAuxiliaryPanel) return layout;
  // The two tables differ in length, so both branches need the explicit span type to share one.
  const std::span<const PlacementRow> base = panel == kMainPanel ? std::span<const PlacementRow>(kF86Main)
                                                                 : std::span<const PlacementRow>(kF86Auxiliary);
  for (const PlacementRow& row : base) Store(layout, row);
  // Must follow the base rows, whose empty Magnetos row would otherwise overwrite this one.
  if (IsPropellerAircraft(model) && panel == kAuxiliaryPanel) Store(layout, kMagnetos);
  for (const ExtraRow& extra : kYak9Flashes) {
    if (extra.model == model && extra.panel == panel) Store(layout, extra.row);
  }
  for (const MoveRow& move : kPropellerMoves) {
    if (IsPropellerAircraft(model) && move.panel == panel) Move(layout, move.which, move.x, move.y);
  }
  // Marks only stored records, and only those whose facts allow absence. The pipper is stored on
  // the auxiliary panel yet marked absent there for every model, because its facts limit it to the
  // main one.
  for (PanelIndicator indicator : AllPanelIndicators()) {
    const size_t i = size_t(IndexOf(indicator));
    if (layout.stored[i] && FactsOf(indicator).mayBeAbsent && !HasIndicator(model, panel, indicator)) {
      layout.records[i].nLastState = kAbsent;
    }
  }
  return layout;
}
