/*
 * Turns a result code into a fixed English sentence for messages.
 */
#include "platform/surface/surface_result.h"

namespace platform {

// Returns string literals, so the caller frees nothing and may keep the pointer. SurfaceResult is
// a plain integer, not an enum, so the compiler will not point out a new constant that lacks a
// case here; it would get the fallback text.
const char* DescribeSurfaceResult(SurfaceResult result) {
  switch (result) {
    case SurfaceOk: return "No error.";
    case SurfaceUnsupported: return "Action not supported.";
    case SurfaceGenericFailure: return "Generic failure.";
    case SurfaceOutOfMemory:
    case SurfaceOutOfVideoMemory: return "DirectDraw does not have enough memory to perform the operation.";
    case SurfaceInvalidParams: return "One or more of the parameters passed to the function are incorrect.";
    case SurfaceInvalidRect: return "Rectangle provided was invalid.";
    case SurfaceInvalidPixelFormat: return "The pixel format was invalid as specified.";
    case SurfaceNoColorKey: return "Surface does not currently have a color key.";
    case SurfaceNotFound: return "Requested item was not found.";
    // In this layer the same code also comes back when the surface has an open device context, or
    // when the calling thread itself holds the lock.
    case SurfaceBusy: return "Access to this surface is being refused because the surface is already locked by another thread.";
    case SurfaceLost:
      return "Access to this surface is being refused because the surface memory is gone. The DirectDrawSurface "
             "object representing this surface should have Restore called on it.";
    case SurfaceStillDrawing:
      return "Informs DirectDraw that the previous Blt which is transfering information to or from this Surface is "
             "incomplete.";
    case SurfaceNoPaletteAttached: return "No palette object attached to this surface.";
    case SurfaceNotLocked: return "Surface was not locked.  An attempt to unlock a surface that was not locked.";
  }
  // Reached by any value without a case, so the result is never null.
  return "Unrecognized error value.";
}

}  // namespace platform
