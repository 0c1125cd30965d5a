/*
 * Copies one picture to the overlay and turns a failure into a false return with at most one
 * report per caller's flag.
 */
#include "cockpit/panels/picture_copy.h"

#include "core/error_report.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app_errors.h"

bool CopyPicture(platform::Surface* overlay, int32_t x, int32_t y, platform::Surface* art, const PanelRect& rect,
                 const char* errorNumber, const char* what, bool& reported) {
  if (ObservePictureCopy) ObservePictureCopy(x, y, rect);
  const platform::Rect source{rect.left, rect.top, rect.right, rect.bottom};
  // Remains the result when either surface is null, so that case is reported like a failed copy.
  platform::SurfaceResult result = platform::SurfaceInvalidParams;
  if (PictureCopiesBeforeFailure == 0) {
    result = platform::SurfaceLost;
  } else if (overlay && art) {
    // Counts down to 0 and stays there: from 2, two copies are tried and the third fails.
    if (PictureCopiesBeforeFailure > 0) --PictureCopiesBeforeFailure;
    result = overlay->BltFast(x, y, art, &source, platform::BltFastWait);
  }
  if (!platform::Failed(result)) return true;
  if (!reported) {
    ReportError("ERROR %s - Error Blitting %s to Overlay Surface!\n%s", errorNumber, what,
                D3DAppErrorToString(uint32_t(result)));
    reported = true;
  }
  return false;
}
