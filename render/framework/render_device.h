#pragma once
// The 3D device of the rendering context, or null while there is none
// (before start-up, after shut-down, between a device's loss and its
// re-creation). Release paths use it to skip device calls when the device is
// already gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "render/framework/render_context.h"

namespace platform::d3d {
class Device;
class ExecuteBuffer;
class InstructionWriter;
}  // namespace platform::d3d

inline platform::d3d::Device* RenderDevice() { return pRenderContext ? pRenderContext->pDevice : nullptr; }

// A new execute buffer of `size` bytes on the render device, locked, with
// its bytes zeroed and handed out in `bytes`; null after reporting the
// failure.
std::unique_ptr<platform::d3d::ExecuteBuffer> CreateLockedExecuteBuffer(size_t size, uint8_t*& bytes);

// Ends the filling of a buffer from CreateLockedExecuteBuffer: unlocks it,
// checks that the writer's instructions fitted, and sets the execute data
// (`vertexCount` vertices from offset 0, then the instructions up to the
// writer's position). 0 after reporting the failure by its own message.
int FinishExecuteBuffer(platform::d3d::ExecuteBuffer& buffer, const platform::d3d::InstructionWriter& out,
                        size_t vertexCount);

// Runs the buffer on the render device with those execute flags (clipped
// or unclipped); 0 after reporting "ExecuteClipped Failed." with the buffer's
// address and the device's error.
int ExecuteOrReport(const platform::d3d::ExecuteBuffer& buffer, uint32_t flags);

// Locks a built buffer to rewrite part of it, its bytes in `bytes`, and
// unlocks it again; each 0 after reporting the failure.
int LockForRewrite(platform::d3d::ExecuteBuffer& buffer, std::span<uint8_t>& bytes);
int UnlockAfterRewrite(platform::d3d::ExecuteBuffer& buffer);

// A buffer on `device` holding exactly the writer's instructions (no
// vertices), unlocked, with its execute data set; null, without a report,
// when it could not be made.
std::unique_ptr<platform::d3d::ExecuteBuffer> MakeInstructionBuffer(platform::d3d::Device& device,
                                                                    const platform::d3d::InstructionWriter& writer);
