#pragma once
// The texture loader: an 8-bit bitmap of the texture archive becomes a
// system-memory texture surface of the current texture format. The palette
// is fixed up first (near-black entries are raised to 16, 16, 16 and the key
// colour red 255, green 0, blue 247 becomes black), so black marks the
// transparent texels; in formats with alpha the material's alpha goes into
// every texel and key texels get alpha 0.

#include <cstddef>
#include <cstdint>

#include "platform/surface/surface_desc.h"

namespace platform {
class DisplayDevice;
class Surface;
}  // namespace platform
class TamrelFile;

inline constexpr uint8_t kTextureKeyRed = 255;
inline constexpr uint8_t kTextureKeyGreen = 0;
inline constexpr uint8_t kTextureKeyBlue = 247;

// Reads entry `name` of the archive. Null when the entry is missing (no
// message: the caller reports it) or cannot be loaded; every other failure
// is reported and returns null having released what it made.
platform::Surface* load_bmp8_texture(platform::DisplayDevice* directDraw, const char* name,
                                     const platform::SurfaceDesc& textureFormat, int32_t* colorKeyed,
                                     int32_t* keyIndex, int alpha, TamrelFile* archive);

// Whether entry `name` of the archive is there and is a bitmap the loader
// can read, checked without making a surface; when not, reports it as a
// load would ("File %s not found!" or the loader's own message, with the
// name) and returns false.
bool CheckBmp8Texture(const char* name, TamrelFile* archive);

// The same on the entry's bytes.
platform::Surface* LoadBmp8Texture(platform::DisplayDevice* directDraw, const char* name, const uint8_t* data,
                                   size_t size, const platform::SurfaceDesc& textureFormat, int32_t* colorKeyed,
                                   int32_t* keyIndex, int alpha);
