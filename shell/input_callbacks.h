#pragma once
// The window procedure's keyboard and mouse callbacks: they turn key, character
// and mouse messages into raw window input on the bus (class 0x8: 256 key
// down, 257 key up, 258 character, 512 mouse move, 513 left button, 516 right
// button). Characters pass the game keys (prompts) first. Each returns 1 when
// it handled the message.

#include "platform/input/window_messages.h"

int KeyboardCallback(uint32_t message, platform::WPARAM wParam, platform::LPARAM lParam);
int MouseCallback(uint32_t message, platform::WPARAM wParam, platform::LPARAM lParam);
