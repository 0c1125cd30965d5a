/*
 * Describes the front-end menu pages as constant tables and fills a CMenuPage from them. Each page
 * has its positions, labels, items and hot spots, brought together in one row of kLayouts;
 * DefineFromLayout copies such a row into a page. Frames in the page art have no stored
 * rectangles: they take numbered cells in item order, so a frame's place follows from the frame
 * counts of the items before it, and the art height from the total. Items with an associated
 * surface take no cells and carry their own rectangle. Helpers at the end add single items, a
 * confirm lever or a spot.
 */
#include "menus/front_end_layout.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "core/page_ids.h"
#include "core/training_lessons.h"
#include "menus/menu_page.h"
#include "menus/training_choices.h"

namespace {

constexpr int32_t kLineLeft = 150;
constexpr int32_t kLineRight = 390;
constexpr int32_t kButtonRowTop = 392;

// Lines are 40 pixels apart and 28 high: row 2 runs from 230 to 258. Right and bottom lie just
// outside the area, as AddRectSpot expects. The tops match the y values of the light positions, so
// line and light stay level.
constexpr LayoutRect Line(int32_t row) { return {kLineLeft, 150 + row * 40, kLineRight, 178 + row * 40}; }
constexpr LayoutRect Button(int32_t column) {
  return {4 + column * kCellWidth, kButtonRowTop, 4 + column * kCellWidth + kButtonWidth, kButtonRowTop + kButtonHeight};
}
// The button-sized area at an item's position; building the spot from the item's own point keeps
// the two together when the item is moved.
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
// After the positions come the hover flag, the frame delay, the labels by frame, the mask of lit
// frames and, for some items, the surface they are drawn from. The row order fixes the item index
// and the cells in the art.
constexpr FrontEndItem kMainItems[] = {
    {"lite", 3, kMainLites, 0, 0, kLiteLabels3, kEveryFrameLit},
    {"knob", 3, kMainKnob, 0, 0, kMainKnobLabels, kEveryFrameLit},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"setup", 2, kMainSetup, 1, 0, {}},
    {"view credits", 2, kMainCredits, 1, 0, {}},
};
// Each row gives its own index, and gaps are allowed: 3 is left out here, so the page has 7 spots
// for 6 rows. A value of 0, as for the confirm lever, names no page.
constexpr FrontEndSpot kMainSpots[] = {
    {0, "stand alone", Line(0), STANDALONE_PAGE_ID, 1},
    {1, "multiplayer", Line(1), MULTIPLAYER_PAGE_ID, 1},
    {2, "fly now", Line(2), FLY_PAGE_ID, 1},
    {4, "view credits", At(kMainCredits[0]), NOT_AVL_PAGE_ID, 0},
    {5, "setup", At(kMainSetup[0]), SETUP_MENU_PAGE_ID, 0},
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
// The spots carry the names of their items, so each links to its button without a separate linked
// name.
constexpr FrontEndSpot kDemoSpots[] = {
    {0, "flymission lite", At(kDemoMission[0]), USAF_BRIEF_PAGE_ID, 0},
    {1, "flymulti lite", At(kDemoMulti[0]), MULTIPLAYER_PAGE_ID, 0},
    {2, "setup lite", At(kDemoSetup[0]), SETUP_MENU_PAGE_ID, 0},
    {3, "exit lite", At(kDemoExit[0]), CREDITS_ANIM_PAGE_ID, 0},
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
// "go fly" lies on the lever's second position and "confirm" on its first, so one item serves two
// spots.
constexpr FrontEndSpot kAloneSpots[] = {
    {0, "start career", Line(0), START_CAREER_PAGE_ID, 1},
    {1, "training", Line(1), START_CAREER_PAGE_ID, 1},
    {2, "fly custom", Line(2), CUSTOM_COMBAT_PAGE_ID, 1},
    {3, "a/c info", Line(3), ACINFO_PAGE_ID, 1},
    {4, "go fly", At(kAloneConfirm[1]), FLY_PAGE_ID, 1},
    {5, "view credits", At(kAloneCredits[0]), NOT_AVL_PAGE_ID, 0},
    {6, "setup", At(kAloneSetup[0]), SETUP_MENU_PAGE_ID, 0},
    {7, "confirm", At(kAloneConfirm[0]), 0, 0},
    {8, "main", At(kAloneMain[0]), MAIN_MENU_PAGE_ID, 0},
};

// Page 25: the standalone page's knob layout with the lines of the ways to
// play; the page has no handler.
constexpr const char* kSmokeLiteLabels[] = {"> stand alone", "> modem", "> online", "> network"};
constexpr const char* kSmokeKnobLabels[] = {"knob: alone", "knob: modem", "knob: online", "knob: network"};
// The lever takes only the first of the two positions in kAloneConfirm, because this page has no
// "go fly" handle.
constexpr FrontEndItem kSmokeItems[] = {
    {"lite", 4, kAloneLites, 0, 0, kSmokeLiteLabels, kEveryFrameLit},
    {"knob", 4, kAloneKnob, 0, 0, kSmokeKnobLabels, kEveryFrameLit},
    {"confirm", 7, {kAloneConfirm, 1}, 0, 100, {}},
    {"setup", 2, kAloneSetup, 1, 0, {}},
    {"view credits", 2, kAloneCredits, 1, 0, {}},
};
constexpr FrontEndSpot kSmokeSpots[] = {
    {0, "stand alone", Line(0), STANDALONE_PAGE_ID, 1, "standalone"},
    {1, "modem", Line(1), 13, 1},
    {2, "online", Line(2), NOT_AVL_PAGE_ID, 1},
    {3, "network", Line(3), 14, 1},
    {4, "setup", At(kAloneSetup[0]), SETUP_MENU_PAGE_ID, 0},
    {5, "view credits", At(kAloneCredits[0]), NOT_AVL_PAGE_ID, 0},
    {6, "confirm", At(kAloneConfirm[0]), 0, 0},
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
// Indexes 1 and 8, the places of the navy's line and seal, are left out, so the others keep their
// numbers: a line's index is its row, and a seal's index less 7 is its position in kCareerSeals.
constexpr FrontEndSpot kCareerSpots[] = {
    {0, "airforce", Line(0), LOGON_PAGE_ID, 1},
    {2, "ussr", Line(2), LOGON_PAGE_ID, 1},
    {3, "previous", At(kCareerPrevious[0]), NOT_AVL_PAGE_ID, 0},
    {4, "main", At(kCareerMain[0]), MAIN_MENU_PAGE_ID, 0},
    {5, "setup", At(kCareerSetup[0]), SETUP_MENU_PAGE_ID, 0},
    {6, "confirm", At(kMainConfirm[0]), 0, 0},
    {7, "airforce seal", At(kCareerSeals[0]), USAF_BASE_PAGE_ID, 1, "airforce"},
    {9, "cccp seal", At(kCareerSeals[2]), NOT_AVL_PAGE_ID, 1, "airforce"},
};

// Pages 67 and 68: the training knob, its light column, a picture of each
// choice with its highlight, the confirm lever, previous, main and set-up.
// The choices' spots and labels are the choices' rows (training_choices.h).
constexpr LayoutPoint kTrainLite[] = {{20, 150}};
constexpr LayoutPoint kTrainPics[] = {{20, 320}, {170, 320}, {320, 320}, {470, 320}};
static_assert(std::size(kTrainPics) == kNumTrainingChoices, "a place for each choice's picture");
// Each column picks one field out of the training choices, in their order, so frame k of the
// light, the knob and the pictures belongs to choice k.
constexpr auto kTrainLiteLabels = ChoiceColumn<&TrainingChoice::LiteLabel>();
constexpr auto kTrainKnobLabels = ChoiceColumn<&TrainingChoice::KnobLabel>();
constexpr auto kTrainPicLabels = ChoiceColumn<&TrainingChoice::Line>();
constexpr FrontEndItem kTrainItems[] = {
    {"lite", kNumTrainingChoices, kTrainLite, 0, 0, kTrainLiteLabels, kEveryFrameLit},
    {"knob", kNumTrainingChoices, kMainKnob, 0, 0, kTrainKnobLabels, kEveryFrameLit},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"pics", kNumTrainingChoices, kTrainPics, 0, 0, kTrainPicLabels, kEveryFrameLit},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"setup", 2, kCareerSetup, 1, 0, {}},
};
// Each choice's line, then each choice's picture, then the buttons. Air
// combat goes to the custom combat page, a lesson to the training menu; the
// navigation picture's value is the page's own.
template <PageId NavigationPictureValue>
constexpr auto kTrainSpots = [] {
  constexpr int32_t kChoices = kNumTrainingChoices;
  std::array<FrontEndSpot, 2 * kChoices + 4> spots{};
  const int32_t navigation = KindFacts(kNavigation).Choice;
  for (int32_t k = 0; k < kChoices; ++k) {
    const TrainingChoice& choice = kTrainingChoices[size_t(k)];
    // Used for the line and the picture alike; only the navigation picture takes the template's
    // value instead. That is the sole difference between the two training pages' spots.
    const PageId next = k == kAirCombatChoice ? CUSTOM_COMBAT_PAGE_ID : TRAINING_MENU_PAGE_ID;
    spots[size_t(k)] = {k, choice.Line, Line(k), next, 1};
    spots[size_t(kChoices + k)] = {kChoices + k, choice.Picture, At(kTrainPics[k]),
                                   k == navigation ? NavigationPictureValue : next, 1};
  }
  spots[size_t(2 * kChoices)] = {2 * kChoices, "previous", At(kCareerPrevious[0]), NOT_AVL_PAGE_ID, 0};
  spots[size_t(2 * kChoices + 1)] = {2 * kChoices + 1, "main", At(kCareerMain[0]), MAIN_MENU_PAGE_ID, 0};
  spots[size_t(2 * kChoices + 2)] = {2 * kChoices + 2, "setup", At(kCareerSetup[0]), SETUP_MENU_PAGE_ID, 0};
  spots[size_t(2 * kChoices + 3)] = {2 * kChoices + 3, "confirm", At(kMainConfirm[0]), 0, 0};
  return spots;
}();

// Page 84: the retired pilot's dial of four keepsakes with a light each,
// three pictures that light with the dial, the confirm lever, previous and
// main.
constexpr LayoutPoint kDialKnob[] = {{420, 190}};
// Every light and picture is an item of its own with one position, hence the inner arrays of
// length 1, which can each be handed over as a position list.
constexpr LayoutPoint kDialLights[4][1] = {{{20, 150}}, {{20, 190}}, {{20, 230}}, {{20, 270}}};
constexpr LayoutPoint kDialPics[3][1] = {{{150, 320}}, {{290, 320}}, {{430, 320}}};
constexpr const char* kDialLabels[] = {"dial: scrap book", "dial: flight line", "dial: awards", "dial: file"};
constexpr const char* kLightLabels[] = {"*", "*"};
// One row for each picture item: frames 0 and 1 are the US pair, 2 and 3 the VVS pair.
constexpr const char* kPicLabels[3][4] = {{"US flight line", "US flight line", "VVS flight line", "VVS flight line"},
                                          {"US awards", "US awards", "VVS awards", "VVS awards"},
                                          {"US file", "US file", "VVS file", "VVS file"}};
// Bits 1 and 3 are set, the second frame of each pair in kPicLabels; the first frame of each pair
// stays unlit.
constexpr uint32_t kLitPictureFrames = 0b1010;
// "previous" has to stay the first row, because the spots whose linked names match no item resolve
// to item 0.
constexpr FrontEndItem kRetiredItems[] = {
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"confirm", 7, kMainConfirm, 0, 100, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"dial_knob", 4, kDialKnob, 0, 0, kDialLabels, kEveryFrameLit},
    {"dial_light0", 2, kDialLights[0], 0, 0, kLightLabels},
    {"dial_light1", 2, kDialLights[1], 0, 0, kLightLabels},
    {"dial_light2", 2, kDialLights[2], 0, 0, kLightLabels},
    {"dial_light3", 2, kDialLights[3], 0, 0, kLightLabels},
    {"dial_pics0", 4, kDialPics[0], 0, 0, kPicLabels[0], kLitPictureFrames},
    {"dial_pics1", 4, kDialPics[1], 0, 0, kPicLabels[1], kLitPictureFrames},
    {"dial_pics2", 4, kDialPics[2], 0, 0, kPicLabels[2], kLitPictureFrames},
};
// The linked names "comfirm", "dial_spot%d" and "pic_spot%d" name no item:
// they resolve to item 0, "previous".
constexpr FrontEndSpot kRetiredSpots[] = {
    {0, "previous", At(kCareerPrevious[0]), 0, 0},
    {1, "confirm", At(kMainConfirm[0]), 0, 0, "comfirm"},
    {2, "main", At(kCareerMain[0]), MAIN_MENU_PAGE_ID, 0},
    {3, "dial_spot0", Line(0), RETIRED_MENU_PAGE_ID, 1, "dial_spot0", "scrap book"},
    {4, "dial_spot1", Line(1), RETIRED_MENU_PAGE_ID, 1, "dial_spot1", "flight line"},
    {5, "dial_spot2", Line(2), RETIRED_MENU_PAGE_ID, 1, "dial_spot2", "awards"},
    {6, "dial_spot3", Line(3), RETIRED_MENU_PAGE_ID, 1, "dial_spot3", "personnel file"},
    {7, "pic_spot0", At(kDialPics[0][0]), RETIRED_MENU_PAGE_ID, 0, "pic_spot0"},
    {8, "pic_spot1", At(kDialPics[1][0]), RETIRED_MENU_PAGE_ID, 0, "pic_spot1"},
    {9, "pic_spot2", At(kDialPics[2][0]), RETIRED_MENU_PAGE_ID, 0, "pic_spot2"},
};

// Page 39: the trainer picture and text (from associated surfaces 2-9, one
// per trainer) under the training title (from surface 1); the times of day
// and the cloud layers as labelled spots, each column with an indicator of
// the choice; the sky picture; the trainer buttons and the weapon buttons,
// which the page shows only for some trainings; the confirm lever, "view
// text" and "combat"; previous, main and set-up.
constexpr int32_t kRow = 30;
constexpr int32_t kTopRow = 140;
// Rows are 30 pixels apart from 140 down, so row 3 starts at 230. The column of cloud spots beside
// it uses the same rows, which keeps both columns level.
constexpr LayoutRect TimeSpot(int32_t row) { return At({260, kTopRow + row * kRow}); }
constexpr LayoutRect CloudSpot(int32_t row) { return At({390, kTopRow + row * kRow}); }
constexpr LayoutPoint kTrainTitle[] = {{10, kTopRow}};
constexpr LayoutPoint kTrainView[] = {{10, 172}};
constexpr LayoutPoint kTrainText[] = {{10, 286}};
// Row 4, just below the four time spots. The cloud indicator stands at row 5 for the same reason,
// as there are five cloud spots.
constexpr LayoutPoint kTimeShown[] = {{260, kTopRow + 4 * kRow}};
constexpr LayoutPoint kCloudShown[] = {{390, kTopRow + 5 * kRow}};
constexpr LayoutPoint kSkyPics[] = {{260, kTopRow + 5 * kRow}};
constexpr LayoutPoint kPrimary[] = {{260, 326}};
constexpr LayoutPoint kAdvanced[] = {{390, 326}};
constexpr LayoutPoint kWeaponsSign[] = {{10, 358}};
constexpr LayoutPoint kNapalm[] = {{140, 358}};
constexpr LayoutPoint kBombs[] = {{270, 358}};
constexpr LayoutPoint kRockets[] = {{400, 358}};
constexpr LayoutPoint kLever[] = {{516, kTopRow}};
constexpr LayoutPoint kViewText[] = {{516, 180}};
constexpr LayoutPoint kCombat[] = {{516, 220}};
// The titles: each kind of lesson's request at its frame, then the Navy's
// carrier qualification, which has no lesson.
constexpr int32_t kNumTrainTitles = int32_t(std::size(kLessonKinds)) + 1;
// Each request goes to the frame its kind names, whatever the order of kLessonKinds, and the last
// frame is then given to the title without a lesson. The entries start as null, so two kinds with
// the same frame, or one that claims the last, leave a hole that the assertion below catches when
// compiling.
constexpr auto kTrainTitles = [] {
  std::array<const char*, kNumTrainTitles> titles{};
  for (const LessonKindFacts& kind : kLessonKinds) titles[size_t(kind.Title)] = kind.Request;
  titles.back() = "carrier qual";
  return titles;
}();
static_assert(std::ranges::none_of(kTrainTitles, [](const char* title) { return title == nullptr; }),
              "each kind of lesson has a title frame of its own");
// The trainers' pictures and captions, a frame each.
constexpr auto TrainerLabels(const char* TrainerPicture::*label) {
  std::array<const char*, kNumTrainerPictures> labels{};
  for (size_t frame = 0; frame < labels.size(); ++frame) labels[frame] = kTrainerPictures[frame].*label;
  return labels;
}
constexpr auto kTrainerViews = TrainerLabels(&TrainerPicture::View);
constexpr auto kTrainerTexts = TrainerLabels(&TrainerPicture::Text);
// The page's own surfaces: the titles' picture, then the trainers' a frame
// each ("AC view" and "AC text" draw from the second on).
constexpr auto kTrainingSurfaces = [] {
  // Entry 0 becomes surface 1, since DefineFromLayout stores entry k at k + 1. Trainer frame 0 is
  // therefore surface 2, the first surface that "AC view" and "AC text" name.
  std::array<const char*, 1 + kNumTrainerPictures> surfaces{"train_type.bmp"};
  for (size_t frame = 0; frame < kTrainerPictures.size(); ++frame) surfaces[1 + frame] = kTrainerPictures[frame].Surface;
  return surfaces;
}();
constexpr const char* kTimeLabels[] = {"> day", "> night", "> dusk", "> dawn"};
constexpr const char* kCloudLabels[] = {"> clear", "> 1,000 ft", "> 3,000 ft", "> 6,000 ft", "> 10,000 ft"};
// Three groups of five, for day, night and dusk, each in the order of the cloud labels. The frame
// is five times the group plus the cloud: night with 3K is 5 + 2 = 7.
constexpr const char* kSkyLabels[] = {"sky: day",   "sky: day 1K",   "sky: day 3K",   "sky: day 6K",   "sky: day 10K",
                                      "sky: night", "sky: night 1K", "sky: night 3K", "sky: night 6K", "sky: night 10K",
                                      "sky: dusk",  "sky: dusk 1K",  "sky: dusk 3K",  "sky: dusk 6K",  "sky: dusk 10K"};
constexpr const char* kPrimaryLabels[] = {"primary", "primary"};
constexpr const char* kAdvancedLabels[] = {"advanced", "advanced"};
constexpr const char* kWeaponsLabels[] = {"weapons:"};
constexpr const char* kBombsOnlyLabels[] = {"2 bombs"};
// An item's source gives the first surface, whether its frames are stacked in that one surface,
// and the rectangle of frame 0. "AC view" and "AC text" cut rows 0-110 and 110-150 from the same
// trainer's surface, while "train type" steps down surface 1 by 28 rows a frame. "napalm" and
// "bombs only" share one position, so showing both would draw one over the other.
constexpr FrontEndItem kTrainMenuItems[] = {
    {"confirm", 7, kLever, 0, 100, {}},
    {"time_of_day", 4, kTimeShown, 0, 0, kTimeLabels, kEveryFrameLit},
    {"cld elv but", 5, kCloudShown, 0, 0, kCloudLabels, kEveryFrameLit},
    {"view text", 2, kViewText, 0, 0, {}},
    {"adv but", 2, kAdvanced, 0, 0, kAdvancedLabels},
    {"prm but", 2, kPrimary, 0, 0, kPrimaryLabels},
    {"setup", 2, kCareerSetup, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"combat", 2, kCombat, 0, 0, {}},
    {"sky pics", 15, kSkyPics, 0, 0, kSkyLabels, kEveryFrameLit},
    {"AC view", kNumTrainerPictures, kTrainView, 0, 0, kTrainerViews, kEveryFrameLit, {2, 0, {0, 0, 240, 110}}},
    {"AC text", kNumTrainerPictures, kTrainText, 0, 0, kTrainerTexts, kEveryFrameLit, {2, 0, {0, 110, 240, 150}}},
    {"napalm", 2, kNapalm, 0, 0, {}},
    {"bombs", 2, kBombs, 0, 0, {}},
    {"rockets", 2, kRockets, 0, 0, {}},
    {"bombs only", 1, kNapalm, 0, 0, kBombsOnlyLabels, kEveryFrameLit},
    {"train type", kNumTrainTitles, kTrainTitle, 0, 0, kTrainTitles, kEveryFrameLit, {1, 1, {0, 0, 240, 28}}},
    {"weapons sign", 1, kWeaponsSign, 0, 0, kWeaponsLabels, kEveryFrameLit},
};
// The row passed to TimeSpot or CloudSpot, not the spot's index, decides the place on screen and
// follows the label order: "tod-night" has index 1 but stands in row 1 below "tod-day", index 2 in
// row 0. These spots all link to the single indicator item of their column.
constexpr FrontEndSpot kTrainMenuSpots[] = {
    {0, "confirm", At(kLever[0]), 0, 0},
    {1, "tod-night", TimeSpot(1), 0, 1, "time_of_day", "night"},
    {2, "tod-day", TimeSpot(0), 0, 1, "time_of_day", "day"},
    {3, "tod-dusk", TimeSpot(2), 0, 1, "time_of_day", "dusk"},
    {4, "tod-dawn", TimeSpot(3), 0, 1, "time_of_day", "dawn"},
    {5, "cld-oneK", CloudSpot(1), 0, 1, "cld elv but", "1,000 ft"},
    {6, "cld-threeK", CloudSpot(2), 0, 1, "cld elv but", "3,000 ft"},
    {7, "cld-sixK", CloudSpot(3), 0, 1, "cld elv but", "6,000 ft"},
    {8, "cld-tenK", CloudSpot(4), 0, 1, "cld elv but", "10,000 ft"},
    {9, "cld-clr", CloudSpot(0), 0, 1, "cld elv but", "clear"},
    {10, "view text", At(kViewText[0]), TRAINING_TEXT_PAGE_ID, 0},
    {11, "previous", At(kCareerPrevious[0]), 0, 0},
    {12, "main", At(kCareerMain[0]), MAIN_MENU_PAGE_ID, 0},
    {13, "setup", At(kCareerSetup[0]), SETUP_MENU_PAGE_ID, 0},
    {14, "combat", At(kCombat[0]), 0, 0},
    {15, "pr AC", At(kPrimary[0]), 0, 0, "prm but"},
    {16, "adv AC", At(kAdvanced[0]), 0, 0, "adv but"},
    {17, "napalm btn", At(kNapalm[0]), 0, 0, "napalm", nullptr, 1},
    {18, "bomb btn", At(kBombs[0]), 0, 0, "bombs", nullptr, 1},
    {19, "rocket btn", At(kRockets[0]), 0, 0, "rockets", nullptr, 1},
};

// Page 51: the briefing text of the training (a whole picture from
// associated surfaces 1-8) over a row of buttons.
constexpr LayoutPoint kTextPicture[] = {{0, 0}};
constexpr LayoutPoint kTextReturn[] = {{260, kButtonRowTop}};
constexpr LayoutPoint kTextConfirm[] = {{388, kButtonRowTop}};
// The order is what a lesson's TextFrame refers to: frame f is entry f here and surface 1 + f on
// the page. Inserting a name in the middle would shift the text of the lessons after it.
constexpr const char* kTextSurfaces[] = {"Landing_text_Mig15.bmp", "Landing_text_SNJ.bmp", "Landing_text_T33.bmp",
                                         "Landing_text_T6.bmp",    "Landing_text_Yak18.bmp", "Training NAV Route.bmp",
                                         "TrainTextGAF51.bmp",     "TrainTextGAYak9.bmp"};
constexpr const char* kTextLabels[] = {"Takeoff and landing: MiG-15UTI", "Takeoff and landing: SNJ",
                                       "Takeoff and landing: T-33",      "Takeoff and landing: T-6",
                                       "Takeoff and landing: Yak-18",    "Navigation: the route",
                                       "Ground attack: F-51",            "Ground attack: Yak-9"};
// A lesson whose TextFrame has no entry in kTextSurfaces stops the build here instead of asking
// for a frame that does not exist.
static_assert(std::ranges::all_of(kTrainingLessons,
                                  [](const TrainingLesson& lesson) {
                                    return lesson.TextFrame >= 0 && size_t(lesson.TextFrame) < std::size(kTextSurfaces);
                                  }),
              "each lesson's text has its picture");
static_assert(std::size(kTextLabels) == std::size(kTextSurfaces), "a label for each text picture");
// The text picture takes the full page width and ends at row 357, above the button row at 392, so
// it leaves the buttons free.
constexpr FrontEndItem kTrainTextItems[] = {
    {"confirm", 7, kTextConfirm, 0, 100, {}},
    {"return", 2, kTextReturn, 0, 0, {}},
    {"previous", 2, kCareerPrevious, 1, 0, {}},
    {"main", 2, kCareerMain, 1, 0, {}},
    {"setup", 2, kCareerSetup, 1, 0, {}},
    {"training text", int32_t(std::size(kTextSurfaces)), kTextPicture, 0, 0, kTextLabels, kEveryFrameLit, {1, 0, {0, 0, 640, 357}}},
};
constexpr FrontEndSpot kTrainTextSpots[] = {
    {0, "confirm", At(kTextConfirm[0]), 0, 0},
    {1, "return", At(kTextReturn[0]), TRAINING_MENU_PAGE_ID, 0},
    {2, "previous", At(kCareerPrevious[0]), 0, 0},
    {3, "main", At(kCareerMain[0]), MAIN_MENU_PAGE_ID, 0},
    {4, "setup", At(kCareerSetup[0]), SETUP_MENU_PAGE_ID, 0},
};

// The number after the art name is the spot count: the highest index plus 1, not the number of
// rows. The career page has 8 rows but a count of 10, as two indexes are skipped. Both training
// selection pages share kTrainItems and differ in their art and spots. The last two fields are the
// minimum art height and the associated surfaces.
constexpr FrontEndLayout kLayouts[] = {
    {MAIN_MENU_PAGE_ID, "Main Menu.bmp", 7, kMainItems, kMainSpots},
    {DEMO_MAIN_MENU_PAGE_ID, "DemoMainMenu.bmp", 4, kDemoItems, kDemoSpots},
    {STANDALONE_PAGE_ID, "Standalone.bmp", 9, kAloneItems, kAloneSpots},
    {START_CAREER_PAGE_ID, "Career2.bmp", 10, kCareerItems, kCareerSpots},
    {TRAIN_AF_SELECT_PAGE_ID, "Training_Sel_USAF.bmp", int32_t(kTrainSpots<TRAINING_MENU_PAGE_ID>.size()), kTrainItems,
     kTrainSpots<TRAINING_MENU_PAGE_ID>, 968},
    {TRAIN_RUS_SELECT_PAGE_ID, "Training_Sel_Rus.bmp", int32_t(kTrainSpots<NOT_AVL_PAGE_ID>.size()), kTrainItems,
     kTrainSpots<NOT_AVL_PAGE_ID>, 968},
    {RETIRED_MENU_PAGE_ID, "retired.bmp", 10, kRetiredItems, kRetiredSpots, 1700},
    {INTRO_PAGE_ID, "KelvoA2_6_96.bmp", 0, {}, {}},
    {SMOKE_ANIM_PAGE_ID, "OPTcom.bmp", 7, kSmokeItems, kSmokeSpots},
    {TRAINING_MENU_PAGE_ID, "train_menu.bmp", 20, kTrainMenuItems, kTrainMenuSpots, 960, kTrainingSurfaces},
    {TRAINING_TEXT_PAGE_ID, "Landing_training_text.BMP", 5, kTrainTextItems, kTrainTextSpots, kVisiblePageHeight,
     kTextSurfaces},
};

// Items drawn from associated surfaces take no cells.
int32_t FirstCell(const FrontEndLayout& layout, int32_t item) {
  int32_t cell = 0;
  for (int32_t i = 0; i < item; ++i) {
    if (!layout.Items[i].Source.FirstSurface) cell += layout.Items[i].NumFrames;
  }
  return cell;
}

// Chooses between the two homes of a frame; surface 0 stands for the page art, so any other first
// surface means the item brings its own rectangle.
LayoutRect FrameRect(const FrontEndLayout& layout, int32_t item, int32_t frame) {
  const SurfaceFrames& source = layout.Items[item].Source;
  return source.FirstSurface ? FrameRectIn(source, frame) : FrontEndFrameCell(layout, item, frame);
}

}  // namespace

std::span<const FrontEndLayout> FrontEndLayouts() { return kLayouts; }

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or null
// for a page that has no row here.
const FrontEndLayout* FindFrontEndLayout(PageId pageId) {
  for (const FrontEndLayout& layout : kLayouts) {
    if (layout.PageId == pageId) return &layout;
  }
  return nullptr;
}

// Meant for items in the page art only. An item with its own surface has no cells, so the result
// would fall on the cells of the items after it.
LayoutRect FrontEndFrameCell(const FrontEndLayout& layout, int32_t item, int32_t frame) {
  return FrameCell(FirstCell(layout, item) + frame);
}

// Stacked frames share one surface; otherwise each frame has the next one. A first surface of 2
// without stacking puts frame 3 on surface 5.
int32_t FrameSurface(const SurfaceFrames& source, int32_t frame) {
  return source.bStacked ? source.FirstSurface : source.FirstSurface + frame;
}

LayoutRect FrameRectIn(const SurfaceFrames& source, int32_t frame) {
  // Stacked frames follow each other downward by the rectangle's height: with rows 0-28, frame 2
  // covers rows 56-84. Without stacking, each frame uses the same rectangle of its own surface.
  const int32_t down = source.bStacked ? frame * (source.Rect.bottom - source.Rect.top) : 0;
  return {source.Rect.left, source.Rect.top + down, source.Rect.right, source.Rect.bottom + down};
}

int32_t FrontEndArtHeight(const FrontEndLayout& layout) {
  // The item count as the item index makes FirstCell add up all items, so the height grows with
  // any frame added to the tables.
  return ArtHeightForCells(FirstCell(layout, static_cast<int32_t>(layout.Items.size())), layout.MinHeight);
}

// Fills in the art, height, surfaces, items and spots, but neither the page's id and name nor its
// next and previous page. Items keep the table's order as their index, and the tables must fit the
// page's item, frame and position arrays. Names longer than kArtNameSize allows are cut short.
void DefineFromLayout(CMenuPage* page, const FrontEndLayout& layout) {
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", layout.ArtName);
  page->PageHeight = FrontEndArtHeight(layout);
  // Entry k goes to surface k + 1 because 0 is the page art. Entries beyond kMaxSurfaces are
  // dropped without notice.
  for (size_t k = 0; k < layout.AssociatedSurfaces.size() && k + 1 < size_t{kMaxSurfaces}; ++k) {
    std::snprintf(page->szAsscSurf[k + 1], kArtNameSize, "relartwork\\%s", layout.AssociatedSurfaces[k]);
  }
  page->NumItems = static_cast<int32_t>(layout.Items.size());
  for (int32_t i = 0; i < page->NumItems; ++i) {
    const FrontEndItem& item = layout.Items[i];
    std::snprintf(page->szItemName[i], kArtNameSize, "%s", item.Name);
    page->NumFrames[i] = item.NumFrames;
    for (int32_t f = 0; f < item.NumFrames; ++f) {
      const LayoutRect cell = FrameRect(layout, i, f);
      // Written for page-art frames too, as 0, so that surface and rectangle always match.
      page->FrameSurf[i][f] = item.Source.FirstSurface ? FrameSurface(item.Source, f) : 0;
      page->SetFrameRect(i, f, cell);
    }
    page->NumPositions[i] = static_cast<int32_t>(item.Positions.size());
    for (int32_t p = 0; p < page->NumPositions[i]; ++p) {
      page->ItemPos[0][i][p] = item.Positions[p].x;
      page->ItemPos[1][i][p] = item.Positions[p].y;
    }
    page->bHoverEnabled[i] = item.bHoverEnabled;
    page->FrameDelay[i] = item.FrameDelay;
  }
  // Taken from the table rather than from the number of spots added, because the indexes may have
  // gaps.
  page->HotSpots.NumSpots = layout.NumSpots;
  for (const FrontEndSpot& spot : layout.Spots) {
    // A spot without a linked item links to the item of its own name; "pr AC" gives "prm but"
    // because no item is called "pr AC".
    AddRectSpot(page, spot.Index, spot.Name, spot.LinkedItem ? spot.LinkedItem : spot.Name, spot.Rect, spot.Value);
  }
}

// Appends an item and returns its index, so that the caller can set what is not covered here, such
// as the frame delay. Frames and positions are counted up from the values already in the page, so
// the counts of the new item must be 0 beforehand.
int32_t AddItem(CMenuPage* page, const char* name, std::initializer_list<LayoutRect> frames,
                std::initializer_list<LayoutPoint> positions, int32_t hoverEnabled) {
  const int32_t i = page->NumItems++;
  std::snprintf(page->szItemName[i], kArtNameSize, "%s", name);
  for (const LayoutRect& r : frames) {
    const int32_t f = page->NumFrames[i]++;
    page->SetFrameRect(i, f, r);
  }
  for (const LayoutPoint& p : positions) {
    const int32_t k = page->NumPositions[i]++;
    page->ItemPos[0][i][k] = p.x;
    page->ItemPos[1][i][k] = p.y;
  }
  page->bHoverEnabled[i] = hoverEnabled;
  return i;
}

// The lever's frames lie side by side just below the visible page, 46 wide with a free column
// between them: frame 2 covers x 94 to 140, and the last one, 6, ends at 328.
LayoutRect LeverFrame(int32_t k) {
  constexpr int32_t kLeverStep = 47;
  constexpr int32_t kLeverWidth = 46;
  constexpr int32_t kLeverBottom = 545;
  return {kLeverStep * k, kVisiblePageHeight, kLeverStep * k + kLeverWidth, kLeverBottom};
}

// For pages built item by item. The lever gets the same seven frames, delay of 100 and lack of
// hover as in the tables above, but its frames come from LeverFrame instead of the cells.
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
                 SpotValue value) {
  // The rectangle's right and bottom lie outside the area, whereas a spot's corners belong to it,
  // hence the subtraction: {150, 150, 390, 178} becomes corners from (150, 150) to (389, 177). The
  // coordinates must fit in 16 bits.
  const auto left = static_cast<int16_t>(rect.left);
  const auto top = static_cast<int16_t>(rect.top);
  const auto right = static_cast<int16_t>(rect.right - 1);
  const auto bottom = static_cast<int16_t>(rect.bottom - 1);
  // The corners go round the rectangle in order, starting at the top left; in any other order the
  // outline would cross itself.
  const SpotPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  page->HotSpots.AddHotSpot(index, name, itemName, 4, corners, value.Number);
}
