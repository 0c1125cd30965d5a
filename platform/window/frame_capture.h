#pragma once
// KELVO_CAPTURE: what the window shows is written as PNG files
// dir/frame-NNNNNN.png, named by main-loop pass. Without an input script every
// presented frame is written; with one, only the passes of its capture lines.

#include <cstdint>
#include <string>

#include "platform/surface/pixel_buffer.h"

namespace platform {

// The presenter hands over each frame it shows.
void RememberShownFrame(const PixelBuffer& rgb565);

// Copies the frame the window shows now into `out`; false when none has
// been shown yet or its size differs.
bool CopyShownFrame(const PixelBuffer& out);

// Writes the frame the window shows now as frame-<pass>.png in the capture
// folder; false when there is no folder, no frame yet or the write fails.
bool CaptureShownFrame(uint64_t pass);

// Where captures go; empty switches capture off. Starts from KELVO_CAPTURE.
void SetCaptureFolder(const std::string& folder);

std::string CaptureFileName(uint64_t pass);

}  // namespace platform
