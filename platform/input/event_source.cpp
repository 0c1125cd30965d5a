#include "platform/input/event_source.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <thread>

#include "platform/audio/sound_device.h"
#include "platform/clock.h"
#include "platform/window/first_frame_mark.h"
#include "platform/window/frame_capture.h"
#include "platform/window/headless.h"
#include "platform/window/idle_rest.h"
#include "platform/window/presenter.h"
#include "platform/window/run_settings.h"
#include "platform/input/virtual_keys.h"

namespace platform {
namespace {

struct EventSourceState {
  std::deque<WindowMessage> queue;
  InputScript script;
  bool hasScript = false;
  size_t nextScriptEvent = 0;
  uint64_t pass = 0;
  uint64_t heldPasses = 0;  // passes an await held the script at
  bool captureThisPass = false;
  bool messageTakenThisPass = false;
  bool passWasIdle = false;  // the last pass took no message and presented nothing
  std::optional<uint64_t> maxPasses = GetRunSettings().maxFrames;
  std::optional<ScriptedJoystick> joystick;
  std::array<bool, 256> keyDown{};
  bool capsLockOn = false;
  bool numLockOn = false;
  int cursorX = 0;
  int cursorY = 0;
  std::chrono::steady_clock::time_point passStart;
};

EventSourceState& State() {
  static EventSourceState state;
  return state;
}

void Queue(uint32_t message, WPARAM wParam, LPARAM lParam) { State().queue.push_back({message, wParam, lParam}); }

bool IsCursorBlockCode(int code) { return (code >= VK_PRIOR && code <= VK_DOWN) || code == VK_INSERT || code == VK_DELETE; }

WPARAM MouseKeyFlags(uint32_t sdlButtons) {
  const EventSourceState& state = State();
  WPARAM flags = 0;
  if (sdlButtons & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
  if (sdlButtons & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
  if (sdlButtons & SDL_BUTTON_MMASK) flags |= MK_MBUTTON;
  if (state.keyDown[VK_SHIFT]) flags |= MK_SHIFT;
  if (state.keyDown[VK_CONTROL]) flags |= MK_CONTROL;
  return flags;
}

// A key message with the lParam bits Windows gives it; keys pressed with Alt
// held, Alt itself and F10 are system keys.
void QueueKey(int code, bool down, bool extended, bool repeat) {
  bool altHeld = State().keyDown[VK_MENU] || code == VK_MENU;
  bool system = altHeld || code == VK_F10;
  LPARAM lParam = 1;
  if (extended) lParam |= kKeyExtended;
  if (altHeld) lParam |= kKeyAltDown;
  if (repeat || !down) lParam |= kKeyWasDown;
  if (!down) lParam |= kKeyReleased;
  uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  Queue(message, static_cast<WPARAM>(code), lParam);
}

// Return and Backspace type their character when pressed without Alt, as
// the Windows message translation makes them.
void QueueControlCharacter(int code) {
  if (State().keyDown[VK_MENU]) return;
  if (code == VK_RETURN || code == VK_BACK) Queue(WM_CHAR, static_cast<WPARAM>(code), 1);
}

// Characters of SDL text input: code points up to 255 become character
// messages; others (and malformed UTF-8) are dropped.
void QueueTypedText(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (*p < 0x80) {
      Queue(WM_CHAR, *p, 1);
      ++p;
    } else if ((*p & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
      uint32_t code = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
      if (code >= 0x80) Queue(WM_CHAR, code, 1);
      p += 2;
    } else {
      ++p;
      while ((*p & 0xC0) == 0x80) ++p;
    }
  }
}

void TranslateKey(const SDL_KeyboardEvent& key) {
  EventSourceState& state = State();
  SDL_Keymod mods = SDL_GetModState();
  state.capsLockOn = mods & KMOD_CAPS;
  state.numLockOn = mods & KMOD_NUM;
  VirtualKey virtualKey = VirtualKeyFromSdl(key.keysym, state.numLockOn);
  if (virtualKey.code == 0) return;
  bool down = key.type == SDL_KEYDOWN;
  QueueKey(virtualKey.code, down, virtualKey.extended, key.repeat != 0);
  // Keys whose character SDL's text input does not report, as the Windows
  // message translation makes them.
  if (down && !(mods & KMOD_ALT)) QueueControlCharacter(virtualKey.code);
}

void TranslateMouseButton(const SDL_MouseButtonEvent& button) {
  bool down = button.type == SDL_MOUSEBUTTONDOWN;
  uint32_t message = 0;
  if (button.button == SDL_BUTTON_LEFT) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  else if (button.button == SDL_BUTTON_RIGHT) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  else if (button.button == SDL_BUTTON_MIDDLE) message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  if (message) Queue(message, MouseKeyFlags(SDL_GetMouseState(nullptr, nullptr)), MakeMouseLParam(button.x, button.y));
}

// A window whose picture the system dropped or rescaled shows it again at
// once, also while the game draws nothing new.
void NoteWindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: ShowLastPictureAgain(); break;
    default: break;
  }
}

void TranslateSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: NoteWindowEvent(event.window); break;
    case SDL_QUIT: Queue(WM_CLOSE, 0, 0); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: QueueTypedText(event.text.text); break;
    case SDL_MOUSEMOTION:
      Queue(WM_MOUSEMOVE, MouseKeyFlags(event.motion.state), MakeMouseLParam(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateMouseButton(event.button); break;
    default: break;
  }
}

// SDL queues every auto-repeat of a held key and every mouse motion, where
// the system's own queue keeps one of each waiting. A loop that takes one
// message a pass would fall behind them (a key let go and the next one
// pressed would act seconds late), so a repeat or a motion with another of
// its kind waiting behind it is passed over: the later one says the same.
bool Superseded(const SDL_Event& event) {
  const bool repeat = event.type == SDL_KEYDOWN && event.key.repeat != 0;
  if (!repeat && event.type != SDL_MOUSEMOTION) return false;
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, event.type, event.type) > 0;
}

void QueueScriptEvent(const ScriptEvent& event) {
  EventSourceState& state = State();
  bool extended = IsCursorBlockCode(event.virtualKey);
  WPARAM leftButton = 0;
  switch (event.kind) {
    case ScriptEvent::Kind::KeyDown:
      QueueKey(event.virtualKey, true, extended, false);
      QueueControlCharacter(event.virtualKey);
      break;
    case ScriptEvent::Kind::KeyUp: QueueKey(event.virtualKey, false, extended, false); break;
    case ScriptEvent::Kind::KeyPress:
      QueueKey(event.virtualKey, true, extended, false);
      QueueControlCharacter(event.virtualKey);
      QueueKey(event.virtualKey, false, extended, false);
      break;
    case ScriptEvent::Kind::Text:
      for (uint8_t character : event.characters) Queue(WM_CHAR, character, 1);
      break;
    case ScriptEvent::Kind::Move: Queue(WM_MOUSEMOVE, 0, MakeMouseLParam(event.x, event.y)); break;
    case ScriptEvent::Kind::Click:
      leftButton = event.rightButton ? MK_RBUTTON : MK_LBUTTON;
      Queue(WM_MOUSEMOVE, 0, MakeMouseLParam(event.x, event.y));
      Queue(event.rightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, leftButton, MakeMouseLParam(event.x, event.y));
      Queue(event.rightButton ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MakeMouseLParam(event.x, event.y));
      break;
    case ScriptEvent::Kind::Joystick:
      state.joystick = ScriptedJoystick{event.joyX, event.joyY, event.joyButtons, event.joyPov};
      break;
    case ScriptEvent::Kind::Capture: state.captureThisPass = true; break;
    case ScriptEvent::Kind::Await:
    case ScriptEvent::Kind::Follow: break;
    case ScriptEvent::Kind::Quit: Queue(WM_CLOSE, 0, 0); break;
  }
}

// The pass as the script counts it: passes an await held it at do not count.
uint64_t ScriptPass() {
  const EventSourceState& state = State();
  return state.pass - state.heldPasses;
}

// A follow's file continues the script: a program that watches the captured
// frames answers each look with the input it decides on. Its events merge
// into the rest of the script by their passes (after the script's events of
// the same pass, in the file's order), so that keys decided at one look and
// due after the next look's follow still come on time. None may fall due
// before the follow; a bad file ends the run, as a bad script stops the
// program at start.
void SpliceFollowedScript(const ScriptEvent& follow) {
  EventSourceState& state = State();
  InputScript more;
  std::string error;
  bool loaded = LoadInputScript(follow.path, more, error);
  for (const ScriptEvent& event : more.events) {
    if (loaded && event.pass < follow.pass) {
      error = follow.path + ": an event at pass " + std::to_string(event.pass) + " before the follow's pass " +
              std::to_string(follow.pass);
      loaded = false;
    }
  }
  if (!loaded) {
    std::fprintf(stderr, "KELVO_INPUT_SCRIPT: %s\n", error.c_str());
    state.maxPasses = state.pass;
    return;
  }
  std::vector<ScriptEvent>& events = state.script.events;
  size_t at = state.nextScriptEvent + 1;
  for (ScriptEvent& event : more.events) {
    while (at < events.size() && events[at].pass <= event.pass) ++at;
    events.insert(events.begin() + static_cast<long>(at), std::move(event));
    ++at;
  }
}

// A follow stops the whole program, not only the script, until its file
// exists: the game stands still while the player looks. A file that does not
// come within a minute ends the run.
bool WaitForFollowedFile(const ScriptEvent& follow) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code error;
  while (!std::filesystem::exists(follow.path, error)) {
    if (std::chrono::steady_clock::now() > giveUp) {
      std::fprintf(stderr, "KELVO_INPUT_SCRIPT: %s did not come within a minute\n", follow.path.c_str());
      State().maxPasses = State().pass;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Queues the events due by the script's pass; an await whose file does not
// exist yet holds the script (this pass and the later events wait), and a
// follow holds the program until its file comes.
void QueueScriptEventsDue() {
  EventSourceState& state = State();
  while (state.nextScriptEvent < state.script.events.size() &&
         state.script.events[state.nextScriptEvent].pass <= ScriptPass()) {
    const ScriptEvent event = state.script.events[state.nextScriptEvent];
    std::error_code error;
    if (event.kind == ScriptEvent::Kind::Await && !std::filesystem::exists(event.path, error)) {
      ++state.heldPasses;
      return;
    }
    if (event.kind == ScriptEvent::Kind::Follow && WaitForFollowedFile(event)) SpliceFollowedScript(event);
    QueueScriptEvent(event);
    ++state.nextScriptEvent;
  }
}

// The key state follows the messages as the loop takes them.
void NoteKeyState(const WindowMessage& message) {
  EventSourceState& state = State();
  if (message.wParam >= state.keyDown.size()) return;
  bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if (!down && !up) return;
  bool wasDown = state.keyDown[message.wParam];
  state.keyDown[message.wParam] = down;
  if (down && !wasDown && message.wParam == VK_CAPITAL) state.capsLockOn = !state.capsLockOn;
  if (down && !wasDown && message.wParam == VK_NUMLOCK) state.numLockOn = !state.numLockOn;
}

// The cursor follows the mouse messages as the loop takes them.
void NoteCursor(const WindowMessage& message) {
  if (message.message < WM_MOUSEMOVE || message.message > WM_MBUTTONUP) return;
  EventSourceState& state = State();
  state.cursorX = static_cast<int16_t>(message.lParam & 0xFFFF);
  state.cursorY = static_cast<int16_t>((message.lParam >> 16) & 0xFFFF);
}

bool TakeQueued(WindowMessage& message) {
  EventSourceState& state = State();
  if (state.queue.empty()) return false;
  message = state.queue.front();
  state.queue.pop_front();
  state.messageTakenThisPass = true;
  NoteKeyState(message);
  NoteCursor(message);
  return true;
}

}  // namespace

uint64_t BeginMainLoopPass() {
  EventSourceState& state = State();
  ++state.pass;
  state.passStart = std::chrono::steady_clock::now();
  state.captureThisPass = false;
  state.messageTakenThisPass = false;
  AdvanceClockOnePass();
  PumpSoundOutput();
  QueueScriptEventsDue();
  return state.pass;
}

void EndMainLoopPass() {
  EventSourceState& state = State();
  const bool presented = FinishPassPresentation();
  state.passWasIdle = !presented && !state.messageTakenThisPass;
  if (state.captureThisPass) CaptureShownFrame(ScriptPass());
  state.captureThisPass = false;
  MarkFirstFrame();
  // Paced passes keep separate program runs (network tests) in step with
  // real time.
  if (uint32_t minPassMs = GetRunSettings().minPassMs) {
    std::this_thread::sleep_until(state.passStart + std::chrono::milliseconds(minPassMs));
  }
}

uint64_t CurrentPass() { return State().pass; }

bool RestAfterIdlePass() {
  if (!State().passWasIdle || !IdlePassesRest()) return false;
  RestUntilEventOrRefresh();
  return true;
}

bool PeekWindowMessage(WindowMessage& message, uint32_t waitMs) {
  EventSourceState& state = State();
  if (state.maxPasses && state.pass > *state.maxPasses) {
    message = {WM_QUIT, 0, 0};
    return true;
  }
  if (TakeQueued(message)) return true;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event event;
  bool got = waitMs > 0 && !IsHeadless() ? SDL_WaitEventTimeout(&event, static_cast<int>(waitMs)) != 0
                                         : SDL_PollEvent(&event) != 0;
  while (got && Superseded(event)) got = SDL_PollEvent(&event) != 0;
  if (!got) return false;
  TranslateSdlEvent(event);
  return TakeQueued(message);
}

void PostWindowMessage(const WindowMessage& message) { State().queue.push_back(message); }

int16_t GetKeyState(int virtualKey) {
  const EventSourceState& state = State();
  if (virtualKey < 0 || virtualKey >= static_cast<int>(state.keyDown.size())) return 0;
  uint16_t value = state.keyDown[virtualKey] ? 0x8000 : 0;
  if ((virtualKey == VK_CAPITAL && state.capsLockOn) || (virtualKey == VK_NUMLOCK && state.numLockOn)) value |= 1;
  return static_cast<int16_t>(value);
}

void GetCursorPosition(int& x, int& y) {
  x = State().cursorX;
  y = State().cursorY;
}

bool LoadInputScriptFromSettings(std::string& error) {
  const std::string& path = GetRunSettings().inputScriptPath;
  if (path.empty()) return true;
  InputScript script;
  if (!LoadInputScript(path, script, error)) {
    error = "KELVO_INPUT_SCRIPT: " + error;
    return false;
  }
  SetInputScript(std::move(script));
  return true;
}

void SetInputScript(InputScript script) {
  EventSourceState& state = State();
  state.script = std::move(script);
  state.hasScript = true;
  state.nextScriptEvent = 0;
}

bool HasInputScript() { return State().hasScript; }

std::optional<ScriptedJoystick> GetScriptedJoystick() { return State().joystick; }

void ResetEventSource() {
  EventSourceState& state = State();
  std::optional<uint64_t> maxPasses = state.maxPasses;
  state = EventSourceState{};
  state.maxPasses = maxPasses;
}

void SetMaxPasses(std::optional<uint64_t> maxPasses) { State().maxPasses = maxPasses; }

}  // namespace platform
