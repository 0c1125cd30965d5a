/*
 * Draws the moving map and a blinking aircraft symbol onto the overlay. Each Draw takes a position
 * and attitude from the followed plane, projects them, and steps a two-phase blink in which phase
 * 0 shows the bare map and phase 1 the symbol. The map is copied again only when the phase
 * changes, which wipes the old symbol. The pictures load in the constructor through
 * RestoreDirectXObjects, and if that fails Draw does nothing.
 */
#include "cockpit/map/moving_map.h"

#include <cstdio>

#include "cockpit/console/sortie_art.h"
#include "cockpit/map/map_projection.h"
#include "core/game.h"
#include "core/process_ids.h"
#include "platform/surface/surface.h"
#include "render/art/color_key.h"
#include "render/screen/screen_obj.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr const char* kFallbackName = "ArtWork\\yak\\mvgmap\\Yak9map1.bmp";
constexpr const char* kSymbolSheetName = "ArtWork\\MoveMapAC.bmp";
constexpr platform::Rect kMapWindow{31, 0, 331, 399};
constexpr platform::ColorRef kWhite = platform::Rgb(255, 255, 255);
constexpr float kSlotNumberSeconds = 5.0f;
constexpr int32_t kNumberBelow = 12, kNumberAbove = 22, kLowestNumberRow = 390;

}  // namespace

CMovingMap::CMovingMap(CGame* game) : pGame(game) {
  pScreen = static_cast<CScreenObj*>(game->FindProcess(SCREEN_PROCESS_ID));
  for (int32_t i = 0; i < 8; ++i) {
    // The sheet holds 20-pixel cells in two rows: pictures 0 to 7 run left to right, 8 to 15 right
    // to left. Picture 8 therefore starts at x 140 and picture 15 at x 0.
    SymbolRects[size_t(i)] = {20 * i, 0, 19 + 20 * i, 18};
    SymbolRects[size_t(8 + i)] = {140 - 20 * i, 20, 159 - 20 * i, 39};
  }
  const MovingMapArt art = ChooseMovingMapArt(*game, static_cast<CWorld*>(game->FindProcess(WORLD_PROCESS_ID)));
  std::snprintf(FileName, sizeof FileName, "%s", art.FileName.c_str());
  nMapKind = art.Kind;
  if (!RestoreDirectXObjects()) bFailed = 1;
  nBlinkPhase = 0;
  // Differs from nBlinkPhase on purpose, so the first Draw copies the map.
  nDrawnPhase = 1;
  fPhaseStart = 0;
}

CMovingMap::~CMovingMap() { ReleaseDirectXObjects(); }

int CMovingMap::Update(CExecuteBatch* batch, platform::Surface* overlay) { return Draw(overlay); }

int CMovingMap::Draw(platform::Surface* overlay) {
  if (bFailed || !pPlane) return 0;
  FollowPlane();
  // The attitude is held in radians, with the heading as its third element.
  const int32_t symbol = MapSymbolOfHeading(vAttitude[2] / kDegreesToRadians);
  const MapPoint point = ProjectOnMap(nMapKind, vPosition[0], vPosition[1]);
  if (nBlinkPhase != nDrawnPhase) {
    CopyMapWindow(overlay);
    nDrawnPhase = nBlinkPhase;
  }
  const float now = float(pPlane->FrameTime);
  if (nBlinkPhase) {
    // The map has just been copied if this phase is new, so the symbol must come after that copy.
    DrawSymbol(overlay, point.x, point.y, SymbolRects[size_t(symbol)], now);
  } else if (now - fPhaseStart > kBlinkSeconds) {
    nBlinkPhase = 1;
    fPhaseStart = now;
  }
  return 1;
}

// The programmer's external camera on another plane: that plane, looked for
// again when the camera target changes and every kSecondsBetweenSearches;
// otherwise the bound plane.
void CMovingMap::FollowPlane() {
  const CPlaneObject& plane = *pPlane;
  if (pGame->bIsProgrammer && plane.bExternalTarget) {
    // While the wanted slot has not been found, nFollowedSlot still differs and every Draw
    // searches again. Between searches the symbol keeps the last position found.
    if (plane.TargetIndex != nFollowedSlot || fNextSearch < float(plane.FrameTime)) SearchCameraTarget();
    return;
  }
  bShowNumber = 0;
  vPosition[0] = plane.vPosition.x;
  vPosition[1] = plane.vPosition.y;
  vPosition[2] = plane.vPosition.z;
  plane.GetAttitude(vAttitude[0], vAttitude[1], vAttitude[2]);
}

void CMovingMap::SearchCameraTarget() {
  fNextSearch = float(pPlane->FrameTime) + kSecondsBetweenSearches;
  auto* world = static_cast<CWorld*>(pGame->FindProcess(WORLD_PROCESS_ID));
  ObjectListNode* aircraft = world ? world->GetObjectsOfKind(kKindAircraft) : nullptr;
  for (ObjectListNode* node = aircraft; node; node = node->pNext) {
    const auto* other = static_cast<const CPlaneObject*>(node->pObject);
    if (other->nPlaneId != pPlane->TargetIndex) continue;
    vPosition[0] = other->vPosition.x;
    vPosition[1] = other->vPosition.y;
    vPosition[2] = other->vPosition.z;
    other->GetAttitude(vAttitude[0], vAttitude[1], vAttitude[2]);
    nFollowedSlot = other->nPlaneId;
    bShowNumber = 1;
    // Leaves the loop rather than the method, so the object list is still freed below.
    break;
  }
  CWorld::FreeObjectList(&aircraft);
}

void CMovingMap::CopyMapWindow(platform::Surface* overlay) {
  // Without a map picture nothing is copied or reported, whereas a missing overlay counts as a
  // failed copy.
  if (!pMap) return;
  const bool copied = overlay && !platform::Failed(overlay->BltFast(kWindowX, kWindowY, pMap, &kMapWindow,
                                                                    platform::BltFastWait));
  if (copied) {
    MapReport.Succeeded();
  } else {
    MapReport.Failed("ERROR 87 - CMovingMap: Error blitting the moving map");
  }
}

void CMovingMap::DrawSymbol(platform::Surface* overlay, int32_t x, int32_t y, const platform::Rect& symbol,
                            float now) {
  if (pSymbols) {
    const uint32_t flags = platform::BltFastSourceColorKey | platform::BltFastWait;
    if (overlay && !platform::Failed(overlay->BltFast(x, y, pSymbols, &symbol, flags))) {
      SymbolReport.Succeeded();
    } else {
      SymbolReport.Failed("ERROR 88 - CMovingMap: Error blitting the moving map A/C symbol");
    }
  }
  // Runs even when the symbol could not be drawn, so the blink keeps its rhythm.
  if (now - fPhaseStart > kBlinkSeconds) {
    nBlinkPhase = 0;
    fPhaseStart = now;
  }
  if (bShowNumber) {
    // Cleared once used, so each successful search shows the slot number at most once.
    bShowNumber = 0;
    ShowSlotNumber(x, y);
  }
}

void CMovingMap::ShowSlotNumber(int32_t x, int32_t y) {
  if (!pScreen) return;
  char number[16];
  std::snprintf(number, sizeof number, "%d", nFollowedSlot);
  // The number goes below the symbol unless that passes row 390: y 378 gives row 390, while y 381
  // would give 393 and so uses 359, above the symbol.
  const int32_t row = y + kNumberBelow > kLowestNumberRow ? y - kNumberAbove : y + kNumberBelow;
  pScreen->AddTextMessageAt(number, x, row, kSlotNumberSeconds);
}

void CMovingMap::ReleaseDirectXObjects() {
  ReleaseArtPicture(pMap);
  ReleaseArtPicture(pSymbols);
}

// The chosen map, or once it is missing the fallback from then on; then the
// symbol sheet, white transparent.
int CMovingMap::RestoreDirectXObjects() {
  // Drops the pictures held so far, so this can be called again to reload them.
  ReleaseDirectXObjects();
  if (!ReloadArtPicture(pGame, pMap, FileName)) {
    // Reported before FileName is overwritten, so the message names the map that was missing.
    ReportError("ERROR 89 - CMovingMap: Was unable to load map artwork..filepath: %s", FileName);
    std::snprintf(FileName, sizeof FileName, "%s", kFallbackName);
    if (!ReloadArtPicture(pGame, pMap, FileName)) {
      ReportError("ERROR 90 - CMovingMap: Failed..Was unable to load moving map");
      return 0;
    }
  }
  if (!ReloadArtPicture(pGame, pSymbols, kSymbolSheetName)) {
    ReportError("ERROR 91 - CMovingMap: Was unable to load map A/C artwork..filepath: %s", kSymbolSheetName);
    return 0;
  }
  // DrawSymbol blits with the source colour key, so the key has to be set again on each newly
  // loaded sheet.
  dd_set_color_key(pSymbols, kWhite);
  return 1;
}
