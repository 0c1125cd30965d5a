#pragma once
// CKneeTxt: the kneeboard of the right-side console with the kneeboard (view
// 10): a 208x227 picture of the mission text, chosen once for the flight
// (sortie_art.h), copied to (72, 116) of the overlay surface whenever the
// cockpit rebuilds it, with every blood spot of the flight drawn again over
// it. A picture that cannot be loaded falls back to the Yak-9's first
// mission for the rest of the flight.

#include <cstdint>
#include <memory>

#include "cockpit/art_picture.h"
#include "cockpit/blood/blood_spot.h"
#include "cockpit/instruments/device.h"

class CExecuteList;
class CGame;

class CKneeTxt : public CDevice {
 public:
  static constexpr int32_t kX = 72, kY = 116, kWidth = 208, kHeight = 227;

  CKneeTxt(CGame* game, CExecuteList* executeList);
  ~CKneeTxt() override;

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override;
  void ReleaseDirectXObjects() override;
  // 0 only when no kneeboard picture could be loaded.
  int RestoreDirectXObjects() override;

  CPlaneObject* pPlane = nullptr;
  platform::Surface* pKneeboard = nullptr;
  CGame* pGame;
  char FileName[52] = {};
  std::unique_ptr<CBloodSpot> pBloodSpot;

 private:
  bool LoadKneeboard();

  CopyFailureReport CopyReport;
  CopyFailureReport SpotReport;
};
