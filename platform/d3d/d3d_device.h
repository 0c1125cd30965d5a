#pragma once
// The 3D device: matrices, materials and textures by handle, one directional
// light and the ambient level, a viewport with its background, scenes, and
// the execution of execute buffers into a 565 target with a 16-bit Z buffer.
//
// Conventions: points are row vectors (p x world x view x projection); clip
// space keeps 0 <= z <= w with no far plane; the viewport maps x/w = -1..1 to
// its left and right edges and y/w = 1..-1 to its top and bottom; pixel
// centres lie at half-integer screen positions. Vertex fog is linear in the
// eye depth (z after world x view) for transformed vertices and comes from
// the specular alpha of screen-space vertices. Colour-keyed texels are
// dropped while alpha blending is enabled.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/d3d/d3d_types.h"
#include "platform/d3d/device_state.h"
#include "platform/d3d/device_texture.h"
#include "platform/d3d/execute_buffer.h"
#include "platform/d3d/execute_recording.h"
#include "platform/d3d/instruction_reader.h"
#include "platform/surface/pixel_format.h"
#include "platform/d3d/rasterizer.h"
#include "platform/d3d/vertex_processing.h"

namespace platform::d3d {

class Device {
 public:
  Device();

  // The buffers drawn into; `depth.bits` null means no Z buffer. The device
  // does not own them; they must outlive every Execute and Clear.
  void SetRenderTarget(const PixelBuffer& color, const PixelBuffer& depth);

  DeviceCaps GetCaps() const;
  DeviceStats GetStats() const { return stats_; }

  // Viewport: its rectangle must lie inside the render target.
  Result SetViewport(const ViewportDesc& viewport);
  const ViewportDesc& GetViewport() const { return viewport_; }
  // Rows [top, bottom) of the viewport are drawn, the others left as they
  // are (something opaque will cover them); the projection stays the
  // viewport's. The rows a pixel of a triangle lands on do not change what
  // it gets, so the rows drawn are exactly those of the whole viewport.
  void SetDrawnRows(int top, int bottom);
  void DrawAllRows() { SetDrawnRows(kAllRows.top, kAllRows.bottom); }
  // The material whose diffuse colour Clear fills the target with.
  Result SetBackground(uint32_t materialHandle);
  // Clears each rectangle (clipped to the target): the target to the
  // background colour, the Z buffer to the far value.
  Result Clear(std::span<const Rect> rects, uint32_t flags);

  // Handles are never 0.
  Result CreateMatrix(uint32_t* handle);
  Result SetMatrix(uint32_t handle, const Matrix& matrix);
  Result GetMatrix(uint32_t handle, Matrix* matrix) const;
  Result DeleteMatrix(uint32_t handle);

  Result CreateMaterial(uint32_t* handle);
  Result SetMaterial(uint32_t handle, const MaterialDesc& material);
  Result GetMaterial(uint32_t handle, MaterialDesc* material) const;
  Result DeleteMaterial(uint32_t handle);

  // Takes the texture surface's pixels into the device's own texel layout.
  Result CreateTexture(const TextureSource& source, uint32_t* handle);
  Result LoadTexture(uint32_t handle, const TextureSource& source);  // replaces the texels
  Result DeleteTexture(uint32_t handle);

  // The one directional light; RemoveLight leaves only the ambient level.
  Result SetLight(const LightDesc& light);
  void RemoveLight() { lightOn_ = false; }

  std::unique_ptr<ExecuteBuffer> CreateExecuteBuffer(uint32_t size) const;

  Result BeginScene();
  Result EndScene();
  // Runs the buffer's instructions; flags kExecuteClipped or kExecuteUnclipped.
  // A malformed instruction ends the buffer with kErrExecuteFailed; what it
  // drew before stays drawn.
  Result Execute(const ExecuteBuffer& buffer, uint32_t flags);

  // While a recording is set, every Execute appends what it parsed.
  void SetRecording(ExecuteRecording* recording) { recording_ = recording; }

  const RenderStates& GetRenderStates() const { return renderStates_; }

  // The instructions its fill routines run (the processor's best by default).
  void UseRasterInstructions(RasterInstructions instructions) { rasterizer_.UseInstructions(instructions); }

 private:
  Result RunInstruction(const Instruction& in, std::span<const uint8_t> vertices, uint32_t flags);
  Result SetTransforms(const Instruction& in);
  Result SetRenderStates(const Instruction& in);
  Result ProcessVertexRecords(const Instruction& in, std::span<const uint8_t> vertices);
  // Assembles and rasterizes the triangles, timed into the stats.
  Result DrawTriangles(const Instruction& in, uint32_t flags);
  Result DrawTriangleRecords(const Instruction& in, uint32_t flags);
  void UpdatePixelState();
  const Matrix& MatrixOrIdentity(uint32_t handle) const;

  RasterTarget target_;
  Rasterizer rasterizer_;
  ViewportDesc viewport_;
  uint32_t background_ = 0;

  uint32_t nextHandle_ = 1;
  std::unordered_map<uint32_t, Matrix> matrices_;
  std::unordered_map<uint32_t, MaterialDesc> materials_;
  std::unordered_map<uint32_t, std::unique_ptr<DeviceTexture>> textures_;

  bool lightOn_ = false;
  LightDesc light_;

  RenderStates renderStates_;
  LightStates lightStates_;
  TransformHandles transforms_;
  bool pixelStateDirty_ = true;
  bool targetDirty_ = true;  // the render target, viewport or rows drawn changed
  static constexpr Rect kAllRows{0, INT32_MIN, 0, INT32_MAX};
  Rect drawnRows_ = kAllRows;  // top and bottom only

  std::vector<ProcessedVertex> processed_;
  uint32_t processedEnd_ = 0;  // vertices below this index were processed in this Execute

  bool inScene_ = false;
  DeviceStats stats_;
  ExecuteRecording* recording_ = nullptr;
};

}  // namespace platform::d3d
