/*
 * Turns the text of an input script into a list of events ordered by pass. Loading reads the
 * file's bytes and hands them to the parser, which cuts them into lines and gives each one a fresh
 * LineParser and event. The parser takes words off the front of the line: a pass number, a
 * command, then that command's fields. Helpers return an empty optional, zero or false for bad
 * input, and the line's error text carries the failure upwards. One bad line empties the whole
 * list.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/window/run_settings.h"
#include "platform/input/window_messages.h"

namespace platform {
namespace {

// The largest pass accepted, so the later cast to the event's 32-bit field loses nothing.
constexpr uint64_t kLastPass = UINT32_MAX;
constexpr size_t kLongestLine = 4096;

struct NamedKey {
  std::string_view name;
  int code;
};

// Matched as whole words in either case. Letters, digits, NUMPAD and F keys are worked out in
// VirtualKeyFromScriptName instead.
constexpr std::array<NamedKey, 9> kNamedKeys = {{
    {"ESCAPE", VK_ESCAPE}, {"RETURN", VK_RETURN}, {"SPACE", VK_SPACE}, {"TAB", VK_TAB}, {"BACK", VK_BACK},
    {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP}, {"DOWN", VK_DOWN},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Needs at least one character after the prefix, so the callers' substr always leaves something to
// read as a number.
bool StartsWithIgnoringCase(std::string_view word, std::string_view prefix) {
  return word.size() > prefix.size() && EqualsIgnoringCase(word.substr(0, prefix.size()), prefix);
}

// Twenty characters are enough for the largest 64-bit decimal. The copy into a string supplies the
// terminating NUL that a view lacks.
std::optional<uint64_t> Number(std::string_view word, uint64_t limit) {
  if (word.empty() || word.size() > 20) return std::nullopt;
  return ParseDecimal(std::string(word).c_str(), limit);
}

// Reads the digits without their sign, then negates: "-5" gives magnitude 5 and value -5. A lone
// "-" leaves an empty word and fails. The magnitude limit lies far above the ranges used here, so
// the final range check decides.
std::optional<int> SignedNumber(std::string_view word, int low, int high) {
  bool negative = !word.empty() && word[0] == '-';
  if (negative) word.remove_prefix(1);
  std::optional<uint64_t> magnitude = Number(word, 1u << 20);
  if (!magnitude) return std::nullopt;
  long long value = negative ? -static_cast<long long>(*magnitude) : static_cast<long long>(*magnitude);
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

// Splits off the next word (separated by spaces or tabs); the rest follows.
std::string_view NextWord(std::string_view& rest) {
  // The separator after the word stays in the rest: " 12 text hi" yields "12" and leaves " text
  // hi". ParseText counts on this to remove exactly one separator.
  size_t begin = rest.find_first_not_of(" \t");
  if (begin == std::string_view::npos) {
    rest = {};
    return {};
  }
  size_t end = rest.find_first_of(" \t", begin);
  std::string_view word = rest.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

std::string_view WithoutComment(std::string_view text) {
  size_t hash = text.find('#');
  return hash == std::string_view::npos ? text : text.substr(0, hash);
}

// UTF-8 to character codes; only code points 1..255 can be typed.
bool DecodeCharacters(std::string_view text, std::vector<uint8_t>& characters, std::string& error) {
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      characters.push_back(lead);
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
      unsigned char next = static_cast<unsigned char>(text[i + 1]);
      uint32_t code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
      // A two-byte sequence carries five bits, then six: C3 A9 gives 3 * 64 + 41 = 233. The lower
      // bound refuses overlong forms such as C1 81, which would otherwise decode to 65, a plain
      // "A".
      if ((next & 0xC0) == 0x80 && code >= 0x80 && code <= 0xFF) {
        characters.push_back(static_cast<uint8_t>(code));
        i += 2;
        continue;
      }
    }
    error = "text holds a character outside Latin-1 or bad UTF-8";
    return false;
  }
  return true;
}

// Parses one line and is then finished, since parsing eats the line. It holds references to the
// caller's event and error, and a view of the script text, so all three must outlive it.
class LineParser {
 public:
  LineParser(std::string_view line, ScriptEvent& event, std::string& error)
      : rest_(line), event_(event), error_(error) {}

  // False with error set when the line is bad; true with parsed set to false
  // when the line holds no event.
  bool Parse(bool& parsed) {
    parsed = false;
    // Looks for content on a copy, because the real line must keep its '#' characters until the
    // command is known.
    std::string_view probe = WithoutComment(rest_);
    std::string_view first = NextWord(probe);
    if (first.empty()) return true;
    std::string_view passWord = NextWord(rest_);
    std::optional<uint64_t> pass = Number(passWord, kLastPass);
    if (!pass) return Fail("the first field must be a pass number from 0 to 4294967295");
    event_.pass = static_cast<uint32_t>(*pass);
    std::string_view command = NextWord(rest_);
    if (!ParseCommand(command)) return false;
    parsed = true;
    return true;
  }

 private:
  bool Fail(const std::string& text) {
    error_ = text;
    return false;
  }

  bool ParseCommand(std::string_view command) {
    // Text comes before the comment is cut off, so that '#' can be typed. For the other commands a
    // '#' ends the line.
    if (command == "text") return ParseText();
    rest_ = WithoutComment(rest_);
    if (command == "key") return ParseKey();
    if (command == "move") return ParsePosition() && Finish(ScriptEvent::Kind::Move);
    if (command == "click") return ParseClick();
    if (command == "joy") return ParseJoystick();
    if (command == "capture") return Finish(ScriptEvent::Kind::Capture);
    if (command == "await") return ParseWaitFor(ScriptEvent::Kind::Await, "await needs a file");
    if (command == "follow") return ParseWaitFor(ScriptEvent::Kind::Follow, "follow needs a file");
    if (command == "quit") return Finish(ScriptEvent::Kind::Quit);
    return Fail("unknown event '" + std::string(command) + "' (key, text, move, click, joy, capture, await, follow, quit)");
  }

  bool ParseWaitFor(ScriptEvent::Kind kind, const char* missingFile) {
    event_.path = std::string(NextWord(rest_));
    if (event_.path.empty()) return Fail(missingFile);
    return Finish(kind);
  }

  // Call this last, once a command has taken its own fields: any word still left is an error.
  bool Finish(ScriptEvent::Kind kind) {
    event_.kind = kind;
    if (!NextWord(rest_).empty()) return Fail("unexpected words at the end of the line");
    return true;
  }

  bool ParseText() {
    // The characters run to the end of the line, after one separating space.
    if (!rest_.empty() && (rest_[0] == ' ' || rest_[0] == '\t')) rest_.remove_prefix(1);
    // Further spaces belong to the text, so two spaces before "hi" type " hi".
    if (rest_.empty()) return Fail("text needs characters");
    event_.kind = ScriptEvent::Kind::Text;
    return DecodeCharacters(rest_, event_.characters, error_);
  }

  bool ParseKey() {
    std::string_view name = NextWord(rest_);
    event_.virtualKey = VirtualKeyFromScriptName(name);
    if (event_.virtualKey == 0) return Fail("unknown key '" + std::string(name) + "'");
    std::string_view action = NextWord(rest_);
    // Without an action word the key is pressed, the same as writing "press".
    ScriptEvent::Kind kind = ScriptEvent::Kind::KeyPress;
    if (action == "down") kind = ScriptEvent::Kind::KeyDown;
    else if (action == "up") kind = ScriptEvent::Kind::KeyUp;
    else if (!action.empty() && action != "press") return Fail("key action must be down, up or press");
    return Finish(kind);
  }

  bool ParsePosition() {
    // The range is that of the signed 16-bit halves of a mouse message. A missing word is empty
    // and fails like a bad number.
    std::optional<int> x = SignedNumber(NextWord(rest_), -32768, 32767);
    std::optional<int> y = SignedNumber(NextWord(rest_), -32768, 32767);
    if (!x || !y) return Fail("a position needs x and y from -32768 to 32767");
    event_.x = *x;
    event_.y = *y;
    return true;
  }

  bool ParseClick() {
    if (!ParsePosition()) return false;
    std::string_view button = NextWord(rest_);
    if (button == "right") event_.rightButton = true;
    else if (!button.empty() && button != "left") return Fail("click button must be left or right");
    return Finish(ScriptEvent::Kind::Click);
  }

  bool ParseJoystick() {
    std::optional<uint64_t> x = Number(NextWord(rest_), 65535);
    std::optional<uint64_t> y = Number(NextWord(rest_), 65535);
    // The mask is written in decimal, bit 0 being the first button: 5 means the first and third.
    std::optional<uint64_t> buttons = Number(NextWord(rest_), UINT32_MAX);
    if (!x || !y || !buttons) return Fail("joy needs x and y from 0 to 65535 and a button mask");
    event_.joyX = static_cast<uint32_t>(*x);
    event_.joyY = static_cast<uint32_t>(*y);
    event_.joyButtons = static_cast<uint32_t>(*buttons);
    // The hat may be left out, and the event then keeps its default of 65535, centred.
    std::string_view povWord = NextWord(rest_);
    if (!povWord.empty()) {
      std::optional<uint64_t> pov = Number(povWord, 65535);
      if (!pov || (*pov > 35999 && *pov != 65535)) return Fail("joy pov must be 0 to 35999, or 65535 when centred");
      event_.joyPov = static_cast<uint32_t>(*pov);
    }
    return Finish(ScriptEvent::Kind::Joystick);
  }

  std::string_view rest_;
  ScriptEvent& event_;
  std::string& error_;
};

}  // namespace

int VirtualKeyFromScriptName(std::string_view word) {
  if (word.size() == 1) {
    // Letters and digits have their upper-case ASCII codes as virtual keys. A single digit is
    // therefore the key of that name: "7" gives 0x37, not code 7.
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (EqualsIgnoringCase(word, key.name)) return key.code;
  }
  if (StartsWithIgnoringCase(word, "NUMPAD")) {
    std::optional<uint64_t> digit = Number(word.substr(6), 9);
    // The length check allows one digit only, so NUMPAD3 gives 0x63 but NUMPAD03 gives 0.
    return digit && word.size() == 7 ? VK_NUMPAD0 + static_cast<int>(*digit) : 0;
  }
  if (StartsWithIgnoringCase(word, "F")) {
    std::optional<uint64_t> number = Number(word.substr(1), 12);
    // F5 gives 0x70 + 5 - 1 = 0x74. F0 is refused, as it would fall just below F1.
    return number && *number >= 1 ? VK_F1 + static_cast<int>(*number) - 1 : 0;
  }
  std::optional<uint64_t> code = Number(word, 254);
  // Codes below 10 are refused even when padded, such as "09", because single digits already name
  // keys.
  return code && *code >= 10 ? static_cast<int>(*code) : 0;
}

bool ParseInputScript(std::string_view text, InputScript& script, std::string& error) {
  script.events.clear();
  size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Moves past the line before it is checked, so every turn shortens the text. A newline at the
    // very end starts no extra line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string lineError;
    if (line.size() > kLongestLine) lineError = "line longer than 4096 characters";
    // Numbers are read as C strings, so a NUL would cut a word short unseen.
    else if (line.find('\0') != std::string_view::npos) lineError = "line holds a NUL byte";
    ScriptEvent event;
    bool parsed = false;
    // A line already refused is not parsed. Blank and comment lines succeed with parsed false and
    // add no event, but still count in the line number.
    if (lineError.empty() && LineParser(line, event, lineError).Parse(parsed) && parsed) {
      script.events.push_back(std::move(event));
    }
    if (!lineError.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + lineError;
      // Drops the events of earlier good lines, so a caller never holds half a script.
      script.events.clear();
      return false;
    }
  }
  // Each event is queued at its own pass wherever its line stands: a line
  // appended after a later one would otherwise wait for that one's pass.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
  return true;
}

// If the file cannot be opened or read, the script keeps its old events; a parse failure empties
// it.
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open " + path;
    return false;
  }
  // A folder opens like a file on this system; its first read fails.
  std::string contents;
  char chunk[4096];
  // A count of zero means either the end or an error, so ferror must tell them apart before the
  // file is closed.
  for (size_t count; (count = std::fread(chunk, 1, sizeof chunk, file)) > 0;) contents.append(chunk, count);
  const bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  if (readFailed) {
    error = "cannot read " + path;
    return false;
  }
  if (!ParseInputScript(contents, script, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

}  // namespace platform
