/*
 * Copies the mission-text picture onto the overlay and then draws the flight's blood spots over
 * it, on passes where bDirty is set. The constructor picks the file name, creates the spot layer
 * and loads the picture; after that Draw also needs a plane from SetAircraft. Surfaces can be
 * dropped and loaded again through the release and restore pair, which handle the picture and the
 * spot layer together.
 */
#include "cockpit/console/knee_txt.h"

#include <cstdio>

#include "cockpit/console/sortie_art.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "platform/surface/surface.h"
#include "render/world/world.h"

namespace {

constexpr const char* kFallbackName = "Artwork\\yak\\kneetxt\\Yak9kneetxt1.bmp";

}  // namespace

CKneeTxt::CKneeTxt(CGame* game, CExecuteList* executeList) : pGame(game) {
  auto* world = static_cast<CWorld*>(game->FindProcess(WORLD_PROCESS_ID));
  std::snprintf(FileName, sizeof FileName, "%s", ChooseKneeboardName(*game, world).c_str());
  pBloodSpot = std::make_unique<CBloodSpot>(game, executeList);
  // Needs FileName and pBloodSpot, both set above. bFailed is set here and not in
  // RestoreDirectXObjects, so a later failed reload still leaves the device drawing.
  if (!RestoreDirectXObjects()) bFailed = 1;
}

CKneeTxt::~CKneeTxt() {
  pBloodSpot.reset();
  ReleaseArtPicture(pKneeboard);
}

int CKneeTxt::Update(CExecuteBatch* batch, platform::Surface* overlay) { return Draw(overlay); }

// A kneeboard whose picture is gone after a failed reload draws only the
// spots.
int CKneeTxt::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  if (!bDirty) return 1;
  bool copied = true;
  if (pKneeboard) {
    const platform::Rect source{0, 0, kWidth, kHeight};
    copied = overlay && !platform::Failed(overlay->BltFast(kX, kY, pKneeboard, &source, platform::BltFastWait));
  }
  // bDirty stays set after a failed copy, so the next pass copies the picture and draws the spots
  // again. With no picture, copied is still true and one pass is enough.
  if (copied) {
    CopyReport.Succeeded();
    bDirty = 0;
  } else {
    CopyReport.Failed("ERROR 79 - CKneeTxt: Error blitting the knee board text");
  }
  if (pBloodSpot->Redraw(overlay)) {
    SpotReport.Succeeded();
  } else {
    SpotReport.Failed("ERROR 80 - CKneeTxt:redraw of bloodspot failed");
  }
  return 1;
}

void CKneeTxt::SetAircraft(CPlaneObject* plane) {
  pPlane = plane;
  pBloodSpot->SetAircraft(plane);
}

void CKneeTxt::ReleaseDirectXObjects() {
  ReleaseArtPicture(pKneeboard);
  pBloodSpot->ReleaseDirectXObjects();
}

int CKneeTxt::RestoreDirectXObjects() {
  const bool loaded = LoadKneeboard();
  if (!pBloodSpot->RestoreDirectXObjects()) ReportError("ERROR 83 - CkneeTxt: RestoreDirectXObjects for BloodSpot failed");
  return loaded ? 1 : 0;
}

// The chosen picture, or once it is missing the fallback from then on.
bool CKneeTxt::LoadKneeboard() {
  if (ReloadArtPicture(pGame, pKneeboard, FileName)) return true;
  ReportError("ERROR 81 - CKneeTxt: Was unable to load kneeboard artwork..filepath: %s", FileName);
  std::snprintf(FileName, sizeof FileName, "%s", kFallbackName);
  if (ReloadArtPicture(pGame, pKneeboard, FileName)) return true;
  ReportError("ERROR 82 - CkneeTxt: Failed to find any kneeboard artwork");
  return false;
}
