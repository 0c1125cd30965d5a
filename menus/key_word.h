#pragma once
// A hidden word typed in a row. Each character that continues the word moves
// it on; any other character starts it again, as its first letter when it is
// one. The word's last letter completes it, and it starts again.

#include <cstddef>
#include <cstring>

class KeyWord {
 public:
  explicit constexpr KeyWord(const char* word) : word_(word) {}

  // True when the character completes the word.
  bool Take(char character) {
    if (character == word_[matched_]) {
      ++matched_;
    } else {
      matched_ = character == word_[0] ? 1 : 0;
    }
    if (word_[matched_] != 0) return false;
    matched_ = 0;
    return true;
  }

 private:
  const char* word_;
  size_t matched_ = 0;
};
