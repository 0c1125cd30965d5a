/*
 * Turns clicks on the page's hot spots into picture frames and commands for the model viewer. The
 * chosen aircraft, pitch, heading and distances live in ACInfoState, and the handlers update that
 * state before posting from it. The page never touches the viewer object: it posts messages, and
 * ends the viewer by clearing bAircraftInfo. Whether the model is circling is recorded only in the
 * frame of the "auto button" item, which gates the knobs. The world has to be made before Enter
 * posts its first commands.
 */
#include "menus/ac_info/ac_info_page.h"

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/globals.h"
#include "core/page_ids.h"
#include "core/units.h"
#include "menus/ac_info/ac_info_layout.h"
#include "menus/ac_info/ac_info_object.h"
#include "menus/ac_info/ac_info_viewer.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"

ACInfoPageState ACInfoState{};

namespace {

constexpr int32_t kListRequest = 1;
constexpr int32_t kListLeaveDelay = 500;
constexpr int32_t kConfirmLeaveDelay = 1700;
constexpr int32_t kLastConfirmFrame = 6;
constexpr int32_t kPitchLevel = 2;  // the knob's frame for a level model
constexpr float kPitchDegrees[5] = {90.0f, 45.0f, 0.0f, -45.0f, -90.0f};

// The aircraft code doubles as the frame number of both items.
void SetAircraftPictures(CMenuPage* page) {
  CMenuPage::SetItemState(page, "ac pic", ACInfoState.InfoCode);
  CMenuPage::SetItemState(page, "ac text", ACInfoState.InfoCode);
}

// autoFrame is 1 for circling and 0 for stopped, and Circling reads it back. The knobs go to their
// neutral frames, which is 2 for pitch and 0 for the others.
void SetKnobs(CMenuPage* page, int32_t autoFrame) {
  CMenuPage::SetItemState(page, "auto button", autoFrame);
  CMenuPage::SetItemState(page, "heading knob", 0);
  CMenuPage::SetItemState(page, "pitch knob", kPitchLevel);
  CMenuPage::SetItemState(page, "distance knob", 0);
}

// The item starts on frame 1, which is also its last frame, with the rewind flag set; Confirm
// instead runs from 0 to 6 with that flag cleared.
void Flash(CMenuPage* page, const char* name) {
  const int32_t item = CMenuPage::SetItemState(page, name, 1);
  page->LastFrame[item] = 1;
  page->LastFrameTick[item] = 0;
  page->bRewindAtEnd[item] = 1;
  page->bAnimating[item] = 1;
}

// The camera looks along north with east to its right.
void LookAlongNorth() {
  PostViewerVector(kCameraForward, {1, 0, 0});
  PostViewerVector(kCameraUp, {0, 1, 0});
}

// The circle starts at the heading last set, in degrees, as the viewer expects.
void StartCircling() { PostViewerCommand(kAutoRotate, 1, MessageValue::FromFloat(ACInfoState.InfoHeading)); }

// The state holds degrees while the viewer functions take radians, so the conversion is made here.
// Roll is always 0 on this page.
void ApplyKnobs(float distance) {
  SetACInfoAttitude(0.0f, ACInfoState.InfoPitch * kDegreesToRadians, ACInfoState.InfoHeading * kDegreesToRadians,
                    distance);
}

// A list choice names an aircraft by its spot; a name of none changes
// nothing.
void TakeListAnswer() {
  const int32_t request = CMenuPage::FindRequest(kListRequest);
  // Without an answer waiting, the aircraft shown last time stays chosen.
  if (request < 0) return;
  const char* name = CMenuPage::GetRequestName(request);
  for (int32_t code = 0; code < kACInfoCodes; ++code) {
    if (std::strcmp(kACInfoAircraft[code].SpotName(), name) == 0) ACInfoState.InfoCode = code;
  }
  // The request is removed even when its name matched no aircraft, so a later entry does not take
  // it again.
  CMenuPage::RemoveRequest(request);
}

// The viewer's world, made as the page is entered; false when it cannot be.
bool OpenViewerWorld() {
  // The flag has to be set before the viewer's first frame, since a viewer that finds it clear
  // deletes itself.
  GetGame()->bAircraftInfo = 1;
  return CreateACInfoWorld();
}

void Enter(CMenuPage* page, NoPageContext) {
  // The list answer comes first because the pictures and the model below both depend on InfoCode.
  TakeListAnswer();
  SetAircraftPictures(page);
  SetKnobs(page, 1);
  // The base distance is kept because the distance knob's offset is added to it later.
  ACInfoState.BaseDistance = SelectACInfoModel(ACInfoState.InfoCode);
  PostViewerCommand(kCameraDistance, 0, MessageValue::FromFloat(ACInfoState.BaseDistance));
  LookAlongNorth();
  PostViewerVector(kModelPosition, {1, 0, 0});
  // Forward north and right east make a level model heading north, whatever pose was set before.
  PostViewerVector(kModelForward, {1, 0, 0});
  PostViewerVector(kModelRight, {0, 1, 0});
  StartCircling();
  CMenuPage::SetItemState(page, "ac list", 0);
  const int32_t confirm = CMenuPage::SetItemState(page, "confirm", 0);
  page->bRewindAtEnd[confirm] = 1;
}

bool Circling(const CMenuPage* page) { return CMenuPage::GetItemState(page, "auto button") == 1; }

void TurnKnob(CMenuPage* page, const char* knob, int32_t frame) {
  PlayClickSound(0);
  CMenuPage::SetItemState(page, knob, frame);
}

void Reset(CMenuPage* page) {
  PlayClickSound(0);
  Flash(page, "reset button");
  // Frame 0 on the auto button makes Circling false, which lets the knobs act again.
  SetKnobs(page, 0);
  ACInfoState.InfoPitch = ACInfoState.InfoHeading = 0.0f;
  ACInfoState.BaseDistance = SelectACInfoModel(ACInfoState.InfoCode);
  SetACInfoAttitude(0.0f, 0.0f, 0.0f, ACInfoState.BaseDistance);
  PostViewerCommand(kAutoRotate, 0, MessageValue::FromFloat(ACInfoState.InfoHeading));
  // Stopping leaves the camera at its last point on the circle, so it is turned back to north
  // explicitly.
  LookAlongNorth();
}

void Auto(CMenuPage* page) {
  PlayClickSound(0);
  const int32_t item = CMenuPage::FindItem(page, "auto button");
  page->bItemDirty[item] = 1;
  // A click while already circling must not throw the camera back to the start angle.
  if (Circling(page)) return;
  page->CurFrame[item] = 1;
  LookAlongNorth();
  StartCircling();
}

void StepAircraft(CMenuPage* page, const char* arrow, int32_t step) {
  PlayClickSound(0);
  Flash(page, arrow);
  // Adding the count keeps the remainder from going negative: with 25 aircraft, stepping back from
  // 0 gives 24, and stepping on from 24 gives 0.
  ACInfoState.InfoCode = (ACInfoState.InfoCode + step + kACInfoCodes) % kACInfoCodes;
  ACInfoState.BaseDistance = SelectACInfoModel(ACInfoState.InfoCode);
  SetAircraftPictures(page);
  // The pitch and heading already set carry over to the new aircraft.
  ApplyKnobs(ACInfoState.BaseDistance);
}

// Clearing bAircraftInfo is what makes the viewer delete itself and its world, so each way out has
// to pass through here.
void Leave(CMenuPage* page, PageId nextPage) {
  page->NextPageId = nextPage;
  page->bLeavePage = 1;
  GetGame()->bAircraftInfo = 0;
}

void Confirm(CMenuPage* page) {
  PlayClickSound(1);
  page->bSkipPrevOnce = 1;
  const int32_t item = CMenuPage::SetItemState(page, "confirm", 0);
  page->bVisible[item] = 1;
  page->LastFrame[item] = kLastConfirmFrame;
  page->LastFrameTick[item] = 0;
  // Enter set this flag for the item; it is cleared so that the animation is not marked to rewind
  // at its end.
  page->bRewindAtEnd[item] = 0;
  page->bAnimating[item] = 1;
  page->LeaveDelay = kConfirmLeaveDelay;
  Leave(page, page->PrevPageId);
}

// Knob clicks act only while the model is not circling.
void Click(const HotSpotHit& spot, CMenuPage* page, NoPageContext) {
  ACInfoPageState& s = ACInfoState;
  const int32_t i = spot.Index;
  // While the model circles, a knob spot fails its test here and matches none of the later names,
  // so the click does nothing.
  if (SpotIs(spot, "distance") && !Circling(page)) {
    TurnKnob(page, "distance knob", i - 5);
    // Spot 5 is the neutral one. Spot 7 shows frame 2 and gives 50 - 70 = -20, so a base of -45
    // becomes -65 and the camera stands farther back.
    s.DistanceOffset = float(50 - 10 * i);
    ApplyKnobs(s.DistanceOffset + s.BaseDistance);
  } else if (SpotIs(spot, "pitch") && !Circling(page) && i >= 0 && i < 5) {
    TurnKnob(page, "pitch knob", i);
    s.InfoPitch = kPitchDegrees[i];
    ApplyKnobs(s.DistanceOffset + s.BaseDistance);
  } else if (SpotIs(spot, "heading") && !Circling(page)) {
    TurnKnob(page, "heading knob", i - 10);
    // Heading spots start at 10, so spot 12 shows frame 2 and turns the model to 90 degrees, which
    // is east.
    s.InfoHeading = float(45 * (i - 10));
    ApplyKnobs(s.DistanceOffset + s.BaseDistance);
  } else if (SpotIs(spot, "reset")) {
    Reset(page);
  } else if (SpotIs(spot, "auto")) {
    Auto(page);
  } else if (SpotIs(spot, "ac prev box")) {
    StepAircraft(page, "ac prev", -1);
  } else if (SpotIs(spot, "ac next box")) {
    StepAircraft(page, "ac next", 1);
  } else if (SpotIs(spot, "ac list box")) {
    PlayClickSound(0);
    // The choice made on the list page comes back as a request, which TakeListAnswer reads on the
    // next entry.
    CMenuPage::SetItemState(page, "ac list", 1);
    page->LeaveDelay = kListLeaveDelay;
    Leave(page, ALL_AC_LIST_PAGE_ID);
  } else if (SpotIs(spot, "previous")) {
    PlayClickSound(0);
    page->bSkipPrevOnce = 1;
    Leave(page, page->PrevPageId);
  } else if (SpotIs(spot, "main") || SpotIs(spot, "setup")) {
    PlayClickSound(0);
    // The target page comes from the hot spot itself, so one branch serves both buttons.
    Leave(page, spot.Page());
  } else if (SpotIs(spot, "confirm")) {
    Confirm(page);
  }
}

void Hover(const HotSpotHit& spot, CMenuPage* page, NoPageContext) {
  LightNamedItem(page, spot, {"setup", "previous", "main"});
}

constexpr PageEvents<NoPageContext> kEvents = {Enter, Click, Hover};

}  // namespace

void def_ACINFO(CMenuPage* page) {
  std::snprintf(page->szPageName, sizeof page->szPageName, "ACINFO");
  page->PageId = ACINFO_PAGE_ID;
  page->PageHeight = kACInfoArtHeight;
  std::snprintf(page->szBackground[0], kArtNameSize, "relartwork\\%s", kACInfoArt);
  page->ColorKey = {1, kACInfoKeyRed, kACInfoKeyGreen, kACInfoKeyBlue};
  // Surfaces count from 1 here, and the last one is included.
  for (int32_t surface = 1; surface <= kACInfoPictures; ++surface) {
    std::snprintf(page->szAsscSurf[surface], kArtNameSize, "relartwork\\%s", ACInfoSurfaceName(surface));
  }
  page->LeaveDelay = kListLeaveDelay;
  page->NextPageId = NOT_AVL_PAGE_ID;
  page->PrevPageId = STANDALONE_PAGE_ID;
  DefinePlacedItems(page, ACInfoItems(), ACInfoFrame);
  DefinePolygonSpots(page, ACInfoSpots());
}

int sel_ACINFO(int32_t event, HotSpotHit* spot, CMenuPage* page) {
  // When the world cannot be made, Enter is skipped, so no commands are posted for a viewer that
  // does not exist.
  if (event == kPageEventEnter && !OpenViewerWorld()) return 0;
  return HandlePageEvent(kEvents, {}, event, spot, page);
}
