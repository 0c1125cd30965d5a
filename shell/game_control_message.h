#pragma once
// A prompt's text drawn straight onto the front buffer: red Arial 18 centred
// across the window's picture. In the menus its black background is keyed
// out; in flight it stays, a plate that keeps the words readable over the
// sky, the land or the moving map. It stays until the next rendered frame
// paints over it.

void DrawGameControlMessage(void* window, const char* text);

// The prompt's top row on the client area. In flight it stands at the
// bottom of the picture, over the cockpit's instrument panel, where it
// covers none of what a player pauses to look at: the gunsight and the
// target marker, which show only above the panel, the texts along the
// picture's top (the outside views' readout, the cockpit messages and
// banner, the instructor's lines, the moving map's title) and the aircraft
// that the outside views centre; in the menus at the top.
int GameControlMessageTop(bool inFlight, int clientHeight, int textHeight);
