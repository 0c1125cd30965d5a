#pragma once
// The reference scene drawn by our 3D device: one execute buffer per filter
// mode, built once, executed each frame after a viewport clear, with the
// fill routines of the given instructions.

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/llvmpipe/reference_scene.h"
#include "platform/d3d/d3d_device.h"

namespace bench {

class DeviceRenderer {
 public:
  DeviceRenderer(const ReferenceScene& scene, platform::d3d::RasterInstructions instructions);

  bool Ok() const { return ok_; }
  void RenderFrame(bool bilinear);
  const std::vector<uint16_t>& Pixels() const { return pixels_; }
  uint32_t TrianglesDrawn() const { return device_.GetStats().trianglesDrawn; }

 private:
  std::unique_ptr<platform::d3d::ExecuteBuffer> BuildBuffer(const ReferenceScene& scene, bool bilinear);

  std::vector<uint16_t> pixels_;
  std::vector<uint16_t> depth_;
  std::vector<uint32_t> texels_;
  platform::d3d::Device device_;
  uint32_t projection_ = 0, world_ = 0, texture_ = 0;
  std::unique_ptr<platform::d3d::ExecuteBuffer> nearest_, bilinear_;
  bool ok_ = false;
};

}  // namespace bench
