/*
 * Supplies the custom-combat page's constant geometry: which items stand where, which screen areas
 * react to a click, and where each item frame lies in the art. The items are a literal table; the
 * spots are filled in by five helpers, each writing fixed indexes of one array. Those indexes are
 * a contract with the click code in custom_combat_page.cpp, which picks its action mainly by spot
 * number, while items are found by name. Frame rectangles come by two ways: most are shelved below
 * the visible page once, on first use, and the aircraft pictures are computed from a grid in a
 * separate surface.
 */
#include "menus/custom_combat/custom_combat_layout.h"

#include <array>

#include "menus/item_frames.h"

namespace {

constexpr int32_t kToggle = 18;  // a toggle's square

// After the screen place come width, height, frame delay, hover flag and the flag for frames taken
// from the picture surface. Row order matters: ArtFrames shelves the frames in this order and
// CustomCombatFrame takes the row number as the item, so moving a row moves the art of the rows
// around it. The names must match the strings the page code passes to SetItemFrameByName.
constexpr PlacedItem kItems[kCustomCombatItems] = {
    {"allied_ac_type", 4, {190, 58}, 118, 32, 200, 0, 0},
    {"enemy_ac_type", 4, {510, 56}, 118, 34, 200, 0, 0},
    {"visibility", 6, {432, 361}, 182, 36, 0, 0, 0},
    {"confirm", 9, {131, 381}, 48, 80, 100, 0, 0},
    {"time_of_day", 4, {434, 233}, 76, 76, 0, 0, 0},
    {"personal_skill_knob", 6, {344, 268}, 1, 1, 0, 0, 0},
    {"allies_skill_knob", 4, {350, 356}, 32, 24, 0, 0, 0},
    {"enemy_skill_knob", 4, {350, 437}, 32, 24, 0, 0, 0},
    {"start_alt_lite", 4, {447, 424}, 160, 14, 0, 0, 0},
    {"start_alt_button", 4, {440, 441}, 168, 30, 0, 0, 0},
    {"allies_ac_lites", 4, {31, 136}, 146, 10, 0, 0, 0},
    {"enemy_ac_lites", 4, {354, 135}, 146, 10, 0, 0, 0},
    {"num_enemy_knob", 4, {516, 104}, 48, 48, 0, 0, 0},
    {"num_allies_knob", 4, {193, 106}, 48, 48, 0, 0, 0},
    {"form_pics", 4, {21, 231}, 190, 88, 0, 0, 0},
    {"vis_pics", 15, {544, 215}, 90, 120, 0, 0, 0},
    {"enemy_ac_pics", kPlanePictureFrames, {344, 44}, kPlanePictureWidth, kPlanePictureHeight, 0, 0, 1},
    {"allies_ac_pics", kPlanePictureFrames, {26, 46}, kPlanePictureWidth, kPlanePictureHeight, 0, 0, 1},
    {"allies_ac_buttons", 5, {33, 154}, 144, 30, 0, 0, 0},
    {"enemy_ac_buttons", 5, {350, 151}, 144, 30, 0, 0, 0},
    {"form_buttons", 5, {31, 328}, 150, 30, 0, 0, 0},
    {"pers_tog1", 2, {357, 248}, kToggle, kToggle, 0, 0, 0},
    {"pers_tog2", 2, {226, 271}, kToggle, kToggle, 0, 0, 0},
    {"pers_tog3", 2, {265, 270}, kToggle, kToggle, 0, 0, 0},
    {"pers_tog4", 2, {308, 270}, kToggle, kToggle, 0, 0, 0},
    {"allies_tog1", 2, {208, 360}, kToggle, kToggle, 0, 0, 0},
    {"allies_tog2", 2, {228, 353}, kToggle, kToggle, 0, 0, 0},
    {"allies_tog3", 2, {267, 353}, kToggle, kToggle, 0, 0, 0},
    {"allies_tog4", 2, {310, 353}, kToggle, kToggle, 0, 0, 0},
    {"enemy_tog1", 2, {208, 440}, kToggle, kToggle, 0, 0, 0},
    {"enemy_tog2", 2, {226, 433}, kToggle, kToggle, 0, 0, 0},
    {"enemy_tog3", 2, {267, 433}, kToggle, kToggle, 0, 0, 0},
    {"enemy_tog4", 2, {310, 433}, kToggle, kToggle, 0, 0, 0},
    {"previous", 2, {12, 409}, 100, 17, 0, 1, 0},
    {"main", 2, {12, 427}, 100, 17, 0, 1, 0},
    {"setup", 2, {12, 446}, 100, 17, 0, 1, 0},
};

using Spots = std::array<PolygonSpot, kCustomCombatSpots>;

// A cell of 10 x 12 pixels.
PolygonSpot Cell(const char* name, const char* item, int32_t left, int32_t top) {
  return RectSpot(name, item, left, top, left + 10, top + 12);
}

// Fills 0-2 for the enemy and 3-5 for the allies, each as prev, next, list. For k = 1 the enemy
// spot is s[1] at x 551-588 and the allied one s[4] at x 231-268.
void AddTypeButtons(Spots& s) {
  const char* enemy[3] = {"enemy type prev", "enemy type next", "enemy type list"};
  const char* allies[3] = {"allies type prev", "allies type next", "allies type list"};
  const int32_t enemyX[3] = {513, 551, 589}, alliesX[3] = {193, 231, 269};
  for (int k = 0; k < 3; ++k) {
    s[size_t(k)] = RectSpot(enemy[k], "enemy_ac_type", enemyX[k], 47, enemyX[k] + 37, 90);
    s[size_t(3 + k)] = RectSpot(allies[k], "allies_ac_type", alliesX[k], 47, alliesX[k] + 37, 90);
  }
}

// Fills 6-15. The cloud spots are 36 pixels apart and meet without overlapping: k = 0 covers x
// 436-471 and k = 1 starts at 472. Their order is that of kVisibilityFeet in the page code, with
// clear last at 10; the time spots follow the order of kTimes there.
void AddWeather(Spots& s) {
  const char* visibility[5] = {"visiblity 1K", "visiblity 3K", "visiblity 6K", "visiblity 10K", "visiblity clr"};
  for (int k = 0; k < 5; ++k) s[size_t(6 + k)] = RectSpot(visibility[k], "visibility", 436 + 36 * k, 347, 471 + 36 * k, 396);
  s[11] = RectSpot("confirm", "confirm", 136, 388, 179, 460);
  s[12] = RectSpot("night", "time_of_day", 429, 229, 468, 268);
  s[13] = RectSpot("dawn", "time_of_day", 469, 229, 508, 268);
  s[14] = RectSpot("day", "time_of_day", 469, 269, 508, 308);
  s[15] = RectSpot("dusk", "time_of_day", 429, 269, 469, 308);
}

// The personal skill spots act on nothing; the cells of spots 17-21 keep out
// of the drop-tank triangle.
void AddSkills(Spots& s) {
  const char* personal = "personal_skill_knob";
  s[16] = RectSpot("personal skill 1", personal, 429, 229, 468, 268);
  s[17] = Cell("personal skill 2", personal, 341, 259);
  s[18] = Cell("personal skill 3", personal, 341, 272);
  s[19] = Cell("personal skill 4", personal, 341, 284);
  s[20] = Cell("personal skill 5", personal, 370, 248);
  s[21] = Cell("personal skill 6", personal, 382, 259);
  const char* allies = "allies_skill_knob";
  s[22] = RectSpot("allies skill 1", allies, 336, 360, 352, 380);
  s[23] = RectSpot("allies skill 2", allies, 343, 338, 364, 357);
  s[24] = RectSpot("allies skill 3", allies, 368, 338, 384, 357);
  s[25] = RectSpot("allies skill 4", allies, 375, 360, 396, 380);
  s[26] = Cell("allies skill 5", allies, 336, 383);
  s[27] = Cell("allies skill 6", allies, 386, 383);
  const char* enemy = "enemy_skill_knob";
  s[28] = RectSpot("enemy skill 1", enemy, 336, 440, 355, 460);
  s[29] = RectSpot("enemy skill 2", enemy, 344, 418, 364, 436);
  s[30] = RectSpot("enemy skill 3", enemy, 369, 418, 390, 436);
  s[31] = RectSpot("enemy skill 4", enemy, 377, 440, 400, 460);
  s[32] = Cell("enemy skill 5", enemy, 336, 463);
  s[33] = Cell("enemy skill 6", enemy, 388, 463);
}

// Fills 34-57, six groups of four built in step. Index and linked item tell the count groups
// apart, not the spot's name: 46-49 set the allied count and 50-53 the enemy count. The position
// spots run 2, 1, 3, 4 from left to right, the order ClickByIndex undoes with kPositions.
void AddSlotsAndCounts(Spots& s) {
  const char* altitudes[4] = {"start alt 10K", "start alt 20K", "start alt 30K", "start alt 40K"};
  const char* allySlots[4] = {"allies ac1 sel", "allies ac2 sel", "allies ac3 sel", "allies ac4 sel"};
  const char* enemySlots[4] = {"enemy ac1 sel", "enemy ac2 sel", "enemy ac3 sel", "enemy ac4 sel"};
  const char* allyCounts[4] = {"num enemy knob1", "num enemy knob2", "num enemy knob3", "num enemy knob4"};
  const char* enemyCounts[4] = {"num allies knob1", "num allies knob2", "num allies knob3", "num allies knob4"};
  const char* positions[4] = {"form pos 2", "form pos 1", "form pos 3", "form pos 4"};
  for (int k = 0; k < 4; ++k) {
    const auto i = size_t(k);
    s[34 + i] = RectSpot(altitudes[k], "start_alt_lite", 440 + 42 * k, 418, 481 + 42 * k, 472);
    s[38 + i] = RectSpot(allySlots[k], "allies_ac_lites", 28 + 37 * k, 137, 64 + 37 * k, 187);
    s[42 + i] = RectSpot(enemySlots[k], "enemy_ac_lites", 348 + 37 * k, 137, 384 + 37 * k, 187);
    s[46 + i] = RectSpot(allyCounts[k], "num_allies_knob", 249, 110 + 18 * k, 313, 127 + 18 * k);
    s[50 + i] = RectSpot(enemyCounts[k], "num_enemy_knob", 569, 110 + 18 * k, 633, 127 + 18 * k);
    s[54 + i] = RectSpot(positions[k], "form_pics", 24 + 38 * k, 322, 61 + 38 * k, 360);
  }
}

// Spots 62 and 66 are 2 x 2 pixels.
void AddToggles(Spots& s) {
  // A spot of three corners, the fourth point being filler: the half of a 50-pixel square below
  // the diagonal from (357, 248) to (407, 298).
  s[58] = {"pers_tog1", "pers_tog1", 0, 3, {{357, 248}, {407, 298}, {357, 298}, {}}};
  s[59] = RectSpot("pers_tog2", "pers_tog2", 216, 261, 251, 301);
  s[60] = RectSpot("pers_tog3", "pers_tog3", 255, 260, 290, 300);
  s[61] = RectSpot("pers_tog4", "pers_tog4", 298, 260, 333, 300);
  s[62] = RectSpot("allies_tog1", "allies_tog1", 208, 360, 209, 361);
  s[63] = RectSpot("allies_tog2", "allies_tog2", 218, 343, 253, 383);
  s[64] = RectSpot("allies_tog3", "allies_tog3", 257, 343, 292, 383);
  s[65] = RectSpot("allies_tog4", "allies_tog4", 300, 343, 335, 383);
  s[66] = RectSpot("enemy_tog1", "enemy_tog1", 208, 440, 209, 441);
  s[67] = RectSpot("enemy_tog2", "enemy_tog2", 216, 423, 251, 463);
  s[68] = RectSpot("enemy_tog3", "enemy_tog3", 257, 423, 292, 463);
  s[69] = RectSpot("enemy_tog4", "enemy_tog4", 300, 423, 335, 463);
  s[70] = RectSpot("previous", "previous", 8, 408, 113, 426, 11);
  s[71] = RectSpot("main", "main", 8, 427, 113, 445, 104);
  s[72] = RectSpot("setup", "setup", 8, 446, 113, 464, 70);
}

// The helpers write separate ranges that together cover 0-72 without a gap, so their order is
// free. A spot added to one of them needs an index of its own and a larger kCustomCombatSpots.
Spots BuildSpots() {
  Spots spots{};
  AddTypeButtons(spots);
  AddWeather(spots);
  AddSkills(spots);
  AddSlotsAndCounts(spots);
  AddToggles(spots);
  return spots;
}

// The outer index is the item, the inner one the frame. The static is computed on the first call
// and then reused, so the returned reference stays valid.
const std::vector<std::vector<LayoutRect>>& ArtFrames() {
  static const std::vector<std::vector<LayoutRect>> frames = [] {
    std::array<ItemFrameSize, kCustomCombatItems> sizes{};
    for (size_t i = 0; i < sizes.size(); ++i) {
      const PlacedItem& item = kItems[i];
      // Items drawn from the picture surface still get an entry, of size 0 x 0, so that the
      // results stay aligned with the rows of kItems.
      sizes[i] = item.bFromSurfaces ? ItemFrameSize{item.NumFrames, 0, 0}
                                    : ItemFrameSize{item.NumFrames, item.Width, item.Height};
    }
    return ShelveItemFrames(sizes, kVisiblePageHeight);
  }();
  return frames;
}

}  // namespace

std::span<const PlacedItem> CustomCombatItems() { return kItems; }

std::span<const PolygonSpot> CustomCombatSpots() {
  static const Spots spots = BuildSpots();
  return spots;
}

// The first member of the result is the surface: 0 for the page art, 1 for the picture strip that
// def_CustomCombat names in szAsscSurf[1]. Neither index is checked; both must lie within the
// item's row in kItems.
PlacedFrame CustomCombatFrame(int32_t item, int32_t frame) {
  if (kItems[item].bFromSurfaces) return {1, PlanePictureRect(frame)};
  return {0, ArtFrames()[size_t(item)][size_t(frame)]};
}

// Frames fill the grid row by row, four to a row. Frame 25 is column 1 of row 6, which gives left
// 160, top 528, right 320 and bottom 616.
LayoutRect PlanePictureRect(int32_t frame) {
  const int32_t left = (frame % kPlanePicturesPerRow) * kPlanePictureWidth;
  const int32_t top = (frame / kPlanePicturesPerRow) * kPlanePictureHeight;
  return {left, top, left + kPlanePictureWidth, top + kPlanePictureHeight};
}
