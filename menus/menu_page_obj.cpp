#include "menus/menu_page_obj.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "audio/movie_player.h"
#include "core/control_messages.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/net_message.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/current_pilot.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/process_ids.h"
#include "core/quit_request.h"
#include "core/screen_messages.h"
#include "core/service_id.h"
#include "core/system_requests.h"
#include "core/training_lessons.h"
#include "core/tamrel_file.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_dispatch.h"
#include "menus/page_list.h"
#include "menus/page_switch.h"
#include "menus/service_pilot.h"
#include "menus/settings_files.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "platform/input/window_messages.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app.h"
#include "render/screen/screen_obj.h"

namespace {

constexpr uint32_t kMenuClassMask = CONTROL_MESSAGE_CLASS | STREAM_DONE_MESSAGE_CLASS | NETWORK_MESSAGE_CLASS;
constexpr int32_t kTrainingRequest = 2;
constexpr int32_t kLoadingHeight = 400;

FlightDeviceSwitch switchToFlightDevice = nullptr;

bool IsLobbyPage(PageId pageId) { return pageId == MODEM_HOST_PAGE_ID || pageId == MODEM_JOIN_PAGE_ID; }

int32_t Pack(int32_t x, int32_t y) { return static_cast<int32_t>(static_cast<uint32_t>(y) << 16 | (x & 0xFFFF)); }

void RestorePrevAircraft(CPlayerData* record) {
  if (record) record->RestorePrevAircraft();
}

void ReleaseBackground(CMenuPage* page) {
  page->pBackground = nullptr;
  platform::ReleaseAndClear(page->pSurface[0]);
}

// The joystick's button pattern while the hat is centred.
bool IsJoystickPattern(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  const uint32_t pattern = bits & 0xFFFF;
  return (bits >> 16) == 0xFFFF && pattern >= 1 && pattern <= 256;
}

}  // namespace

void SetFlightDeviceSwitch(FlightDeviceSwitch switchDevice) { switchToFlightDevice = switchDevice; }

CMenuPageObj::CMenuPageObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                           CScreenObj* screen)
    : CProcessObj(game, executeList, postOffice, gameHandle, MENU_PAGE_PROCESS_ID, 0, kMenuClassMask),
      pScreen(screen),
      CursorPos(Pack(320, 240)) {
  if (pScreen) pScreen->DeleteTextMessages();
  SetMenuExitCode(kMenuExitStay);
  RestartEntryTimer();
  pArchive = new TamrelFile;
  const std::string path = std::string(pGame->DataRoot) + "KelvoData\\RelArtWork.tmr";
  if (!pArchive->Open(path.c_str(), 1)) {
    ReportError("Could not find RelArtWork.tmr: %s", pArchive->OpenFault);
    bFailed = 1;
    return;
  }
  SetMenuArtArchive(pArchive);
  InitDirectXObjects();
  LoadSettingsFiles(this, pGame);
  // The service of the pilot who flew survives the flight.
  if (pGame->CurrentPage == kNoPage || pGame->Service < kAirForceService || pGame->Service > kSovietService)
    pGame->Service = kAirForceService;
  if (!pGame->pPageList) BuildMenuPages(pGame);
  ChooseFirstPage();
  const MsnResultBlock& result = pGame->MsnResult;
  if (pGame->CurrentPage == DEBRIEF_PAGE_ID && !result.bMsnComplete && !result.bResultPosted) {
    if (pGame->Service == kAirForceService) pGame->CurrentPage = DEMO_MAIN_MENU_PAGE_ID;
    if (pGame->Service == kSovietService) pGame->CurrentPage = RUS_BASE_PAGE_ID;
  }
  if (pGame->CurrentPage == kNoPage) {
    pGame->CurrentPage = OLVANE_IN_ANIM_PAGE_ID;
    if (!pGame->pAFPilot) pGame->pAFPilot = new CAFPlayerData;
    if (!pGame->pNavyPilot) pGame->pNavyPilot = new CNavyPlayerData;
    if (!pGame->pRusPilot) pGame->pRusPilot = new CRusPlayerData;
  }
}

CMenuPageObj::~CMenuPageObj() {
  pGame->bJoyMapReload = 1;
  delete pGame->pPageList;
  pGame->pPageList = nullptr;
  if (GetMenuArtArchive() == pArchive) SetMenuArtArchive(nullptr);
  if (pArchive) pArchive->Close();
  delete pArchive;
}

// The page a flight of this mode returns to: the training menu, the custom
// combat page, a main menu or a lobby; none after a career flight, which
// keeps the page the mission director chose.
PageId CMenuPageObj::ReturnPageOf(GameModeId mode) const {
  if (IsTrainingMode(mode)) return TRAINING_MENU_PAGE_ID;
  switch (mode) {
    case kCustomCombatMode: return CUSTOM_COMBAT_PAGE_ID;
    case kTestFlightMode: return MAIN_MENU_PAGE_ID;
    case kQuickCustomCombatMode: return DEMO_MAIN_MENU_PAGE_ID;
    case kModemMode:
      if (!pGame->Session.pDirectPlay) return MAIN_MENU_PAGE_ID;
      return pGame->Session.bHost ? MODEM_HOST_PAGE_ID : MODEM_JOIN_PAGE_ID;
    case kNetworkMode: return NETWORK_PAGE_ID;
    default: return kNoPage;
  }
}

// Training flights return to the training menu with their kind queued; the
// quick and custom flights, like training, flew with a borrowed aircraft. A
// flight that ended with the pilot killed, captured or rescued shows the
// mission-over page first, whatever its mode, and that page leads on to the
// page the flight returns to.
void CMenuPageObj::ChooseFirstPage() {
  const GameModeId mode = pGame->GameMode;
  if (IsTrainingMode(mode)) {
    RestorePrevAircraft(ServicePilot(pGame));
    const LessonKindFacts& kind = KindFacts(LessonOfMode(mode).Kind);
    CMenuPage::PushRequest(kTrainingRequest, kind.Request, kind.Choice, 0);
  }
  if (IsCustomCombatMode(mode)) RestorePrevAircraft(pGame->pAFPilot);
  const PageId returnPage = ReturnPageOf(mode);
  if (returnPage != kNoPage) {
    CMenuPage* missionOver = pGame->CurrentPage == MSN_OVER_PAGE_ID ? FindPage(MSN_OVER_PAGE_ID) : nullptr;
    if (missionOver && missionOver->PageId == MSN_OVER_PAGE_ID) {
      missionOver->NextPageId = returnPage;
    } else {
      pGame->CurrentPage = returnPage;
    }
  }
  pGame->GameMode = kCareerMode;
}

void CMenuPageObj::ReleaseDirectXObjects() {
  CMenuPage* page = pGame->pPageList ? CurrentPage() : nullptr;
  if (!page) return;
  page->pBackground = nullptr;
  for (platform::Surface*& surface : page->pSurface) platform::ReleaseAndClear(surface);
}

int CMenuPageObj::InitDirectXObjects() {
  bLoadPage = 1;
  dd_setpgtarget(pGame->pDirectDraw, pScreen);
  return 1;
}

int CMenuPageObj::RestoreDirectXObjects() {
  bRedraw = 1;
  return 1;
}

CMenuPage* CMenuPageObj::CurrentPage() const { return FindPage(pGame->CurrentPage); }

int CMenuPageObj::Fail(const char* text) {
  ReportError("%s", text);
  return 0;
}

int CMenuPageObj::Execute() {
  if (bFailed || !CurrentPage()) return Fail("215-CMenuPageObj bFatalError..bye bye");
  CMenuPage* page = CurrentPage();
  if (bLoadPage) {
    bLoadPage = 0;
    if (!page->bMovieOnly && !page->pBackground && !dd_loadpage(page)) {
      bFailed = 1;
      return 0;
    }
    bRedraw = 1;
  }
  if (bReloadPage) return ReloadCurrentPage();
  if (!StateMachine()) return 0;
  TracePageShown();
  Depart();
  ProcessMessages();
  return 1;
}

// Whichever way the page changed (a switch, or a fallback to the previous
// page when the new one could not be loaded or drawn), the page of this
// frame is traced once.
void CMenuPageObj::TracePageShown() {
  if (pGame->CurrentPage == TracedPage) return;
  TracedPage = pGame->CurrentPage;
  char line[64];
  std::snprintf(line, sizeof line, "Page: %d pass=%llu\n", static_cast<int>(TracedPage),
                static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}

int CMenuPageObj::ReloadCurrentPage() {
  CMenuPage* page = CurrentPage();
  if (!dd_loadpage(page)) {
    pGame->CurrentPage = page->PrevPageId;
    if (!dd_loadpage(CurrentPage())) return Fail("218-Fatal page loading error");
  }
  bReloadPage = 0;
  ProcessMessages();
  return 1;
}

// A movie page plays its movie until the movie has finished; a frame without
// a movie step clears the finished flag, so the movie page that follows a
// finished one plays its own movie from the next frame on. The movie
// libraries are held from the first movie page's frame to the first frame of
// a page without a movie.
void CMenuPageObj::MovieStep(CMenuPage* page) {
  const bool moviePage = page->bMoviePage && page->bMovieOnly;
  if (moviePage && !MoviePagesHold) MoviePagesHold = std::make_unique<platform::MovieLibraries>();
  if (!moviePage) MoviePagesHold.reset();
  if (moviePage && !pGame->bMovieFinished) {
    SmackPlayMovie({page->szMoviePath, page->PageId, page->bMoviePlaying, page->bLeavePage}, pGame->hWnd, pGame);
  } else {
    pGame->bMovieFinished = 0;
  }
}

// A click skips the movie to its end, but not the publisher movie of the
// program's first run; a click on the credits also quits.
void CMenuPageObj::SkipMovie(CMenuPage* page) {
  if (page->PageId == OLVANE_IN_ANIM_PAGE_ID && pGame->RunCounter <= 1) return;
  SmackSkipToEnd(pGame);
  if (page->PageId == CREDITS_ANIM_PAGE_ID) RequestQuit(0);
}

// One frame of the current page: timed leave, switch, entry, hover, update
// events, redraw and animation.
int CMenuPageObj::StateMachine() {
  CMenuPage* page = CurrentPage();
  MovieStep(page);
  CMenuPage::CheckEntryDelay(page, LastInput);
  const PageId newId = Ck_pg_sw(pGame->CurrentPage);
  if (newId != pGame->CurrentPage) SwitchTo(page, newId);
  page = CurrentPage();
  if (bReloadPage || page->bMoviePlaying) return 1;
  if (bPageEntered && !EnterPage(page)) return 1;
  if (CMenuPage::TrackHover(page, bPageEntered, CursorPos, pGame)) bRedraw = 1;
  if (bNetUpdate || page->bUpdateRequest) {
    bNetUpdate = 0;
    DispatchPageNetUpdate(page, pGame);
    bRedraw = 1;
  }
  if (bRedraw) {
    bRedraw = 0;
    if (!page->bMovieOnly && !Redraw(page)) return 0;
  }
  if (page->bConfirmAnim && CMenuPage::AnimateConfirm(page)) bRedraw = 1;
  CMenuPage::AnimateItems(page, &bRedraw);
  bPageEntered = 0;
  return 1;
}

void CMenuPageObj::SwitchTo(CMenuPage* old, PageId newId) {
  if (pScreen) pScreen->SkipRepeatBlits();
  ReleaseBackground(old);
  // A movie page left before its movie ended closes its movie.
  if (old->bMoviePlaying) SmackClose(pGame);
  old->bMoviePlaying = 0;
  pGame->CurrentPage = newId;
  bPageEntered = 1;
  RestartEntryTimer();
  const CMenuPage* page = CurrentPage();
  if (!page->pBackground && !page->bMovieOnly) bReloadPage = 1;
}

// Event 3; a handler that switches the page's art gets it again once the new
// art is loaded. 0 when the rest of the frame is skipped.
int CMenuPageObj::EnterPage(CMenuPage* page) {
  const int32_t variant = page->BackgroundVariant;
  DispatchPageEnter(page, pGame);
  if (page->PageId == MSN_OVER_PAGE_ID) bPageEntered = 0;
  if (page->BackgroundVariant != variant) {
    bReloadPage = 1;
    ReleaseBackground(page);
    return 0;
  }
  bRedraw = 1;
  return 1;
}

// A page that cannot be drawn gives way to its previous page.
int CMenuPageObj::Redraw(CMenuPage* page) {
  if (up_pg(page)) return 1;
  pGame->CurrentPage = page->PrevPageId;
  CMenuPage* previous = CurrentPage();
  if (!dd_loadpage(previous)) return Fail("216-Fatal page loading error");
  if (!up_pg(previous)) return Fail("217-Fatal page loading error");
  return 1;
}

// The pilot of the current service is saved first; a career flight takes the
// aircraft of his tour.
void CMenuPageObj::Depart() {
  if (GetMenuExitCode() != kMenuExitFly) return;
  if (pGame->GameMode == kCareerMode) SetTourAircraft(pGame);
  SaveCurrentPilot(*pGame);
  ShowLoadingPage();
  Post(SYSTEM_MESSAGE_CLASS, kSystemBuildFlight);
  Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
}

void CMenuPageObj::ShowLoadingPage() {
  if (switchToFlightDevice && !switchToFlightDevice()) {
    ReportError("Could not destroy the app to reset to hardware capability");
  }
  if (pGame->bFullscreen) {
    if (!D3DAppSetFullscreenMode(pGame->FlightModeIndex)) ReportError("219-Could not set the mode to 640x400");
    if (!D3DAppSetRenderState(nullptr)) ReportError("Could not set renderstate upon resolutions!");
  }
  Post(SCREEN_MESSAGE_CLASS, SCREEN_CURSOR_OFF);
  CMenuPage* loading = FindPage(LOADING_PAGE_ID);
  if (dd_loadpage(loading)) dd_uppgsurf(loading, 0, 0, kVisiblePageWidth, kLoadingHeight, 0, 0);
}

void CMenuPageObj::ProcessMessages() {
  LastInput = 0;
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    CMenuPage* page = CurrentPage();
    if (msg.MsgClass == CONTROL_MESSAGE_CLASS) {
      HandleControl(msg);
    } else if (msg.MsgClass == STREAM_DONE_MESSAGE_CLASS) {
      if (page->AwaitStream == SoundOfNumber(msg.MsgId)) {
        page->bLeavePage = 1;
        page->AwaitStream.reset();
      }
    } else if (msg.MsgClass == NETWORK_MESSAGE_CLASS) {
      HandleNetwork(msg);
    }
  }
}

void CMenuPageObj::HandleControl(const ProcessMsg& msg) {
  CMenuPage* page = CurrentPage();
  page->JoyCode = 0;
  if (IsJoystickPattern(msg.Value1) && page->PageId == JOYSTICK_MENU_PAGE_ID) {
    page->JoyCode = msg.Value1 & 0xFFFF;
    DispatchPageJoystick(page, pGame);
    bRedraw = 1;
  }
  switch (msg.MsgId) {
    case kCursorMoved: CursorPos = msg.Value1; break;
    case kLeftClick:
      if (page->bMoviePlaying) SkipMovie(page);
      DispatchPageClick(page, msg.Value1, pGame);
      LastInput = kLeftClick;
      bRedraw = 1;
      break;
    case kControlChar: {
      auto character = static_cast<char>(msg.Value1);
      if (!page->pAttached || !page->pAttached->TakesTyping()) ProgrammerKey(character);
      page = CurrentPage();
      if (platform::GetKeyState(platform::VK_CAPITAL) == 1) {
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
      }
      CheckKeySequences(character);
      DispatchPageChar(page, character, pGame);
      bRedraw = 1;
      break;
    }
    default: break;
  }
}

// A network message's block has its kind's size; its sender comes as a
// float in the second value (0 for a local record).
void CMenuPageObj::HandleNetwork(const ProcessMsg& msg) {
  CMenuPage* page = CurrentPage();
  CPageAttachment* attached = page->pAttached;
  const NetMsgKind kind = NetKindOfId(msg.MsgId);
  const int32_t size = NetMsgSize(kind);
  const auto sender = static_cast<int32_t>(ValueToFloat(msg.Value2));
  if (kind == NETMSG_PLAYERINFO) {
    if (page->PageId == NETWORK_PAGE_ID && attached) attached->ApplyPlayerInfo(msg.pData, size, sender, pGame);
    bNetUpdate = 1;
  } else if (kind == NETMSG_GAMESETTINGS && attached) {
    if (page->PageId == MODEM_HOST_PAGE_ID) {
      attached->UnpackJoinerChoices(msg.pData, size, sender);
      bNetUpdate = 1;
    } else if (page->PageId == MODEM_JOIN_PAGE_ID) {
      attached->UnpackHostSettings(msg.pData, size, sender);
      bNetUpdate = 1;
    }
  } else if (kind == NETMSG_PLAYERDROPPED && attached && IsLobbyPage(page->PageId)) {
    attached->PeerLeft();
    bNetUpdate = 1;
  }
}
