/*
 * Runs execute buffers, whose instructions set state, process vertices and draw triangles into a
 * colour and a depth buffer. Execute reads the instructions in order and RunInstruction hands them
 * out: ProcessVertexRecords fills processed_, and DrawTriangleRecords draws from it through the
 * rasterizer. Matrices, materials and textures live in maps, and state holds their handles, which
 * are looked up at use. Changes that concern the rasterizer set dirty flags, and UpdatePixelState
 * passes them on just before triangles are drawn. Execute has to be called between BeginScene and
 * EndScene.
 */
#include "platform/d3d/d3d_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/byte_order.h"
#include "platform/d3d/triangle_assembly.h"

namespace platform::d3d {
namespace {

constexpr uint32_t kMaxVertexCount = 65535;  // triangle indices are 16-bit
const Matrix kIdentity;

uint16_t ColorValueTo565(const ColorValue& c) {
  auto channel = [](float v, int bits) {
    // NaN is replaced first because clamp would let it through and converting it to an integer is
    // undefined. Adding 0.5 rounds to nearest: 0.5 in 5 bits is 15.5 + 0.5 = 16.
    return uint32_t(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * float((1 << bits) - 1) + 0.5f);
  };
  return uint16_t(channel(c.r, 5) << 11 | channel(c.g, 6) << 5 | channel(c.b, 5));
}

// Alpha is the top byte but the last field: 0xFF800000 gives r = 128 / 255, g and b 0, and a = 1.
ColorValue ArgbToColorValue(uint32_t argb) {
  return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
          float(argb >> 24) / 255.0f};
}

template <typename Map>
Result Erase(Map& map, uint32_t handle, Result failure) {
  // erase returns how many entries went, so an unknown handle gives the caller's failure code.
  return map.erase(handle) ? kOk : failure;
}

}  // namespace

Device::Device() = default;

void Device::SetRenderTarget(const PixelBuffer& color, const PixelBuffer& depth) {
  target_.color = color;
  target_.depth = depth;
  // A new target drops the earlier viewport for one that covers it whole: 640 x 480 gives scales
  // of 320 and 240.
  viewport_ = ViewportDesc{0, 0, color.width, color.height, color.width * 0.5f, color.height * 0.5f, 1, 1};
  targetDirty_ = pixelStateDirty_ = true;
}

DeviceCaps Device::GetCaps() const {
  DeviceCaps caps;
  caps.maxVertexCount = kMaxVertexCount;
  return caps;
}

void Device::SetDrawnRows(int top, int bottom) {
  // Unchanged rows return early, which spares the rasterizer a new target and state.
  if (top == drawnRows_.top && bottom == drawnRows_.bottom) return;
  drawnRows_.top = top;
  drawnRows_.bottom = bottom;
  targetDirty_ = pixelStateDirty_ = true;
}

Result Device::SetViewport(const ViewportDesc& v) {
  bool inside = v.x >= 0 && v.y >= 0 && v.width > 0 && v.height > 0 && v.x + v.width <= target_.color.width &&
                v.y + v.height <= target_.color.height;
  // NaN limits fail the `> 0` tests. A refused viewport leaves the old one in force.
  bool sane = std::isfinite(v.scaleX) && std::isfinite(v.scaleY) && v.maxX > 0 && v.maxY > 0 &&
              std::isfinite(v.maxX) && std::isfinite(v.maxY);
  if (!inside || !sane) return kErrSetViewportDataFailed;
  viewport_ = v;
  targetDirty_ = pixelStateDirty_ = true;
  return kOk;
}

Result Device::SetBackground(uint32_t materialHandle) {
  if (!materials_.count(materialHandle)) return kErrInvalidParams;
  background_ = materialHandle;
  return kOk;
}

// Fills the given rectangles, cut to the buffers but not to the viewport or the drawn rows.
// Without rectangles nothing is cleared. The colour is the background material's diffuse, or 0
// when that material does not exist.
Result Device::Clear(std::span<const Rect> rects, uint32_t flags) {
  auto material = materials_.find(background_);
  uint16_t color = material != materials_.end() ? ColorValueTo565(material->second.diffuse) : 0;
  for (const Rect& rect : rects) {
    if (flags & kClearTarget) {
      Rect r = Intersect(rect, {0, 0, target_.color.width, target_.color.height});
      for (int y = r.top; y < r.bottom; ++y) std::fill_n(target_.color.Row<uint16_t>(y) + r.left, r.right - r.left, color);
    }
    if ((flags & kClearZBuffer) && target_.depth.bits) {
      Rect r = Intersect(rect, {0, 0, target_.depth.width, target_.depth.height});
      for (int y = r.top; y < r.bottom; ++y) {
        // The largest 16-bit depth. A rectangle wholly outside leaves no rows or a count of zero
        // or less, for which fill_n writes nothing.
        std::fill_n(target_.depth.Row<uint16_t>(y) + r.left, r.right - r.left, uint16_t(0xFFFF));
      }
    }
  }
  return kOk;
}

// Matrices, materials and textures draw their handles from one counter, so a new object does not
// take over the handle just deleted.
Result Device::CreateMatrix(uint32_t* handle) {
  *handle = nextHandle_++;
  matrices_[*handle] = Matrix{};
  return kOk;
}

// The transforms hold handles and not copies, so new contents count from the next process-vertices
// instruction without selecting the matrix again.
Result Device::SetMatrix(uint32_t handle, const Matrix& matrix) {
  auto it = matrices_.find(handle);
  if (it == matrices_.end()) return kErrMatrixSetDataFailed;
  it->second = matrix;
  return kOk;
}

Result Device::GetMatrix(uint32_t handle, Matrix* matrix) const {
  auto it = matrices_.find(handle);
  if (it == matrices_.end()) return kErrInvalidParams;
  *matrix = it->second;
  return kOk;
}

Result Device::DeleteMatrix(uint32_t handle) { return Erase(matrices_, handle, kErrMatrixDestroyFailed); }

Result Device::CreateMaterial(uint32_t* handle) {
  *handle = nextHandle_++;
  materials_[*handle] = MaterialDesc{};
  return kOk;
}

// Background and light state refer to materials by handle, so a change here shows in the next
// clear or vertex processing that uses it.
Result Device::SetMaterial(uint32_t handle, const MaterialDesc& material) {
  auto it = materials_.find(handle);
  if (it == materials_.end()) return kErrMaterialSetDataFailed;
  it->second = material;
  return kOk;
}

Result Device::GetMaterial(uint32_t handle, MaterialDesc* material) const {
  auto it = materials_.find(handle);
  if (it == materials_.end()) return kErrInvalidParams;
  *material = it->second;
  return kOk;
}

Result Device::DeleteMaterial(uint32_t handle) { return Erase(materials_, handle, kErrMaterialDestroyFailed); }

Result Device::CreateTexture(const TextureSource& source, uint32_t* handle) {
  auto texture = std::make_unique<DeviceTexture>();
  // Converted before a handle is taken: on failure `*handle` and the map stay as they were.
  if (!ConvertTexture(source, texture.get())) return kErrTextureCreateFailed;
  *handle = nextHandle_++;
  textures_[*handle] = std::move(texture);
  pixelStateDirty_ = true;
  return kOk;
}

Result Device::LoadTexture(uint32_t handle, const TextureSource& source) {
  auto it = textures_.find(handle);
  if (it == textures_.end()) return kErrTextureLoadFailed;
  // A separate object takes the conversion, so a failed load keeps the old texels. On success they
  // are moved into the existing object, whose address the rasterizer may hold.
  DeviceTexture converted;
  if (!ConvertTexture(source, &converted)) return kErrTextureLoadFailed;
  *it->second = std::move(converted);
  pixelStateDirty_ = true;
  return kOk;
}

Result Device::DeleteTexture(uint32_t handle) {
  // The rasterizer keeps the state it last drew with, and a new target
  // re-reads it: it must not keep the texture that goes.
  const auto texture = textures_.find(handle);
  if (texture != textures_.end() && rasterizer_.State().texture == texture->second.get()) {
    PixelState state = rasterizer_.State();
    state.texture = nullptr;
    rasterizer_.SetState(state);
  }
  // The render state may still name the handle; the next UpdatePixelState then finds no texture
  // and draws without one.
  pixelStateDirty_ = true;
  return Erase(textures_, handle, kErrTextureDestroyFailed);
}

Result Device::SetLight(const LightDesc& light) {
  const float* d = light.direction;
  float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // ProcessVertexRecords divides by this length, so a zero, infinite or NaN direction is refused
  // here and the previous light stays.
  if (!(length > 0) || !std::isfinite(length)) return kErrLightSetFailed;
  light_ = light;
  lightOn_ = true;
  return kOk;
}

std::unique_ptr<ExecuteBuffer> Device::CreateExecuteBuffer(uint32_t size) const {
  return std::make_unique<ExecuteBuffer>(size);
}

Result Device::BeginScene() {
  if (inScene_) return kErrSceneInScene;
  inScene_ = true;
  return kOk;
}

Result Device::EndScene() {
  if (!inScene_) return kErrSceneNotInScene;
  inScene_ = false;
  return kOk;
}

// Runs the buffer's instructions until an exit, the end of the block or the first failure. Nothing
// is rolled back: state set and triangles drawn before a failure remain.
Result Device::Execute(const ExecuteBuffer& buffer, uint32_t flags) {
  if (!inScene_) return kErrSceneNotInScene;
  if (buffer.IsLocked()) return kErrExecuteLocked;
  const ExecuteData& data = buffer.GetExecuteData();
  std::span<const uint8_t> bytes = buffer.Bytes();
  // SetExecuteData checked that both parts lie inside the buffer.
  std::span<const uint8_t> vertices = bytes.subspan(data.vertexOffset, size_t(data.vertexCount) * kVertexSize);
  std::span<const uint8_t> block = bytes.subspan(data.instructionOffset, data.instructionLength);

  RecordedExecute* record = nullptr;
  if (recording_) {
    recording_->executes.push_back({flags, data, {}, kOk});
    // Used up to the end of this call, so no other entry may be added to the list in between.
    record = &recording_->executes.back();
  }
  // Grows but does not shrink, so it can be larger than this buffer's vertex count.
  if (processed_.size() < data.vertexCount) processed_.resize(data.vertexCount);
  // No vertex counts as processed yet, so a triangle ahead of the first process-vertices record is
  // refused.
  processedEnd_ = 0;
  // Clears and locks between executes may have written the depth buffer.
  rasterizer_.ForgetDepths();

  InstructionReader reader(block);
  Instruction in;
  Result result = kOk;
  for (;;) {
    InstructionReader::Step step = reader.Next(&in);
    if (step == InstructionReader::Step::kEnd) break;
    if (step == InstructionReader::Step::kMalformed) {
      result = kErrExecuteFailed;
      break;
    }
    // Recorded before it runs, so the list includes an exit and an instruction that fails, but not
    // a malformed one.
    if (record) record->instructions.push_back(DecodeInstruction(in));
    if (in.opcode == kOpExit) break;
    result = RunInstruction(in, vertices, flags);
    if (result != kOk) break;
  }
  if (record) record->result = result;
  return result;
}

Result Device::RunInstruction(const Instruction& in, std::span<const uint8_t> vertices, uint32_t flags) {
  switch (in.opcode) {
    case kOpStateTransform: return SetTransforms(in);
    case kOpStateLight:
      for (int i = 0; i < in.count; ++i) {
        // A state record is two 32-bit words, the state and then its value; the other state
        // instructions read the same layout.
        const uint8_t* p = in.records + i * kStateRecordSize;
        lightStates_.Set(LoadLE32(p), LoadLE32(p + 4));
      }
      return kOk;
    case kOpStateRender: return SetRenderStates(in);
    case kOpProcessVertices: return ProcessVertexRecords(in, vertices);
    case kOpTriangle: return DrawTriangles(in, flags);
    default: return kErrExecuteFailed;
  }
}

Result Device::SetTransforms(const Instruction& in) {
  for (int i = 0; i < in.count; ++i) {
    const uint8_t* p = in.records + i * kStateRecordSize;
    uint32_t type = LoadLE32(p), handle = LoadLE32(p + 4);
    // Handle 0 passes without a matrix behind it. Records ahead of a bad one stay in force.
    if (handle != 0 && !matrices_.count(handle)) return kErrExecuteFailed;
    switch (type) {
      case kTransformWorld: transforms_.world = handle; break;
      case kTransformView: transforms_.view = handle; break;
      case kTransformProjection: transforms_.projection = handle; break;
      default: return kErrExecuteFailed;
    }
  }
  return kOk;
}

Result Device::SetRenderStates(const Instruction& in) {
  for (int i = 0; i < in.count; ++i) {
    const uint8_t* p = in.records + i * kStateRecordSize;
    renderStates_.Set(LoadLE32(p), LoadLE32(p + 4));
  }
  // Only marked here: several state instructions in a row cost one rebuild, at the next triangle
  // instruction.
  pixelStateDirty_ = true;
  return kOk;
}

const Matrix& Device::MatrixOrIdentity(uint32_t handle) const {
  auto it = matrices_.find(handle);
  // A matrix deleted while still selected also ends up as the identity.
  return it != matrices_.end() ? it->second : kIdentity;
}

// Gathers matrices, material, light and fog once for the instruction, then processes its records
// with them. State set later in the buffer affects later vertices and not those already in
// processed_.
Result Device::ProcessVertexRecords(const Instruction& in, std::span<const uint8_t> vertices) {
  const uint32_t vertexCount = uint32_t(vertices.size() / kVertexSize);
  VertexPipeline pipeline = MakeVertexPipeline(MatrixOrIdentity(transforms_.world), MatrixOrIdentity(transforms_.view),
                                               MatrixOrIdentity(transforms_.projection), viewport_);
  pipeline.ambient = ArgbToColorValue(lightStates_.ambient);
  auto material = materials_.find(lightStates_.materialHandle);
  if (material != materials_.end()) pipeline.material = material->second;
  pipeline.lightOn = lightOn_;
  if (lightOn_) {
    pipeline.lightColor = light_.color;
    const float* d = light_.direction;
    float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Reversed and scaled to length 1: direction (0, 3, 4) has length 5 and gives (0, -0.6, -0.8).
    for (int k = 0; k < 3; ++k) pipeline.toLight[k] = -d[k] / length;
  }
  // Vertex fog needs both the render state switched on and the linear mode in the light state.
  pipeline.fog = renderStates_.fog && lightStates_.fogMode == kFogLinear;
  pipeline.fogStart = lightStates_.fogStart;
  pipeline.fogEnd = lightStates_.fogEnd;

  for (int i = 0; i < in.count; ++i) {
    const uint8_t* p = in.records + i * kProcessVerticesRecordSize;
    uint32_t op = LoadLE32(p) & kProcessOpMask;
    uint32_t start = LoadLE16(p + 4), dest = LoadLE16(p + 6), count = LoadLE32(p + 8);
    if (op > kProcessCopy) return kErrExecuteFailed;
    // Added in 64 bits because the count is a full 32-bit field: start 2 with count 0xFFFFFFFF
    // would wrap to 1 and pass. The bound on dest also keeps writes inside processed_, which
    // Execute sized for this many vertices.
    if (uint64_t(start) + count > vertexCount || uint64_t(dest) + count > vertexCount) return kErrExecuteFailed;
    ProcessVertices(op, vertices.data() + size_t(start) * kVertexSize, count, pipeline, processed_.data() + dest);
    // The highest end written in this execute: dest 10 with count 5 raises it to 15. Triangle
    // indices are compared with it.
    processedEnd_ = std::max(processedEnd_, dest + count);
    stats_.verticesProcessed += count;
  }
  return kOk;
}

void Device::UpdatePixelState() {
  const RenderStates& rs = renderStates_;
  if (targetDirty_) {
    // The viewport narrowed to the drawn rows: rows 0 to 480 with drawn rows 100 to 200 leave 100
    // to 200. Columns are not narrowed.
    target_.scissor = {viewport_.x, std::max(viewport_.y, drawnRows_.top), viewport_.x + viewport_.width,
                       std::min(viewport_.y + viewport_.height, drawnRows_.bottom)};
    rasterizer_.SetTarget(target_);
    targetDirty_ = false;
  }
  PixelState ps;
  auto texture = textures_.find(rs.textureHandle);
  ps.texture = texture != textures_.end() ? texture->second.get() : nullptr;
  // The rasterizer has one filter switch, so linear in either direction turns it on.
  ps.bilinear = rs.textureMag == kFilterLinear || rs.textureMin == kFilterLinear;
  ps.perspective = rs.perspective;
  ps.fog = rs.fog;
  // Red, green, blue order; the casts keep the low byte of each shift.
  ps.fogColor[0] = uint8_t(rs.fogColor >> 16);
  ps.fogColor[1] = uint8_t(rs.fogColor >> 8);
  ps.fogColor[2] = uint8_t(rs.fogColor);
  ps.zTest = rs.zEnable;
  ps.zWrite = rs.zWrite;
  ps.zFunc = rs.zFunc;
  ps.blend = rs.alphaBlend;
  ps.srcBlend = rs.srcBlend;
  ps.destBlend = rs.destBlend;
  ps.alphaTest = rs.alphaTest;
  ps.alphaFunc = rs.alphaFunc;
  // Limited before narrowing, or 256 would become 0.
  ps.alphaRef = uint8_t(std::min<uint32_t>(rs.alphaRef, 255));
  rasterizer_.SetState(ps);
  pixelStateDirty_ = false;
}

// Adds the time to the statistics even when drawing fails; a pending UpdatePixelState is counted
// in it.
Result Device::DrawTriangles(const Instruction& in, uint32_t flags) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const Result result = DrawTriangleRecords(in, flags);
  stats_.triangleNanoseconds += static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
  return result;
}

Result Device::DrawTriangleRecords(const Instruction& in, uint32_t flags) {
  // Has to precede the `white` test below, which reads the texture from the rasterizer's state.
  if (pixelStateDirty_) UpdatePixelState();
  AssemblyState assembly;
  assembly.viewport = viewport_;
  assembly.cullMode = renderStates_.cullMode;
  assembly.flat = renderStates_.shadeMode == kShadeFlat;
  assembly.clipped = (flags & kExecuteClipped) != 0;
  // Decal and copy show the texel alone: draw them as modulate with white.
  bool white = rasterizer_.State().texture && renderStates_.textureBlend != kTextureBlendModulate;
  for (int i = 0; i < in.count; ++i) {
    const uint8_t* p = in.records + i * kTriangleRecordSize;
    uint16_t index[3] = {LoadLE16(p), LoadLE16(p + 2), LoadLE16(p + 4)};
    // Stops at the first bad index; triangles before it stay drawn and counted.
    if (index[0] >= processedEnd_ || index[1] >= processedEnd_ || index[2] >= processedEnd_) return kErrExecuteFailed;
    const ProcessedVertex &a = processed_[index[0]], &b = processed_[index[1]], &c = processed_[index[2]];
    if (!white) {
      stats_.trianglesDrawn += DrawTriangle(a, b, c, assembly, rasterizer_);
      continue;
    }
    // Whitened in copies, since other triangles may share these vertices and need their own
    // colours. Fog is left as it was.
    ProcessedVertex v[3] = {a, b, c};
    for (ProcessedVertex& vertex : v) vertex.screen.r = vertex.screen.g = vertex.screen.b = vertex.screen.a = 255;
    stats_.trianglesDrawn += DrawTriangle(v[0], v[1], v[2], assembly, rasterizer_);
  }
  return kOk;
}

}  // namespace platform::d3d
