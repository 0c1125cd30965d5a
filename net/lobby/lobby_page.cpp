/*
 * Answers the events of a lobby page for the side that a LobbyRole describes. RunLobbyEvent loads
 * the chat surfaces, lets one handler work on the page, then calls FinishLobbyEvent. The handlers
 * change the settings object attached to the page and mark a LobbyEvent; sending the settings,
 * starting the flight and closing the connection wait for the finish, so one event sends the
 * settings at most once. Item frames on the page mirror the settings, and some code reads its
 * input back from those frames, so frames and settings have to change together.
 */
#include "net/lobby/lobby_page.h"

#include <cstring>

#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "core/page_ids.h"
#include "menus/knob.h"
#include "menus/menu_page.h"
#include "menus/page_art.h"
#include "menus/page_events.h"
#include "menus/page_switch.h"
#include "net/direct_play.h"
#include "net/lobby/aircraft_pictures.h"
#include "net/lobby/lobby_layouts.h"
#include "net/messages/net_send.h"
#include "net/pages/work_surface.h"

namespace {

constexpr int32_t kListRequest = 1;
constexpr int32_t kListLeaveDelay = 500;
// Length of the "> " that OpenChat puts in front; it counts in ChatLength, and FinishLine cuts it
// off again.
constexpr int32_t kPromptLength = 2;
constexpr int32_t kMaxChatLength = kChatInputSize - 1;
constexpr int32_t kOwnLine = 2;  // the input line; its clean art clears every line

// One flight of the settings as a page sees it.
struct Flight {
  // The members point into the settings object, so a write through a Flight changes the settings
  // at once, even when the Flight was passed by value.
  int32_t* Num;
  AircraftTypeCode* Types;
  int32_t* FormPos;
  int32_t* bReady;
  int32_t* Altitude;
  int32_t* Limits;
};

// The cast lets const and non-const callers share one view; a caller that holds const settings
// must only read through it. The braces fill Flight by position, so both lists must keep its
// member order.
template <typename Settings>
Flight FlightOf(Settings& s, bool host) {
  auto& m = const_cast<CMultiplayerSettings&>(s);
  if (host) return {&m.NumHostPlanes, m.HostPlaneType, &m.HostFormPos, &m.bHostReady, &m.HostStartAltitude,
                    m.bHostUnlimited};
  return {&m.NumJoinerPlanes, m.JoinerPlaneType, &m.JoinerFormPos, &m.bJoinerReady, &m.JoinerStartAltitude,
          m.bJoinerUnlimited};
}

int32_t Frame(const CMenuPage* page, const char* item) { return CMenuPage::GetItemState(page, item); }
void SetFrame(CMenuPage* page, const char* item, int32_t frame) { CMenuPage::SetItemState(page, item, frame); }
// SetItemState hands back the item's index, which saves a second search by name.
void Show(CMenuPage* page, const char* item, int32_t frame) {
  page->bVisible[CMenuPage::SetItemState(page, item, frame)] = 1;
}
void Click() { PlayClickSound(0); }

// An item pressed: it shows frame 1 and runs its animation from there.
void Press(CMenuPage* page, const char* item) {
  const int32_t i = CMenuPage::SetItemState(page, item, 1);
  page->bAnimating[i] = 1;
  page->LastFrameTick[i] = 0;
}

// Chat lines: the rectangles of "comm win1..3" in the work surface.
struct ChatWindow {
  CMenuPage* Page;
  platform::Surface* Work;
  platform::Surface* Blank;
  int32_t Item[kChatLines];
};

// Takes the surface pointers as they are now, so LoadChatSurfaces must have run first; callers
// build a fresh window for each use instead of keeping one.
ChatWindow ChatOf(CMenuPage* page) {
  const int32_t work = page->FrameSurf[CMenuPage::FindItem(page, "comm win3")][0];
  const int32_t blank = page->FrameSurf[CMenuPage::FindItem(page, "comm blank1")][0];
  ChatWindow chat{page, page->pSurface[work], page->pSurface[blank], {}};
  for (int32_t n = 0; n < kChatLines; ++n) {
    // The number is a single character, "comm win1" for n = 0 up to "comm win3" for n = 2, so this
    // naming works for at most nine lines.
    const char name[] = {'c', 'o', 'm', 'm', ' ', 'w', 'i', 'n', static_cast<char>('1' + n), '\0'};
    chat.Item[n] = CMenuPage::FindItem(page, name);
  }
  return chat;
}

// Copies the input line's rectangle of the blank surface to the top left corner of the target
// line. The size comes from the input line whatever the target is, so the chat lines are taken to
// be equally large.
void ClearLine(const ChatWindow& chat, int32_t line) {
  const CMenuPage* p = chat.Page;
  const int32_t own = chat.Item[kOwnLine], target = chat.Item[line];
  dd_bltfast_retry(chat.Blank, chat.Work, p->FrameRect[0][own][0], p->FrameRect[1][own][0], p->FrameRect[2][own][0],
                   p->FrameRect[3][own][0], p->FrameRect[0][target][0], p->FrameRect[1][target][0]);
}

void WriteLine(const ChatWindow& chat, int32_t line, const char* text) {
  // Wiping first keeps the previous text from showing through the new one.
  ClearLine(chat, line);
  const CMenuPage* p = chat.Page;
  const int32_t i = chat.Item[line];
  dd_draw_text(chat.Work, p->FrameRect[0][i][0], p->FrameRect[1][i][0], p->FrameRect[2][i][0], p->FrameRect[3][i][0],
               text, 20, 10, 100, 255, 255, 0, 1);
}

void ShowBothLines(const ChatWindow& chat, const CMultiplayerSettings& s) {
  WriteLine(chat, 0, s.OlderLine);
  WriteLine(chat, 1, s.NewerLine);
}

bool LoadChatSurfaces(CMenuPage* page) {
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "comm win3")][0])) {
    ReportError("1001-sel_Modem_HOST_MsgScr load work surface failed");
    return false;
  }
  if (!LoadOnDemand(page, page->FrameSurf[CMenuPage::FindItem(page, "comm blank1")][0])) {
    ReportError("1002-sel_MultiPlayer_Scr load Blank surface failed");
    return false;
  }
  return true;
}

// A viewed place beyond the flight's size gets the empty picture. With two aircraft, places 0 and
// 1 show their types, and 2 and 3 the empty picture.
void ShowPictures(CMenuPage* page, const CMultiplayerSettings& s, bool host) {
  const Flight own = FlightOf(s, host), peer = FlightOf(s, !host);
  const int32_t p = Frame(page, "view your ac buttons");
  const int32_t q = Frame(page, "view enemy ac buttons");
  SetFrame(page, "YourACPics", p < *own.Num ? TypeToPicture(own.Types[p]) : kOwnEmptyPicture);
  SetFrame(page, "EnemyACPics", q < *peer.Num ? TypeToPicture(peer.Types[q]) : kPeerEmptyPicture);
}

void ShowPeerFlight(CMenuPage* page, const CMultiplayerSettings& s, bool host) {
  const Flight peer = FlightOf(s, !host);
  // Settings count from 1 and frames from 0, hence the -1; the ready flag is already 0 or 1 and
  // serves as the frame itself.
  SetFrameAndPosition(page, "enemy start alt", *peer.Altitude - 1);
  SetFrameAndPosition(page, "enemy num ac lites", *peer.Num - 1);
  SetFrame(page, "enemy form pics", *peer.FormPos - 1);
  SetFrame(page, "enemy confirm lt", *peer.bReady);
  ShowPictures(page, s, host);
}

// The other player's flight on the flights sub-page; none while he is gone.
constexpr const char* kPeerFlightItems[] = {"EnemyACPics", "view enemy ac buttons", "enemy num ac lites",
                                            "enemy form pics", "enemy confirm lt"};

// Must run after ShowSubPageItems, which makes visible what this hides. When the other player has
// gone it also puts the own ready switch and fly light back to frame 0.
void ShowPeerPresence(const LobbyRole& role, CMenuPage* page) {
  const CLobbyAttachment* lobby = LobbySettingsOf(page);
  if (!lobby || role.State->LobbySubPage != 2) return;
  for (const char* item : kPeerFlightItems) page->bVisible[CMenuPage::FindItem(page, item)] = !lobby->PeerGone();
  if (!lobby->PeerGone()) return;
  SetFrame(page, role.ReadyItem, 0);
  SetFrame(page, "your fly lite", 0);
}

// Without a settings object the answer is false, the same as for a player who is there.
bool PeerGone(CMenuPage* page) {
  const CLobbyAttachment* lobby = LobbySettingsOf(page);
  return lobby && lobby->PeerGone();
}

void ShowLimits(CMenuPage* page, const CMultiplayerSettings& s, const LobbyRole& role) {
  // The rows stand in the order of LimitItems: own, other player's, computer pilots'. The flags of
  // each row are read from slots 1 to 3, hence kind + 1 below.
  const int32_t* flags[3] = {FlightOf(s, role.bHost).Limits, FlightOf(s, !role.bHost).Limits, s.bComputerUnlimited};
  for (int32_t who = 0; who < 3; ++who) {
    for (int32_t kind = 0; kind < 3; ++kind) {
      const int32_t on = flags[who][kind + 1];
      if (role.bHost) {
        SetFrame(page, role.LimitItems[who][kind], on);
      } else {
        SetFrameAndPosition(page, role.LimitItems[who][kind], on);
      }
    }
  }
}

// The battle set-up items: the host's part, and the altitudes.
void ShowSetUp(CMenuPage* page, const CMultiplayerSettings& s, const LobbyRole& role) {
  SetFrame(page, "combat area pics", s.CombatArea - 1);
  SetFrameAndPosition(page, "combat area but", s.CombatArea - 1);
  ShowLimits(page, s, role);
  SetFrame(page, "cmp_skill", s.ComputerSkill - 1);
  SetFrameAndPosition(page, "cloud elv", s.Clouds - 1);
  SetFrameAndPosition(page, "ur start alt", *FlightOf(s, role.bHost).Altitude - 1);
  SetFrameAndPosition(page, "start sep", s.StartSeparation - 1);
  SetFrame(page, "tod sw", s.TimeOfDay - 1);
  // Last, because ShowSky reads the time and cloud frames set just above.
  ShowSky(page);
}

// The pair is completed on this machine: send once more and start.
bool CompletesPair(const CLobbyAttachment& lobby) { return lobby.BothReady() && !lobby.bStarted; }

// Picks up the row chosen on an aircraft list page, if one is waiting. Place 0 is filled from the
// personal list and the other places from the list of all aircraft, the same split ClickFlights
// makes when it opens a list.
void TakeListResult(const LobbyRole& role, CMenuPage* page, CMultiplayerSettings& s, LobbyEvent& event) {
  const int32_t request = CMenuPage::FindRequest(kListRequest);
  if (request < 0) return;
  const bool personal = std::strcmp(CMenuPage::GetRequestName(request), "PLIST") == 0;
  const int32_t row = CMenuPage::GetRequestValue(request);
  // Removed before the checks below, so a result that is turned down is not met again on the next
  // entry.
  CMenuPage::RemoveRequest(request);
  // The viewed place is not part of the request; it is still held by the button's frame from
  // before the list was opened.
  const int32_t place = Frame(page, "view your ac buttons");
  AircraftTypeCode* types = FlightOf(s, role.bHost).Types;
  if (personal) {
    if (place != 0) {
      ReportError("MO_HOST: NewPage logic: thought we were on button one return from Plist");
      return;
    }
    // A row outside the list falls back to the first aircraft. The row is kept because
    // StepAircraft goes on from it.
    role.State->PersonalListIndex = row >= 0 && row < kNumPersonalAircraft ? row : 0;
    const int32_t picture = PersonalIndexToPicture(role.State->PersonalListIndex);
    SetFrame(page, "YourACPics", picture);
    types[0] = PictureToType(picture);
    event.bSend = true;
    return;
  }
  int32_t picture = AllListRowToPicture(row);
  if (picture < 0) {
    ReportError(role.ListRowError, row);
    // An unknown row is reported but still gives a usable aircraft, so the type stored below is a
    // valid one.
    picture = kFallbackAircraftPicture;
  }
  if (place < 1 || place >= kLobbyFlightSize) return;
  SetFrame(page, "YourACPics", picture);
  types[place] = PictureToType(picture);
  event.bSend = true;
}

void Enter(const LobbyRole& role, CMenuPage* page, CGame* game, LobbyEvent& event) {
  // The object stays attached while the player visits a list page, so it is created only when
  // absent and earlier choices survive the return.
  if (!LobbySettingsOf(page)) page->pAttached = new CLobbyAttachment(game, role.bHost);
  CMultiplayerSettings& s = LobbySettingsOf(page)->Settings;
  SendToEveryPlayer(game, NETMSG_LEFTBATTLE, AllocNetBuffer(NetMsgSize(NETMSG_LEFTBATTLE)));
  ShowLobbySettings(page, s, role);
  Show(page, role.ReadyItem, 0);
  Show(page, "stand by", 1);
  if (role.State->LobbySubPage == 1) {
    page->bVisible[CMenuPage::FindItem(page, role.SetUpItem)] = 1;
    ShowSubPageItems(page, 1);
    if (role.bHost) SetFrame(page, "pg 1 sw btn", 0);
    return;
  }
  // This sets the visible flag of each item anew, so the peer's items can be hidden only after it.
  ShowSubPageItems(page, 2);
  ShowPeerPresence(role, page);
  // Follows ShowLobbySettings, which drew the old aircraft; the result's picture then replaces it.
  TakeListResult(role, page, s, event);
  SetFrame(page, "list ac", 0);
  if (role.bHost) SetFrame(page, "pg 2 sw btn", 0);
  SetFrame(page, "your ac knob pos", *FlightOf(s, role.bHost).Num - 1);
}

// "prev ac" (step -1) or "next ac" (+1) at the viewed place.
void StepAircraft(const LobbyRole& role, CMenuPage* page, CMultiplayerSettings& s, int32_t place, int32_t step) {
  AircraftTypeCode* types = FlightOf(s, role.bHost).Types;
  if (place == 0) {
    int32_t& row = role.State->PersonalListIndex;
    row = (row + step + kNumPersonalAircraft) % kNumPersonalAircraft;
    types[0] = PictureToType(PersonalIndexToPicture(row));
  } else {
    const int32_t picture = (TypeToPicture(types[place]) + step + kNumAircraftPictures) % kNumAircraftPictures;
    types[place] = PictureToType(picture);
  }
}

// The viewed place of the own flight a spot selects: 0..3, or -1.
int32_t ViewedPlace(const LobbyRole& role, const CMenuPage* page, const HotSpotHit& spot) {
  if (const int32_t n = PlaceInGroup(page, spot, "view your ac 1 box", role.bHost ? 1 : kLobbyFlightSize)) return n - 1;
  if (role.bHost) {
    // The host's first box stands apart from the other three, so n = 1 in this group is already
    // place 1 and needs no -1.
    if (const int32_t n = PlaceInGroup(page, spot, "enemy fuel/ur ac 2 box", kLobbyFlightSize - 1)) return n;
  }
  return -1;
}

// The place in the own formation a spot chooses: the host's buttons lie in
// the order 2, 1, 3, 4.
int32_t FormationPlace(const LobbyRole& role, const CMenuPage* page, const HotSpotHit& spot) {
  constexpr int32_t kHostOrder[kLobbyFlightSize] = {2, 1, 3, 4};
  if (!role.bHost) return PlaceInGroup(page, spot, "your form 1 box", kLobbyFlightSize);
  const int32_t n = PlaceInGroup(page, spot, "sep 1nm/form 2 box", kLobbyFlightSize);
  return n ? kHostOrder[n - 1] : 0;
}

// Keeps the lit button, the formation picture and the settings field in step; place counts from 1.
void SetFormation(CMenuPage* page, Flight own, int32_t place) {
  SetFrameAndPosition(page, "form pos buttons", place - 1);
  SetFrame(page, "your form pics", place - 1);
  *own.FormPos = place;
}

// Handles a click on sub-page 2, and only while the own ready flag is not 1, since ClickLobby
// checks that first. Branches that change the settings mark the event for sending; those that only
// change the view do not.
void ClickFlights(const LobbyRole& role, const HotSpotHit& spot, CMenuPage* page, CMultiplayerSettings& s,
                  LobbyEvent& event) {
  const Flight own = FlightOf(s, role.bHost), peer = FlightOf(s, !role.bHost);
  const int32_t p = Frame(page, "view your ac buttons");
  const bool prev = SpotIs(spot, "prev ac box");
  if (prev || SpotIs(spot, "next ac box")) {
    Click();
    Press(page, prev ? "prev ac" : "next ac");
    StepAircraft(role, page, s, p, prev ? -1 : 1);
    event.bSend = true;
  } else if (SpotIs(spot, "list ac box")) {
    // The knob's frame is the flight's size less 1, so a list opens only for a place that is
    // filled. With two aircraft the frame is 1, and places 0 and 1 pass.
    if (p == 0 || p <= Frame(page, "your ac knob pos")) {
      Click();
      SetFrame(page, "list ac", 1);
      page->LeaveDelay = kListLeaveDelay;
      page->NextPageId = p == 0 ? PERSONAL_AC_LIST_PAGE_ID : ALL_AC_LIST_PAGE_ID;
      page->bLeavePage = 1;
    }
  } else if (const int32_t place = ViewedPlace(role, page, spot); place >= 0) {
    Click();
    SetFrameAndPosition(page, "view your ac buttons", place);
  } else if (const int32_t n = PlaceInGroup(page, spot, "your ac 1 knob box", kLobbyFlightSize)) {
    Click();
    SetFrame(page, "your ac knob pos", n - 1);
    *own.Num = n;
    event.bSend = true;
    // A smaller flight may no longer contain the player's own position. Position 4 in a flight cut
    // to three goes back to 1, while position 2 stays.
    if (n < *own.FormPos) SetFormation(page, own, 1);
  } else if (const int32_t q = PlaceInGroup(page, spot, "view enemy ac 1 box", kLobbyFlightSize)) {
    Click();
    SetFrameAndPosition(page, "view enemy ac buttons", q - 1);
    if (q > *peer.Num) Show(page, "EnemyACPics", kPeerEmptyPicture);
  } else if (const int32_t place = FormationPlace(role, page, spot)) {
    // A position beyond the flight's size is ignored without a click sound.
    if (place <= *own.Num) {
      Click();
      SetFormation(page, own, place);
      event.bSend = true;
    }
  } else if (SpotIs(spot, role.ReadyItem) && !PeerGone(page)) {
    PlayClickSound(1);
    Press(page, role.ReadyItem);
    const int32_t ready = CMenuPage::FindItem(page, role.ReadyItem);
    // The animation stops at the role's last frame and, without the rewind, stays there, so the
    // switch keeps looking pressed.
    page->LastFrame[ready] = role.ReadyLastFrame;
    page->bRewindAtEnd[ready] = 0;
    page->bVisible[ready] = 1;
    Show(page, "your fly lite", 1);
    *own.bReady = 1;
    event.bSend = true;
  }
  // Runs after each branch, so a new type, flight size or viewed place shows at once.
  ShowPictures(page, s, role.bHost);
}

// Changes only what this machine shows, so nothing is sent. The button is pressed before the
// number flips because it belongs to the sub-page being left, and ShowPeerPresence comes last so
// that it can hide items again.
void SwitchSubPage(const LobbyRole& role, CMenuPage* page, const CMultiplayerSettings& s) {
  LobbyPageState& state = *role.State;
  Click();
  Press(page, state.LobbySubPage == 1 ? "pg 1 sw btn" : "pg 2 sw btn");
  state.LobbySubPage = state.LobbySubPage == 1 ? 2 : 1;
  ShowLobbySettings(page, s, role);
  ShowSubPageItems(page, state.LobbySubPage);
  ShowPeerPresence(role, page);
}

// The typing and idle flags are opposites and must change together: idle lets a click open the
// line, typing lets keys reach it.
void OpenChat(LobbyPageState& state, const ChatWindow& chat) {
  state.bChatTyping = 1;
  state.bChatIdle = 0;
  std::memset(state.ChatInput, 0, sizeof state.ChatInput);
  std::strcpy(state.ChatInput, "> ");
  state.ChatLength = kPromptLength;
  WriteLine(chat, kOwnLine, state.ChatInput);
}

void ClickLobby(const LobbyRole& role, const HotSpotHit& spot, CMenuPage* page, CGame* game, LobbyEvent& event) {
  LobbyPageState& state = *role.State;
  CMultiplayerSettings& s = LobbySettingsOf(page)->Settings;
  if (SpotIs(spot, "main")) {
    Click();
    page->NextPageId = spot.Page();
    page->bLeavePage = 1;
    game->GameMode = kCareerMode;
    event.bLeaving = true;
    // The settings go out once more before FinishLobbyEvent closes the connection.
    event.bSend = true;
  } else if ((SpotIs(spot, "page sw box") && state.LobbySubPage == 1) ||
             (SpotIs(spot, "page 2 sw box") && state.LobbySubPage == 2)) {
    SwitchSubPage(role, page, s);
  } else if (*FlightOf(s, role.bHost).bReady != 1) {
    // The set-up picture tells which sub-page is up. That matters because some host spots serve
    // both, such as "sep 1nm/form 2 box".
    if (page->bVisible[CMenuPage::FindItem(page, role.SetUpItem)]) {
      role.ClickSetUp(spot, page, s, event);
    } else {
      ClickFlights(role, spot, page, s, event);
    }
  }
  if (SpotIs(spot, "comm win box") && state.bChatIdle == 1) OpenChat(state, ChatOf(page));
}

// Moves the typed text into the settings, which carry the chat to the other machine. TypeChat
// calls this only with something behind the prompt, so the length copied is at least 1.
void FinishLine(LobbyPageState& state, const ChatWindow& chat, CMultiplayerSettings& s) {
  state.bChatTyping = 0;
  state.bChatIdle = 1;
  ClearLine(chat, kOwnLine);
  // An empty newer line is not moved up, so the first message leaves the older line as it was.
  if (s.NewerLine[0] != '\0') {
    std::memcpy(s.OlderLine, s.NewerLine, kLobbyLineSize);
    WriteLine(chat, 0, s.OlderLine);
    ClearLine(chat, 1);
  }
  // The copy below brings no terminator; these zeros supply it. They also remove the tail of a
  // longer message that stood here before.
  std::memset(s.NewerLine, 0, kLobbyLineSize);
  std::memcpy(s.NewerLine, state.ChatInput + kPromptLength, static_cast<size_t>(state.ChatLength - kPromptLength));
  WriteLine(chat, 1, s.NewerLine);
  std::memset(state.ChatInput, 0, sizeof state.ChatInput);
  state.ChatLength = 0;
}

void TypeChat(LobbyPageState& state, CMenuPage* page, char character, LobbyEvent& event) {
  if (!state.bChatTyping) return;
  const ChatWindow chat = ChatOf(page);
  const auto code = static_cast<unsigned char>(character);
  if ((code >= 33 && code <= 126) || code == ' ') {
    // The last character fits at index 44 and its terminator at 45, the end of the buffer. The
    // prompt takes two places, which leaves 43 to type.
    if (state.ChatLength < kMaxChatLength) {
      state.ChatInput[state.ChatLength++] = character;
      state.ChatInput[state.ChatLength] = '\0';
    } else if (code != ' ') {
      Click();
    }
  } else if (code == '\b') {
    // Backspace stops at the prompt.
    if (state.ChatLength > kPromptLength) state.ChatInput[--state.ChatLength] = '\0';
  } else if (code == '\r' && state.ChatLength > kPromptLength) {
    if (CLobbyAttachment* lobby = LobbySettingsOf(page)) FinishLine(state, chat, lobby->Settings);
    event.bSend = true;
  }
  // FinishLine ends the typing, so a line just sent is not drawn as input again.
  if (state.bChatTyping) WriteLine(chat, kOwnLine, state.ChatInput);
}

// Drops a half-typed line when the player leaves. The page state outlives the settings object, so
// without this the next visit would begin in the middle of typing.
void CloseChat(LobbyPageState& state, const ChatWindow& chat) {
  if (!state.bChatTyping) return;
  ClearLine(chat, 0);
  ClearLine(chat, 1);
  state.bChatTyping = 0;
  state.bChatIdle = 1;
  std::memset(state.ChatInput, 0, sizeof state.ChatInput);
  state.ChatLength = 0;
}

// One event of a lobby page: its role, the game, and the marks its finish
// acts on.
struct LobbyTurn {
  const LobbyRole& role;
  CGame* game;
  LobbyEvent& marks;
};

void EnterLobby(CMenuPage* page, LobbyTurn turn) { Enter(turn.role, page, turn.game, turn.marks); }

// Clicks count once the page holds its settings.
void ClickLobbySpot(const HotSpotHit& spot, CMenuPage* page, LobbyTurn turn) {
  if (LobbySettingsOf(page)) ClickLobby(turn.role, spot, page, turn.game, turn.marks);
}

void HoverLobby(const HotSpotHit& spot, CMenuPage* page, LobbyTurn) {
  if (SpotIs(spot, "main")) SetFrame(page, "main", 1);
}

void TypeLobby(char character, CMenuPage* page, LobbyTurn turn) {
  TypeChat(*turn.role.State, page, character, turn.marks);
}

void UpdateLobby(CMenuPage* page, LobbyTurn turn) { UpdateLobbyFromPeer(turn.role, page, turn.marks); }

constexpr PageEvents<LobbyTurn> kEvents = {
    .Enter = EnterLobby, .Click = ClickLobbySpot, .Hover = HoverLobby, .Type = TypeLobby, .Update = UpdateLobby};

}  // namespace

// The cast gives null both when nothing is attached and when the attached object is of another
// class, so callers can test the result alone.
CLobbyAttachment* LobbySettingsOf(CMenuPage* page) { return dynamic_cast<CLobbyAttachment*>(page->pAttached); }

void ShowSubPageItems(CMenuPage* page, int32_t subPage) {
  for (int32_t i = 0; i < page->NumItems && i < kMaxItems; ++i) {
    const int32_t surface = page->FrameSurf[i][0];
    if (subPage == 1) {
      page->bVisible[i] = surface == kSetUpSurface || surface == kChatWorkSurface ||
                          std::strcmp(page->szItemName[i], "main") == 0;
    } else {
      page->bVisible[i] = surface == 0 || surface == kChatWorkSurface || surface == kAircraftSurface;
    }
  }
}

void ShowSky(CMenuPage* page) {
  const int32_t time = Frame(page, "tod sw");
  // Works on frames, which start at 0: frame 3 is night, frames 1 and 2 share the middle row.
  // Cloud frame 2 at night gives picture 2 + 5 * 2 = 12.
  const int32_t light = time == 0 ? 0 : time == 3 ? 2 : 1;
  SetFrame(page, "vis pics", Frame(page, "cloud elv") + 5 * light);
}

void ShowLobbySettings(CMenuPage* page, const CMultiplayerSettings& s, const LobbyRole& role) {
  ShowSetUp(page, s, role);
  const Flight own = FlightOf(s, role.bHost);
  SetFrame(page, "your ac knob pos", *own.Num - 1);
  SetFrameAndPosition(page, "form pos buttons", *own.FormPos - 1);
  SetFrame(page, "your form pics", *own.FormPos - 1);
  SetFrame(page, "your fly lite", *own.bReady);
  ShowPeerFlight(page, s, role.bHost);
}

int32_t PlaceInGroup(const CMenuPage* page, const HotSpotHit& spot, const char* first, int32_t count) {
  const int32_t start = CMenuPage::FindHotSpot(page, first);
  // The name is compared again so that a layout without this group yields 0 instead of a place
  // counted from some other spot.
  if (std::strcmp(page->HotSpots.szSpotName[start], first) != 0) return 0;
  // Relies on the group's spots following one another in the layout. With start 12 and count 4,
  // spot 14 is place 3, and spot 16 would be 5 and so gives 0.
  const int32_t n = spot.Index - start + 1;
  return n >= 1 && n <= count ? n : 0;
}

// Redraws from settings that already hold the other player's changes. The join page also redraws
// the battle set-up, since the host decides it.
void UpdateLobbyFromPeer(const LobbyRole& role, CMenuPage* page, LobbyEvent& event) {
  CLobbyAttachment* lobby = LobbySettingsOf(page);
  if (!lobby) return;
  const CMultiplayerSettings& s = lobby->Settings;
  if (!role.bHost) ShowSetUp(page, s, role);
  ShowPeerFlight(page, s, role.bHost);
  if (*FlightOf(s, !role.bHost).bReady == 1) {
    const int32_t standBy = CMenuPage::SetItemState(page, "stand by", 0);
    if (role.State->LobbySubPage == 2) page->bVisible[standBy] = 1;
    // The other player is ready and so are we: marking a send makes FinishLobbyEvent pass on the
    // settings and start the flight here.
    if (CompletesPair(*lobby)) event.bSend = true;
  }
  ShowPeerPresence(role, page);
  ShowBothLines(ChatOf(page), s);
}

void FinishLobbyEvent(const LobbyRole& role, CMenuPage* page, CGame* game, const LobbyEvent& event) {
  CLobbyAttachment* lobby = LobbySettingsOf(page);
  if (event.bSend && lobby) {
    SendToEveryPlayer(game, NETMSG_GAMESETTINGS, lobby->Settings.Pack());
    // Tested after the send, so the other machine has been sent our ready flag before this one
    // turns to the flight.
    if (CompletesPair(*lobby)) {
      lobby->bStarted = 1;
      lobby->Settings.ApplyToGame(*game);
      page->NextPageId = FLY_PAGE_ID;
      page->bConfirmAnim = 1;
      game->GameMode = kModemMode;
    }
  }
  if (!event.bLeaving) return;
  CloseChat(*role.State, ChatOf(page));
  // Comes after the send above, which still needs the settings. The null pointer makes the next
  // Enter build a new object instead of using a deleted one.
  delete page->pAttached;
  page->pAttached = nullptr;
  if (CloseDirectPlay(game) != 0) ReportError("HostMenu: Termination of connection failed");
}

int RunLobbyEvent(const LobbyRole& role, int32_t event, HotSpotHit* spot, CMenuPage* page, char character,
                  CGame* game) {
  // Handlers draw into these surfaces, so a failed load ends the event before any handler runs.
  if (!LoadChatSurfaces(page)) return 0;
  LobbyEvent marks;
  HandlePageEvent(kEvents, {role, game, marks}, event, spot, page, character);
  FinishLobbyEvent(role, page, game, marks);
  return 1;
}
