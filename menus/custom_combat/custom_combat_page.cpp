/*
 * Runs the custom-combat page: it turns clicks into changes of the shared working state
 * CCombatWork and shows that state through item frames. On entry the state is reset if needed, a
 * list page's answer is taken in, and all items are set from the state. A click is tried first as
 * a way out by spot name, then as a toggle, then by spot index; the pictures are refreshed after
 * each click, whichever path it took. Confirming writes the state into the game and marks it for a
 * reset at the next entry.
 */
#include "menus/custom_combat/custom_combat_page.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/page_ids.h"
#include "menus/custom_combat/aircraft_choices.h"
#include "menus/custom_combat/ccombat_state.h"
#include "menus/custom_combat/custom_combat_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"

namespace {

// The kinds of queued request this page looks for: the first is a list page's answer, the second
// is only ever dropped here, on the way out.
constexpr int32_t kListRequest = 1;
constexpr int32_t kSecondKindRequest = 2;
constexpr int32_t kListLeaveDelay = 500;
constexpr int32_t kSlots = 4;
constexpr int32_t kDay = 1;
constexpr int32_t kBackFrame = 1, kForwardFrame = 2, kListFrame = 3;
constexpr int32_t kClearFrame = 5;

// By the time of day (0 dawn, 1 day, 2 dusk, 3 night): the "time_of_day"
// frame and the first frame of its group of weather pictures.
constexpr int32_t kTimeFrame[4] = {3, 0, 1, 2};
constexpr int32_t kWeatherGroup[4] = {10, 0, 10, 5};
// In the order of spots 6-9; entry k is shown by frame k + 1 of the "visibility" item.
constexpr int32_t kVisibilityFeet[4] = {1000, 3000, 6000, 10000};
// Altitudes are stored as negative Z values, so spot 34, "start alt 10K", stores -10000. The order
// is that of spots 34-37 and of the frames of the altitude items.
constexpr int32_t kStartZ[4] = {-10000, -20000, -30000, -40000};
// By the player's position 1..4: the "form_buttons" frame.
constexpr int32_t kFormationButton[4] = {2, 1, 3, 4};

CCombatState& State() { return CCombatWork; }

void SetNumbered(CMenuPage* page, const char* format, int32_t n, int32_t frame) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, format, n);
  SetItemFrameByName(page, frame, name);
}

// The frame that shows a visibility: 1..4 for a cloud base, 5 for clear.
int32_t VisibilityFrame(int32_t visibility) {
  for (int32_t k = 0; k < 4; ++k) {
    if (kVisibilityFeet[k] == visibility) return k + 1;
  }
  return kClearFrame;
}

// Only the first three heights are compared: -20000 gives frame 1, while -40000 and any value not
// in the table give the last frame, 3.
int32_t AltitudeFrame(int32_t startZ) {
  for (int32_t k = 0; k < 3; ++k) {
    if (kStartZ[k] == startZ) return k;
  }
  return 3;
}

// A position outside 1-4 is shown as position 4. Position 1 shows picture frame 0 and button frame
// 2, because the buttons stand in the order 2, 1, 3, 4.
void ShowFormation(CMenuPage* page, int32_t position) {
  const int32_t k = position >= 1 && position <= kSlots ? position - 1 : kSlots - 1;
  SetFormationItems(page, k, kFormationButton[k]);
}

void ShowStartAltitude(CMenuPage* page, int32_t frame) {
  SetItemFrameByName(page, frame, "start_alt_lite");
  SetItemFrameByName(page, frame, "start_alt_button");
}

// A side's slot lights and buttons.
struct SlotItems {
  const char* Lites;
  const char* Buttons;
};
constexpr SlotItems kAllySlotItems = {"allies_ac_lites", "allies_ac_buttons"};
constexpr SlotItems kEnemySlotItems = {"enemy_ac_lites", "enemy_ac_buttons"};

// The lights count their frames from 0 and the buttons from 1: slot 3 is frame 2 of the lights and
// frame 3 of the buttons.
void ShowSlot(CMenuPage* page, const SlotItems& items, int32_t slot) {
  SetItemFrameByName(page, slot - 1, items.Lites);
  SetItemFrameByName(page, slot, items.Buttons);
}

// A toggle is on where the aircraft are unlimited.
void ShowToggles(CMenuPage* page) {
  const CCombatState& s = State();
  SetItemFrameByName(page, s.bDropTanks ? 1 : 0, "pers_tog1");
  // Starts at kind 1 because the first personal toggle shows the drop tanks instead of a limit;
  // the two sides' toggles below start at kind 0. The stored flags say "limited", so each is
  // inverted to get the frame.
  for (int32_t k = 1; k < kSlots; ++k) SetNumbered(page, "pers_tog%d", k + 1, s.bPlayerLimited[k] == 0 ? 1 : 0);
  for (int32_t k = 0; k < kSlots; ++k) {
    SetNumbered(page, "allies_tog%d", k + 1, s.bAllyLimited[k] == 0 ? 1 : 0);
    SetNumbered(page, "enemy_tog%d", k + 1, s.bEnemyLimited[k] == 0 ? 1 : 0);
  }
}

// The weather picture and the two aircraft pictures of the shown slots; an
// allied slot never chosen explicitly follows slot 1.
void RefreshPictures(CMenuPage* page) {
  // More than a display step: it records the shown allied slot, which StepAlly and TakeListAnswer
  // later mark as chosen, and it may write an allied choice. It has to run after any change of
  // slot, count, time or clouds, and Click and ShowState both end with it.
  CCombatState& s = State();
  const int32_t time = s.MsnTimeOfDay >= 0 && s.MsnTimeOfDay < 4 ? s.MsnTimeOfDay : kDay;
  // The weather pictures are three groups of five, each beginning with the clear sky; the
  // remainder turns clear's frame 5 into 0. Day with clouds at 3000 feet gives 0 + 2 = 2, and a
  // clear night gives 5 + 0 = 5.
  SetItemFrameByName(page, kWeatherGroup[time] + VisibilityFrame(s.Visibility) % kClearFrame, "vis_pics");
  const int32_t ally = s.AllySlot;
  s.ShownAllySlot = ally;
  int32_t allyPicture = s.AllyChoice[1];
  if (ally > 1 && s.NumAllies < ally) {
    allyPicture = kEmptySlotPicture;
  } else if (ally > 1) {
    // The followed choice is stored, not just drawn, so stepping on from this slot starts at slot
    // 1's aircraft.
    if (!s.bAllyChosen[ally - 1]) s.AllyChoice[ally] = s.AllyChoice[1];
    allyPicture = s.AllyChoice[ally];
  }
  SetItemFrameByName(page, allyPicture, "allies_ac_pics");
  const int32_t enemy = s.EnemySlot;
  SetItemFrameByName(page, enemy > 1 && s.NumEnemies < enemy ? kEmptySlotPicture : s.EnemyChoice[enemy],
                     "enemy_ac_pics");
}

void ShowState(CMenuPage* page) {
  const CCombatState& s = State();
  SetItemFrameByName(page, 0, "allied_ac_type");
  SetItemFrameByName(page, 0, "enemy_ac_type");
  ShowSlot(page, kAllySlotItems, s.AllySlot);
  ShowSlot(page, kEnemySlotItems, s.EnemySlot);
  SetItemFrameByName(page, s.NumAllies - 1, "num_allies_knob");
  SetItemFrameByName(page, s.NumEnemies - 1, "num_enemy_knob");
  ShowStartAltitude(page, AltitudeFrame(s.StartZ));
  ShowToggles(page);
  ShowFormation(page, s.PlayerPos);
  SetItemFrameByName(page, VisibilityFrame(s.Visibility), "visibility");
  SetItemFrameByName(page, kTimeFrame[s.MsnTimeOfDay >= 0 && s.MsnTimeOfDay < 4 ? s.MsnTimeOfDay : kDay],
                     "time_of_day");
  SetItemFrameByName(page, s.AllySkill - 1, "allies_skill_knob");
  SetItemFrameByName(page, s.EnemySkill - 1, "enemy_skill_knob");
  RefreshPictures(page);
}

// With `same` set the choice goes to all four slots, used or not. The loop starts at 1 because
// entry 0 is the open-list flag and must survive.
void SetSide(int32_t* choices, int32_t slot, int32_t same, int32_t choice) {
  choices[slot] = choice;
  if (same) {
    for (int32_t k = 1; k <= kSlots; ++k) choices[k] = choice;
  }
}

// A list page's answer: a row of the personal list or of the list of all
// aircraft, for the side whose list was opened. A row off its list changes
// nothing.
void TakeListAnswer() {
  CCombatState& s = State();
  const int32_t request = CMenuPage::FindRequest(kListRequest);
  if (request < 0) return;
  // Name and value are read before the request is removed, since the index need not refer to it
  // afterwards.
  const bool personal = std::strcmp(CMenuPage::GetRequestName(request), kPersonalListRequest) == 0;
  const int32_t row = CMenuPage::GetRequestValue(request);
  CMenuPage::RemoveRequest(request);
  const int32_t choice = personal ? ChoiceOfPersonalRow(row) : ChoiceOfAllListRow(row);
  if (choice < 0) return;
  if (!personal && s.ShownAllySlot >= 1 && s.ShownAllySlot <= kSlots) s.bAllyChosen[s.ShownAllySlot - 1] = 1;
  // OpenList set this flag before the page was left. If the enemy's is not set, the answer goes to
  // the allies, so the allied flag needs no test.
  if (s.EnemyChoice[0] == 1) {
    SetSide(s.EnemyChoice, s.EnemySlot, s.bEnemySame, choice);
  } else {
    SetSide(s.AllyChoice, s.AllySlot, s.bAllySame, choice);
  }
}

void Enter(CMenuPage* page, CGame* game) {
  CCombatState& s = State();
  if (!s.bInitDone) {
    SetCCombatMode(game);
    // The reset also clears bInitDone, so the flag has to be set after it.
    s = CCombatState{};
    s.bInitDone = 1;
  }
  // The answer must be taken before the two flags are cleared, because they tell which side it
  // belongs to; ShowState comes last so that the new choice is visible.
  TakeListAnswer();
  s.AllyChoice[0] = 0;
  s.EnemyChoice[0] = 0;
  ShowState(page);
}

// Shows a pressed button for a moment: the item is set to the frame, which is also made its last
// one, and animated with a rewind at the end. SetItemState returns the item's index, which the
// per-item arrays need.
void Flash(CMenuPage* page, const char* name, int32_t frame) {
  const int32_t item = CMenuPage::SetItemState(page, name, frame);
  page->LastFrame[item] = frame;
  page->LastFrameTick[item] = 0;
  page->bRewindAtEnd[item] = 1;
  page->bAnimating[item] = 1;
}

// Wraps at both ends. The remainder of a negative number is negative in C++, hence the second
// addition: with 25 choices, 0 stepped by -1 gives -1, then 24; 24 stepped by 1 gives 0.
int32_t Step(int32_t choice, int32_t step) {
  return ((choice + step) % kNumAircraftChoices + kNumAircraftChoices) % kNumAircraftChoices;
}

void StepEnemy(CMenuPage* page, int32_t step) {
  CCombatState& s = State();
  // Cleared before SetSide reads it, so that stepping slot 2, 3 or 4 changes that slot alone. From
  // then on slot 1 no longer carries the others along, until the state is reset.
  if (s.EnemySlot != 1) s.bEnemySame = 0;
  Flash(page, "enemy_ac_type", step < 0 ? kBackFrame : kForwardFrame);
  SetSide(s.EnemyChoice, s.EnemySlot, s.bEnemySame, Step(s.EnemyChoice[s.EnemySlot], step));
  PlayClickSound(0);
}

// Slot 1 is the player's aircraft: it steps through the personal choices.
void StepAlly(CMenuPage* page, int32_t step) {
  CCombatState& s = State();
  if (s.ShownAllySlot >= 1 && s.ShownAllySlot <= kSlots) s.bAllyChosen[s.ShownAllySlot - 1] = 1;
  Flash(page, "allied_ac_type", step < 0 ? kBackFrame : kForwardFrame);
  if (s.AllySlot == 1) {
    const int32_t row = PersonalRowOfChoice(s.AllyChoice[1]);
    // Steps in rows of the personal list, not in choice numbers; an aircraft not on that list
    // counts as row 0. Adding the row count first lets a step of -1 from row 0 land on the last
    // row.
    const int32_t next = ((row < 0 ? 0 : row) + step + kNumPersonalChoices) % kNumPersonalChoices;
    SetSide(s.AllyChoice, 1, s.bAllySame, kPersonalChoices[next]);
  } else {
    s.bAllySame = 0;
    s.AllyChoice[s.AllySlot] = Step(s.AllyChoice[s.AllySlot], step);
  }
  PlayClickSound(0);
}

void OpenList(CMenuPage* page, const char* typeItem, const char* pictureItem, int32_t* choices, PageId nextPage) {
  // Tests the picture on screen rather than the counts: a slot shown as empty opens no list and
  // makes no sound.
  if (CMenuPage::GetItemState(page, pictureItem) == kEmptySlotPicture) return;
  SetItemFrameByName(page, kListFrame, typeItem);
  page->LeaveDelay = kListLeaveDelay;
  page->NextPageId = nextPage;
  // Remembers the side across the visit to the list page; TakeListAnswer reads it and Enter clears
  // it.
  choices[0] = 1;
  page->bLeavePage = 1;
  PlayClickSound(0);
}

// Clouds can be chosen by day only. A click on the one already shown goes back to clear: k = 2
// sets 6000 feet and frame 3, and a second click sets 0 and frame 5.
void ChooseVisibility(CMenuPage* page, int32_t k) {
  CCombatState& s = State();
  if (s.MsnTimeOfDay != kDay) return;
  const bool shown = CMenuPage::GetItemState(page, "visibility") == k + 1;
  SetItemFrameByName(page, shown ? kClearFrame : k + 1, "visibility");
  s.Visibility = shown ? 0 : kVisibilityFeet[k];
  PlayClickSound(0);
}

void ClearVisibility(CMenuPage* page) {
  SetItemFrameByName(page, kClearFrame, "visibility");
  State().Visibility = 0;
}

// Spots 12..15: night, dawn, day, dusk.
void ChooseTime(CMenuPage* page, int32_t k) {
  constexpr int32_t kTimes[4] = {3, 0, 1, 2};
  CCombatState& s = State();
  s.MsnTimeOfDay = kTimes[k];
  SetItemFrameByName(page, kTimeFrame[s.MsnTimeOfDay], "time_of_day");
  // Leaving day drops the clouds, which keeps the rule of ChooseVisibility. ClearVisibility makes
  // no sound itself, so the click is heard once.
  if (s.MsnTimeOfDay != kDay && s.Visibility != 0) ClearVisibility(page);
  PlayClickSound(0);
}

void ChooseSkill(CMenuPage* page, int32_t& skill, const char* knob, int32_t k) {
  skill = k + 1;
  SetItemFrameByName(page, k, knob);
  PlayClickSound(0);
}

// A slot beyond the side's count cannot be shown.
void ChooseSlot(CMenuPage* page, const SlotItems& items, int32_t& shown, int32_t count, int32_t slot) {
  if (count < slot) return;
  ShowSlot(page, items, slot);
  shown = slot;
  PlayClickSound(0);
}

// Fewer allies pull the player forward into the flight.
void ChooseAllyCount(CMenuPage* page, int32_t count) {
  CCombatState& s = State();
  // A count below the shown slot is refused without a sound: with slot 3 shown, a click on 2 does
  // nothing. Together with ChooseSlot this keeps the shown slot within the count.
  if (s.AllySlot > count) return;
  SetItemFrameByName(page, count - 1, "num_allies_knob");
  s.NumAllies = count;
  if (s.PlayerPos > count) {
    s.PlayerPos = count;
    ShowFormation(page, count);
  }
  PlayClickSound(0);
}

void ChooseEnemyCount(CMenuPage* page, int32_t count) {
  CCombatState& s = State();
  if (s.EnemySlot > count) return;
  SetItemFrameByName(page, count - 1, "num_enemy_knob");
  s.NumEnemies = count;
  PlayClickSound(0);
}

void ChoosePosition(CMenuPage* page, int32_t position) {
  CCombatState& s = State();
  if (s.NumAllies < position) return;
  s.PlayerPos = position;
  ShowFormation(page, position);
  PlayClickSound(0);
}

// A toggle flips; on means unlimited.
int32_t Flip(CMenuPage* page, const char* name) {
  // Returns the new frame, 1 for on. Callers store it directly for the drop tanks and inverted for
  // the limits.
  const int32_t frame = CMenuPage::GetItemState(page, name) ? 0 : 1;
  SetItemFrameByName(page, frame, name);
  PlayClickSound(0);
  return frame;
}

void FlipToggle(CMenuPage* page, int32_t index, const char* name) {
  CCombatState& s = State();
  if (index == 58) {
    s.bDropTanks = Flip(page, name);
    return;
  }
  const int32_t limited = Flip(page, name) ? 0 : 1;
  // Each range starts at its side's first toggle, so the difference is the limit's kind: index 64
  // gives bAllyLimited[2], ammunition. Index 58 has already returned above, so the player's kinds
  // run from 1 to 3.
  if (index <= 61) s.bPlayerLimited[index - 58] = limited;
  else if (index <= 65) s.bAllyLimited[index - 62] = limited;
  else s.bEnemyLimited[index - 66] = limited;
}

// The state is written to the game before anything marks it as finished. Clearing bInitDone
// changes no choice yet; the next Enter does the reset.
void Confirm(CMenuPage* page, CGame* game) {
  PlayClickSound(1);
  WriteCustomCombat(game, State());
  page->NextPageId = FLY_PAGE_ID;
  page->bConfirmAnim = 1;
  State().bInitDone = 0;
}

// The ways out; each first drops a queued request of the second kind.
bool ClickByName(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  const bool previous = SpotIs(spot, "previous");
  const bool away = SpotIs(spot, "main") || SpotIs(spot, "setup");
  const bool confirm = SpotIs(spot, "confirm");
  if (!previous && !away && !confirm) return false;
  const int32_t request = CMenuPage::FindRequest(kSecondKindRequest);
  if (request >= 0) CMenuPage::RemoveRequest(request);
  if (previous) GoBack(page);
  if (away) LeaveTo(page, spot.Page());
  if (confirm) Confirm(page, game);
  return true;
}

// Acts on spot numbers as custom_combat_layout.cpp assigns them, so both must change together. The
// ranges are disjoint, and a number in none of them, such as the personal skills 16-21 or the
// skill cells 26, 27, 32 and 33, does nothing.
void ClickByIndex(int32_t i, CMenuPage* page) {
  CCombatState& s = State();
  if (i == 0 || i == 1) StepEnemy(page, i == 0 ? -1 : 1);
  if (i == 2) {
    // Cleared before the list opens, so that the answer, which arrives after the page is entered
    // again, changes only this slot.
    if (s.EnemySlot != 1) s.bEnemySame = 0;
    OpenList(page, "enemy_ac_type", "enemy_ac_pics", s.EnemyChoice, ALL_AC_LIST_PAGE_ID);
  }
  if (i == 3 || i == 4) StepAlly(page, i == 3 ? -1 : 1);
  if (i == 5) {
    if (s.AllySlot != 1) s.bAllySame = 0;
    OpenList(page, "allied_ac_type", "allies_ac_pics", s.AllyChoice,
             s.AllySlot == 1 ? PERSONAL_AC_LIST_PAGE_ID : ALL_AC_LIST_PAGE_ID);
  }
  if (i >= 6 && i <= 9) ChooseVisibility(page, i - 6);
  if (i == 10) {
    ClearVisibility(page);
    PlayClickSound(0);
  }
  if (i >= 12 && i <= 15) ChooseTime(page, i - 12);
  if (i >= 22 && i <= 25) ChooseSkill(page, s.AllySkill, "allies_skill_knob", i - 22);
  if (i >= 28 && i <= 31) ChooseSkill(page, s.EnemySkill, "enemy_skill_knob", i - 28);
  if (i >= 34 && i <= 37) {
    s.StartZ = kStartZ[i - 34];
    ShowStartAltitude(page, i - 34);
    PlayClickSound(0);
  }
  if (i >= 38 && i <= 41) ChooseSlot(page, kAllySlotItems, s.AllySlot, s.NumAllies, i - 37);
  if (i >= 42 && i <= 45) ChooseSlot(page, kEnemySlotItems, s.EnemySlot, s.NumEnemies, i - 41);
  if (i >= 46 && i <= 49) ChooseAllyCount(page, i - 45);
  if (i >= 50 && i <= 53) ChooseEnemyCount(page, i - 49);
  if (i >= 54 && i <= 57) {
    constexpr int32_t kPositions[4] = {2, 1, 3, 4};
    ChoosePosition(page, kPositions[i - 54]);
  }
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (!ClickByName(spot, page, game)) {
    if (spot.Index >= 58 && spot.Index <= 69) FlipToggle(page, spot.Index, spot.szName);
    else ClickByIndex(spot.Index, page);
  }
  RefreshPictures(page);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"setup", "previous", "main"}); }

constexpr PageEvents<CGame*> kEvents = {Enter, Click, Hover};

}  // namespace

void SetItemFrameByName(CMenuPage* page, int32_t frame, const char* name) { CMenuPage::SetItemState(page, name, frame); }

void SetFormationItems(CMenuPage* page, int32_t pictureFrame, int32_t buttonFrame) {
  SetItemFrameByName(page, pictureFrame, "form_pics");
  SetItemFrameByName(page, buttonFrame, "form_buttons");
}

void def_CustomCombat(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "Custom Combat");
  page->PageId = CUSTOM_COMBAT_PAGE_ID;
  page->PageHeight = kCustomCombatArtHeight;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", kCustomCombatArt);
  // Surface 1 is the one CustomCombatFrame names for the aircraft pictures; the two numbers must
  // agree.
  std::snprintf(page->szAsscSurf[1], kArtNameSize, "relartwork\\%s", kCustomCombatPlanesArt);
  page->bAsscInUse[1] = 1;
  page->NextPageId = STANDALONE_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  DefinePlacedItems(page, CustomCombatItems(), CustomCombatFrame);
  DefinePolygonSpots(page, CustomCombatSpots());
}

int sel_CustomCombat(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
