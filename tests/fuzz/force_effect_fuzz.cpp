// Parses arbitrary bytes as a force-feedback effect file and, when they
// parse, writes the effect back and parses it again to the same effect.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/force_feedback.h"
#include "tools/writers/force_effect_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ForceEffect effect, again;
  std::string error;
  if (!platform::ParseForceEffectFile(std::string_view(reinterpret_cast<const char*>(data), size), effect, error)) {
    return 0;
  }
  if (!platform::ParseForceEffectFile(writers::ForceEffectText(effect), again, error)) std::abort();
  if (again.magnitude != effect.magnitude || again.periodUs != effect.periodUs) std::abort();
  return 0;
}
