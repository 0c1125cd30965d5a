/*
 * Turns a page and frame number into the career mission they stand for, then draws that mission's
 * map, text or recon photo. The same lookup also describes the relief behind a map or photo, so
 * that it can be made ahead of the drawing.
 */
#include "tools/writers/mission_surface_pictures.h"

#include "career/pages/mission_pictures.h"
#include "core/page_ids.h"
#include "core/service_id.h"
#include "tools/writers/mission_briefing_art.h"

namespace writers {
namespace {

CareerMissionId UsafFrame(int32_t frame) {
  const TourMission m = UsafFrameMission(frame);
  return {kAirForceService, m.Tour, m.Mission};
}

CareerMissionId RusFrame(int32_t frame) {
  const TourMission m = RusFrameMission(frame);
  return {kSovietService, m.Tour, m.Mission};
}

// Searches the photo table of the page's own service. The frame must be listed there: without a
// matching row the id stays zeroed, with mission 0, while missions count from 1.
CareerMissionId ReconFrame(PageId pageId, int32_t frame) {
  const bool usaf = pageId == USAF_RECON_MAP_PAGE_ID;
  CareerMissionId id{};
  for (const ReconRow& row : usaf ? UsafReconPhotos() : RusReconPhotos()) {
    if (row.Frame == frame) id = {usaf ? kAirForceService : kSovietService, row.Tour, row.Mission};
  }
  return id;
}

}  // namespace

// On false the picture is left untouched.
bool MissionSurfacePicture(PageId pageId, int32_t frame, int width, int height, Bmp8Image& picture) {
  switch (pageId) {
    case USAF_MAP_PAGE_ID: picture = MissionMapPicture(UsafFrame(frame), width, height); return true;
    case RUS_MAP_PAGE_ID: picture = MissionMapPicture(RusFrame(frame), width, height); return true;
    case USAF_MSN_TEXT_PAGE_ID: picture = MissionTextPicture(UsafFrame(frame), width, height); return true;
    case RUS_MSN_TEXT_PAGE_ID: picture = MissionTextPicture(RusFrame(frame), width, height); return true;
    case USAF_RECON_MAP_PAGE_ID:
    case RUS_RECON_MAP_PAGE_ID: picture = ReconPhotoPicture(ReconFrame(pageId, frame), width, height); return true;
    default: return false;
  }
}

// These cases must give the same mission and size as MissionSurfacePicture, or the relief made
// ahead would be for another view than the one drawn. The text pages show no relief and fall to
// the default.
std::optional<ReliefPicture> MissionSurfaceRelief(PageId pageId, int32_t frame, int width, int height) {
  switch (pageId) {
    case USAF_MAP_PAGE_ID: return ReliefPicture{ReliefPicture::kMap, UsafFrame(frame), width, height};
    case RUS_MAP_PAGE_ID: return ReliefPicture{ReliefPicture::kMap, RusFrame(frame), width, height};
    case USAF_RECON_MAP_PAGE_ID:
    case RUS_RECON_MAP_PAGE_ID: return ReliefPicture{ReliefPicture::kPhoto, ReconFrame(pageId, frame), width, height};
    default: return std::nullopt;
  }
}

}  // namespace writers
