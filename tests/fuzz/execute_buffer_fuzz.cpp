// Random bytes as an execute buffer: the first eight bytes choose the vertex
// count and where the instructions start, the rest is the buffer. The device
// has a matrix, a material, a light and a colour-keyed texture to refer to
// (handles 1 to 5), so valid-looking streams reach every drawing path.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/byte_order.h"
#include "platform/d3d/d3d_device.h"

namespace {

using namespace platform::d3d;

constexpr int kSide = 48;

struct Fixture {
  std::vector<uint16_t> color = std::vector<uint16_t>(kSide * kSide);
  std::vector<uint16_t> depth = std::vector<uint16_t>(kSide * kSide, 0xFFFF);
  uint16_t texels[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  Device device;

  static platform::PixelBuffer View(uint16_t* bits) {
    return platform::PackedPixels16(bits, kSide, kSide);
  }

  Fixture() {
    device.SetRenderTarget(View(color.data()), View(depth.data()));
    uint32_t handle;
    device.CreateMatrix(&handle);  // 1: a projection with its near plane at 1
    Matrix projection;
    projection.m[0][0] = 2;
    projection.m[1][1] = 2;
    projection.m[2][3] = 1;
    projection.m[3][2] = -1;
    projection.m[3][3] = 0;
    device.SetMatrix(handle, projection);
    device.CreateMatrix(&handle);  // 2: identity
    device.CreateMaterial(&handle);  // 3
    MaterialDesc material;
    material.diffuse = {1, 0.5f, 0.25f, 0.5f};
    material.ambient = {0.2f, 0.2f, 0.2f, 0};
    device.SetMaterial(handle, material);
    device.SetBackground(handle);
    platform::TextureSource source;
    source.pixels = View(texels);
    source.pixels.width = 2;
    source.pixels.height = 2;
    source.pixels.pitch = 4;
    source.hasColorKey = true;
    source.colorKey = 0x001F;
    device.CreateTexture(source, &handle);  // 4
    device.CreateTexture(source, &handle);  // 5
    LightDesc light;
    light.color = {1, 1, 1, 1};
    device.SetLight(light);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  Fixture fixture;
  uint32_t vertexCount = platform::LoadLE16(data);
  uint32_t instructionOffset = platform::LoadLE16(data + 2);
  uint32_t flags = (data[4] & 1) ? kExecuteClipped : kExecuteUnclipped;
  std::span<const uint8_t> body(data + 8, size - 8);

  ExecuteBuffer buffer(uint32_t(body.size()));
  std::span<uint8_t> bytes;
  buffer.Lock(&bytes);
  std::copy(body.begin(), body.end(), bytes.begin());
  buffer.Unlock();
  ExecuteData executeData{0, vertexCount, instructionOffset, 0};
  if (instructionOffset <= body.size()) executeData.instructionLength = uint32_t(body.size()) - instructionOffset;
  if (buffer.SetExecuteData(executeData) != kOk) {
    // Too many vertices for the bytes: keep the instructions, drop the count.
    executeData.vertexCount = std::min<uint32_t>(vertexCount, uint32_t(body.size() / kVertexSize));
    executeData.instructionOffset = std::min<uint32_t>(instructionOffset, uint32_t(body.size()));
    executeData.instructionLength = uint32_t(body.size()) - executeData.instructionOffset;
    buffer.SetExecuteData(executeData);
  }

  ExecuteRecording recording;
  fixture.device.SetRecording(&recording);
  fixture.device.BeginScene();
  fixture.device.Execute(buffer, flags);
  fixture.device.EndScene();
  fixture.device.SetRecording(nullptr);
  for (const RecordedExecute& e : recording.executes) {
    for (const RecordedInstruction& in : e.instructions) Describe(in);
  }
  return 0;
}
