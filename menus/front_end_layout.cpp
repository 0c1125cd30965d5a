#include "menus/front_end_layout.h"

#include <cstdio>

#include "menus/menu_page.h"

namespace {

constexpr int32_t kLineLeft = 150;
constexpr int32_t kLineRight = 390;
constexpr int32_t kButtonRowTop = 392;

constexpr LayoutRect Line(int32_t row) { return {kLineLeft, 150 + row * 40, kLineRight, 178 + row * 40}; }
constexpr LayoutRect Button(int32_t column) {
  return {4 + column * kCellWidth, kButtonRowTop, 4 + column * kCellWidth + kButtonWidth, kButtonRowTop + kButtonHeight};
}
constexpr LayoutRect At(LayoutPoint p) { return {p.x, p.y, p.x + kButtonWidth, p.y + kButtonHeight}; }

// Page 104: a knob of three lines, its light, the confirm lever, set-up and
// credits.
constexpr LayoutPoint kMainLites[] = {{20, 150}, {20, 190}, {20, 230}};
constexpr LayoutPoint kMainKnob[] = {{420, 190}};
constexpr LayoutPoint kMainConfirm[] = {{420, 240}};
constexpr LayoutPoint kMainCredits[] = {{388, kButtonRowTop}};
constexpr LayoutPoint kMainSetup[] = {{516, kButtonRowTop}};
constexpr const char* kLiteLabels3[] = {"> stand alone", "> multiplayer", "> fly now"};
constexpr const char* kMainKnobLabels[] = {"knob: alone", "knob: multi", "knob: fly now"};
constexpr FrontEndItem kMainItems[] = {
    {"lite", 3, kMainLites, 0, 0, kLiteLabels3, kEveryFrameLit},
    {"knob", 3, kMainKnob, 0, 0, kMainKnobLabels, kEveryFrameLit},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"setup", 2, kMainSetup, 1, 0, {}},
    {"view credits", 2, kMainCredits, 1, 0, {}},
};
constexpr FrontEndSpot kMainSpots[] = {
    {0, "stand alone", Line(0), 3, 1},         {1, "multiplayer", Line(1), 105, 1}, {2, "fly now", Line(2), 260, 1},
    {4, "view credits", At(kMainCredits[0]), 11, 0}, {5, "setup", At(kMainSetup[0]), 70, 0},
    {6, "confirm", At(kMainConfirm[0]), 0, 0},
};

// Page 109: four lit buttons.
constexpr LayoutPoint kDemoMission[] = {{kLineLeft, 150}};
constexpr LayoutPoint kDemoMulti[] = {{kLineLeft, 190}};
constexpr LayoutPoint kDemoSetup[] = {{kLineLeft, 230}};
constexpr LayoutPoint kDemoExit[] = {{kLineLeft, 270}};
constexpr const char* kMissionLabels[] = {"fly mission", "fly mission"};
constexpr const char* kMultiLabels[] = {"multiplayer", "multiplayer"};
constexpr const char* kSetupLabels[] = {"setup", "setup"};
constexpr const char* kExitLabels[] = {"exit", "exit"};
constexpr FrontEndItem kDemoItems[] = {
    {"flymission lite", 2, kDemoMission, 1, 0, kMissionLabels},
    {"flymulti lite", 2, kDemoMulti, 1, 0, kMultiLabels},
    {"setup lite", 2, kDemoSetup, 1, 0, kSetupLabels},
    {"exit lite", 2, kDemoExit, 1, 0, kExitLabels},
};
constexpr FrontEndSpot kDemoSpots[] = {
    {0, "flymission lite", At(kDemoMission[0]), 23, 0},
    {1, "flymulti lite", At(kDemoMulti[0]), 105, 0},
    {2, "setup lite", At(kDemoSetup[0]), 70, 0},
    {3, "exit lite", At(kDemoExit[0]), 83, 0},
};

// Page 3: a knob of four lines, its light, the confirm lever with the "go
// fly" handle as its second position, set-up, credits and main.
constexpr LayoutPoint kAloneLites[] = {{20, 150}, {20, 190}, {20, 230}, {20, 270}};
constexpr LayoutPoint kAloneKnob[] = {{420, 190}};
constexpr LayoutPoint kAloneConfirm[] = {{420, 240}, {420, 300}};
constexpr LayoutPoint kAloneSetup[] = {{516, kButtonRowTop}};
constexpr LayoutPoint kAloneCredits[] = {{388, kButtonRowTop}};
constexpr LayoutPoint kAloneMain[] = {{4, kButtonRowTop}};
constexpr const char* kLiteLabels4[] = {"> career", "> training", "> custom", "> a/c info"};
constexpr const char* kAloneKnobLabels[] = {"knob: career", "knob: training", "knob: custom", "knob: a/c info"};
constexpr FrontEndItem kAloneItems[] = {
    {"lite", 4, kAloneLites, 0, 0, kLiteLabels4, kEveryFrameLit},
    {"knob", 4, kAloneKnob, 0, 0, kAloneKnobLabels, kEveryFrameLit},
    {"confirm", 7, kAloneConfirm, 0, 100, {}},
    {"setup", 2, kAloneSetup, 1, 0, {}},
    {"view credits", 2, kAloneCredits, 1, 0, {}},
    {"main", 2, kAloneMain, 1, 0, {}},
};
constexpr FrontEndSpot kAloneSpots[] = {
    {0, "start career", Line(0), 7, 1},
    {1, "training", Line(1), 7, 1},
    {2, "fly custom", Line(2), 9, 1},
    {3, "a/c info", Line(3), 10, 1},
    {4, "go fly", At(kAloneConfirm[1]), 260, 1},
    {5, "view credits", At(kAloneCredits[0]), 11, 0},
    {6, "setup", At(kAloneSetup[0]), 70, 0},
    {7, "confirm", At(kAloneConfirm[0]), 0, 0},
    {8, "main", At(kAloneMain[0]), 104, 0},
};

// Page 7: the service knob (no Navy line), its light, the seals, the confirm
// lever, set-up, main and previous.
constexpr LayoutPoint kCareerSeals[] = {{100, 300}, {260, 300}, {420, 300}};
constexpr LayoutPoint kCareerPrevious[] = {{4, kButtonRowTop}};
constexpr LayoutPoint kCareerMain[] = {{132, kButtonRowTop}};
constexpr LayoutPoint kCareerSetup[] = {{516, kButtonRowTop}};
constexpr const char* kServiceLiteLabels[] = {"> air force", "> navy", "> ussr"};
constexpr const char* kServiceKnobLabels[] = {"knob: air force", "knob: navy", "knob: ussr"};
constexpr const char* kSealLabels[] = {"USAF seal", "Navy seal", "CCCP seal"};
constexpr FrontEndItem kCareerItems[] = {
    {"lite", 3, kMainLites, 0, 0, kServiceLiteLabels, kEveryFrameLit},
    {"knob", 3, kMainKnob, 0, 0, kServiceKnobLabels, kEveryFrameLit},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"seal", 3, kCareerSeals, 0, 0, kSealLabels, kEveryFrameLit},
    {"setup", 2, kCareerSetup, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
};
constexpr FrontEndSpot kCareerSpots[] = {
    {0, "airforce", Line(0), 47, 1},
    {2, "ussr", Line(2), 47, 1},
    {3, "previous", At(kCareerPrevious[0]), 11, 0},
    {4, "main", At(kCareerMain[0]), 104, 0},
    {5, "setup", At(kCareerSetup[0]), 70, 0},
    {6, "confirm", At(kMainConfirm[0]), 0, 0},
    {7, "airforce seal", At(kCareerSeals[0]), 19, 1, "airforce"},
    {9, "cccp seal", At(kCareerSeals[2]), 11, 1, "airforce"},
};

// Pages 67 and 68: the training knob, its light column, the four pictures
// with their highlight, the confirm lever, previous, main and set-up.
constexpr LayoutPoint kTrainLite[] = {{20, 150}};
constexpr LayoutPoint kTrainPics[] = {{20, 320}, {170, 320}, {320, 320}, {470, 320}};
constexpr const char* kTrainLiteLabels[] = {"> air combat", "> ground", "> navigation", "> takeoff"};
constexpr const char* kTrainKnobLabels[] = {"knob: combat", "knob: ground", "knob: navigate", "knob: takeoff"};
constexpr const char* kTrainPicLabels[] = {"air combat", "ground attack", "navigation", "takeoff"};
constexpr FrontEndItem kTrainItems[] = {
    {"lite", 4, kTrainLite, 0, 0, kTrainLiteLabels, kEveryFrameLit},
    {"knob", 4, kMainKnob, 0, 0, kTrainKnobLabels, kEveryFrameLit},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"pics", 4, kTrainPics, 0, 0, kTrainPicLabels, kEveryFrameLit},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"setup", 2, kCareerSetup, 1, 0, {}},
};
template <int32_t NavigationPictureValue>
constexpr FrontEndSpot kTrainSpots[] = {
    {0, "air combat", Line(0), 9, 1},
    {1, "ground attack", Line(1), 39, 1},
    {2, "navigation", Line(2), 39, 1},
    {3, "takeoff", Line(3), 39, 1},
    {4, "air combat box", At(kTrainPics[0]), 9, 1},
    {5, "ground attack box", At(kTrainPics[1]), 39, 1},
    {6, "navigation box", At(kTrainPics[2]), NavigationPictureValue, 1},
    {7, "takeoff box", At(kTrainPics[3]), 39, 1},
    {8, "previous", At(kCareerPrevious[0]), 11, 0},
    {9, "main", At(kCareerMain[0]), 104, 0},
    {10, "setup", At(kCareerSetup[0]), 70, 0},
    {11, "confirm", At(kMainConfirm[0]), 0, 0},
};

// Page 84: the retired pilot's dial of four keepsakes with a light each,
// three pictures that light with the dial, the confirm lever, previous and
// main.
constexpr LayoutPoint kDialKnob[] = {{420, 190}};
constexpr LayoutPoint kDialLights[4][1] = {{{20, 150}}, {{20, 190}}, {{20, 230}}, {{20, 270}}};
constexpr LayoutPoint kDialPics[3][1] = {{{150, 320}}, {{290, 320}}, {{430, 320}}};
constexpr const char* kDialLabels[] = {"dial: scrap book", "dial: flight line", "dial: awards", "dial: file"};
constexpr const char* kLightLabels[] = {"*", "*"};
constexpr const char* kPicLabels[3][4] = {{"US flight line", "US flight line", "VVS flight line", "VVS flight line"},
                                          {"US awards", "US awards", "VVS awards", "VVS awards"},
                                          {"US file", "US file", "VVS file", "VVS file"}};
constexpr uint32_t kLitPictureFrames = 0b1010;
constexpr FrontEndItem kRetiredItems[] = {
    {"dial_knob", 4, kDialKnob, 0, 0, kDialLabels, kEveryFrameLit},
    {"dial_light0", 2, kDialLights[0], 0, 0, kLightLabels},
    {"dial_light1", 2, kDialLights[1], 0, 0, kLightLabels},
    {"dial_light2", 2, kDialLights[2], 0, 0, kLightLabels},
    {"dial_light3", 2, kDialLights[3], 0, 0, kLightLabels},
    {"dial_pics0", 4, kDialPics[0], 0, 0, kPicLabels[0], kLitPictureFrames},
    {"dial_pics1", 4, kDialPics[1], 0, 0, kPicLabels[1], kLitPictureFrames},
    {"dial_pics2", 4, kDialPics[2], 0, 0, kPicLabels[2], kLitPictureFrames},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
};
constexpr FrontEndSpot kRetiredSpots[] = {
    {0, "confirm", At(kMainConfirm[0]), 0, 0},
    {1, "previous", At(kCareerPrevious[0]), 0, 0},
    {2, "main", At(kCareerMain[0]), 0, 0},
    {3, "dial_spot0", Line(0), 0, 1, nullptr, "scrap book"},
    {4, "dial_spot1", Line(1), 0, 1, nullptr, "flight line"},
    {5, "dial_spot2", Line(2), 0, 1, nullptr, "awards"},
    {6, "dial_spot3", Line(3), 0, 1, nullptr, "personnel file"},
    {7, "pic_spot0", At(kDialPics[0][0]), 0, 0},
    {8, "pic_spot1", At(kDialPics[1][0]), 0, 0},
    {9, "pic_spot2", At(kDialPics[2][0]), 0, 0},
};

constexpr FrontEndLayout kLayouts[] = {
    {104, "Main Menu.bmp", 7, kMainItems, kMainSpots},
    {109, "DemoMainMenu.bmp", 4, kDemoItems, kDemoSpots},
    {3, "Standalone.bmp", 9, kAloneItems, kAloneSpots},
    {7, "Career2.bmp", 10, kCareerItems, kCareerSpots},
    {67, "Training_Sel_USAF.bmp", 12, kTrainItems, kTrainSpots<39>, 968},
    {68, "Training_Sel_Rus.bmp", 12, kTrainItems, kTrainSpots<11>, 968},
    {84, "page84.bmp", 10, kRetiredItems, kRetiredSpots, 1700},
};

int32_t FirstCell(const FrontEndLayout& layout, int32_t item) {
  int32_t cell = 0;
  for (int32_t i = 0; i < item; ++i) cell += layout.Items[i].NumFrames;
  return cell;
}

}  // namespace

std::span<const FrontEndLayout> FrontEndLayouts() { return kLayouts; }

const FrontEndLayout* FindFrontEndLayout(int32_t pageId) {
  for (const FrontEndLayout& layout : kLayouts) {
    if (layout.PageId == pageId) return &layout;
  }
  return nullptr;
}

LayoutRect FrontEndFrameCell(const FrontEndLayout& layout, int32_t item, int32_t frame) {
  return FrameCell(FirstCell(layout, item) + frame);
}

int32_t FrontEndArtHeight(const FrontEndLayout& layout) {
  return ArtHeightForCells(FirstCell(layout, static_cast<int32_t>(layout.Items.size())), layout.MinHeight);
}

void DefineFromLayout(CMenuPage* page, const FrontEndLayout& layout) {
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", layout.ArtName);
  page->PageHeight = FrontEndArtHeight(layout);
  page->NumItems = static_cast<int32_t>(layout.Items.size());
  for (int32_t i = 0; i < page->NumItems; ++i) {
    const FrontEndItem& item = layout.Items[i];
    std::snprintf(page->szItemName[i], kArtNameSize, "%s", item.Name);
    page->NumFrames[i] = item.NumFrames;
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const LayoutRect cell = FrontEndFrameCell(layout, i, f);
      page->FrameRect[0][i][f] = cell.left;
      page->FrameRect[1][i][f] = cell.top;
      page->FrameRect[2][i][f] = cell.right;
      page->FrameRect[3][i][f] = cell.bottom;
    }
    page->NumPositions[i] = static_cast<int32_t>(item.Positions.size());
    for (int32_t p = 0; p < page->NumPositions[i]; ++p) {
      page->ItemPos[0][i][p] = item.Positions[p].x;
      page->ItemPos[1][i][p] = item.Positions[p].y;
    }
    page->bHoverEnabled[i] = item.bHoverEnabled;
    page->FrameDelay[i] = item.FrameDelay;
  }
  page->HotSpots.NumSpots = layout.NumSpots;
  for (const FrontEndSpot& spot : layout.Spots) {
    AddRectSpot(page, spot.Index, spot.Name, spot.LinkedItem ? spot.LinkedItem : spot.Name, spot.Rect, spot.Value);
  }
}

int32_t AddItem(CMenuPage* page, const char* name, std::initializer_list<LayoutRect> frames,
                std::initializer_list<LayoutPoint> positions, int32_t hoverEnabled) {
  const int32_t i = page->NumItems++;
  std::snprintf(page->szItemName[i], kArtNameSize, "%s", name);
  for (const LayoutRect& r : frames) {
    const int32_t f = page->NumFrames[i]++;
    page->FrameRect[0][i][f] = r.left;
    page->FrameRect[1][i][f] = r.top;
    page->FrameRect[2][i][f] = r.right;
    page->FrameRect[3][i][f] = r.bottom;
  }
  for (const LayoutPoint& p : positions) {
    const int32_t k = page->NumPositions[i]++;
    page->ItemPos[0][i][k] = p.x;
    page->ItemPos[1][i][k] = p.y;
  }
  page->bHoverEnabled[i] = hoverEnabled;
  return i;
}

LayoutRect LeverFrame(int32_t k) {
  constexpr int32_t kLeverStep = 47;
  constexpr int32_t kLeverWidth = 46;
  constexpr int32_t kLeverBottom = 545;
  return {kLeverStep * k, kVisiblePageHeight, kLeverStep * k + kLeverWidth, kLeverBottom};
}

int32_t AddConfirmLever(CMenuPage* page, LayoutPoint at) {
  constexpr int32_t kLeverFrameDelay = 100;
  const int32_t lever = AddItem(page, "confirm",
                                {LeverFrame(0), LeverFrame(1), LeverFrame(2), LeverFrame(3), LeverFrame(4),
                                 LeverFrame(5), LeverFrame(6)},
                                {at}, 0);
  page->FrameDelay[lever] = kLeverFrameDelay;
  return lever;
}

void AddRectSpot(CMenuPage* page, int32_t index, const char* name, const char* itemName, const LayoutRect& rect,
                 int32_t value) {
  const auto left = static_cast<int16_t>(rect.left);
  const auto top = static_cast<int16_t>(rect.top);
  const auto right = static_cast<int16_t>(rect.right - 1);
  const auto bottom = static_cast<int16_t>(rect.bottom - 1);
  const SpotPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  page->HotSpots.AddHotSpot(index, name, itemName, 4, corners, value);
}
