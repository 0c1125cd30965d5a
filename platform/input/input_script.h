#pragma once
// The input script of KELVO_INPUT_SCRIPT: timed keyboard, text, mouse and
// joystick input, capture requests and quit, one event a line (format in
// docs/porting.md). The file is outside input: every line is checked, and the
// first bad line makes the whole script fail with a message naming the line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, KeyPress, Text, Move, Click, Joystick, Capture, Await, Follow, Quit };

  uint32_t pass = 0;             // main-loop pass at which the event is queued
  Kind kind = Kind::Quit;
  int virtualKey = 0;            // key events
  std::vector<uint8_t> characters;  // text: character codes 1..255 (Latin-1)
  int x = 0, y = 0;              // move and click: client position
  bool rightButton = false;      // click
  uint32_t joyX = 0, joyY = 0, joyButtons = 0, joyPov = 65535;  // joystick
  std::string path;              // await and follow: the file the script waits for
};

struct InputScript {
  std::vector<ScriptEvent> events;  // by their passes, those of one pass in the order of the file
};

// Parses a whole script. On failure returns false and sets error to
// "line N: what is wrong".
bool ParseInputScript(std::string_view text, InputScript& script, std::string& error);

// Reads and parses the file; a missing file is an error too.
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);

// The virtual-key code of a key name of the script (ESCAPE, F1, NUMPAD3, A, 7,
// ...) or of a decimal code 10..254; 0 when the word is neither.
int VirtualKeyFromScriptName(std::string_view word);

}  // namespace platform
