/*
 * Runs the set-up page on the staging copy, game->Settings: Enter fills it from the live settings
 * and shows it, and clicks on boxes and arrows change value and picture together. Confirm and the
 * joystick button copy it to the live fields and save it; previous and main do not, and the next
 * Enter overwrites the abandoned edits. Volume steps are posted at once, so each way out posts the
 * live volumes again. The items are found by name, so def_SetupMenu must have run first.
 */
#include "menus/setup_page.h"

#include <algorithm>
#include <cstdio>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/process_ids.h"
#include "core/sound_control_messages.h"
#include "menus/front_end_layout.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "menus/settings_files.h"
#include "menus/setup_layout.h"

namespace {

// Ten steps cover -3000..0, which gives the eleven knob positions.
constexpr int32_t kVolumeStep = 300;
// Both texture ranges span 132000, ten steps of 13200. The limits below must agree with the ranges
// the settings loader clamps to, or a loaded value could lie outside the slider.
constexpr int32_t kTextureStep = 13200;
constexpr int32_t kMaxTextureDistance = 132000;
constexpr int32_t kMinTextureDetail = 26400;
constexpr int32_t kMaxTextureDetail = 158400;
constexpr int32_t kJoystickLeaveDelay = 100;
constexpr int32_t kLastKnob = kKnobPositions - 1;

// The setting each box switches, with box 8 also needing box 7.
constexpr SetupVar kBoxSetting[kSetupBoxes] = {kSkyDetail, kFog,     kGouraud,     kRudderAxis,
                                               kZBuffer,   kBilinear, kTransparency, kAlphaTextures};

void SetItem(CMenuPage* page, const char* pattern, int32_t n, int32_t frame) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  CMenuPage::SetItemState(page, name, frame);
}

// The callers use the result directly as an array index, so the name must belong to a defined
// item.
int32_t ItemIndex(CMenuPage* page, const char* pattern, int32_t n) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  return CMenuPage::FindItem(page, name);
}

void DefineSlider(CMenuPage* page, int32_t k) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, "slide%d", k);
  // The item is added without frames or positions because they are filled in below: the same knob
  // picture eleven times, with only x changing.
  const int32_t i = AddItem(page, name, {}, {}, 0);
  page->NumFrames[i] = kKnobPositions;
  page->NumPositions[i] = kKnobPositions;
  for (int32_t p = 0; p < kKnobPositions; ++p) {
    page->SetFrameRect(i, p, kKnobFrame);
    page->ItemPos[0][i][p] = kKnobX[p];
    page->ItemPos[1][i][p] = KnobY(k);
  }
}

}  // namespace

void SetBoxOff(CMenuPage* page, int32_t n) { SetItem(page, "box%d", n, 0); }

// Frame 2 shows the box on and frame 0 shows it off.
void SetBoxOn(CMenuPage* page, int32_t n) { SetItem(page, "box%d", n, 2); }

void SetSlidePos(CMenuPage* page, int32_t k, int32_t i) {
  const int32_t item = ItemIndex(page, "slide%d", k);
  page->PosIndex[item] = i;
  // The position is written straight into the page's array, so the item has to be marked for
  // drawing here.
  page->bItemDirty[item] = 1;
}

// Frame 0 is the silent bar, frame 1 the active one.
void SetSlideBar(CMenuPage* page, int32_t k, int32_t frame) { SetItem(page, "slide_bar%d", k, frame); }

// A volume off the grid shows at the nearest knob position.
void ShowVolumeSlider(CMenuPage* page, CGame* game, int32_t setting, int32_t k, int32_t click) {
  const int32_t volume = game->Settings[setting];
  // Half a step is added so that the division rounds to the nearest position: -1400 gives 1750 /
  // 300 = 5, and -1300 gives 1850 / 300 = 6.
  const int32_t position = (volume - kMinVolume + kVolumeStep / 2) / kVolumeStep;
  SetSlidePos(page, k, std::clamp(position, 0, kLastKnob));
  PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, kSoundEffectsOn, MessageValue::FromInt(volume));
  // Enter passes 0, so opening the page makes no click.
  if (click) PlayClickSound(0);
}

namespace {

// The knob of a texture slider: the value's grid position, or position 0
// with the error box for a value off the grid.
void ShowTextureSlider(CMenuPage* page, int32_t k, int32_t value, int32_t low, const char* invalid) {
  const int32_t offset = value - low;
  // With low = 26400, the value 92400 has offset 66000 and shows at position 5. A distance of
  // 70000 leaves a remainder of 4000 and is reported. The setting itself is not changed in either
  // case.
  if (offset % kTextureStep != 0 || offset < 0 || offset / kTextureStep > kLastKnob) {
    ReportError("%s", invalid);
    SetSlidePos(page, k, 0);
    return;
  }
  SetSlidePos(page, k, offset / kTextureStep);
}

}  // namespace

void ShowTextureDistance(CMenuPage* page, CGame* game, int32_t step) {
  // The reference makes the step land in the staging copy; a step of 0 just shows the value.
  int32_t& value = game->Settings[kTextureDistance];
  value += step * kTextureStep;
  ShowTextureSlider(page, 2, value, 0, "Invalid texture distance");
}

void ShowTextureDetail(CMenuPage* page, CGame* game, int32_t step) {
  int32_t& value = game->Settings[kTextureDetail];
  // The caller checks the limits before it steps, as nothing is clamped here.
  value += step * kTextureStep;
  ShowTextureSlider(page, 3, value, kMinTextureDetail, "Invalid texture detail");
}

namespace {

bool BoxMaySwitchOn(const CGame& game, int32_t n) {
  // Alpha textures depend on transparency being on in the staging copy, besides the device's own
  // gate.
  if (n == 8 && !game.Settings[kTransparency]) return false;
  return DeviceAllows(kBoxSetting[n - 1]);
}

// Box 7 off also switches box 8 off.
void ToggleBox(CMenuPage* page, CGame* game, int32_t n) {
  int32_t& setting = game->Settings[kBoxSetting[n - 1]];
  // Switching off needs no permission; the device is asked only when a box is to go on.
  if (setting) {
    setting = 0;
    SetBoxOff(page, n);
    if (n == 7) {
      // Clearing the setting along with the picture keeps the rule that alpha textures are not
      // left on without transparency.
      game->Settings[kAlphaTextures] = 0;
      SetBoxOff(page, 8);
    }
  } else if (BoxMaySwitchOn(*game, n)) {
    setting = 1;
    SetBoxOn(page, n);
  }
}

// The volume arrows of slider k step within -3000..0; a volume off the grid
// is stepped onto the range's edge rather than past it.
void StepVolume(CMenuPage* page, CGame* game, int32_t k, int32_t direction) {
  // With the sound off the volume arrows do nothing.
  if (!game->Settings[kSoundOn]) return;
  const SetupVar setting = k == 0 ? kEffectsVolume : kVoiceVolume;
  int32_t& volume = game->Settings[setting];
  if (direction > 0 && volume < 0) {
    // From -100 a step up would reach 200, so it stops at 0; likewise -2900 steps down to -3000.
    // At the edge itself neither branch runs, and there is no click.
    volume = std::min(volume + kVolumeStep, 0);
    ShowVolumeSlider(page, game, setting, k, 1);
    SetSlideBar(page, k, 1);
  } else if (direction < 0 && volume > kMinVolume) {
    volume = std::max(volume - kVolumeStep, kMinVolume);
    ShowVolumeSlider(page, game, setting, k, 1);
    // The lowest volume counts as silence, so its bar goes silent; the step up above makes it
    // active again.
    if (volume == kMinVolume) SetSlideBar(page, k, 0);
  }
}

bool SpotNumbered(const HotSpotHit& spot, const char* pattern, int32_t n) {
  char name[kArtNameSize];
  std::snprintf(name, sizeof name, pattern, n);
  return SpotIs(spot, name);
}

void ClickSlider(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  // Sliders 0 and 1 are the volumes, 2 and 3 the textures. In the spot names "L" raises the value
  // and "H" lowers it.
  for (int32_t k = 0; k < 2; ++k) {
    if (SpotNumbered(spot, "slideL%d", k)) StepVolume(page, game, k, 1);
    if (SpotNumbered(spot, "slideH%d", k)) StepVolume(page, game, k, -1);
  }
  const int32_t distance = game->Settings[kTextureDistance];
  const int32_t detail = game->Settings[kTextureDetail];
  // At the end of the range the arrow is ignored: a distance of 132000 is not raised, nor 0
  // lowered.
  if (SpotIs(spot, "slideL2") && distance < kMaxTextureDistance) ShowTextureDistance(page, game, 1);
  if (SpotIs(spot, "slideH2") && distance > 0) ShowTextureDistance(page, game, -1);
  if (SpotIs(spot, "slideL3") && detail < kMaxTextureDetail) ShowTextureDetail(page, game, 1);
  if (SpotIs(spot, "slideH3") && detail > kMinTextureDetail) ShowTextureDetail(page, game, -1);
}

void Click(const HotSpotHit& spot, CMenuPage* page, CGame* game) {
  if (SpotIs(spot, "confirm")) {
    PlayClickSound(0);
    // Applying comes first, because PostVolumeSettings reads the live fields and would otherwise
    // send the old volumes.
    ApplySetupVars(game);
    PostVolumeSettings(game);
    page->bConfirmAnim = 1;
    page->bSkipPrevOnce = 1;
    page->NextPageId = page->PrevPageId;
  } else if (SpotIs(spot, "previous")) {
    // The edits were not applied, so this sends the live volumes again in place of those posted
    // while the sliders moved.
    PostVolumeSettings(game);
    GoBack(page);
  } else if (SpotIs(spot, "main")) {
    PostVolumeSettings(game);
    LeaveTo(page, DEMO_MAIN_MENU_PAGE_ID);
  } else if (SpotIs(spot, "joystick")) {
    // Going to the joystick page saves the settings just as confirm does, so the edits survive the
    // visit.
    ApplySetupVars(game);
    PostVolumeSettings(game);
    CMenuPage::SetItemState(page, "joystick", 1);
    LeaveTo(page, spot.Page());
    page->LeaveDelay = kJoystickLeaveDelay;
  } else {
    ClickSlider(spot, page, game);
  }
  // Reached after every click; a spot that is not a box matches no name there and changes nothing.
  ToggleSetupBox(kPageEventClick, &spot, page, game);
}

void Enter(CMenuPage* page, CGame* game) {
  // This must come first, as everything below shows the staging copy.
  LoadSetupStaging(game);
  // The boxes are cleared first because the items may still show the edits of an earlier visit.
  for (int32_t n = 1; n <= kSetupBoxes; ++n) SetBoxOff(page, n);
  for (int32_t n = 1; n <= 7; ++n) {
    if (game->Settings[kBoxSetting[n - 1]] == 1) SetBoxOn(page, n);
  }
  // Box 8 is shown on only together with transparency, the same rule its click follows.
  if (game->Settings[kAlphaTextures] == 1 && game->Settings[kTransparency] == 1) SetBoxOn(page, 8);
  // The sound switch decides the knob layer and the bar of both volume sliders.
  const int32_t soundOn = game->Settings[kSoundOn] != 0;
  for (int32_t k = 0; k < 2; ++k) {
    page->ItemLayer[ItemIndex(page, "slide%d", k)] = soundOn;
    SetSlideBar(page, k, soundOn);
    const SetupVar setting = k == 0 ? kEffectsVolume : kVoiceVolume;
    ShowVolumeSlider(page, game, setting, k, 0);
    // Even with the sound on, a volume of -3000 shows the silent bar, as after a step down to it.
    if (game->Settings[setting] == kMinVolume) SetSlideBar(page, k, 0);
  }
  PostGlobal(SOUND_CONTROL_MESSAGE_CLASS, kSoundEffectsOn, MessageValue::FromInt(game->Settings[kMusicVolume]));
  // The texture sliders do not depend on the sound, so their knobs and bars are always active.
  for (int32_t k = 2; k < kSetupSliders; ++k) {
    page->ItemLayer[ItemIndex(page, "slide%d", k)] = 1;
    SetSlideBar(page, k, 1);
  }
  ShowTextureDistance(page, game, 0);
  ShowTextureDetail(page, game, 0);
}

void Hover(const HotSpotHit& spot, CMenuPage* page, CGame*) { LightNamedItem(page, spot, {"previous", "main"}); }

constexpr PageEvents<CGame*> kEvents = {Enter, Click, Hover};

}  // namespace

// The spot is dereferenced without a test, so the caller must pass one. Box names differ, so at
// most one box toggles per call.
void ToggleSetupBox(int32_t event, const HotSpotHit* spot, CMenuPage* page, CGame* game) {
  for (int32_t n = 1; n <= kSetupBoxes; ++n) {
    if (!SpotNumbered(*spot, "box%d", n)) continue;
    PlayClickSound(0);
    ToggleBox(page, game, n);
  }
}

void def_SetupMenu(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "setup menu page");
  page->PageId = SETUP_MENU_PAGE_ID;
  // The art is taller than the screen page because the control frames lie below row 480.
  page->PageHeight = kSetupArtHeight;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", kSetupArt);
  page->NextPageId = JOYSTICK_MENU_PAGE_ID;
  page->PrevPageId = START_CAREER_PAGE_ID;
  AddItem(page, "previous", {kSmallButtonFrames[0], kSmallButtonFrames[1]}, {kPreviousAt}, 1);
  AddConfirmLever(page, kLeverAt);
  AddItem(page, "main", {kSmallButtonFrames[0], kSmallButtonFrames[1]}, {kMainAt}, 1);
  AddItem(page, "joystick", {kJoystickButtonFrames[0], kJoystickButtonFrames[1]}, {kJoystickAt}, 1);
  for (int32_t n = 1; n <= kSetupBoxes; ++n) {
    char name[kArtNameSize];
    // The names built here must match the patterns the handlers use, since "box3" is how they find
    // both item and spot.
    std::snprintf(name, sizeof name, "box%d", n);
    AddItem(page, name, {kBoxFrames[0], kBoxFrames[1], kBoxFrames[2]}, {SetupBoxAt(n)}, 0);
  }
  for (int32_t k = 0; k < kSetupSliders; ++k) DefineSlider(page, k);
  for (int32_t k = 0; k < kSetupSliders; ++k) {
    char name[kArtNameSize];
    std::snprintf(name, sizeof name, "slide_bar%d", k);
    AddItem(page, name, {kSilentBarFrame, kActiveBarFrame}, {SlideBarAt(k)}, 0);
  }
  // Four named spots, eight boxes and two arrows for each of four sliders make 20.
  page->HotSpots.NumSpots = 20;
  AddRectSpot(page, 0, "previous", "previous", kPreviousSpot, 0);
  AddRectSpot(page, 1, "confirm", "comfirm", kConfirmSpot, 0);
  AddRectSpot(page, 2, "main", "main", kMainSpot, MAIN_MENU_PAGE_ID);
  AddRectSpot(page, 3, "joystick", "joystick", kJoystickSpot, JOYSTICK_MENU_PAGE_ID);
  for (int32_t n = 1; n <= kSetupBoxes; ++n) {
    char name[kArtNameSize];
    std::snprintf(name, sizeof name, "box%d", n);
    // Box n takes spot 3 + n, that is 4 to 11, straight after the four named spots.
    AddRectSpot(page, 3 + n, name, name, SetupBoxSpot(n), 0);
  }
  for (int32_t k = 0; k < kSetupSliders; ++k) {
    char down[kArtNameSize];
    char up[kArtNameSize];
    std::snprintf(down, sizeof down, "slideH%d", k);
    std::snprintf(up, sizeof up, "slideL%d", k);
    // Slider k takes spots 12 + 2k and 13 + 2k, so slider 3 ends at 19, the last of the 20.
    AddRectSpot(page, 12 + 2 * k, down, down, SlideDownSpot(k), 0);
    AddRectSpot(page, 13 + 2 * k, up, up, SlideUpSpot(k), 0);
  }
}

int sel_SetupMenu(int32_t event, HotSpotHit* spot, CMenuPage* page, CGame* game) {
  return HandlePageEvent(kEvents, game, event, spot, page);
}
