#pragma once
// Result codes of the 2D layer. The values are the display driver's own
// result codes, so the framework's table of error texts applies to them
// unchanged. Failures have the top bit set.

#include <cstdint>

namespace platform {

using SurfaceResult = uint32_t;

inline constexpr SurfaceResult SurfaceOk = 0;
inline constexpr SurfaceResult SurfaceUnsupported = 0x80004001;
inline constexpr SurfaceResult SurfaceGenericFailure = 0x80004005;
inline constexpr SurfaceResult SurfaceOutOfMemory = 0x8007000E;
inline constexpr SurfaceResult SurfaceInvalidParams = 0x80070057;
inline constexpr SurfaceResult SurfaceInvalidRect = 0x88760096;
inline constexpr SurfaceResult SurfaceInvalidPixelFormat = 0x88760091;
inline constexpr SurfaceResult SurfaceNoColorKey = 0x887600D7;
inline constexpr SurfaceResult SurfaceNotFound = 0x887600FF;
inline constexpr SurfaceResult SurfaceOutOfVideoMemory = 0x8876017C;
inline constexpr SurfaceResult SurfaceBusy = 0x887601AE;
inline constexpr SurfaceResult SurfaceLost = 0x887601C2;
inline constexpr SurfaceResult SurfaceStillDrawing = 0x8876021C;
inline constexpr SurfaceResult SurfaceNoPaletteAttached = 0x8876023C;
inline constexpr SurfaceResult SurfaceNotLocked = 0x88760248;

inline bool Failed(SurfaceResult result) { return (result & 0x80000000u) != 0; }

}  // namespace platform

namespace platform {

// One sentence on a result of this layer, for messages that carry it.
const char* DescribeSurfaceResult(SurfaceResult result);

}  // namespace platform
