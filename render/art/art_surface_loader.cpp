/*
 * Turns bitmaps into offscreen surfaces in system memory. An archive path is cut down to an entry
 * name, the entry's bytes are parsed, and the image is drawn through the device context of a new
 * surface. Bitmap files go through platform::Bitmap and dd_copy_bitmap instead. Both routes create
 * the surface at the bitmap's own size, so that first drawing is one to one. A returned surface
 * carries the reference from its creation, which the caller has to release.
 */
#include "render/art/art_surface_loader.h"

#include <cstring>
#include <memory>

#include "core/error_report.h"
#include "platform/surface/bmp_image.h"
#include "platform/surface/display_device.h"
#include "platform/surface/gdi_bitmap.h"
#include "platform/text/gdi_context.h"
#include "platform/surface/surface.h"
#include "render/art/archive_entry.h"

using platform::Surface;

namespace {

// The stretch mode that copies colours without blending.
constexpr int kColorOnColor = 3;

// No pixel format is requested, so the device settles it. The creation result goes back through
// `result` on success and failure alike, because the null alone would not tell the caller what to
// report.
Surface* CreatePlainSurface(platform::DisplayDevice* directDraw, int width, int height,
                            platform::SurfaceResult& result) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain | platform::CapsSystemMemory;
  desc.width = width;
  desc.height = height;
  Surface* surface = nullptr;
  result = directDraw->CreateSurface(desc, surface);
  return platform::Failed(result) ? nullptr : surface;
}

// Draws the whole bitmap at (0, 0) of the surface. A surface that gives no
// device context is left unchanged; a missing or unrestorable surface fails.
bool DrawArchiveBitmap(Surface* surface, const platform::BmpImage* image) {
  if (!surface || !image || platform::Failed(surface->Restore())) return false;
  platform::DeviceContext* context = nullptr;
  if (platform::Failed(surface->GetDC(context))) return true;
  context->SetStretchBltMode(kColorOnColor);
  context->StretchDIBits(0, 0, image->width, image->height, 0, 0, image->width, image->height, *image);
  surface->ReleaseDC(context);
  return true;
}

}  // namespace

Surface* CreateArchiveSurface(platform::DisplayDevice* directDraw, const char* name, const uint8_t* data,
                              size_t size) {
  platform::BmpImage image;
  if (platform::ParseBmp(data, size, image) != platform::BmpError::None) {
    ReportError("Bitmap %s in TamrelFile is damaged or of a kind that cannot be read", name);
    return nullptr;
  }
  platform::SurfaceResult result;
  Surface* surface = CreatePlainSurface(directDraw, image.width, image.height, result);
  if (!surface) {
    ReportError("%s", platform::DescribeSurfaceResult(result));
    ReportError("604: Can't create DirectDraw Surface for TamrelFile");
    return nullptr;
  }
  // Nothing else holds the new surface yet, so a failed drawing has to release it here or it would
  // leak.
  if (!DrawArchiveBitmap(surface, &image)) {
    ReportError("Could not draw bitmap %s into its surface", name);
    surface->Release();
    return nullptr;
  }
  return surface;
}

Surface* dd_create_archive_surface(platform::DisplayDevice* directDraw, const char* name, int unusedA, int unusedB,
                                   TamrelFile* archive) {
  // The entry stays in scope until the return expression is finished, so its bytes remain loaded
  // while they are parsed and drawn.
  ArchiveEntry entry(archive, name);
  // A null archive also ends here, since the entry then never gets a handle.
  if (!entry.Found()) {
    ReportError("Could not find filename %s in TamrelFile", name);
    return nullptr;
  }
  if (!entry.Loaded()) {
    ReportError("Can't lock TamrelFile");
    return nullptr;
  }
  return CreateArchiveSurface(directDraw, name, entry.Data(), entry.Size());
}

Surface* dd_load_archive_surface(platform::DisplayDevice* directDraw, const char* path, int unusedA, int unusedB,
                                 TamrelFile* archive) {
  if (!archive || !path) return nullptr;
  // Only a backslash separates: "art\menu\back.bmp" gives "back.bmp", while "art/back.bmp" is
  // looked up whole.
  const char* name = std::strrchr(path, '\\');
  return dd_create_archive_surface(directDraw, name ? name + 1 : path, unusedA, unusedB, archive);
}

// Failures give null without a report, unlike the archive route, so a caller that wants a message
// must write it.
Surface* dd_load_bitmap(platform::DisplayDevice* directDraw, const char* name, int width, int height) {
  std::unique_ptr<platform::Bitmap> bitmap = platform::Bitmap::LoadImage(name);
  if (!bitmap) return nullptr;
  platform::SurfaceResult result;
  Surface* surface = CreatePlainSurface(directDraw, bitmap->Width(), bitmap->Height(), result);
  if (!surface) return nullptr;
  dd_copy_bitmap(surface, bitmap.get(), 0, 0, 0, 0);
  return surface;
}

platform::SurfaceResult dd_copy_bitmap(Surface* surface, const platform::Bitmap* bitmap, int x, int y, int width,
                                       int height) {
  if (!surface || !bitmap) return platform::SurfaceGenericFailure;
  surface->Restore();
  if (width == 0) width = bitmap->Width();
  if (height == 0) height = bitmap->Height();
  platform::DeviceContext* context = nullptr;
  platform::SurfaceResult result = surface->GetDC(context);
  if (!platform::Failed(result)) {
    // The target is always the full surface, so a 64 by 64 area on a 128 by 128 surface is drawn
    // at double size.
    context->StretchDIBits(0, 0, surface->Width(), surface->Height(), x, y, width, height, bitmap->Image());
    surface->ReleaseDC(context);
  }
  return result;
}
