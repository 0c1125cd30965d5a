/*
 * Turns raw mouse buttons into clicks and cursor movement into position messages, once per frame
 * in Execute. Waiting button messages are handled first, then the screen unpaints its cursor, and
 * only then does the timed sampling decide whether to report a move and set the picture again. The
 * clicks do not depend on the sampling: they read the position themselves.
 */
#include "menus/menu_cursor_obj.h"

#include <algorithm>

#include "core/control_messages.h"
#include "core/process_ids.h"
#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "core/raw_input_messages.h"
#include "menus/page_layout.h"
#include "platform/input/event_source.h"
#include "platform/surface/surface.h"
#include "render/art/art_surface_loader.h"
#include "render/art/color_key.h"
#include "render/screen/screen_obj.h"

namespace {

constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kCursorSize = 64;
// Seconds between samples. After a sample at 1.000 a frame at 1.016 is passed over and one at
// 1.033 samples again.
constexpr float kSamplePeriod = 0.02f;
constexpr uint32_t kCursorFlags = 0x8000;

// Masking x keeps its upper bits out of y's half, and y is shifted as unsigned. For x 200 and y
// 100 the result is 100 * 65536 + 200 = 6553800.
int32_t Pack(int32_t x, int32_t y) { return static_cast<int32_t>(static_cast<uint32_t>(y) << 16 | (x & 0xFFFF)); }

}  // namespace

CMenuCursorObj::CMenuCursorObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                               CGameHandle* gameHandle, CScreenObj* screen)
    : CProcessObj(game, executeList, postOffice, gameHandle, MENU_CURSOR_PROCESS_ID, 0, RAW_INPUT_MESSAGE_CLASS), pScreen(screen) {
  if (!InitDirectXObjects()) bFailed = 1;
}

CMenuCursorObj::~CMenuCursorObj() { ReleaseDirectXObjects(); }

void CMenuCursorObj::ReleaseDirectXObjects() { platform::ReleaseAndClear(pCursorSurface); }

int CMenuCursorObj::InitDirectXObjects() {
  // Drops the surface of an earlier call first, since the pointer is about to be overwritten.
  ReleaseDirectXObjects();
  pCursorSurface = dd_load_bitmap(pGame->pDirectDraw, kCursorBitmap, 0, 0);
  if (!pCursorSurface) {
    ReportError("Could not load the Cursor Bitmap!");
    return 0;
  }
  dd_set_color_key(pCursorSurface, 0);
  return 1;
}

int CMenuCursorObj::ReadCursorPos(int32_t* position) {
  int x = 0;
  int y = 0;
  platform::GetCursorPosition(x, y);
  *position = Pack(std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1));
  return 1;
}

int CMenuCursorObj::Execute() {
  for (ProcessMsg msg = GetMsg(); msg.MsgClass; msg = GetMsg()) {
    if (msg.MsgId != kRawLeftDown && msg.MsgId != kRawRightDown) continue;
    int32_t position = 0;
    // Read afresh because CursorPos may be a sample period old, and the click should land where
    // the mouse is now.
    if (!ReadCursorPos(&position)) return 0;
    Post(CONTROL_MESSAGE_CLASS, msg.MsgId == kRawLeftDown ? kLeftClick : kRightClick, MessageValue::FromInt(position));
  }
  // Stands ahead of the period check, so it also runs in frames that take no sample.
  if (pScreen && !pScreen->UnpaintCursor()) return 0;
  const auto now = static_cast<float>(pExecuteList->FrameTime);
  SinceCheck = now - LastCheckTime;
  if (SinceCheck <= kSamplePeriod) return 1;
  LastCheckTime = now;
  if (!ReadCursorPos(&CursorPos)) return 0;
  // A resting mouse posts nothing and leaves the picture's place unchanged, though the period has
  // already restarted.
  if (CursorPos == LastReportedPos) return 1;
  LastReportedPos = CursorPos;
  Post(CONTROL_MESSAGE_CLASS, kCursorMoved, MessageValue::FromInt(CursorPos));
  return ShowCursorAt(CursorPos);
}

// The picture is cut at the right and bottom edges of the screen.
int CMenuCursorObj::ShowCursorAt(int32_t position) {
  if (!pScreen || !pCursorSurface) return 1;
  const int32_t x = position & 0xFFFF;
  const int32_t y = position >> 16;
  // At x = 620 at most 20 columns remain, so a 64 wide picture is cut to 20. As ReadCursorPos
  // clamps x to 639, at least one column is left.
  const int32_t width = std::min({kCursorSize, kScreenWidth - x, pCursorSurface->Width()});
  const int32_t height = std::min({kCursorSize, kScreenHeight - y, pCursorSurface->Height()});
  return pScreen->SetCursor(x, y, pCursorSurface, {0, 0, width, height}, kCursorFlags);
}
