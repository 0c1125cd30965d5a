#pragma once
// The game's three prompts and their answers: "p" pauses a flight, "Q" asks
// to leave the flight for the menus, Esc asks to leave the game; Y and N (in
// either case) answer the two exit prompts, the next "p" ends the pause. Only
// one prompt is open at a time. DecideGameKey changes the prompt flags and
// says what has to happen; HandleGameKeys (game_keys.h) carries it out.

#include <cstdint>
#include <vector>

struct PromptFlags {
  int32_t bPromptOpen = 0;
  int32_t bExitGamePrompt = 0;
  int32_t bExitToMenusPrompt = 0;
  int32_t PromptKind = 0;  // the last prompt opened: 1 pause, 2 exit to menus, 3 exit game
};

// The window command of Esc (accelerator table "AppAccel").
constexpr uint32_t kCommandExitGame = 2;

constexpr int32_t kPromptPause = 1;
constexpr int32_t kPromptExitToMenus = 2;
constexpr int32_t kPromptExitGame = 3;

extern const char* const kPausePromptText;
extern const char* const kExitToMenusPromptText;
extern const char* const kExitGamePromptText;

// What a game key asks for, in the order it has to be done.
enum class PromptAction {
  kShowCursor,          // show the mouse cursor and move it to (0, 0)
  kHideCursor,
  kPostResumeSounds,    // (0x800, 1216)
  kPauseSounds,         // the sound manager's PauseSounds (1)
  kResumeSounds,        // the sound manager's PauseSounds (0)
  kPostStopSounds,      // (0x800, 1214) with the first sound volume
  kPostReturnToMenus,   // (1, 3)
  kQuit,
};

enum class GameKeySource { kCharacter, kCommand };

struct GameKeyOutcome {
  int32_t result = 1;                  // 1: the character goes on to the bus
  const char* pPromptText = nullptr;   // the prompt opened by this key
  int32_t pausedStepDone = -1;         // the paused-step guard's new value, -1 unchanged
  std::vector<PromptAction> actions;
};

// One character (WM_CHAR) or window command (WM_COMMAND) against the prompts.
// bFlight: a flight is shown; bNetworkGame: a network game runs (no pause).
GameKeyOutcome DecideGameKey(PromptFlags& flags, GameKeySource source, uint32_t key, bool bFlight,
                             bool bNetworkGame);
