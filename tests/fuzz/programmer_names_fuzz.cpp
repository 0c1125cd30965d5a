// Reads a programmer-names file made of the fuzzer's bytes: every name taken
// is 1 to 19 characters of one line, without a line feed or NUL.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "career/programmer_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : ParseProgrammerNames(text)) {
    if (name.empty() || name.size() > 19 || name.find_first_of(std::string_view("\n\0", 2)) != std::string::npos ||
        text.find(name) == std::string_view::npos)
      std::abort();
  }
  return 0;
}
