#pragma once
// CScreenObj: the 2D layer over the back buffer (process 10). Menu pages and
// the cockpit queue blits on it, the black-out posts full-screen overlays,
// the menu cursor sets the mouse cursor and the flight adds timed text
// messages; the layer draws them in a fixed order each frame, marks what it
// touched dirty, keeps the screen beneath the cursor in save-under surfaces
// and, in the menus, presents the frame itself.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "core/process.h"
#include "core/screen_messages.h"
#include "platform/text/gdi_font.h"
#include "platform/surface/rect.h"
#include "platform/surface/surface_desc.h"
#include "platform/surface/surface_result.h"

namespace platform {
class Surface;
}  // namespace platform

// One queued blit. The entry holds a reference on its surface, so a surface
// that its owner releases (a page change) lives until the entry is freed. A
// keyed blit keeps the source colour key its surface had when it was queued,
// so items drawn from one surface with different keys each get their own.
struct BltEntry {
  int32_t x = 0;
  int32_t y = 0;
  platform::Surface* pSurface = nullptr;
  platform::Rect Source;
  uint32_t Flags = 0;
  std::optional<platform::ColorKey> Key;
};

struct TextMessage {
  char Text[80] = "";
  int32_t Y = 0;
  int32_t X = -1;  // -1: centred
  platform::TextSize Size;
  float Duration = 0;
  float StartTime = 0;
  platform::Surface* pSurface = nullptr;  // the rendered text, null until rendered
};

// Where a cursor picture is, or was painted: the screen position and the
// part of the picture (cut to the screen and to the save surface once painted).
struct CursorRecord {
  int32_t x = 0;
  int32_t y = 0;
  platform::Surface* pSurface = nullptr;
  platform::Rect Source;
  uint32_t Flags = 0;
};

class CScreenObj : public CProcessObj {
 public:
  static constexpr int kSaveSize = 64;  // save-under surfaces are 64 x 64

  CScreenObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CScreenObj() override;

  void ReleaseDirectXObjects() override;
  int InitDirectXObjects() override;
  int RestoreDirectXObjects() override;
  int Execute() override;

  int AddBlt(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source, uint32_t flags);
  int AddPanelBlt(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source, uint32_t flags);
  int SetCursor(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source, uint32_t flags);
  int UnpaintCursor();
  TextMessage* AddTextMessage(const char* text, int32_t y, float duration);
  TextMessage* AddTextMessageAt(const char* text, int32_t x, int32_t y, float duration);
  void RemoveTextMessage(TextMessage* message);
  void DeleteTextMessages();
  void SkipRepeatBlits() { bSkipRepeat = 1; }
  // The first row from which the panels queued for this frame write every
  // pixel of the area's columns down to its bottom (its bottom when they do
  // not cover its last row).
  int32_t PanelCoverTop(const platform::Rect& area);
  // The text pass, run by the execute list after the cockpit's needles.
  int DrawTextMessages();

  // Every blit of the layer goes through these: a lost surface is restored
  // and a blit still drawing is tried again, a bounded number of times.
  int BltFastRetry(platform::Surface* target, int32_t x, int32_t y, platform::Surface* source,
                   const platform::Rect& sourceArea, uint32_t flags);
  int BltRetry(platform::Surface* target, const platform::Rect& targetArea, platform::Surface* source,
               const platform::Rect& sourceArea, uint32_t flags);

  std::vector<BltEntry> BltList;
  std::vector<BltEntry> RepeatList;
  std::vector<BltEntry> PanelList;
  std::vector<BltEntry> OverlayList;
  std::list<std::unique_ptr<TextMessage>> TextMessages;
  CursorRecord Cursor;
  CursorRecord CursorSaveBack;
  CursorRecord CursorSaveFront;
  platform::Surface* pSaveSurfaceBack = nullptr;
  platform::Surface* pSaveSurfaceFront = nullptr;
  int32_t bCursorOn = 0;
  int32_t bRedraw = 0;
  int32_t bUnpaintPending = 1;
  int32_t bCursorDirty = 0;
  int32_t BltCount = 0;
  int32_t bSkipRepeat = 0;
  int32_t ClipMode = 0;  // the panel clip mode of this frame (0-5)

 private:
  int AppendBltEntry(std::vector<BltEntry>& list, int32_t x, int32_t y, platform::Surface* surface,
                     const platform::Rect& source, uint32_t flags);
  void ReadMessages();
  bool PanelsCoverRow(int32_t y, int32_t left, int32_t right);
  int HandPanelCoverToView();
  int DrawList(const std::vector<BltEntry>& list);
  int DrawPanels();
  int DrawOverlays();
  int DrawMessages();
  int RenderTextMessage(TextMessage& message);
  platform::Surface* CreateTextSurface(const platform::TextSize& size, platform::SurfaceResult* result);
  int PaintCursor();
  int RestoreFrontUnderCursor();
  void ExtendDirtyRect(const platform::Rect& area);
  void SetDirtyRect(const platform::Rect& area);
  void SetCursorRecord(CursorRecord& record, const CursorRecord& from);
  void ReleaseTextSurfaces();
};
