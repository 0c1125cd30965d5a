#include "menus/menu_cursor_obj.h"

#include <algorithm>

#include "core/game.h"
#include "core/process_ids.h"
#include "menus/stand_in_art.h"
#include "platform/surface/surface.h"
#include "render/screen/screen_obj.h"

namespace {

constexpr int32_t kRawMouseMove = 512;
constexpr int32_t kRawLeftDown = 513;
constexpr int32_t kRawRightDown = 516;
constexpr int32_t kCursorMoved = 5;
constexpr int32_t kLeftClick = 6;
constexpr int32_t kRightClick = 7;

int32_t LowWord(int32_t packed) { return static_cast<int16_t>(static_cast<uint32_t>(packed) & 0xFFFF); }
int32_t HighWord(int32_t packed) { return static_cast<int16_t>(static_cast<uint32_t>(packed) >> 16); }

}  // namespace

CMenuCursorObj::CMenuCursorObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                               CGameHandle* gameHandle, CScreenObj* screen)
    : CProcessObj(game, executeList, postOffice, gameHandle, MENU_CURSOR_PROCESS_ID, 0, RAW_INPUT_MESSAGE_CLASS), pScreen(screen) {
  InitDirectXObjects();
}

CMenuCursorObj::~CMenuCursorObj() { ReleaseDirectXObjects(); }

void CMenuCursorObj::ReleaseDirectXObjects() {
  platform::ReleaseAndClear(pCursorSurface);
}

int CMenuCursorObj::InitDirectXObjects() {
  ReleaseDirectXObjects();
  pCursorSurface = MakeStandInCursor(pGame->pDirectDraw);
  if (pScreen && pCursorSurface) {
    pScreen->SetCursor(CursorX, CursorY, pCursorSurface, {0, 0, kStandInCursorWidth, kStandInCursorHeight}, 0);
  }
  return 1;
}

// A lost picture is drawn again.
int CMenuCursorObj::RestoreDirectXObjects() {
  if (pCursorSurface && pCursorSurface->IsLost() == platform::SurfaceLost) return InitDirectXObjects();
  return 1;
}

int CMenuCursorObj::Execute() {
  if (pScreen && !pScreen->UnpaintCursor()) return 0;
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    if (msg.MsgId != kRawMouseMove && msg.MsgId != kRawLeftDown && msg.MsgId != kRawRightDown) continue;
    const int32_t x = std::clamp(LowWord(msg.Value1), 0, 639);
    const int32_t y = std::clamp(HighWord(msg.Value1), 0, 479);
    if (x != CursorX || y != CursorY) {
      CursorX = x;
      CursorY = y;
      Post(CONTROL_MESSAGE_CLASS, kCursorMoved, x, y, nullptr);
      if (pScreen && pCursorSurface) {
        pScreen->SetCursor(x, y, pCursorSurface, {0, 0, kStandInCursorWidth, kStandInCursorHeight}, 0);
      }
    }
    if (msg.MsgId == kRawLeftDown) Post(CONTROL_MESSAGE_CLASS, kLeftClick, x, y, nullptr);
    if (msg.MsgId == kRawRightDown) Post(CONTROL_MESSAGE_CLASS, kRightClick, x, y, nullptr);
  }
  return 1;
}
