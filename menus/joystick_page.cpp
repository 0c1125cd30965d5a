/*
 * Runs the joystick mapping page. Box clicks and button patterns both arrive at HandleJoyBox,
 * which tells them apart by the page's JoyCode: zero means a click, a positive value a pattern.
 * JoyWork maps patterns to commands while JoyBoxState holds the state of each box, and the two
 * must change together. Entering reloads both from the game's map only when the game's reload flag
 * is set, so unsaved edits survive leaving the page; confirm hands JoyWork to SaveJoyStickMap.
 */
#include "menus/joystick_page.h"

#include <cstdio>

#include "core/game.h"
#include "core/page_ids.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/settings_files.h"
#include "menus/setup_layout.h"
#include "platform/clock.h"
#include "platform/input/joystick.h"

// Indexed by button pattern; the value is box number + 1, or 0 for no command. Loops over it start
// at 1 because pattern 0 means no button.
JoyMapArray JoyWork{};
// Zero until the first load, which is none of the three states, so WaitingBox finds nothing then.
std::array<uint8_t, kJoyBoxes> JoyBoxState{};
int32_t JoyLitBox = -1;

namespace {

constexpr uint32_t kJoyRepeatMs = 150;
// Item number of box 0: it must equal the number of items DefineJoystickItems adds ahead of the
// boxes.
constexpr int32_t kBoxItemOffset = 5;
// Positions 0 and 1 of a box item are the same place, the marker; position 2 lies
// kBoundMarkerOffset to its right.
constexpr int32_t kMarkerPosition = 1;
constexpr int32_t kBoundPosition = 2;
constexpr int32_t kPatchFrame = 0;
constexpr int32_t kWaitingFrame = 1;
constexpr int32_t kBoundFrame = 2;
// "zoom_box" frames: pick a command, press a button, no joystick attached.
constexpr int32_t kZoomIdle = 0;
constexpr int32_t kZoomWaiting = 1;
constexpr int32_t kZoomNoJoystick = 2;

// The time of the last button code the page acted on.
uint32_t lastRepeat = 0;
// Lets the first code through whatever the clock reads; lastRepeat has no meaning until this is
// set, so a reset need only clear this flag.
bool repeatStarted = false;

int32_t BoxItem(int32_t box) { return kBoxItemOffset + box; }

void ShowBox(CMenuPage* page, int32_t box, int32_t frame, int32_t position) {
  const int32_t item = BoxItem(box);
  page->CurFrame[item] = frame;
  page->PosIndex[item] = position;
  page->bItemDirty[item] = 1;
}

// The look of a box is drawn at its marker and at its bound place: the
// frame at the marker is only ever shown while waiting.
void SetUnbound(CMenuPage* page, int32_t box) {
  ShowBox(page, box, kPatchFrame, kMarkerPosition);
  ShowBox(page, box, kPatchFrame, kBoundPosition);
  JoyBoxState[box] = kJoyUnbound;
}

void SetBound(CMenuPage* page, int32_t box) {
  ShowBox(page, box, kPatchFrame, kMarkerPosition);
  ShowBox(page, box, kBoundFrame, kBoundPosition);
  JoyBoxState[box] = kJoyBound;
}

// The box's patterns stay in JoyWork while it waits. A button press then drops them through
// ClearOtherBindings, a second click through BoxClicked.
void SetWaiting(CMenuPage* page, int32_t box) {
  ShowBox(page, box, kWaitingFrame, kMarkerPosition);
  JoyBoxState[box] = kJoyWaiting;
}

// At most one box waits, because BoxClicked starts a wait only when this returns -1.
int32_t WaitingBox() {
  for (int32_t box = 0; box < kJoyBoxes; ++box) {
    if (JoyBoxState[box] == kJoyWaiting) return box;
  }
  return -1;
}

void UnbindAll(CMenuPage* page) {
  for (int32_t box = 0; box < kJoyBoxes; ++box) SetUnbound(page, box);
}

// Every box whose command some pattern of the map holds is bound.
void BindFromMap(CMenuPage* page, const JoyMapArray& map) {
  for (size_t pattern = 1; pattern < map.size(); ++pattern) {
    const int32_t command = map[pattern];
    // Entries that are 0 or above the box count are skipped; a command held by several patterns
    // just binds its box again.
    if (command >= 1 && command <= kJoyBoxes) SetBound(page, command - 1);
  }
}

void ButtonPressed(CMenuPage* page, CGame* game, int32_t pattern) {
  const int32_t waiting = WaitingBox();
  if (waiting != -1) {
    // Example: box 3 waits and pattern 2 holds command 7. Entry 2 becomes 4, box 6 is unbound, box
    // 3 is bound, and other patterns holding 4 are cleared.
    const int32_t old = JoyWork[size_t(pattern)];
    JoyWork[size_t(pattern)] = static_cast<uint8_t>(waiting + 1);
    // Unbinding must come before binding: if the pattern already held the waiting box's own
    // command, old - 1 is that same box, and the reverse order would leave it unbound.
    if (old >= 1 && old <= kJoyBoxes) SetUnbound(page, old - 1);
    SetZoomBox(page, kZoomIdle);
    SetBound(page, waiting);
    ClearOtherBindings(waiting + 1, pattern, game);
    return;
  }
  const int32_t command = JoyWork[size_t(pattern)];
  if (command < 1 || command > kJoyBoxes) return;
  const int32_t box = command - 1;
  // A button that stays held comes back at each repeat, so the box turns lit and unlit in turn.
  if (box == JoyLitBox) {
    SetBound(page, box);
    JoyLitBox = -1;
  } else {
    // The box's state stays kJoyBound, so the next ShowBoundBoxes restores its normal look.
    CMenuPage::SetItemState(page, JoyBoxName(box).c_str(), kWaitingFrame);
    JoyLitBox = box;
  }
}

bool JoystickAttached() {
  platform::JoystickCaps caps;
  return platform::GetJoystickCaps(caps);
}

// Without a joystick no button can come: the box does not wait, and the
// zoom box says why.
void BoxClicked(CMenuPage* page, int32_t box) {
  // While one box waits, a click on a different box matches no branch and changes nothing.
  const int32_t waiting = WaitingBox();
  if (waiting == -1 && !JoystickAttached()) {
    SetZoomBox(page, kZoomNoJoystick);
  } else if (waiting == -1) {
    SetWaiting(page, box);
    SetZoomBox(page, kZoomWaiting);
  } else if (waiting == box) {
    SetZoomBox(page, kZoomIdle);
    SetUnbound(page, box);
    // The command may sit under several patterns, so the whole map is searched: unbinding box 4
    // zeroes each entry holding 5.
    for (size_t pattern = 1; pattern < JoyWork.size(); ++pattern) {
      if (JoyWork[pattern] == box + 1) JoyWork[pattern] = 0;
    }
  }
}

void DefineJoystickItems(CMenuPage* page) {
  AddConfirmLever(page, kJoyLeverAt);
  AddItem(page, "previous", {kJoyPreviousFrames[0], kJoyPreviousFrames[1]}, {kJoyPreviousAt}, 1);
  AddItem(page, "main", {kJoyPreviousFrames[0], kJoyPreviousFrames[1]}, {kJoyMainAt}, 1);
  AddItem(page, "joy_default", {kJoyDefaultFrames[0], kJoyDefaultFrames[1]}, {kJoyDefaultAt}, 1);
  AddItem(page, "zoom_box", {kZoomFrames[0], kZoomFrames[1], kZoomFrames[2]}, {kZoomAt}, 0);
  for (int32_t box = 0; box < kJoyBoxes; ++box) {
    const LayoutPoint at = JoyBoxAt(box);
    AddItem(page, JoyBoxName(box).c_str(), {kJoyBoxFrames[0], kJoyBoxFrames[1], kJoyBoxFrames[2]},
            {at, at, {at.x + kBoundMarkerOffset, at.y}}, 0);
  }
  // 5 controls and 25 boxes make 30. It is set before the spots because AddHotSpot drops an index
  // that is not below it.
  page->HotSpots.NumSpots = 30;
  AddRectSpot(page, 0, "confirm", "comfirm", kJoyConfirmSpot, SETUP_MENU_PAGE_ID);
  AddRectSpot(page, 1, "previous", "previous", kJoyPreviousSpot, SETUP_MENU_PAGE_ID);
  AddRectSpot(page, 2, "main", "main", kJoyMainSpot, MAIN_MENU_PAGE_ID);
  AddRectSpot(page, 3, "joy_default", "joy_default", kJoyDefaultSpot, 0);
  AddRectSpot(page, 4, "zoom_box", "zoom_box", kZoomSpot, 0);
  for (int32_t box = 0; box < kJoyBoxes; ++box) {
    AddRectSpot(page, 5 + box, JoyBoxName(box).c_str(), JoyBoxName(box).c_str(), JoyBoxSpot(box), 0);
  }
}

void Leave(CMenuPage* page, CGame* game) {
  game->bJoystickEnabled = 0;
  PlayClickSound(0);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "confirm")) {
    Leave(page, game);
    SaveJoyStickMap(game, JoyWork);
    // Confirm starts the lever's animation here, where the other ways out set bLeavePage.
    page->bConfirmAnim = 1;
    page->NextPageId = spot.Page();
    page->bSkipPrevOnce = 1;
  } else if (SpotIs(spot, "previous")) {
    Leave(page, game);
    page->NextPageId = spot.Page();
    page->bSkipPrevOnce = 1;
    page->bLeavePage = 1;
  } else if (SpotIs(spot, "main")) {
    Leave(page, game);
    page->NextPageId = DEMO_MAIN_MENU_PAGE_ID;
    page->bLeavePage = 1;
  } else if (SpotIs(spot, "joy_default")) {
    PlayClickSound(0);
    ResetJoyDefaults(page, game);
  }
  for (int32_t box = 0; box < kJoyBoxes; ++box) {
    if (!SpotIs(spot, JoyBoxName(box).c_str())) continue;
    PlayClickSound(0);
    HandleJoyBox(page, game, box);
  }
}

}  // namespace

std::string JoyBoxName(int32_t box) { return "box" + std::to_string(box); }

void LoadJoyPage(CMenuPage* page, CGame* game) {
  // BindFromMap only adds bindings, so without this a box whose command the map lacks would keep
  // its old state. It also ends a wait left from an earlier visit.
  UnbindAll(page);
  BindFromMap(page, game->JoystickMap);
  JoyWork = game->JoystickMap;
}

// The game's own map is not touched; the defaults stay in JoyWork until confirm passes it on.
void ResetJoyDefaults(CMenuPage* page, CGame* game) {
  UnbindAll(page);
  JoyWork = DefaultJoyMap();
  BindFromMap(page, JoyWork);
}

void ClearOtherBindings(int32_t command, int32_t pattern, CGame* game) {
  for (size_t p = 1; p < JoyWork.size(); ++p) {
    if (static_cast<int32_t>(p) != pattern && JoyWork[p] == command) JoyWork[p] = 0;
  }
}

void ShowBoundBoxes(CMenuPage* page) {
  for (int32_t box = 0; box < kJoyBoxes; ++box) {
    if (JoyBoxState[box] == kJoyBound) SetBound(page, box);
  }
}

void HandleJoyBox(CMenuPage* page, CGame* game, int32_t box) {
  // Redrawing the bound boxes first takes the light off a box lit earlier, so no two boxes stay
  // lit.
  ShowBoundBoxes(page);
  const int32_t pattern = page->JoyCode;
  // The box argument counts only when JoyCode is 0, which is why PollJoystick can pass 0 for it.
  // Negative codes and codes beyond the map are ignored.
  if (pattern == 0) {
    if (box >= 0 && box < kJoyBoxes) BoxClicked(page, box);
  } else if (pattern > 0 && pattern < static_cast<int32_t>(JoyWork.size())) {
    ButtonPressed(page, game, pattern);
  }
}

bool WaitJoyRepeat() {
  const uint32_t now = platform::GetTickCount();
  // Unsigned subtraction stays right when the tick count wraps: last 0xFFFFFFF0 and now 0x10 give
  // 32 ms. A refused call leaves lastRepeat alone, so the wait runs from the last accepted code.
  if (repeatStarted && now - lastRepeat < kJoyRepeatMs) return false;
  repeatStarted = true;
  lastRepeat = now;
  return true;
}

void SetZoomBox(CMenuPage* page, int32_t frame) { CMenuPage::SetItemState(page, "zoom_box", frame); }

void ResetJoyStickPageState() {
  JoyWork = {};
  JoyBoxState = {};
  JoyLitBox = -1;
  repeatStarted = false;
}

namespace {

void Enter(CMenuPage* page, CGame* game) {
  if (game->bJoyMapReload) LoadJoyPage(page, game);
  // Clearing the flag keeps unsaved edits: the next visit skips the load unless the flag is set
  // again.
  game->bJoyMapReload = 0;
  game->bJoystickEnabled = 1;
  JoyLitBox = -1;
  if (!JoystickAttached()) SetZoomBox(page, kZoomNoJoystick);
  else if (WaitingBox() == -1) SetZoomBox(page, kZoomIdle);
}

// A held joystick control repeats at the repeat rate.
void PollJoystick(CMenuPage* page, CGame* game) {
  // JoyCode is tested first so that idle polls do not restart the repeat interval and hold back a
  // real press.
  if (page->JoyCode != 0 && WaitJoyRepeat()) HandleJoyBox(page, game, 0);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) {
  LightNamedItem(page, spot, {"previous", "main", "joy_default"});
}

constexpr PageEvents<CGame*> kEvents = {.Enter = Enter, .Click = Click, .Hover = Hover, .Joystick = PollJoystick};

}  // namespace

int sel_JoyStickMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}

void def_JoyStickMenu(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "JOYSTICK menu page");
  page->PageId = JOYSTICK_MENU_PAGE_ID;
  page->PageHeight = kJoystickArtHeight;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", kJoystickArt);
  page->NextPageId = NOT_AVL_PAGE_ID;
  page->PrevPageId = SETUP_MENU_PAGE_ID;
  DefineJoystickItems(page);
}
