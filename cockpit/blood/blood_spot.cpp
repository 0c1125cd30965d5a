/*
 * Adds blood spots to an overlay over time while the plane's pilot is wounded, and can copy all of
 * them again. The spots, their count per region and the time of the last one live in the shared
 * BloodSpots table, while each layer has its own pictures and its own wait until the next spot.
 * Draw decides when a spot is due, AddSpot picks, records and copies it, and Redraw repeats the
 * recorded ones, so a fresh overlay shows the same spots.
 */
#include "cockpit/blood/blood_spot.h"

#include "cockpit/blood/blood_spot_table.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "platform/random.h"
#include "platform/surface/surface.h"
#include "render/art/color_key.h"
#include "sim/plane/plane_object.h"
#include "sim/wound/wound_effect_obj.h"

// Shared by every layer, so a spot added through one is also drawn by the Redraw of the others.
BloodSpotTable BloodSpots;

namespace {

constexpr platform::ColorRef kWhite = platform::Rgb(255, 255, 255);
constexpr const char* kSizeSuffixes[3] = {"_sm.bmp", "_med.bmp", "_lg.bmp"};
constexpr const char* kLoadErrors[3] = {
    "ERROR 57 - CBloodSpot: Was unable to load small Blood Spot artwork..from filepath: %s",
    "ERROR 58 - CBloodSpot: Was unable to load medium Blood Spot artwork..from filepath: %s",
    "ERROR 59 - CBloodSpot: Was unable to load large Blood Spot artwork..from filepath: %s",
};
constexpr int32_t kFewestSecondsBetween = 2, kMostSecondsBetween = 14;
constexpr int32_t kSizeDraws = 5;  // 1-4, 4 counting as small
constexpr int32_t kRegionDraws = kBloodRegions + 1;  // region 0 drawn as 0 or 1

// An integer of [a, b): a + rand() modulo (b - a); a when b is not above a.
int32_t RandomIn(int32_t a, int32_t b) { return b <= a ? a : a + platform::Rand() % (b - a); }

// Draws 1 to 4 and turns 4 into 1, so half the spots are small, a quarter medium and a quarter
// large.
int32_t DrawSize() {
  const int32_t size = RandomIn(1, kSizeDraws);
  return size == 4 ? 1 : size;
}

// A region that still has room; region 0 is twice as likely as the others.
int32_t DrawRegion() {
  // Draws again until a region has room, so it ends only if one has. The caps must therefore add
  // up to at least kMaxBloodSpots, the limit Draw checks before each spot.
  for (;;) {
    const int32_t r = RandomIn(0, kRegionDraws);
    const int32_t region = r == 0 ? 0 : r - 1;
    if (BloodSpots.RegionCount[size_t(region)] < kBloodRegionTable[size_t(region)].cap) return region;
  }
}

}  // namespace

CBloodSpot::CBloodSpot(CGame* game, CExecuteList* executeList) : pGame(game), pExecList(executeList) {
  if (!RestoreDirectXObjects()) bFailed = 1;
}

CBloodSpot::~CBloodSpot() {
  ReleaseDirectXObjects();
  // Clears the spots for all layers, not just this one, and resets the wounded flag so that the
  // next wound is timed anew.
  BloodSpots = BloodSpotTable{};
}

int CBloodSpot::Update(CExecuteBatch* batch, platform::Surface* overlay) { return Draw(overlay); }

int CBloodSpot::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  if (!pPlane->bPilotWounded) return 1;
  const float now = float(pExecList->FrameTime);
  // Runs once per wound: the first Draw that finds the pilot wounded sets the starting time, and
  // the flag then keeps it from being moved.
  if (!BloodSpots.bWounded) {
    BloodSpots.fLastSpotTime = WoundStartTime(now);
    BloodSpots.bWounded = pPlane->bPilotWounded;
  }
  float elapsed = now - BloodSpots.fLastSpotTime;
  if (!(elapsed > fNextSpotDelay)) return 1;
  // Catches up after a gap, each pass taking a new delay off the elapsed time. With 20 s elapsed
  // and the first wait of 10 over, a delay of 6 leaves 14 and adds a spot; 14 is above 6, so a
  // delay of 9 leaves 5 and adds another. As 5 is not above 9 the loop stops, and 9 s is the next
  // wait.
  while (BloodSpots.nSpots < kMaxBloodSpots) {
    const int32_t delay = RandomIn(kFewestSecondsBetween, kMostSecondsBetween);
    fNextSpotDelay = float(delay);
    elapsed -= float(delay);
    AddSpot(overlay, now);
    if (!(elapsed > fNextSpotDelay)) break;
  }
  return 1;
}

// The time the wound effect began its black-out, or now without one.
float CBloodSpot::WoundStartTime(float now) const {
  // The cast relies on WOUND_EFFECT_PROCESS_ID belonging to a CWoundEffectObj.
  const auto* wound = static_cast<const CWoundEffectObj*>(pGame->FindProcess(WOUND_EFFECT_PROCESS_ID));
  return wound ? wound->fStartTime : now;
}

void CBloodSpot::AddSpot(platform::Surface* overlay, float now) {
  const int32_t size = DrawSize();
  const int32_t region = DrawRegion();
  ++BloodSpots.RegionCount[size_t(region)];
  const BloodRegion& area = kBloodRegionTable[size_t(region)];
  const int32_t x = RandomIn(area.left, area.right);
  const int32_t y = RandomIn(area.top, area.bottom);
  // The spot is recorded before it is copied, so one whose copy fails still counts and gets
  // another try in Redraw. The index is in range because Draw calls this only below
  // kMaxBloodSpots.
  BloodSpots.Spots[size_t(BloodSpots.nSpots)] = {x, y, size};
  ++BloodSpots.nSpots;
  BloodSpots.fLastSpotTime = now;
  if (CopySpot(overlay, x, y, size)) {
    AddReport.Succeeded();
  } else {
    AddReport.Failed("ERROR 56 - CBloodSpot: Error blitting the Blood Spot");
  }
}

int CBloodSpot::Redraw(platform::Surface* overlay) {
  if (!pPlane) return 0;
  for (int32_t i = 0; i < BloodSpots.nSpots; ++i) {
    const BloodSpotEntry& spot = BloodSpots.Spots[size_t(i)];
    if (CopySpot(overlay, spot.x, spot.y, spot.size)) {
      RedrawReport.Succeeded();
    } else {
      RedrawReport.Failed("ERROR 55 - CBloodSpot: Error blitting the Blood Spot");
    }
  }
  return 1;
}

bool CBloodSpot::CopySpot(platform::Surface* overlay, int32_t x, int32_t y, int32_t size) {
  platform::Surface* picture = size >= 1 && size <= 3 ? pSpotPictures[size_t(size - 1)] : nullptr;
  // A picture that is not loaded counts as success, so it raises no copy error; its load failure
  // has been reported already.
  if (!picture) return true;
  if (!overlay) return false;
  const uint32_t flags = platform::BltFastSourceColorKey | platform::BltFastWait;
  return !platform::Failed(overlay->BltFast(x, y, picture, &SourceRect, flags));
}

void CBloodSpot::ReleaseDirectXObjects() {
  for (platform::Surface*& picture : pSpotPictures) ReleaseArtPicture(picture);
}

int CBloodSpot::RestoreDirectXObjects() {
  ReleaseDirectXObjects();
  for (size_t i = 0; i < pSpotPictures.size(); ++i) {
    // The suffix order fixes the slots: CopySpot reads slot size - 1, so small, medium and large
    // must stay 0, 1 and 2.
    const std::string path = std::string(BaseName) + kSizeSuffixes[i];
    if (!ReloadArtPicture(pGame, pSpotPictures[i], path.c_str())) {
      ReportError(kLoadErrors[i], path.c_str());
      return 0;
    }
    // Each load makes a new surface, so the key is set again every time; CopySpot needs it to
    // leave out the white around the spot.
    dd_set_color_key(pSpotPictures[i], kWhite);
  }
  return 1;
}
