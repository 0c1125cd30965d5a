/*
 * Switches the program between menus and flight on request. Execute drains the inbox and hands
 * each request to StartMenus, the flight builder or ReturnToMenus. The menu paths create the
 * processes they need and get rid of old ones by posting deletion requests, this process included,
 * so an object stays valid until the system process gets to it. A failed display switch is
 * reported and makes Execute return 0. ShowWaitPage stands apart from the requests: it loads a
 * picture and the watch, has DrawWaitPage present them and releases both again.
 */
#include "shell/setup_obj.h"

#include <cstring>

#include "audio/force_feedback_obj.h"
#include "audio/force_feedback_stick.h"
#include "audio/sound_obj.h"
#include "core/data_set_files.h"
#include "core/error_report.h"
#include "core/flight_event_messages.h"
#include "core/game.h"
#include "core/joystick_obj.h"
#include "core/screen_messages.h"
#include "shell/built_flight_trace.h"
#include "shell/shell.h"
#include "shell/shell_state.h"
#include "core/setup_requests.h"
#include "core/system_requests.h"
#include "menus/menu_cursor_obj.h"
#include "menus/menu_page_obj.h"
#include "net/session_process/net_session_obj.h"
#include "platform/random.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/framework/d3d_app.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "sim/builder/setup.h"

namespace {

// The wait page's slots; some pictures take more than one.
constexpr const char* kWaitPictureNames[CSetupObj::kNumWaitPictures] = {
    data_set::kWaitF80,       data_set::kWaitF86Formation, data_set::kWaitT33,       data_set::kWaitMigWire,
    data_set::kWaitLa7,       data_set::kWaitMigDown,      data_set::kWaitF86Trails, data_set::kWaitCyaF86,
    data_set::kWaitWoosh,     data_set::kWaitMustang,      data_set::kWaitF86Attack, data_set::kWaitMigScene,
    data_set::kWaitMigs,      data_set::kWaitF86Formation, data_set::kWaitYakBomb,   data_set::kWaitMigs,
    data_set::kWaitF86Trails, data_set::kWaitMustang,      data_set::kWaitMigs,      data_set::kWaitF80,
};

// Only the first 19 pictures are ever picked.
constexpr int kPickedWaitPictures = 19;
constexpr int kWaitWidth = 640;
constexpr int kWaitHeight = 400;
// Top left corner of the watch face on the back buffer. Each face is 96 by 95, so it ends at x 636
// and y 395, inside the 640 by 400 picture.
constexpr int kWatchX = 540;
constexpr int kWatchY = 300;

// The flight's processes that the return to the menus deletes, in order:
// land pager, cockpit, flak sites, black-out overlay, wound effect, training.
constexpr int32_t kFlightProcessIds[] = {LAND_PAGER_PROCESS_ID, OVERLAY_PROCESS_ID,    FLAK_SITES_PROCESS_ID,
                                         ALPHA_PROCESS_ID,      WOUND_EFFECT_PROCESS_ID, TRAINING_PROCESS_ID};
constexpr uint32_t kEveryWorldObject = 0xffff;

}  // namespace

CSetupObj::CSetupObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CSetupProcess(game, executeList, postOffice, gameHandle, SETUP_PROCESS_ID, 0, SETUP_MESSAGE_CLASS),
      WatchRects{{{151, 2, 247, 97}, {284, 2, 380, 97}, {18, 102, 114, 197}, {151, 102, 247, 197},
                  {284, 102, 380, 197}}} {
  for (int i = 0; i < kNumWaitPictures; ++i) {
    // Copying at most 49 characters leaves the last byte at the zero from the member initialiser,
    // so an overlong name is cut but still terminated.
    std::strncpy(WaitPictures[i], kWaitPictureNames[i], sizeof WaitPictures[i] - 1);
  }
  std::strncpy(WatchPicture, data_set::kWatchPicture, sizeof WatchPicture - 1);
}

// A message of class 0 marks the empty inbox. A failed switch returns 0 at once and leaves later
// messages unread.
int CSetupObj::Execute() {
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    switch (message.MsgId) {
      case kSetupStartMenus:
        if (!StartMenus()) return 0;
        break;
      case kSetupBuildFlight:
        // A failed build is not an error here as long as ReturnToMenus succeeds; Execute returns 0
        // only when that fails too.
        if (CSetup(this)) {
          pGame->bFlightBuilt = 1;
          TraceBuiltFlight(pGame);
        } else if (!ReturnToMenus()) {
          return 0;
        }
        break;
      case kSetupReturnToMenus:
        if (!ReturnToMenus()) return 0;
        pGame->bFlightBuilt = 0;
        break;
      default: break;
    }
  }
  return 1;
}

// Used for the first start of the menus. ReturnToMenus goes through the same two steps itself,
// because it changes the render state between them.
int CSetupObj::SetMenuMode() {
  if (!D3DAppSetFullscreenMode(pGame->MenuModeIndex)) {
    ReportError("Could not initially set the mode to 640x480");
    return 0;
  }
  if (!D3DAppSetRenderState(&shell.RenderState)) {
    ReportError("Could not set the renderstate after changing resolution to 640x480");
    return 0;
  }
  return 1;
}

// Reads shell.FlightDevice when it is called, not when StartMenus registers it, so a device chosen
// in the menus later on still counts.
static int SwitchToFlightDevice() { return SwitchDisplayDevice(shell.FlightDevice); }

// The menu side: menu cursor, input poller, sound manager and menu process.
int CSetupObj::StartMenus() {
  SetFlightDeviceSwitch(SwitchToFlightDevice);
  pGame->bJoystickEnabled = 0;
  // In a window no mode is set. A failure returns before any process has been made.
  if (pGame->bFullscreen && !SetMenuMode()) return 0;
  pGame->bFlight = 0;
  // The screen comes first because the cursor and the menu process take its pointer.
  CScreenObj* screen = new CScreenObj(pGame, pExecuteList, pPostOffice, pGameHandle);
  new CMenuCursorObj(pGame, pExecuteList, pPostOffice, pGameHandle, screen);
  new CJoystickObj(pGame, pExecuteList, pPostOffice, pGameHandle);
  new CSoundObj(pGame, pExecuteList, pPostOffice, pGameHandle);
  new CMenuPageObj(pGame, pExecuteList, pPostOffice, pGameHandle, screen);
  new CNetSessionObj(pGame, pExecuteList, pPostOffice, pGameHandle);
  StartForceFeedback();
  // This only posts a request, so the object may still be used in the lines below.
  PostDeletion(this);
  Post(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  pGame->pPostOffice = pPostOffice;
  return 1;
}

// Without a stick that starts there is no force-feedback process.
void CSetupObj::StartForceFeedback() {
  pGame->pForceStick = new CForceFeedbackStick();
  // Init returns 0 on success. The stick then stays in the game for the new process to work with.
  if (pGame->pForceStick->Init(pGame) == 0) {
    new CForceFeedbackObj(pGame, pExecuteList, pPostOffice, pGameHandle);
    return;
  }
  // Release comes before delete, and the pointer is cleared, so a null pForceStick tells the rest
  // of the program that there is no working stick.
  pGame->pForceStick->Release();
  delete pGame->pForceStick;
  pGame->pForceStick = nullptr;
}

// The process travels in the message's data pointer. The system process ignores null and repeated
// requests, so the result of FindProcess can be passed unchecked.
void CSetupObj::PostDeletion(CProcessObj* process) {
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, process);
}

// Deletion requests for the flight's processes, every world object and then
// the world, carried out by the system process at the start of the next
// frame. The world lets go of its models and visuals at once.
void CSetupObj::DeleteFlightProcesses() {
  for (int32_t processId : kFlightProcessIds) PostDeletion(pGame->FindProcess(processId));
  auto* world = static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
  if (!world) return;
  world->Clear();
  world->DeleteObjectsOfKind(kEveryWorldObject);
  // The system process deletes in the order of the requests, so the world goes after the processes
  // posted above it.
  PostDeletion(world);
}

// Without a flight there is nothing to undo; the process still asks for its
// deletion, so no stale set-up process refuses later requests.
int CSetupObj::ReturnToMenus() {
  if (!bFlightExists) {
    PostDeletion(this);
    return 1;
  }
  // Cleared before the work starts, so another return request handled by this process takes the
  // early exit above.
  bFlightExists = 0;
  pGame->bJoystickEnabled = 0;
  DeleteFlightProcesses();
  pGame->bFlight = 0;
  // This process is not in kFlightProcessIds, so it needs its own request.
  PostDeletion(pGame->FindProcess(MISSION_DIR_PROCESS_ID));
  // The order is device, mode, render state. A failure in any of them returns before a new menu
  // process is made.
  if (!SwitchDisplayDevice(shell.MenuDevice)) {
    ReportError("Could not transition the app to menu dd mode");
    return 0;
  }
  if (pGame->bFullscreen && !D3DAppSetFullscreenMode(pGame->MenuModeIndex)) {
    ReportError("Could not initially set the mode to 640x480");
    return 0;
  }
  // This changes the shared render state, so dithering stays off until other code turns it on
  // again.
  shell.RenderState.bDithering = 0;
  if (!D3DAppSetRenderState(&shell.RenderState)) {
    ReportError("Could not set the renderstate after changing resolution to 640x480");
    return 0;
  }
  // ShowWaitPage loads its pictures from this archive, so it must not be closed while a build
  // still shows wait pages.
  pGame->CloseRealTimeArt();
  // Only the menu process is made anew; the screen process is looked up by its id and passed on.
  new CMenuPageObj(pGame, pExecuteList, pPostOffice, pGameHandle,
                   static_cast<CScreenObj*>(pGame->FindProcess(SCREEN_PROCESS_ID)));
  Post(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_ON);
  PostDeletion(this);
  Post(FLIGHT_EVENT_MESSAGE_CLASS, kBackToMenusEffect);
  return 1;
}

// Releases the two surfaces passed in before it loads its own. The pointers come by value, so the
// caller's copies are not cleared and must not be used afterwards.
int CSetupObj::ShowWaitPage(int stage, platform::Surface* first, platform::Surface* second) {
  platform::ReleaseAndClear(first);
  platform::ReleaseAndClear(second);
  // The index runs from 0 to 18. Repeated names come up more often: kWaitMigs fills slots 12, 15
  // and 18, so it has three chances in nineteen.
  const int index = platform::Rand() % kPickedWaitPictures;
  platform::Surface* picture =
      dd_create_archive_surface(pGame->pDirectDraw, WaitPictures[index], 0, 0, pGame->pRealTimeArt);
  if (!picture) {
    ReportError("SetupObject: Error loading bitmap %s index was %d", WaitPictures[index], index);
    return 0;
  }
  platform::Surface* watch = dd_create_archive_surface(pGame->pDirectDraw, WatchPicture, 0, 0, pGame->pRealTimeArt);
  // The stage must be 0 to 4, one for each watch face. Testing it together with the load gives
  // both failures one path that releases what was loaded.
  if (!watch || stage < 0 || stage >= static_cast<int>(WatchRects.size())) {
    ReportError("SetupObject: Error loading watch %s, index was %d", WatchPicture, stage);
    platform::ReleaseAndClear(picture);
    platform::ReleaseAndClear(watch);
    return 0;
  }
  // The result is kept so that both surfaces are released whether or not the drawing worked.
  const int result = DrawWaitPage(stage, picture, watch);
  platform::ReleaseAndClear(picture);
  platform::ReleaseAndClear(watch);
  return result;
}

// The picture over the back buffer, the stage's watch face in its corner,
// then presented.
int CSetupObj::DrawWaitPage(int stage, platform::Surface* picture, platform::Surface* watch) {
  platform::Surface* backBuffer = pGame->pBackBuffer;
  const platform::Rect whole{0, 0, kWaitWidth, kWaitHeight};
  // A missing back buffer counts as a failed copy. Without a colour key the picture overwrites
  // everything under it, so it has to go before the watch.
  if (!backBuffer || platform::Failed(backBuffer->BltFast(0, 0, picture, &whole, platform::BltFastNoColorKey))) {
    ReportError("CSetupObj: loadpage failed");
    return 0;
  }
  // There is no range check here; ShowWaitPage has made it. Stage 2, for example, takes the area
  // from 18, 102 to 114, 197 of the watch picture.
  const WatchRect& face = WatchRects[stage];
  const platform::Rect faceArea{face.left, face.top, face.right, face.bottom};
  if (platform::Failed(backBuffer->BltFast(kWatchX, kWatchY, watch, &faceArea, platform::BltFastNoColorKey))) {
    ReportError("CSetupObj: loadpage Watch failed");
    return 0;
  }
  if (!D3DAppPresent()) {
    ReportError("CSetupObj: simpleflip failed.");
    return 0;
  }
  return 1;
}
