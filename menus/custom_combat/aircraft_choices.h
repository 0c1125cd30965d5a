#pragma once
// The 25 aircraft choices of custom combat (a choice is also the frame of
// the aircraft pictures; frame 25 shows an empty slot; the type table's
// picture column says which type each shows) and the two list pages that
// choose one by name: the personal list (page 15) with the five aircraft a
// pilot may fly himself and the list of all aircraft (page 16), whose rows
// lie in two columns.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/aircraft_type_table.h"
#include "menus/page_layout.h"

inline constexpr int32_t kNumAircraftChoices = kNumAircraftPictures;
inline constexpr int32_t kEmptySlotPicture = kNumAircraftChoices;
inline constexpr int32_t kNumPersonalChoices = int32_t(
    std::count_if(std::begin(kAircraftTypes), std::end(kAircraftTypes),
                  [](const AircraftType& type) { return type.Personal == kPersonalAircraft; }));
inline constexpr const char* kPersonalListArt = "cust_listper.bmp";
inline constexpr const char* kAllListArt = "aclistall.bmp";
// The request name of the personal list's answer.
inline constexpr const char* kPersonalListRequest = "PLIST";
// The list pages' way back.
inline constexpr LayoutRect kListExitRect = {559, 325, 638, 437};

// The name of the aircraft a choice shows, as its type row gives it.
constexpr const char* ChoiceName(int32_t choice) { return AircraftTypeEntry(TypeCodeOfPicture(choice)).Name; }

// The all-aircraft list's row of each choice.
inline constexpr int32_t kAllListRows[] = {17, 4, 12, 11, 14, 13, 19, 18, 1,  0,  20, 3, 8,
                                           10, 5, 9,  6,  22, 21, 7,  23, 15, 24, 2, 16};

// The spot names of the all-aircraft list by row.
inline constexpr const char* kAllListSpotNames[] = {
    "f51", "f4u", "yak9", "f80",  "ad4",  "f86",  "f9f",  "mig15", "f82", "f94", "f84", "b29", "b26",
    "c54", "c119", "rb45", "t6", "pbm5", "f3d2", "f2h2", "f7f",  "la7", "il10", "po2", "tv2"};

// A picture the type table offers without its row on the list, or a row
// without its picture, does not compile: the list has one row per picture,
// each row taken by one picture.
static_assert(std::size(kAllListRows) == size_t(kNumAircraftChoices) &&
                  std::size(kAllListSpotNames) == size_t(kNumAircraftChoices),
              "the all-aircraft list has one row per offered picture");
static_assert([] {
  for (int32_t row = 0; row < kNumAircraftChoices; ++row) {
    if (std::count(std::begin(kAllListRows), std::end(kAllListRows), row) != 1) return false;
  }
  return true;
}(), "each row of the all-aircraft list shows one picture");

// The spot name of a choice's row of the all-aircraft list, which names the
// aircraft on the personal list and in the aircraft-info page's list answer
// too.
constexpr const char* ChoiceSpotName(int32_t choice) { return kAllListSpotNames[kAllListRows[choice]]; }

// The personal list's rows and their choices; the allied first slot steps
// through them in this order.
inline constexpr int32_t kPersonalChoices[kNumPersonalChoices] = {
    AircraftTypeEntry(kF51TypeCode).Picture, AircraftTypeEntry(kF80TypeCode).Picture,
    AircraftTypeEntry(kF86TypeCode).Picture, AircraftTypeEntry(kYak9TypeCode).Picture,
    AircraftTypeEntry(kMig15TypeCode).Picture};
static_assert(std::all_of(std::begin(kPersonalChoices), std::end(kPersonalChoices),
                          [](int32_t choice) {
                            return AircraftTypeEntry(TypeCodeOfPicture(choice)).Personal == kPersonalAircraft;
                          }),
              "the personal list offers the personal aircraft");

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
