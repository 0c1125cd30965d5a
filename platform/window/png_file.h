#pragma once
// PNG files of 565 frames, written with libpng as 8-bit RGB.

#include <string>

#include "platform/surface/pixel_buffer.h"

namespace platform {

// Writes a 16-bit 565 picture; false (with a message on standard error) when
// the file cannot be written.
bool WritePng565(const std::string& path, const PixelBuffer& rgb565);

}  // namespace platform
