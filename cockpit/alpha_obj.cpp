/*
 * Turns black-out intensities into one of six full-screen pictures and posts that picture to the
 * screen layer. The pictures are loaded when the object is built, and a failure there sets
 * bFailed, which makes Execute do nothing. Each Execute empties the mailbox and posts at most one
 * overlay.
 */
#include "cockpit/alpha_obj.h"

#include <algorithm>
#include <string>

#include "cockpit/art_picture.h"
#include "core/blackout_messages.h"
#include "core/error_report.h"
#include "core/process_ids.h"
#include "core/screen_messages.h"
#include "render/screen/screen_obj.h"

namespace {

constexpr int32_t kIntensityPerLevel = 20;
constexpr const char* kPictureStem = "Artwork\\Geffects\\BlackOutOverlay";

}  // namespace

int32_t BlackOutLevel(int32_t intensity) {
  // The division drops the remainder and the clamp holds both ends: 45 gives level 2, 130 gives 6
  // and is cut to 5, and a negative intensity gives 0.
  return std::clamp(intensity / kIntensityPerLevel, 0, CAlphaObj::kLevels - 1);
}

CAlphaObj::CAlphaObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, ALPHA_PROCESS_ID, 0, BLACKOUT_MESSAGE_CLASS) {
  if (!InitDirectXObjects()) bFailed = 1;
}

CAlphaObj::~CAlphaObj() { ReleaseDirectXObjects(); }

void CAlphaObj::ReleaseDirectXObjects() {
  for (platform::Surface*& surface : BlackOutSurfaces) ReleaseArtPicture(surface);
}

int CAlphaObj::InitDirectXObjects() {
  ReleaseDirectXObjects();
  for (int32_t level = 0; level < kLevels; ++level) {
    const std::string path = kPictureStem + std::to_string(level) + ".bmp";
    if (!ReloadArtPicture(pGame, BlackOutSurfaces[size_t(level)], path.c_str())) {
      ReportError("CAlphaObj: Unable to load BlackOutOvly from-%s", path.c_str());
      return 0;
    }
  }
  return 1;
}

// Only the frame's last intensity counts; a level whose picture is missing
// after a failed reload posts nothing.
int CAlphaObj::Execute() {
  if (bFailed) return 0;
  bool arrived = false;
  // Reads until a message of class 0, which marks the empty mailbox, so that no old intensity is
  // left for the next frame.
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (message.MsgId != kBlackOutLevel) continue;
    Level = BlackOutLevel(message.Value1);
    arrived = true;
  }
  platform::Surface* picture = BlackOutSurfaces[size_t(Level)];
  // Level keeps its value between frames, so the arrived flag is what stops an old level from
  // being posted again.
  if (arrived && picture) Post(SCREEN_MESSAGE_CLASS, SCREEN_OVERLAY, MessageValue::FromInt(Level), {}, picture);
  return 1;
}
