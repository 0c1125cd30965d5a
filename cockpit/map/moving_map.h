#pragma once
// CMovingMap: the map of the flight's area in the right-side console view
// with the map (view 11), and a blinking aircraft symbol turned to the
// heading of the plane it follows. The map picture and its projection are
// chosen once for the flight (sortie_art.h, map_projection.h). The symbol
// blinks in half-second phases; at each phase change the map window is
// copied again, wiping the symbols of the phase before, so the map ignores
// the cockpit's dirty flag. With the programmer flag, while the external
// camera is on another plane, the map follows that plane and shows its slot
// number beside the symbol for 5 seconds.

#include <array>
#include <cstdint>

#include "cockpit/art_picture.h"
#include "cockpit/instruments/device.h"
#include "platform/surface/rect.h"
#include "sim/plane/plane_frame.h"

class CGame;
class CScreenObj;

class CMovingMap : public CDevice {
 public:
  static constexpr int32_t kWindowX = 84, kWindowY = 0;
  static constexpr float kBlinkSeconds = 0.5f;
  // The programmer's camera target is looked for again every 125 passes at
  // the nominal pass rate, by the frame time, whatever the display's rate.
  static constexpr float kSecondsBetweenSearches = 125 / kNominalPassRate;

  explicit CMovingMap(CGame* game);
  ~CMovingMap() override;

  int Update(CExecuteBatch* batch, platform::Surface* overlay) override;
  int Draw(platform::Surface* overlay) override;
  void SetAircraft(CPlaneObject* plane) override { pPlane = plane; }
  void ReleaseDirectXObjects() override;
  int RestoreDirectXObjects() override;

  CPlaneObject* pPlane = nullptr;
  CScreenObj* pScreen = nullptr;
  int32_t nFollowedSlot = -1;
  int32_t bShowNumber = 0;
  float fNextSearch = -1;  // frame time of the next camera-target search
  int32_t nBlinkPhase = 0;  // 1 while the symbol shows
  int32_t nDrawnPhase = 1;  // the phase the map window was last copied for
  platform::Surface* pMap = nullptr;
  platform::Surface* pSymbols = nullptr;
  CGame* pGame;
  std::array<platform::Rect, 16> SymbolRects{};
  char FileName[52] = {};
  float fPhaseStart = 0;
  int32_t nMapKind = 0;
  float vPosition[3] = {0, 0, 0};  // north, east, down
  float vAttitude[3] = {0, 0, 0};  // roll, pitch, heading

 private:
  void FollowPlane();
  void SearchCameraTarget();
  void CopyMapWindow(platform::Surface* overlay);
  void DrawSymbol(platform::Surface* overlay, int32_t x, int32_t y, const platform::Rect& symbol, float now);
  void ShowSlotNumber(int32_t x, int32_t y);

  CopyFailureReport MapReport;
  CopyFailureReport SymbolReport;
};
