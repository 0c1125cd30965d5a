#include "career/flight_result/debrief_layout.h"

#include <string>

#include "core/page_ids.h"

namespace {

constexpr int32_t kRowsTop = 100, kRowStep = 26;
constexpr int32_t kCommentsTop = 316, kCommentStep = 16;
constexpr int32_t kLightsLeft = 360, kLightStep = 90, kLightsTop = 330;

// Box 3 is ticked only after the last mission of the last tour: a transfer
// to the next aircraft is no end of the career.
const char* const kBoxLabels[kDebriefBoxes] = {"killed",  "captured",  "court-martial", "end of last tour",
                                              "rescued", "completed", "successful",    "not completed"};
const char* const kCounterLabels[kDebriefCounters] = {"ground kills",  "UN losses",        "awards",
                                                      "air victories", "communist losses", "friendly kills"};
// What each comment frame says; frame 0 is blank.
const std::vector<std::string> kCommentTexts = {
    "",
    "You destroyed a target you were ordered to spare.",
    "You did not land where you were ordered to.",
    "An aircraft you were to protect was lost.",
    "The ground targets were left standing.",
    "The enemy aircraft were left flying.",
    "You abandoned an aircraft that could still fly.",
    "You came home short of fuel.",
    "You came home with heavy damage.",
    "You shot down friendly aircraft.",
    "You crossed the border: one friendly kill.",
    "Court-martial: too many disciplinary actions.",
    "The mission was not completed.",
    "Not completed, and friendly aircraft downed.",
    "You put an undamaged aircraft down off base.",
    "Your wingman was lost.",
    "Your last tour is over: you go home.",
};
// The dial's text: positions 0..2, the preset at the last mission of the
// last tour (3), when the pilot fell (4), and after any other complete
// mission (5). The third lamp
// leads on to what its plate says: the credits, the career carried on, or
// home after the last tour.
const std::vector<std::string> kKnobTexts = {"fly again", "report", "credits", "go home", "career over", "carry on"};
const char* const kDialLabels[kDebriefDialPositions] = {"fly again", "report", "onward"};

GridPageLayout MakeLayout() {
  GridPageLayout layout = NewGridPage(DEBRIEF_PAGE_ID, "USAF debrief menu page", kDebriefArt, "Debriefing",
                                      kDebriefArtHeight, DEMO_MAIN_MENU_PAGE_ID, DEMO_MAIN_MENU_PAGE_ID);
  const int32_t comments = AddGrid(layout, {0, 480, 320, 14, 2}, CellLook::kPaper, kCommentTexts);
  const int32_t knob = AddGrid(layout, {0, 606, 40, 40, 3}, CellLook::kButton, NumberedLabels(3, 1));
  const int32_t confirm = AddGrid(layout, {120, 606, 40, 40, 7}, CellLook::kConfirm, std::vector<std::string>(7, "go"));
  const int32_t digits = AddGrid(layout, {400, 606, 16, 20, 10}, CellLook::kPaper, NumberedLabels(10, 0));
  const int32_t boxes = AddGrid(layout, {560, 606, 20, 20, 2}, CellLook::kTick, {"", ""});
  const int32_t lights = AddGrid(layout, {600, 606, 20, 20, 2}, CellLook::kLamp, {"", ""});
  const int32_t main = AddGrid(layout, {400, 626, 60, 20, 2}, CellLook::kButton, {"first page", "first page"});
  const int32_t setup = AddGrid(layout, {520, 626, 60, 20, 2}, CellLook::kButton, {"setup", "setup"});
  const int32_t knobText = AddGrid(layout, {0, 646, 100, 15, 6}, CellLook::kPaper, kKnobTexts);

  layout.Items = {{"confirm", 7, confirm, 520, 380, 0, 100}, {"main", 2, main, 440, 452, 1}, {"setup", 2, setup, 520, 452, 1}};
  for (int32_t i = 0; i < kDebriefDialPositions; ++i)
    layout.Items.push_back({"dial_light" + std::to_string(i), 2, lights, kLightsLeft + i * kLightStep, kLightsTop});
  layout.Items.push_back({"dial_knob", 3, knob, 420, 380});
  layout.Items.push_back({"knob_text", 6, knobText, 400, 428});
  for (int32_t i = 0; i < kDebriefBoxes; ++i) layout.Items.push_back({"box" + std::to_string(i), 2, boxes, 40, kRowsTop + i * kRowStep});
  for (int32_t i = 0; i < kDebriefCounters; ++i)
    layout.Items.push_back({"count" + std::to_string(i), 10, digits, 580, kRowsTop + i * kRowStep});
  for (int32_t i = 0; i < kDebriefComments; ++i)
    layout.Items.push_back({"comment" + std::to_string(i), 17, comments, 20, kCommentsTop + i * kCommentStep});

  // The confirm spot's linked name is no item's: an item lookup by it finds
  // item 0, the "confirm" lever.
  layout.Spots = {{"confirm", "comfirm", {520, 380, 560, 420}, 0},
                  {"main", "main", {440, 452, 500, 472}, DEMO_MAIN_MENU_PAGE_ID},
                  {"setup", "setup", {520, 452, 580, 472}, SETUP_MENU_PAGE_ID}};
  for (int32_t i = 0; i < kDebriefDialPositions; ++i) {
    const int32_t left = kLightsLeft + i * kLightStep;
    const std::string name = "dial_light" + std::to_string(i);
    layout.Spots.push_back({name, name, {left - 10, kLightsTop - 5, left + 70, kLightsTop + 40}, 0});
    layout.Labels.push_back({{left - 30, kLightsTop + 24, left + 50, kLightsTop + 38}, kDialLabels[i]});
  }
  for (int32_t i = 0; i < kDebriefBoxes; ++i)
    layout.Labels.push_back({{68, kRowsTop + i * kRowStep + 2, 300, kRowsTop + i * kRowStep + 20}, kBoxLabels[i]});
  for (int32_t i = 0; i < kDebriefCounters; ++i)
    layout.Labels.push_back({{340, kRowsTop + i * kRowStep + 2, 572, kRowsTop + i * kRowStep + 20}, kCounterLabels[i]});
  return layout;
}

}  // namespace

const GridPageLayout& DebriefLayout() {
  static const GridPageLayout layout = MakeLayout();
  return layout;
}
