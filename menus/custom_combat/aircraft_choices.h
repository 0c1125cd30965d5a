#pragma once
// The 25 aircraft choices of custom combat (a choice is also the frame of
// the aircraft pictures; frame 25 shows an empty slot) and the two list
// pages that choose one by name: the personal list (page 15) with the five
// aircraft a pilot may fly himself and the list of all aircraft (page 16),
// whose rows lie in two columns.

#include <cstdint>

#include "menus/page_layout.h"

inline constexpr int32_t kNumAircraftChoices = 25;
inline constexpr int32_t kEmptySlotPicture = 25;
inline constexpr int32_t kNumPersonalChoices = 5;
inline constexpr const char* kPersonalListArt = "cust_listper.bmp";
inline constexpr const char* kAllListArt = "aclistall.bmp";
// The request name of the personal list's answer.
inline constexpr const char* kPersonalListRequest = "PLIST";
// The list pages' way back.
inline constexpr LayoutRect kListExitRect = {559, 325, 638, 437};

// The aircraft's name and its row of the all-aircraft list.
struct AircraftChoice {
  const char* Name;
  int32_t AllListRow;
};
inline constexpr AircraftChoice kAircraftChoices[kNumAircraftChoices] = {
    {"PBM-5", 17}, {"AD-4", 4},   {"B-26", 12},  {"B-29", 11},  {"C-119", 14}, {"C-54", 13},  {"F2H", 19},
    {"F3D", 18},   {"F4U", 1},    {"F-51", 0},   {"F7F", 20},   {"F-80", 3},   {"F-82", 8},   {"F-84", 10},
    {"F-86", 5},   {"F-94", 9},   {"F9F", 6},    {"IL-10", 22}, {"La-7", 21},  {"MiG-15", 7}, {"Po-2", 23},
    {"RB-45", 15}, {"Tu-2", 24},  {"Yak-9", 2},  {"T-6", 16}};

// The spot names of the all-aircraft list by row.
inline constexpr const char* kAllListSpotNames[kNumAircraftChoices] = {
    "f51", "f4u", "yak9", "f80",  "ad4",  "f86",  "f9f",  "mig15", "f82", "f94", "f84", "b29", "b26",
    "c54", "c119", "rb45", "t6", "pbm5", "f3d2", "f2h2", "f7f",  "la7", "il10", "po2", "tv2"};

// The personal list's rows and their choices; the allied first slot steps
// through them in this order.
inline constexpr const char* kPersonalListSpotNames[kNumPersonalChoices] = {"f51", "f80", "f86", "yak9", "mig15"};
inline constexpr int32_t kPersonalChoices[kNumPersonalChoices] = {9, 11, 14, 23, 19};

// The choice of a row; -1 for a row off the list.
int32_t ChoiceOfAllListRow(int32_t row);
int32_t ChoiceOfPersonalRow(int32_t row);
// The row of a personal choice; -1 for another aircraft.
int32_t PersonalRowOfChoice(int32_t choice);

LayoutRect AllListRowRect(int32_t row);
LayoutRect PersonalListRowRect(int32_t row);

class CMenuPage;
void def_PersonalACList(CMenuPage* page);
void def_AllACList(CMenuPage* page);
