/*
 * Fills the name, counts and medal lines of a file page from values and pilot records that it only
 * reads. A medal list first hides all its lines, then sorts the pilot's medals into an array by
 * description frame and walks that array, so that the screen lines fill from 1 without gaps.
 * Numbers are shown as one item frame per digit, and a place that a number does not need is
 * hidden.
 */
#include "career/files/file_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cstdio>
#include <string>

#include "core/pilots/af_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"

namespace {

constexpr int32_t kNameHeight = 15;
constexpr int32_t kNameWeight = 600;
constexpr int32_t kNameGrey = 110;

std::string LineItem(const char* base, int32_t line) { return base + std::to_string(line); }

void HideLine(CMenuPage* page, int32_t line) {
  for (const char* base : {"desc medal", "10s digit medal", "1s digit medal"}) HideItem(page, LineItem(base, line).c_str());
}

void ShowLine(CMenuPage* page, int32_t line, int32_t description, int32_t count, bool hasTens) {
  ShowItem(page, LineItem("desc medal", line).c_str(), description);
  ShowAwardCount(page, line, count, hasTens);
}

}  // namespace

void WritePilotName(CMenuPage* page, const char* name) {
  // The text goes onto the page's background, not into an item. FrameRect is indexed by edge, item
  // and frame, so the call passes the four edges of the strip's frame 0.
  const int32_t i = CMenuPage::FindItem(page, "players name");
  dd_draw_text(page->pBackground, page->FrameRect[0][i][0], page->FrameRect[1][i][0], page->FrameRect[2][i][0],
               page->FrameRect[3][i][0], name, kNameHeight, 0, kNameWeight, kNameGrey, kNameGrey, kNameGrey, 0);
}

void ShowTwoDigits(CMenuPage* page, const char* tens, const char* ones, int32_t n) {
  n = std::clamp(n, 0, 99);
  if (n / 10 != 0) ShowItem(page, tens, n / 10);
  else HideItem(page, tens);
  ShowItem(page, ones, n % 10);
}

void ShowVictories(CMenuPage* page, int32_t v) {
  v = std::clamp(v, 0, 999);
  if (v >= 100) {
    ShowItem(page, "vics 100s", v / 100);
    ShowItem(page, "vics 10s", v / 10 % 10);
    ShowItem(page, "vics 1s", v % 10);
  } else if (v >= 10) {
    // The item names fit their places only for three digits: 42 puts its 4 in "vics 100s" and its
    // 2 in "vics 10s".
    ShowItem(page, "vics 100s", v / 10);
    ShowItem(page, "vics 10s", v % 10);
    HideItem(page, "vics 1s");
  } else {
    HideItem(page, "vics 100s");
    ShowItem(page, "vics 10s", v);
    HideItem(page, "vics 1s");
  }
}

void ShowAwardCount(CMenuPage* page, int32_t line, int32_t c, bool hasTens) {
  const std::string tens = LineItem("10s digit medal", line), ones = LineItem("1s digit medal", line);
  // The tens place is hidden first and shown again only from 10 up: 10 gives tens 1 and ones 0,
  // while 7 leaves the tens hidden.
  if (hasTens) HideItem(page, tens.c_str());
  if (c <= 0) {
    HideItem(page, ones.c_str());
    return;
  }
  c = std::min(c, 99);
  if (hasTens && c >= 10) ShowItem(page, tens.c_str(), c / 10);
  ShowItem(page, ones.c_str(), c % 10);
}

void ShowUSAFDecorations(CMenuPage* page, const CAFPlayerData& pilot) {
  for (int32_t line = 1; line <= kUSAFDecorationLines; ++line) HideLine(page, line);
  std::array<int32_t, kUSAFDecorationLines> devicesOnLine;
  // -1 marks a medal not held, because 0 devices is a valid value for one that is.
  devicesOnLine.fill(-1);
  for (const USMedal& medal : kUSMedals)
    if (pilot.HasMedal(medal.Index)) devicesOnLine[size_t(medal.FileLine)] = pilot.GetMedalDevices(medal.Index);
  int32_t line = 1;
  for (int32_t description = 0; description < kUSAFDecorationLines; ++description) {
    const int32_t devices = devicesOnLine[size_t(description)];
    // Each device stands for one more award: 0 devices show no number, 1 shows 2 and 9 show 10.
    // The screen line moves on only for a medal held.
    if (devices >= 0) ShowLine(page, line++, description, devices > 0 ? devices + 1 : 0, true);
  }
}

void ShowSovietDecorations(CMenuPage* page, const CRusPlayerData& pilot, bool retirement) {
  for (int32_t line = 1; line <= kSovietDecorationLines; ++line) HideLine(page, line);
  // The awards of each description line: the gold stars count the awards
  // held in order from the first (the second is only ever given after the
  // first); the orders of Lenin and the red stars count every one held, since
  // the third order of Lenin is given apart from the other two; the others
  // stand alone.
  std::array<int32_t, kSovietDecorationLines> awards{};
  const auto lineOf = [&](MedalIndex medal) { return size_t(SovietFileLine(SovietMedalRow(medal), retirement)); };
  const auto heldInOrder = [&](std::initializer_list<MedalIndex> medals) {
    int32_t held = 0;
    for (MedalIndex medal : medals) {
      if (!pilot.HasMedal(medal)) break;
      ++held;
    }
    return held;
  };
  for (const SovietMedal& medal : kSovietMedals)
    if (pilot.HasMedal(medal.Index)) ++awards[lineOf(medal.Index)];
  // This replaces the loop's count, so it must come after the loop: a second star held without the
  // first counts as 0 here, which leaves the line out.
  awards[lineOf(kGoldStar1)] = heldInOrder({kGoldStar1, kGoldStar2});
  int32_t line = 1;
  for (int32_t description = 0; description < kSovietDecorationLines; ++description) {
    const int32_t count = awards[size_t(description)];
    // A single award shows its description without a number.
    if (count > 0) ShowLine(page, line++, description, count > 1 ? count : 0, false);
  }
}
