/*
 * Keeps the view's muzzle-flash picture in step with the frame number read from the plane on each
 * pass, copying from the art in pSurface to one fixed place.
 */
#include "cockpit/damage/gun_flash_device.h"

#include "cockpit/panels/panel_values.h"
#include "cockpit/panels/picture_copy.h"

void CGunFlashDevice::Setup(int32_t x, int32_t y, int32_t right, int32_t bottom, int32_t left1, int32_t top1,
                            int32_t right1, int32_t bottom1, int32_t left2, int32_t top2, int32_t right2,
                            int32_t bottom2, int32_t left3, int32_t top3, int32_t right3, int32_t bottom3) {
  ptPosition = {x, y};
  // Frame 0 is read from where it is drawn, so copying it wipes the flash away.
  rcFrames[0] = {x, y, right, bottom};
  rcFrames[1] = {left1, top1, right1, bottom1};
  rcFrames[2] = {left2, top2, right2, bottom2};
  rcFrames[3] = {left3, top3, right3, bottom3};
  nLastState = kNotDrawn;
}

int CGunFlashDevice::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  if (bDirty) {
    nLastState = kNotDrawn;
    bDirty = 0;
  }
  const int32_t frame = ReadPanelValues(*pPlane).nGunFlashRight;
  // A frame outside 0-3 counts as success and leaves the last picture standing.
  if (frame == nLastState || frame < 0 || frame >= kFrames) return 1;
  if (!CopyPicture(overlay, ptPosition.x, ptPosition.y, pSurface, rcFrames[frame], "100-17", "gun flash", bReported)) {
    return 0;
  }
  nLastState = frame;
  return 1;
}
