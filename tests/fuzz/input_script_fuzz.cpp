// Feeds arbitrary text to the input-script parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/input_script.h"

// Malformed text is expected, so the result and error are ignored; only a crash or sanitizer
// report fails a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::InputScript script;
  std::string error;
  platform::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error);
  return 0;
}
