#pragma once
// The reference scene drawn by Mesa's llvmpipe through OSMesa into a 565
// buffer with a 16-bit depth buffer, single-threaded, from vertex arrays.

#include <cstdint>
#include <vector>

#include "bench/llvmpipe/reference_scene.h"

namespace bench {

class OsMesaRenderer {
 public:
  // Sets LP_NUM_THREADS=0 before the context is made.
  explicit OsMesaRenderer(const ReferenceScene& scene);
  ~OsMesaRenderer();
  OsMesaRenderer(const OsMesaRenderer&) = delete;
  OsMesaRenderer& operator=(const OsMesaRenderer&) = delete;

  bool Ok() const { return context_ != nullptr; }
  // Clears, draws and waits for the frame to be finished.
  void RenderFrame(bool bilinear);
  const std::vector<uint16_t>& Pixels() const { return pixels_; }  // row 0 at the top

 private:
  const ReferenceScene& scene_;
  std::vector<uint16_t> pixels_;
  void* context_ = nullptr;
  unsigned texture_ = 0;
};

}  // namespace bench
