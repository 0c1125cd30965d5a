#pragma once
// The rules the personnel file pages and the retirement file pages share:
// the pilot's name written into the name strip of the page art, counts shown
// as digit items (two places, the victory count's three places, a
// decoration's number of awards) and the decoration lines filled from the
// top in a service's display order.
//
// The items are found by name: "players name", "vics 100s", "vics 10s",
// "vics 1s", and per line n "desc medal<n>", "10s digit medal<n>" and
// "1s digit medal<n>".

#include <cstdint>
#include <span>

#include "career/pages/room_controls.h"
#include "core/pilots/medals.h"

class CAFPlayerData;
class CMenuPage;
class CRusPlayerData;

// The decoration lines: one per US medal, and for the Soviet medals one per
// order (the repeat awards of one order share a line), in the file order of
// the medals' rows. The personnel file and the retirement file list two
// Soviet medals the other way round.
inline constexpr int32_t kUSAFDecorationLines = kNumUSMedals;
inline constexpr int32_t kSovietDecorationLines = kNumSovietFileLines;

// The description frame of a Soviet medal's line in the personnel file or
// the retirement file.
constexpr int32_t SovietFileLine(const SovietMedal& medal, bool retirement) {
  return retirement ? medal.RetirementFileLine : medal.FileLine;
}

// The name, centred at the top of the art strip of frame 0 of "players
// name" in grey "Courier New" 15 high, weight 600, clipped to the strip.
void WritePilotName(CMenuPage* page, const char* name);
// n (0..99): the ones place always, the tens place only when not 0.
void ShowTwoDigits(CMenuPage* page, const char* tens, const char* ones, int32_t n);
// v (0..999) left-aligned in the three victory places: below 10 in the
// middle place, below 100 in the left two.
void ShowVictories(CMenuPage* page, int32_t v);
// The number of awards c on line n: none for 0, else the ones place and,
// with a tens place on the line, the tens when c is 10 or more.
void ShowAwardCount(CMenuPage* page, int32_t line, int32_t c, bool hasTens);
// Every line hidden, then one line per decoration held, from line 1.
void ShowUSAFDecorations(CMenuPage* page, const CAFPlayerData& pilot);
void ShowSovietDecorations(CMenuPage* page, const CRusPlayerData& pilot, bool retirement);

