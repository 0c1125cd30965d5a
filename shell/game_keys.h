#pragma once
// The game keys: "p" pauses a flight, "Q" asks to leave it for the menus, Esc
// (window command 2) asks to leave the game, Y and N answer. HandleGameKeys
// carries out what the prompt table decides: it posts the sound and system
// requests, pauses the sound manager, pauses rendering while a prompt is open
// and draws the prompt's text. 1 when the character may go on to the bus.

#include <cstdint>

#include "shell/game_prompts.h"

// The window message of commands (WM_COMMAND).
constexpr uint32_t kCommandMessage = 273;

int HandleGameKeys(uint32_t message, uint32_t key);

// The prompt state of the run (all closed at start).
extern PromptFlags GamePromptFlags;
