#pragma once
// The debug word, watched in every character message of the main window, in
// the menus and in flight; it sets the game's debug flag. The menu words are
// CMenuPageObj::CheckKeySequences.

// The character as the window got it.
void CheckDebugKeyWord(char character);
// The word starts again (a new run in the tests).
void ResetDebugKeyWord();
