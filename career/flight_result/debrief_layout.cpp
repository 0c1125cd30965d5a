#include "career/flight_result/debrief_layout.h"

namespace {

// The frame grids in the art rows below 480.
constexpr FrameGrid kCommentFrames{0, 480, 320, 14, 2};
constexpr FrameGrid kKnobFrames{0, 606, 40, 40, 3};
constexpr FrameGrid kConfirmFrames{120, 606, 40, 40, 7};
constexpr FrameGrid kDigitFrames{400, 606, 16, 20, 10};
constexpr FrameGrid kBoxFrames{560, 606, 20, 20, 2};
constexpr FrameGrid kLightFrames{600, 606, 20, 20, 2};
constexpr FrameGrid kMainFrames{400, 626, 60, 20, 2};
constexpr FrameGrid kSetupFrames{520, 626, 60, 20, 2};
constexpr FrameGrid kKnobTextFrames{0, 646, 100, 15, 6};

constexpr int32_t kRowsTop = 100, kRowStep = 26;
constexpr int32_t kCommentsTop = 316, kCommentStep = 16;
constexpr int32_t kLightsLeft = 360, kLightStep = 90, kLightsTop = 330;

constexpr DebriefItem Box(int32_t i) { return {nullptr, 2, kBoxFrames, 40, kRowsTop + i * kRowStep, 0, 0}; }
constexpr DebriefItem Counter(int32_t i) { return {nullptr, 10, kDigitFrames, 580, kRowsTop + i * kRowStep, 0, 0}; }
constexpr DebriefItem Comment(int32_t i) {
  return {nullptr, 17, kCommentFrames, 20, kCommentsTop + i * kCommentStep, 0, 0};
}
constexpr DebriefItem Light(int32_t i) { return {nullptr, 2, kLightFrames, kLightsLeft + i * kLightStep, kLightsTop, 0, 0}; }

constexpr DebriefItem Named(const char* name, DebriefItem item) {
  item.Name = name;
  return item;
}

constexpr DebriefItem kItems[] = {
    {"confirm", 7, kConfirmFrames, 520, 380, 0, 100},
    {"main", 2, kMainFrames, 440, 452, 1, 0},
    {"setup", 2, kSetupFrames, 520, 452, 1, 0},
    Named("dial_light0", Light(0)),
    Named("dial_light1", Light(1)),
    Named("dial_light2", Light(2)),
    {"dial_knob", 3, kKnobFrames, 420, 380, 0, 0},
    {"knob_text", 6, kKnobTextFrames, 400, 428, 0, 0},
    Named("box0", Box(0)),
    Named("box1", Box(1)),
    Named("box2", Box(2)),
    Named("box3", Box(3)),
    Named("box4", Box(4)),
    Named("box5", Box(5)),
    Named("box6", Box(6)),
    Named("box7", Box(7)),
    Named("count0", Counter(0)),
    Named("count1", Counter(1)),
    Named("count2", Counter(2)),
    Named("count3", Counter(3)),
    Named("count4", Counter(4)),
    Named("count5", Counter(5)),
    Named("comment0", Comment(0)),
    Named("comment1", Comment(1)),
    Named("comment2", Comment(2)),
    Named("comment3", Comment(3)),
    Named("comment4", Comment(4)),
    Named("comment5", Comment(5)),
};

constexpr LayoutRect LightSpot(int32_t i) {
  return {kLightsLeft - 10 + i * kLightStep, kLightsTop - 5, kLightsLeft + 70 + i * kLightStep, kLightsTop + 40};
}

// The confirm spot's linked name is no item's: an item lookup by it finds
// item 0, the "confirm" lever.
constexpr DebriefSpot kSpots[] = {
    {"confirm", "comfirm", {520, 380, 560, 420}, 0},
    {"main", "main", {440, 452, 500, 472}, 109},
    {"setup", "setup", {520, 452, 580, 472}, 70},
    {"dial_light0", "dial_light0", LightSpot(0), 0},
    {"dial_light1", "dial_light1", LightSpot(1), 0},
    {"dial_light2", "dial_light2", LightSpot(2), 0},
};

}  // namespace

const char* const kDebriefBoxLabels[kDebriefBoxes] = {"killed",  "captured", "court-martial", "end of tour",
                                                       "rescued", "completed", "successful",   "not completed"};
const char* const kDebriefCounterLabels[kDebriefCounters] = {"ground kills",  "UN losses",      "awards",
                                                             "air victories", "communist losses", "friendly kills"};
const char* const kDebriefCommentTexts[kDebriefCommentFrames] = {
    "",
    "You destroyed a target you were ordered to spare.",
    "Your flight scattered before the target.",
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
    "Your tour of duty is over.",
};
const char* const kDebriefKnobTexts[kDebriefKnobTextFrames] = {"fly again", "report", "credits",
                                                               "go home",   "",       "carry on"};
const char* const kDebriefDialLabels[kDebriefDialPositions] = {"fly again", "report", "credits"};

LayoutRect GridCell(const FrameGrid& grid, int32_t k) {
  const int32_t left = grid.Left + (k % grid.PerRow) * grid.Width;
  const int32_t top = grid.Top + (k / grid.PerRow) * grid.Height;
  return {left, top, left + grid.Width, top + grid.Height};
}

std::span<const DebriefItem> DebriefItems() { return kItems; }

std::span<const DebriefSpot> DebriefSpots() { return kSpots; }
