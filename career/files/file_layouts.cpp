/*
 * Builds the eight file-page layouts in code and answers lookups on them and on their lamp panels.
 * Each page function starts a layout with NewGridPage, adds grids of drawn frames, then items that
 * show those frames, then the spots the mouse can hit. An item needs the index its grid was given,
 * so the grid is always added first. The US and Soviet versions share one function with a flag,
 * and kFilePanels supplies the lamp names to both the layouts and the click handlers, which keeps
 * the two in step.
 */
#include "career/files/file_layouts.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "career/files/file_rules.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/rank_names.h"
#include "core/pilots/rus_player_data.h"

namespace {

// The control panel at the foot of the screen: a row of lamps above a row
// of buttons, and the confirm lever at the right.
constexpr int32_t kLampTop = 404, kButtonTop = 440, kSlotStep = 100, kControlWidth = 72, kControlHeight = 16;
// Slots count from 0 and start 100 apart, with controls 72 wide. Slot 3 of the button row is x 308
// to 380 and y 440 to 456; the fifth lamp, slot 4, ends at x 480, clear of the lever at 560.
constexpr LayoutRect Slot(int32_t top, int32_t slot) {
  return {8 + slot * kSlotStep, top, 8 + slot * kSlotStep + kControlWidth, top + kControlHeight};
}
constexpr LayoutRect kLever = {560, 400, 600, 424};

// One Control describes both the picture and the clickable area of a button or lamp: AddLit uses
// the name, place and label, AddSpot the name, place and value. The value is the page a click
// leads to; "previous" has 0 because its click goes through GoBack instead.
struct Control {
  std::string Name;
  LayoutRect Place;
  SpotValue Value;
  std::string Label;
};

struct FilePanelRow {
  PageId Page;
  FileLampPanel Lamps;
};
// The order within a row is fixed: index 4 must be the flight line, since the click handler tests
// for that index, and the labels in Lamps follow the same order. Names differ between pages ("flt
// line lite", "fltline lite") and are compared exactly, so a name changed here changes the item
// and the spot with it. The retirement files have no row and so no lamps.
constexpr FilePanelRow kFilePanels[] = {
    {AF_FILE_CAB_PAGE_ID,
     {{"AF base lite", "training lite", "brief lite", "bar lite", "flt line lite"},
      {USAF_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_BARRACKS_PAGE_ID, F51_FLTLINE_PAGE_ID}}},
    {RUS_FILE_CAB_PAGE_ID,
     {{"RUS base lite", "maint lite", "brief lite", "bar lite", "flt line lite"},
      {RUS_BASE_PAGE_ID, NOT_AVL_PAGE_ID, RUS_BRIEF_PAGE_ID, RUS_BARRACKS_PAGE_ID, YAK_FLTLINE_PAGE_ID}}},
    {AF_LEAD_FILE_PAGE_ID,
     {{"AF base lite", "training lite", "brief lite", "bar lite", "fltline lite"},
      {USAF_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_BARRACKS_PAGE_ID, NOT_AVL_PAGE_ID}}},
    {RUS_LEAD_FILE_PAGE_ID,
     {{"RUS base lite", "hangar lite", "brief lite", "bar lite", "fltline lite"},
      {RUS_BASE_PAGE_ID, NOT_AVL_PAGE_ID, RUS_BRIEF_PAGE_ID, RUS_BARRACKS_PAGE_ID, YAK_FLTLINE_PAGE_ID}}},
    {USAF_YOURFILE_PAGE_ID,
     {{"afbase lite", "training lite", "brief lite", "barracks lite", "fltline lite"},
      {USAF_BASE_PAGE_ID, TRAIN_AF_SELECT_PAGE_ID, USAF_BRIEF_PAGE_ID, USAF_BARRACKS_PAGE_ID, F51_FLTLINE_PAGE_ID}}},
    {RUS_YOURFILE_PAGE_ID,
     {{"base lite", "maint lite", "brief lite", "barracks lite", "fltline lite"},
      {RUS_BASE_PAGE_ID, NOT_AVL_PAGE_ID, RUS_BRIEF_PAGE_ID, RUS_BARRACKS_PAGE_ID, YAK_FLTLINE_PAGE_ID}}},
};

void AddLever(GridPageLayout& layout) {
  // The lever has seven frames with the same text, and the item's frame count of 7 must match the
  // number of strings given to the grid.
  const int32_t grid = AddPackedGrid(layout, kLever.right - kLever.left, kLever.bottom - kLever.top, CellLook::kConfirm,
                                     std::vector<std::string>(7, "fly"));
  layout.Items.push_back({"confirm", 7, grid, kLever.left, kLever.top, 0, 100});
}

void AddLit(GridPageLayout& layout, const Control& control) {
  // The label is given twice because the item has two frames, state 0 at rest and state 1, which
  // LightFileControl sets under the cursor.
  const int32_t grid = AddPackedGrid(layout, kControlWidth, kControlHeight, CellLook::kButton, {control.Label, control.Label});
  layout.Items.push_back({control.Name, 2, grid, control.Place.left, control.Place.top, 1});
}

// Unlike AddLit, this takes the item's name and place separately, so the item may be named
// differently from its spot, and it lets the caller choose the frame delay.
void AddPressButton(GridPageLayout& layout, const std::string& name, LayoutRect place, const std::string& label,
                    int32_t frameDelay) {
  const int32_t grid = AddPackedGrid(layout, place.right - place.left, place.bottom - place.top, CellLook::kButton,
                                     {label, label});
  layout.Items.push_back({name, 2, grid, place.left, place.top, 0, frameDelay});
}

void AddSpot(GridPageLayout& layout, const Control& control) {
  // Spot and item get the same name here; a spot that drives an item of another name has to be
  // pushed by hand, as the cabinet's folders are.
  layout.Spots.push_back({control.Name, control.Name, control.Place, control.Value});
}

// These three take slots 0 to 2 of the button row, which leaves slot 3 for a page's own button,
// "return" or "files".
Control Previous() { return {"previous", Slot(kButtonTop, 0), 0, "previous"}; }
Control Main() { return {"main", Slot(kButtonTop, 1), 104, "main"}; }
Control Setup() { return {"setup", Slot(kButtonTop, 2), 70, "setup"}; }

// The lamps of a file page in their order on the panel, each in its slot.
std::vector<Control> Lamps(PageId pageId, bool usaf) {
  const char* const labels[kFileLamps] = {"base", usaf ? "training" : "hangar", "briefing", "barracks", "flight line"};
  // Dereferenced unchecked: pageId must have a row in kFilePanels, and usaf must agree with that
  // page or the second lamp gets the other service's label.
  const FileLampPanel& panel = *FileLampsOf(pageId);
  std::vector<Control> lamps;
  for (int32_t k = 0; k < kFileLamps; ++k)
    lamps.push_back({panel.Names[k], Slot(kLampTop, k), panel.Pages[k], labels[k]});
  return lamps;
}

// File cabinets 42 and 53.
GridPageLayout FileCabinet(bool usaf) {
  GridPageLayout l =
      NewGridPage(usaf ? AF_FILE_CAB_PAGE_ID : RUS_FILE_CAB_PAGE_ID, usaf ? "AF file cab" : "RUS file cab",
                  usaf ? "affileselect.bmp" : "RUS_fileselect.BMP", "File Cabinet", 697,
                  usaf ? USAF_OPS_PAGE_ID : RUS_OPS_PAGE_ID, NOT_AVL_PAGE_ID);
  const std::vector<Control> lamps = Lamps(l.PageId, usaf);
  const LayoutRect zoom = {380, 120, 580, 220};
  const LayoutRect leadFolder = {60, 100, 300, 230}, yourFolder = {60, 250, 300, 380};
  // The zoom window is 200 by 100 with three frames. HoverCabinet selects frame 1 for the lead
  // folder and frame 2 for the pilot's, so the order of these texts matters.
  const int32_t zoomGrid = AddPackedGrid(l, zoom.right - zoom.left, zoom.bottom - zoom.top, CellLook::kPaper,
                                         {"the file cabinet", "flight leaders' file", "your personnel file"});
  AddLever(l);
  l.Items.push_back({"zoom window", 3, zoomGrid, zoom.left, zoom.top, 1});
  for (const Control& c : {Previous(), Main(), Setup()}) AddLit(l, c);
  for (const Control& c : lamps) AddLit(l, c);
  l.Spots.push_back({"confirm", "confirm", kLever, 0});
  // Both folder spots name "zoom window" as their item, since the folders have no items of their
  // own; they are part of the background with a caption label over them.
  l.Spots.push_back({"lead file", "zoom window", leadFolder, usaf ? AF_LEAD_FILE_PAGE_ID : RUS_LEAD_FILE_PAGE_ID});
  l.Spots.push_back({"your file", "zoom window", yourFolder, usaf ? USAF_YOURFILE_PAGE_ID : RUS_YOURFILE_PAGE_ID});
  for (const Control& c : lamps) AddSpot(l, c);
  for (const Control& c : {Previous(), Main(), Setup()}) AddSpot(l, c);
  l.Labels = {{{leadFolder.left, 150, leadFolder.right, 166}, "FLIGHT LEADERS"},
              {{yourFolder.left, 300, yourFolder.right, 316}, "YOUR FILE"}};
  return l;
}

// Lead files 41 and 54.
GridPageLayout LeadFile(bool usaf) {
  GridPageLayout l = NewGridPage(usaf ? AF_LEAD_FILE_PAGE_ID : RUS_LEAD_FILE_PAGE_ID,
                                 usaf ? "AF lead file" : "RUS lead file", usaf ? "afleadfile.bmp" : "RUS_ldfile.BMP",
                                 "Flight Leaders", 554, usaf ? AF_FILE_CAB_PAGE_ID : RUS_FILE_CAB_PAGE_ID, NOT_AVL_PAGE_ID);
  l.AssociatedSurfaces = {usaf ? "afleadfile1.bmp" : "RUS_LDFILE1.bmp"};
  const std::vector<Control> lamps = Lamps(l.PageId, usaf);
  const Control ret{"return", Slot(kButtonTop, 3), usaf ? AF_FILE_CAB_PAGE_ID : RUS_FILE_CAB_PAGE_ID, "return"};
  AddLever(l);
  AddPressButton(l, "return", ret.Place, "return", 0);
  for (const Control& c : {Previous(), Main(), Setup()}) AddLit(l, c);
  for (const Control& c : lamps) AddLit(l, c);
  // One frame for each tour before the last, in tour order. ShowLeaders hides the item for the
  // last tour, and the item's frame count is taken from this list, so the two cannot differ.
  const std::vector<std::string> leaders =
      usaf ? std::vector<std::string>{"F-51 flight leaders", "F-80 flight leaders"} : std::vector<std::string>{"Yak-9 flight leaders"};
  const int32_t leadersGrid = AddSurfaceGrid(l, 1, 440, 300, CellLook::kPaper, leaders);
  l.Items.push_back({"flt leaders", static_cast<int32_t>(leaders.size()), leadersGrid, 100, 80, 0, 0, 0});
  l.Spots.push_back({"confirm", "confirm", kLever, 0});
  l.Spots.push_back({"return", "return", ret.Place, ret.Value});
  for (const Control& c : lamps) AddSpot(l, c);
  for (const Control& c : {Previous(), Main(), Setup()}) AddSpot(l, c);
  return l;
}

// The rank item's frames: the full name of each rank a career reaches.
std::vector<std::string> FullRankNames(std::span<const RankName> names) {
  std::vector<std::string> words;
  // The span must hold at least kCareerRanks names, as first() does not allow a longer prefix than
  // the span has. AddFileItems gives the rank item 4 frames, so the two numbers belong together.
  for (const RankName& name : names.first(kCareerRanks)) words.push_back(name.full);
  return words;
}
// AddFileItems writes the squadron item's frame counts as 3 and 2, so a squadron added to either
// array needs its count changed there too.
const char* const kUSAFSquadrons[3] = {"35th FBS (F-51)", "8th FBS (F-80)", "4th FIW (F-86)"};
const char* const kSovietSquadrons[2] = {"29th GIAP (Yak-9)", "196th IAP (MiG-15)"};
// The description lines: the full names of the medals' rows in the file's
// order.
std::vector<std::string> Decorations(bool usaf, bool retirement) {
  // The medals are placed by their file line, not by their order in the table. Each line number
  // must be below the line count, and two medals with the same line would leave only the later
  // name. The retirement flag moves Soviet lines alone; the US lines are the same on both files.
  std::vector<std::string> lines(size_t(usaf ? kUSAFDecorationLines : kSovietDecorationLines));
  if (usaf) {
    for (const USMedal& medal : kUSMedals) lines[size_t(medal.FileLine)] = medal.FullName;
  } else {
    for (const SovietMedal& medal : kSovietMedals) lines[size_t(SovietFileLine(medal, retirement))] = medal.FullName;
  }
  return lines;
}

// The file itself: name, squadron, rank, discipline, counts and the
// decoration lines; `currentMission` adds the mission number's places.
void AddFileItems(GridPageLayout& l, bool usaf, bool retirement) {
  const int32_t lines = usaf ? kUSAFDecorationLines : kSovietDecorationLines;
  // Grids are shared: each description item can show any medal's name, because it uses the one
  // grid holding them all, and the digit places of all the counts use the same ten-frame grid.
  const int32_t desc = AddPackedGrid(l, 210, 12, CellLook::kPaper, Decorations(usaf, retirement));
  const int32_t digits = AddPackedGrid(l, 12, 12, CellLook::kPaper, NumberedLabels(10, 0));
  const int32_t rank =
      AddPackedGrid(l, 120, 12, CellLook::kPaper, FullRankNames(RankNamesOf(usaf ? CAFPlayerData::kService : CRusPlayerData::kService)));
  const int32_t discipline = AddPackedGrid(l, 40, 12, CellLook::kPaper, {"none", "one", "two", "three"});
  const int32_t squadron = AddPackedGrid(
      l, 150, 12, CellLook::kPaper,
      usaf ? std::vector<std::string>(std::begin(kUSAFSquadrons), std::end(kUSAFSquadrons))
           : std::vector<std::string>(std::begin(kSovietSquadrons), std::end(kSovietSquadrons)));
  const int32_t name = AddPackedGrid(l, 182, 15, CellLook::kPaper, {""});

  l.Items.push_back({"rank", 4, rank, 240, 110});
  l.Items.push_back({"discipline", 4, discipline, 240, 130});
  // Digit cells are 12 wide and 14 apart, with the ones at the right. The victories have a third
  // place, so their ones move to x 268, with tens at 254 and hundreds at 240.
  l.Items.push_back({"sucess msn 1s", 10, digits, 254, 150});
  l.Items.push_back({"sucess msn 10s", 10, digits, 240, 150});
  l.Items.push_back({"current msn 1s", 10, digits, 254, 170});
  l.Items.push_back({"current msn 10s", 10, digits, 240, 170});
  l.Items.push_back({"vics 1s", 10, digits, 268, 190});
  l.Items.push_back({"vics 10s", 10, digits, 254, 190});
  l.Items.push_back({"vics 100s", 10, digits, 240, 190});
  for (int32_t n = 1; n <= lines; ++n) {
    const int32_t y = 214 + (n - 1) * 14;
    l.Items.push_back({"desc medal" + std::to_string(n), lines, desc, 72, y});
    l.Items.push_back({"1s digit medal" + std::to_string(n), 10, digits, 54, y});
    // US lines have a tens place left of the ones; Soviet lines have the ones alone and so can
    // show a count up to 9.
    if (usaf) l.Items.push_back({"10s digit medal" + std::to_string(n), 10, digits, 40, y});
  }
  l.Items.push_back({"players name", 1, name, 40, 80});
  l.Items.push_back({"squadron", usaf ? 3 : 2, squadron, 240, 90});
  const struct {
    const char* text;
    int32_t y;
  } labels[] = {{"squadron", 90}, {"rank", 110}, {"discipline", 130}, {"successful missions", 150},
                {"career mission, all tours", 170}, {"victories", 190}};
  for (const auto& label : labels) {
    // The row is recognised by its y, so moving the mission row means changing 170 here and in the
    // table above. Only the label is left out for a retirement file; the two "current msn" items
    // are still added.
    if (retirement && label.y == 170) continue;
    l.Labels.push_back({{300, label.y, 520, label.y + 12}, label.text});
  }
}

// Personnel files 40 and 44.
GridPageLayout PersonnelFile(bool usaf) {
  GridPageLayout l = NewGridPage(
      usaf ? USAF_YOURFILE_PAGE_ID : RUS_YOURFILE_PAGE_ID, usaf ? "usaf view yourfile" : "russian view yourfile",
      usaf ? "afyourfile.bmp" : "rus_yrfile.bmp", "Personnel File", 639, usaf ? USAF_OPS_PAGE_ID : RUS_FILE_CAB_PAGE_ID,
      usaf ? USAF_OPS_PAGE_ID : RUS_OPS_PAGE_ID);
  const std::vector<Control> lamps = Lamps(l.PageId, usaf);
  const Control file{"file button box", Slot(kButtonTop, 3), usaf ? AF_FILE_CAB_PAGE_ID : RUS_FILE_CAB_PAGE_ID,
                     "files"};
  AddLever(l);
  for (const Control& c : {Previous(), Main(), Setup()}) AddLit(l, c);
  // The flight-line lamp's item goes in ahead of the other four, while the spots below keep the
  // panel order. Lamps are looked up by name, so FileLampAt still returns 4 for it.
  AddLit(l, lamps[4]);
  for (int32_t k = 0; k < 4; ++k) AddLit(l, lamps[size_t(k)]);
  AddPressButton(l, "files button", file.Place, "files", 100);
  AddFileItems(l, usaf, false);
  l.Spots.push_back({"confirm", "confirm", kLever, 0});
  for (int32_t k = 0; k < 5; ++k) AddSpot(l, lamps[size_t(k)]);
  for (const Control& c : {Previous(), Main(), Setup()}) AddSpot(l, c);
  // Pushed by hand because the spot is called "file button box" and its item "files button";
  // AddSpot would give both the spot's name.
  l.Spots.push_back({file.Name, "files button", file.Place, file.Value});
  return l;
}

// Retirement files 85 and 86.
GridPageLayout RetirementFile(bool usaf) {
  GridPageLayout l =
      NewGridPage(usaf ? US_RETIREMENT_FILE_PAGE_ID : RUS_RETIREMENT_FILE_PAGE_ID,
                  usaf ? "US retirement File" : "russian view yourfile", usaf ? "AF RET File.bmp" : "RS RET File.bmp",
                  "Retirement File", 639, RETIRED_MENU_PAGE_ID, RETIRED_MENU_PAGE_ID);
  // The retirement file has no lever, lamps or setup button. Its "return" leads to the retired
  // menu, and since item and spot share that name, AddSpot can add it with the others below.
  const Control ret{"return", Slot(kButtonTop, 3), RETIRED_MENU_PAGE_ID, "return"};
  AddPressButton(l, "return", ret.Place, "return", 0);
  for (const Control& c : {Previous(), Main()}) AddLit(l, c);
  AddFileItems(l, usaf, true);
  for (const Control& c : {Previous(), Main(), ret}) AddSpot(l, c);
  return l;
}

// The order is free, because FileLayout searches by page id, but the array size must equal the
// number of layouts listed, here and in FileLayout.
std::array<GridPageLayout, 8> MakeLayouts() {
  return {FileCabinet(true),   FileCabinet(false),   LeadFile(true),       LeadFile(false),
          PersonnelFile(true), PersonnelFile(false), RetirementFile(true), RetirementFile(false)};
}

}  // namespace

const GridPageLayout* FileLayout(PageId pageId) {
  // Built on the first call and kept until the program ends, so the pointers handed out stay valid
  // and callers must not free them. Later calls only search the array.
  static const std::array<GridPageLayout, 8> layouts = MakeLayouts();
  for (const GridPageLayout& layout : layouts)
    if (layout.PageId == pageId) return &layout;
  return nullptr;
}

const FileLampPanel* FileLampsOf(PageId pageId) {
  for (const FilePanelRow& row : kFilePanels)
    if (row.Page == pageId) return &row.Lamps;
  return nullptr;
}

int32_t FileLampAt(PageId pageId, const char* spotName) {
  const FileLampPanel* lamps = FileLampsOf(pageId);
  // The test of lamps comes first in the condition, so a page without a panel skips the loop and
  // gives -1. The match is exact: "flt line lite" is lamp 4 on the US cabinet but -1 on the US
  // lead file, which spells it "fltline lite".
  for (int32_t k = 0; lamps && k < kFileLamps; ++k)
    if (std::strcmp(lamps->Names[k], spotName) == 0) return k;
  return -1;
}
