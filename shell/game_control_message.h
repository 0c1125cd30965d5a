#pragma once
// A prompt's text drawn straight onto the front buffer: red Arial 18 centred
// at the top of the window's picture, its black background keyed out. It
// stays until the next rendered frame paints over it.

void DrawGameControlMessage(void* window, const char* text);
