/*
 * Wraps the life of an execute buffer: creation, locking, filling, unlocking and running. For
 * buffers with vertices, CreateLockedExecuteBuffer hands out the bytes, the caller writes vertices
 * and then instructions, and FinishExecuteBuffer closes the buffer before ExecuteOrReport runs it.
 * A built buffer can be changed later between LockForRewrite and UnlockAfterRewrite. Errors are
 * turned into reports here, so callers need only check for 0 or null; MakeInstructionBuffer alone
 * fails silently.
 */
#include "render/framework/render_device.h"

#include <span>

#include "core/error_report.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/instruction_writer.h"
#include "render/framework/d3d_app_errors.h"

std::unique_ptr<platform::d3d::ExecuteBuffer> CreateLockedExecuteBuffer(size_t size, uint8_t*& bytes) {
  platform::d3d::Device* device = RenderDevice();
  std::unique_ptr<platform::d3d::ExecuteBuffer> buffer;
  // A missing device leaves buffer null, so it is reported in the same way as a failed creation.
  if (device) buffer = device->CreateExecuteBuffer(uint32_t(size));
  if (!buffer) {
    ReportError("CreateExecuteBuffer Failed.\n%s", D3DAppErrorToString(platform::d3d::kErrExecuteCreateFailed));
    return nullptr;
  }
  std::span<uint8_t> locked;
  platform::d3d::Result result = buffer->Lock(&locked);
  if (result != platform::d3d::kOk) {
    ReportError("D3DExecuteBuffer->Lock Failed.\n%s", D3DAppErrorToString(result));
    // The buffer is destroyed on this return and bytes is left unset, so the caller must test the
    // result before writing.
    return nullptr;
  }
  bytes = locked.data();  // a new buffer's bytes are zeros
  return buffer;
}

int FinishExecuteBuffer(platform::d3d::ExecuteBuffer& buffer, const platform::d3d::InstructionWriter& out,
                        size_t vertexCount) {
  // Unlocked before the overflow check, so a buffer whose instructions did not fit is not left
  // locked.
  platform::d3d::Result result = buffer.Unlock();
  if (result != platform::d3d::kOk) {
    ReportError("D3DExecuteBuffer->Unlock Failed.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  if (out.Overflowed()) {
    ReportError("The instructions did not fit their execute buffer of %u bytes.\n", unsigned(buffer.Size()));
    return 0;
  }
  const size_t vertexBytes = vertexCount * platform::d3d::kVertexSize;
  // The writer's position counts from the start of the buffer, vertices included, so their size is
  // subtracted to get the instruction length. Four vertices of 32 bytes and a position of 200 give
  // instructions at offset 128 with length 72.
  result = buffer.SetExecuteData(
      {0, uint32_t(vertexCount), uint32_t(vertexBytes), uint32_t(out.Position() - vertexBytes)});
  if (result != platform::d3d::kOk) {
    ReportError("D3DExecuteBuffer->SetExecuteData Failed.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  return 1;
}

int ExecuteOrReport(const platform::d3d::ExecuteBuffer& buffer, uint32_t flags) {
  platform::d3d::Device* device = RenderDevice();
  // Without a device the call counts as a failed execute and is reported with that error code.
  platform::d3d::Result result = device ? device->Execute(buffer, flags) : platform::d3d::kErrExecuteClippedFailed;
  if (result == platform::d3d::kOk) return 1;
  ReportError("ExecuteClipped Failed.\nAddress of ExecuteBuffer: %x\nAddress of ViewPort: %x\n%s",
              unsigned(uintptr_t(&buffer)), 0u, D3DAppErrorToString(result));
  return 0;
}

int LockForRewrite(platform::d3d::ExecuteBuffer& buffer, std::span<uint8_t>& bytes) {
  platform::d3d::Result result = buffer.Lock(&bytes);
  if (result == platform::d3d::kOk) return 1;
  ReportError("D3DExecuteBuffer->Lock Failed.\n%s", D3DAppErrorToString(result));
  return 0;
}

int UnlockAfterRewrite(platform::d3d::ExecuteBuffer& buffer) {
  platform::d3d::Result result = buffer.Unlock();
  if (result == platform::d3d::kOk) return 1;
  ReportError("D3DExecuteBuffer->Unlock Failed.\n%s", D3DAppErrorToString(result));
  return 0;
}

// Takes its device as an argument rather than from the rendering context, so it also works while
// the context has none. The buffer is exactly as large as the writer's block.
std::unique_ptr<platform::d3d::ExecuteBuffer> MakeInstructionBuffer(platform::d3d::Device& device,
                                                                    const platform::d3d::InstructionWriter& writer) {
  const std::span<const uint8_t> block = writer.Block();
  const uint32_t size = uint32_t(block.size());
  std::unique_ptr<platform::d3d::ExecuteBuffer> buffer = device.CreateExecuteBuffer(size);
  if (!buffer) return nullptr;
  std::span<uint8_t> bytes;
  if (buffer->Lock(&bytes) != platform::d3d::kOk) return nullptr;
  std::memcpy(bytes.data(), block.data(), size);
  buffer->Unlock();
  if (buffer->SetExecuteData({0, 0, 0, size}) != platform::d3d::kOk) return nullptr;
  return buffer;
}
