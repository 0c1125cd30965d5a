#pragma once
// CBloodSpot: the blood spots of a wounded pilot on the cockpit picture. Not
// listed in any view: the kneeboard and each radio panel own a layer and
// drive it from their own drawing. While the bound plane's pilot is wounded,
// Draw adds spots at random places of the regions (the first more than 10 s
// after the wound effect began, each later one 2-13 s after the one before,
// several at once after a long gap, at most 45) and copies each new one onto
// the overlay surface; Redraw copies every spot of the shared table again.
// White is transparent in the three spot pictures.

#include <array>
#include <cstdint>

#include "cockpit/art_picture.h"
#include "cockpit/instruments/device.h"
#include "platform/surface/rect.h"

class CExecuteList;
class CGame;

class CBloodSpot : public CDevice {
 public:
  static constexpr float kFirstSpotDelay = 10.0f;

  CBloodSpot(CGame* game, CExecuteList* executeList);
  // Empties the shared spot table.
  ~CBloodSpot() override;

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  int Draw(platform::Surface* overlay) override;
  int Redraw(platform::Surface* overlay);
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }
  void ReleaseDirectXObjects() override;
  // Loads the small, medium and large picture in that order; 0 at the first
  // that does not load.
  int RestoreDirectXObjects() override;

  CPlaneObject* pPlane = nullptr;
  std::array<platform::Surface*, 3> pSpotPictures{};  // small, medium, large
  CGame* pGame;
  char BaseName[52] = "ArtWork\\Bloodrop";
  float fNextSpotDelay = kFirstSpotDelay;
  platform::Rect SourceRect{0, 0, 32, 32};
  CExecuteList* pExecList;

 private:
  float WoundStartTime(float now) const;
  void AddSpot(platform::Surface* overlay, float now);
  // Copies the picture of the size to (x, y); pictures that did not load
  // are not copied. False when the copy failed.
  bool CopySpot(platform::Surface* overlay, int32_t x, int32_t y, int32_t size);

  CopyFailureReport AddReport;
  CopyFailureReport RedrawReport;
};
