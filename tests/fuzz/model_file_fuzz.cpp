// Feeds arbitrary bytes to the model file reader: it must reject or load
// them without reading out of bounds, leaking or hanging.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "render/model/model.h"
#include "render/model/model_loader.h"
#include "render/model/model_stream.h"
#include "render/model/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setenv("KELVO_HEADLESS", "1", 1);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ModelStream stream(in, size, "Models\\Fuzz.mdl");
  std::unique_ptr<CModel> model = ReadModel(stream, 0, nullptr);
  model.reset();
  DeleteAllTextures();
  return 0;
}
