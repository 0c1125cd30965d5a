/*
 * Composes the 2D layer over the 3D view in two passes per frame. Execute reads messages, tells
 * the view which rows the panels hide, then draws the repeated, queued and panel blits.
 * DrawTextMessages, called through a hook in the execute list, adds overlays, text and the cursor
 * and presents the frame outside flight. The blit lists hold a reference on each surface until
 * they are freed, and bRedraw links the passes by recording that the back buffer has new content
 * to show.
 */
#include "render/screen/screen_obj.h"

#include <algorithm>
#include <cstring>

#include "core/error_report.h"
#include "core/execute_list.h"
#include "core/game.h"
#include "platform/debug_trace.h"
#include "platform/surface/display_device.h"
#include "platform/text/gdi_context.h"
#include "platform/surface/surface.h"
#include "render/screen/blit_retry.h"
#include "render/framework/d3d_app.h"
#include "render/framework/d3d_app_errors.h"
#include "render/framework/dirty_rects.h"
#include "render/screen/screen_clip.h"
#include "render/view/view_obj.h"
#include "render/model/texture.h"

namespace {

ScreenBlit ToScreenBlit(int32_t x, int32_t y, const platform::Rect& source) {
  return {x, y, {source.left, source.top, source.right, source.bottom}};
}

platform::Rect ToRect(const D3DAppRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Adapts the method to the execute list's plain function pointer. The cast is unchecked, so
// process must be a CScreenObj.
int ExecuteTextPass(CProcessObj* process) { return static_cast<CScreenObj*>(process)->DrawTextMessages(); }

// Writes *result on every path, with a null device counting as invalid parameters. A memoryCaps of
// 0 names no memory type and leaves the choice to the device.
platform::Surface* CreateOffscreen(platform::DisplayDevice* device, int width, int height, uint32_t memoryCaps,
                                   platform::SurfaceResult* result) {
  platform::SurfaceDesc desc;
  desc.flags = platform::DescCaps | platform::DescWidth | platform::DescHeight;
  desc.caps = platform::CapsOffscreenPlain | memoryCaps;
  desc.width = width;
  desc.height = height;
  platform::Surface* surface = nullptr;
  *result = device ? device->CreateSurface(desc, surface) : platform::SurfaceInvalidParams;
  return platform::Failed(*result) ? nullptr : surface;
}

// Frees a blit list, releasing the entries' surfaces.
void RestoreQueuedKey(const BltEntry& entry) {
  // A colour key belongs to the surface, not to the blit, so it may have changed since the entry
  // was queued. The key captured at that time is put back before the surface is used; an entry
  // without one leaves the surface alone.
  if (entry.Key) entry.pSurface->SetColorKey(platform::ColorKeySourceBlt, &*entry.Key);
}

void FreeBltList(std::vector<BltEntry>& list) {
  for (BltEntry& entry : list) platform::ReleaseAndClear(entry.pSurface);
  list.clear();
}

}  // namespace

CScreenObj::CScreenObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, SCREEN_PROCESS_ID, 0, SCREEN_MESSAGE_CLASS) {
  // Installs the second pass; the destructor takes it out again.
  if (pExecuteList) pExecuteList->ScreenTextMessages = ExecuteTextPass;
  // A constructor cannot return failure, so the flag makes every later Execute return 0.
  if (!InitDirectXObjects()) bFailed = 1;
}

CScreenObj::~CScreenObj() {
  ReleaseDirectXObjects();
  DeleteTextMessages();
  // The hook is cleared only while this object still occupies the screen slot, so that a
  // successor's hook survives the destruction of its predecessor.
  if (pExecuteList && pExecuteList->Slot(SCREEN_PROCESS_ID) == this) pExecuteList->ScreenTextMessages = nullptr;
}

void CScreenObj::ReleaseDirectXObjects() {
  platform::ReleaseAndClear(pSaveSurfaceBack);
  platform::ReleaseAndClear(pSaveSurfaceFront);
  FreeBltList(BltList);
  FreeBltList(RepeatList);
  FreeBltList(PanelList);
  FreeBltList(OverlayList);
  // Assigning an empty record releases the surface that the old record held.
  SetCursorRecord(Cursor, {});
  SetCursorRecord(CursorSaveBack, {});
  SetCursorRecord(CursorSaveFront, {});
  ReleaseTextSurfaces();
}

// Creates a small surface without asking for a memory type and looks at where it ended up. That
// answer goes into OverlayMemoryCaps, which the text and cursor save surfaces then request
// explicitly. The probe is released on every path after its creation.
int CScreenObj::InitDirectXObjects() {
  platform::SurfaceResult result;
  platform::Surface* probe = CreateOffscreen(pGame->pDirectDraw, kSaveSize, kSaveSize, 0, &result);
  if (!probe) {
    ReportError("Could not create temp surface to see where to put overlays!\n%s", D3DAppErrorToString(result));
    return 0;
  }
  platform::SurfaceDesc desc;
  result = probe->GetSurfaceDesc(desc);
  if (platform::Failed(result)) {
    probe->Release();
    ReportError("Could not get the surface description of the temp surface\n for determining where to put "
                "overlays.\n%s",
                D3DAppErrorToString(result));
    return 0;
  }
  if (desc.caps & platform::CapsVideoMemory) {
    pGame->OverlayMemoryCaps = platform::CapsVideoMemory;
    platform::OutputDebugTrace("Overlay's will be placed in VIDEO memory\n");
  } else {
    pGame->OverlayMemoryCaps = platform::CapsSystemMemory;
    platform::OutputDebugTrace("Overlay's will be placed in SYSTEM memory\n");
  }
  probe->Release();
  return 1;
}

// Lost save surfaces and lost text surfaces are dropped; both are made again
// when next needed.
int CScreenObj::RestoreDirectXObjects() {
  auto dropIfLost = [](platform::Surface*& surface) {
    if (surface && surface->IsLost() == platform::SurfaceLost) platform::ReleaseAndClear(surface);
  };
  dropIfLost(pSaveSurfaceBack);
  dropIfLost(pSaveSurfaceFront);
  // A message without a surface is rendered again by the next DrawMessages, so its text and timing
  // are kept here.
  for (auto& message : TextMessages) dropIfLost(message->pSurface);
  return 1;
}

// Shared by all the queues. A null surface is skipped and counts as success. For keyed blits the
// surface's present key is copied into the entry for RestoreQueuedKey.
int CScreenObj::AppendBltEntry(std::vector<BltEntry>& list, int32_t x, int32_t y, platform::Surface* surface,
                               const platform::Rect& source, uint32_t flags) {
  if (!surface) return 1;
  std::optional<platform::ColorKey> key;
  platform::ColorKey current;
  if ((flags & platform::BltFastSourceColorKey) &&
      !platform::Failed(surface->GetColorKey(platform::ColorKeySourceBlt, current))) {
    key = current;
  }
  try {
    list.push_back({x, y, surface, source, flags, key});
  } catch (const std::bad_alloc&) {
    ReportError(list.empty() ? "Could not dynamically create new BltList entry!"
                             : "Could note dynamically create new BltList entry!");
    return 0;
  }
  // The reference is taken only once the entry is stored; a failed push_back therefore leaves the
  // count unchanged, and FreeBltList releases exactly one reference per entry.
  surface->AddRef();
  return 1;
}

int CScreenObj::AddBlt(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source,
                       uint32_t flags) {
  return AppendBltEntry(BltList, x, y, surface, source, flags);
}

int CScreenObj::AddPanelBlt(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source,
                            uint32_t flags) {
  return AppendBltEntry(PanelList, x, y, surface, source, flags);
}

void CScreenObj::SetCursorRecord(CursorRecord& record, const CursorRecord& from) {
  // The new reference comes before the release: when both records name the same surface, releasing
  // first could destroy it.
  if (from.pSurface) from.pSurface->AddRef();
  platform::ReleaseAndClear(record.pSurface);
  record = from;
}

int CScreenObj::SetCursor(int32_t x, int32_t y, platform::Surface* surface, const platform::Rect& source,
                          uint32_t flags) {
  SetCursorRecord(Cursor, {x, y, surface, source, flags});
  bCursorDirty = 1;
  return 1;
}

// Copies the saved background back over the cursor in the back buffer. Having nothing to undo is
// success: no present since the last text pass, no save surface, the cursor off, or an empty saved
// area. The background starts at (0, 0) of the save surface, where PaintCursor put it.
int CScreenObj::UnpaintCursor() {
  if (!bUnpaintPending || !pSaveSurfaceBack || !bCursorOn) return 1;
  const platform::Rect& part = CursorSaveBack.Source;
  if (part.IsEmpty()) return 1;
  platform::Rect area{CursorSaveBack.x, CursorSaveBack.y, CursorSaveBack.x + part.Width(),
                      CursorSaveBack.y + part.Height()};
  if (!BltRetry(pGame->pBackBuffer, area, pSaveSurfaceBack, {0, 0, part.Width(), part.Height()},
                platform::BltWait)) {
    ReportError("Error occured while unpainting cursor!\n");
    return 0;
  }
  return 1;
}

TextMessage* CScreenObj::AddTextMessage(const char* text, int32_t y, float duration) {
  // An x of -1 asks DrawMessages to centre the text.
  return AddTextMessageAt(text, -1, y, duration);
}

// Null text counts as empty, and text longer than the buffer is cut. TextMessages owns the
// message, so the returned pointer is good only until the message is removed, which DrawMessages
// also does by itself once the duration has passed.
TextMessage* CScreenObj::AddTextMessageAt(const char* text, int32_t x, int32_t y, float duration) {
  auto message = std::make_unique<TextMessage>();
  std::strncpy(message->Text, text ? text : "", sizeof(message->Text) - 1);
  message->X = x;
  message->Y = y;
  message->Duration = duration;
  message->StartTime = pExecuteList ? static_cast<float>(pExecuteList->FrameTime) : 0.0f;
  TextMessages.push_back(std::move(message));
  bRedraw = 1;
  return TextMessages.back().get();
}

void CScreenObj::RemoveTextMessage(TextMessage* message) {
  // Only addresses are compared and message is not dereferenced, so a pointer to a message that
  // has already expired is ignored.
  auto found = std::find_if(TextMessages.begin(), TextMessages.end(),
                            [message](const std::unique_ptr<TextMessage>& held) { return held.get() == message; });
  if (found == TextMessages.end()) return;
  platform::ReleaseAndClear((*found)->pSurface);
  TextMessages.erase(found);
  bRedraw = 1;
}

void CScreenObj::DeleteTextMessages() {
  ReleaseTextSurfaces();
  TextMessages.clear();
}

void CScreenObj::ReleaseTextSurfaces() {
  for (auto& message : TextMessages) platform::ReleaseAndClear(message->pSurface);
}

namespace {

// Restores the source and the target, whichever is lost.
platform::SurfaceResult RestoreBoth(platform::Surface* source, platform::Surface* target) {
  platform::SurfaceResult restored = source->Restore();
  // The target is restored only after the source succeeded; the first failure is what RetryBlit
  // sees.
  return platform::Failed(restored) ? restored : target->Restore();
}

}  // namespace

int CScreenObj::BltFastRetry(platform::Surface* target, int32_t x, int32_t y, platform::Surface* source,
                             const platform::Rect& sourceArea, uint32_t flags) {
  // Starting from invalid parameters makes a null target or source take the error path below
  // without a blit being tried.
  BlitOutcome outcome{platform::SurfaceInvalidParams};
  if (target && source) {
    outcome = RetryBlit([&] { return target->BltFast(x, y, source, &sourceArea, flags); },
                        [&] { return RestoreBoth(source, target); });
  }
  if (outcome.result == platform::SurfaceOk) return 1;
  if (outcome.restoreFailed) {
    ReportError("Could not restore Surface!");
    return 0;
  }
  ReportError("Blt Error! Exiting.\n %sCoordinates are: %d, %d\nRectangle is %d %d %d %d\n",
              D3DAppErrorToString(outcome.result), x, y, sourceArea.left, sourceArea.top, sourceArea.right,
              sourceArea.bottom);
  return 0;
}

// Differs from BltFastRetry in taking a target rectangle and the flags of a regular Blt; retries
// and failures are handled alike.
int CScreenObj::BltRetry(platform::Surface* target, const platform::Rect& targetArea, platform::Surface* source,
                         const platform::Rect& sourceArea, uint32_t flags) {
  BlitOutcome outcome{platform::SurfaceInvalidParams};
  if (target && source) {
    outcome = RetryBlit([&] { return target->Blt(&targetArea, source, &sourceArea, flags, nullptr); },
                        [&] { return RestoreBoth(source, target); });
  }
  if (outcome.result == platform::SurfaceOk) return 1;
  if (outcome.restoreFailed) {
    ReportError("Could not restore Surface!");
    return 0;
  }
  ReportError("Blt (regular) Error! Exiting.\n %s", D3DAppErrorToString(outcome.result));
  return 0;
}

void CScreenObj::ReadMessages() {
  // The clip mode lasts one frame: unless an overlay message arrives again, panels are drawn
  // whole. With several overlay messages the last one sets the mode, and a null surface still sets
  // it although nothing is queued.
  ClipMode = 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass; message = GetMsg()) {
    switch (message.MsgId) {
      case SCREEN_CURSOR_OFF: bCursorOn = 0; break;
      case SCREEN_CURSOR_ON: bCursorOn = 1; break;
      case SCREEN_OVERLAY:
        ClipMode = message.Value1;
        AppendBltEntry(OverlayList, 0, 0, static_cast<platform::Surface*>(message.pData), {0, 0, 640, 400}, 0);
        break;
      default: break;
    }
  }
}

int CScreenObj::DrawList(const std::vector<BltEntry>& list) {
  for (const BltEntry& entry : list) {
    // Done for each entry, not once per surface, because two entries may share a surface but carry
    // different keys.
    RestoreQueuedKey(entry);
    if (!BltFastRetry(pGame->pBackBuffer, entry.x, entry.y, entry.pSurface, entry.Source, entry.Flags)) return 0;
  }
  return 1;
}

int CScreenObj::Execute() {
  if (bFailed) return 0;
  ReadMessages();
  // Must come before the drawing, while PanelList is still filled and ClipMode is already that of
  // this frame.
  if (!HandPanelCoverToView()) return 0;
  // The blits of the previous frame go first so that this frame's land on top. bSkipRepeat
  // suppresses them for one frame only.
  if (!bSkipRepeat && !DrawList(RepeatList)) return 0;
  bSkipRepeat = 0;
  FreeBltList(RepeatList);
  if (!DrawList(BltList)) return 0;
  BltCount = static_cast<int32_t>(BltList.size());
  // BltList itself stays filled: DrawTextMessages either keeps it for repeating or frees it.
  if (!BltList.empty()) bRedraw = 1;
  int drawn = DrawPanels();
  FreeBltList(PanelList);
  return drawn;
}

// True when one panel alone hides the row from left up to but not including right. Panels that
// cover it only jointly do not count, so the answer errs toward uncovered.
bool CScreenObj::PanelsCoverRow(int32_t y, int32_t left, int32_t right) {
  for (const BltEntry& entry : PanelList) {
    ScreenBlit shown;
    if (!ClipPanelBlit(ToScreenBlit(entry.x, entry.y, entry.Source), ClipMode, &shown)) continue;
    const platform::Rect source = ToRect(shown.source);
    if (y < shown.y || y >= shown.y + source.Height() || left < shown.x || right > shown.x + source.Width()) continue;
    // Without a colour key every source pixel is copied, so spanning the row is enough. With one,
    // the surface must tell whether the copied pixels leave gaps, and its key has to be the queued
    // one first.
    if (!(entry.Flags & platform::BltFastSourceColorKey)) return true;
    RestoreQueuedKey(entry);
    // Maps the screen column into the source: with the panel shown at x 100 from source column 10,
    // screen column 120 is source column 30.
    const int32_t sourceLeft = source.left + left - shown.x;
    if (entry.pSurface->KeyedCopyCovers(source.top + y - shown.y, sourceLeft, sourceLeft + right - left)) return true;
  }
  return false;
}

int32_t CScreenObj::PanelCoverTop(const platform::Rect& area) {
  // Climbs from the bottom row and stops at the first gap. For an area from 0 to 400 with rows 300
  // to 399 covered the result is 300; with the bottom row open it is 400, meaning no cover.
  int32_t top = area.bottom;
  while (top > area.top && PanelsCoverRow(top - 1, area.left, area.right)) --top;
  return top;
}

// Before anything is drawn over the 3D view: the view learns which of its
// rows this frame's panels cover.
int CScreenObj::HandPanelCoverToView() {
  auto* view = static_cast<CViewObj*>(pGame->FindProcess(VIEW_PROCESS_ID));
  // Without a view process there is nobody to tell, which is no failure.
  return view ? view->PanelCovers(PanelCoverTop(view->ViewportArea())) : 1;
}

int CScreenObj::DrawPanels() {
  for (const BltEntry& entry : PanelList) {
    ScreenBlit shown;
    RestoreQueuedKey(entry);
    if (ClipPanelBlit(ToScreenBlit(entry.x, entry.y, entry.Source), ClipMode, &shown) &&
        !BltFastRetry(pGame->pBackBuffer, shown.x, shown.y, entry.pSurface, ToRect(shown.source), entry.Flags)) {
      return 0;
    }
    // Grows by the unclipped panel, even when the clip mode hides part or all of it.
    ExtendDirtyRect({entry.x, entry.y, entry.x + entry.Source.Width(), entry.y + entry.Source.Height()});
  }
  return 1;
}

// Widens the rectangle to the union of both areas: 0 to 100 joined with 80 to 200 gives 0 to 200.
// SetDirtyRect replaces it instead.
void CScreenObj::ExtendDirtyRect(const platform::Rect& area) {
  auto* dirty = static_cast<D3DAppRect*>(pGame->pDirtyRects);
  if (!dirty) return;
  dirty->left = std::min(dirty->left, area.left);
  dirty->top = std::min(dirty->top, area.top);
  dirty->right = std::max(dirty->right, area.right);
  dirty->bottom = std::max(dirty->bottom, area.bottom);
}

void CScreenObj::SetDirtyRect(const platform::Rect& area) {
  auto* dirty = static_cast<D3DAppRect*>(pGame->pDirtyRects);
  if (dirty) *dirty = {area.left, area.top, area.right, area.bottom};
}

int CScreenObj::DrawOverlays() {
  for (const BltEntry& entry : OverlayList) {
    // White pixels of the overlay are not copied, so what was drawn earlier shows through them.
    platform::ColorKey white{0xFFFFFF, 0xFFFFFF};
    entry.pSurface->SetColorKey(platform::ColorKeySourceBlt, &white);
    if (!BltFastRetry(pGame->pBackBuffer, entry.x, entry.y, entry.pSurface, entry.Source,
                      platform::BltFastSourceColorKey | platform::BltFastWait)) {
      return 0;
    }
    SetDirtyRect({0, 0, 640, 400});
  }
  return 1;
}

// The order matters: overlays cover the panels, text covers the overlays, and the cursor is
// painted last so that the background it saves is the finished picture.
int CScreenObj::DrawTextMessages() {
  int overlaysDrawn = DrawOverlays();
  FreeBltList(OverlayList);
  if (!overlaysDrawn) return 0;
  if (pGame->bFullscreen) {
    // In fullscreen this frame's blits become the next frame's repeats. Freeing first and then
    // swapping leaves BltList empty and moves the references without changing any count.
    FreeBltList(RepeatList);
    RepeatList.swap(BltList);
  } else {
    FreeBltList(BltList);
  }
  bUnpaintPending = 0;
  if (pGame->bAircraftInfo) bRedraw = 1;
  if (!DrawMessages()) return 0;
  if (pGame->bFullscreen && bCursorOn && (bCursorDirty || bRedraw) && !PaintCursor()) return 0;
  // Nothing is presented here in flight, and bRedraw then stays set.
  if (bRedraw && !pGame->bFlight) {
    if (!D3DAppPresent()) return 0;
    // The saved backgrounds change places along with the buffers, so each record stays with the
    // buffer that its cursor was painted on.
    std::swap(pSaveSurfaceBack, pSaveSurfaceFront);
    std::swap(CursorSaveBack, CursorSaveFront);
    bRedraw = 0;
    bUnpaintPending = 1;
  }
  return 1;
}

// The first pass drops expired messages and renders those without a surface; the second blits what
// remains. A message started at 10 with a duration of 5 is still shown at 15 and goes once the
// time is later.
int CScreenObj::DrawMessages() {
  float now = pExecuteList ? static_cast<float>(pExecuteList->FrameTime) : 0.0f;
  for (auto it = TextMessages.begin(); it != TextMessages.end();) {
    TextMessage* message = it->get();
    // Steps on before the removal, which erases the element this iterator pointed at.
    ++it;
    if (message->StartTime + message->Duration < now) {
      RemoveTextMessage(message);
    } else if (!message->pSurface && !RenderTextMessage(*message)) {
      return 0;
    }
  }
  // Outside flight an unchanged back buffer is not presented, so blitting into it would be wasted.
  // Rendering or removing a message above sets bRedraw and gets past this test.
  if (!bRedraw && !pGame->bFlight) return 1;
  for (const auto& message : TextMessages) {
    int x = message->X;
    // Centres with rounding: a client width of 640 and a text width of 101 give 539 * 0.5 + 0.5 =
    // 270.
    if (x == -1) x = static_cast<int>((pGame->ClientWidth - message->Size.width) * 0.5 + 0.5);
    platform::Rect whole{0, 0, message->Size.width, message->Size.height};
    platform::SurfaceResult result = pGame->pBackBuffer->BltFast(
        x, message->Y, message->pSurface, &whole, platform::BltFastSourceColorKey | platform::BltFastWait);
    if (platform::Failed(result)) {
      ReportError("Could not blit the text overlay message to the backbuffer!");
      return 0;
    }
  }
  return 1;
}

// Out of memory, the least recently used resident texture gives way, one at
// a time, until the surface fits or no texture is left to evict.
platform::Surface* CScreenObj::CreateTextSurface(const platform::TextSize& size, platform::SurfaceResult* result) {
  for (;;) {
    platform::Surface* surface =
        CreateOffscreen(pGame->pDirectDraw, size.width, size.height, pGame->OverlayMemoryCaps, result);
    bool outOfMemory = *result == platform::SurfaceOutOfMemory || *result == platform::SurfaceOutOfVideoMemory;
    // Only the two memory errors are worth an eviction; another error returns null at once, with
    // its code in *result for the caller's report.
    if (surface || !outOfMemory || ResidentTextures().empty()) return surface;
    EvictLruTexture();
  }
}

int CScreenObj::RenderTextMessage(TextMessage& message) {
  std::unique_ptr<platform::Font> font(platform::Font::Create(pGame->ClientWidth > 600 ? 24 : 12, 0, 400, "Arial"));
  int length = static_cast<int>(std::strlen(message.Text));
  if (font) message.Size = font->Measure(message.Text, length);
  // Stays the reported error when there is no font or the text measures zero in width or height,
  // since no surface is then tried.
  platform::SurfaceResult result = platform::SurfaceGenericFailure;
  if (font && message.Size.width > 0 && message.Size.height > 0) {
    message.pSurface = CreateTextSurface(message.Size, &result);
  }
  if (!message.pSurface) {
    ReportError("ERROR 0 - Could not create the Text overlay surface in video memory.\n%s,",
                D3DAppErrorToString(result));
    return 0;
  }
  // The opaque text output below fills the whole surface with black behind the yellow letters;
  // this key then drops the black, leaving only the letters.
  platform::ColorKey black{0, 0};
  message.pSurface->SetColorKey(platform::ColorKeySourceBlt, &black);
  platform::DeviceContext* dc = nullptr;
  if (platform::Failed(message.pSurface->GetDC(dc))) {
    ReportError("Could not write the text to the text overlay surface");
    return 0;
  }
  dc->SelectFont(font.get());
  dc->SetTextColor(platform::Rgb(255, 255, 0));
  dc->SetBkColor(platform::Rgb(0, 0, 0));
  dc->SetBkMode(platform::BackgroundOpaque);
  dc->GetTextExtentPoint(message.Text, length, message.Size);
  platform::Rect area{0, 0, message.Size.width, message.Size.height};
  dc->ExtTextOut(0, 0, platform::TextOutOpaque, &area, message.Text, length);
  // The font is deselected before the unique_ptr destroys it at the end of the function.
  dc->SelectFont(nullptr);
  message.pSurface->ReleaseDC(dc);
  bRedraw = 1;
  return 1;
}

// Removes the cursor painted straight onto the visible buffer by putting back what was saved under
// it. An empty source rectangle means no cursor is there.
int CScreenObj::RestoreFrontUnderCursor() {
  const platform::Rect& part = CursorSaveFront.Source;
  if (part.IsEmpty()) return 1;
  platform::Rect area{CursorSaveFront.x, CursorSaveFront.y, CursorSaveFront.x + part.Width(),
                      CursorSaveFront.y + part.Height()};
  if (BltRetry(pGame->pFrontBuffer, area, pSaveSurfaceFront, {0, 0, part.Width(), part.Height()},
               platform::BltWait)) {
    return 1;
  }
  ReportError("Failed on restore to front buffer...(%d,%d), (%d,%d)", area.left, area.top, area.right, area.bottom);
  return 0;
}

int CScreenObj::PaintCursor() {
  // Has to run before SetCursorRecord overwrites CursorSaveFront, which says where the old cursor
  // was.
  if (!bRedraw && pSaveSurfaceFront && !RestoreFrontUnderCursor()) return 0;
  // With a redraw pending the cursor goes into the back buffer and appears with the next present;
  // otherwise it moves directly on the front buffer. Record and save surface are chosen to match.
  platform::Surface* target = bRedraw ? pGame->pBackBuffer : pGame->pFrontBuffer;
  CursorRecord& saved = bRedraw ? CursorSaveBack : CursorSaveFront;
  platform::Surface*& saveSurface = bRedraw ? pSaveSurfaceBack : pSaveSurfaceFront;
  SetCursorRecord(saved, Cursor);
  // Left empty until both blits below succeed, so a cursor that is off the screen or failed to
  // paint is never undone with stale pixels.
  saved.Source = {};
  if (Cursor.pSurface && target) {
    if (!saveSurface) {
      platform::SurfaceResult result;
      saveSurface = CreateOffscreen(pGame->pDirectDraw, kSaveSize, kSaveSize, pGame->OverlayMemoryCaps, &result);
      if (!saveSurface) {
        ReportError("Could not create cursor save surface.");
        return 0;
      }
    }
    ScreenBlit area;
    if (ClipCursorArea(ToScreenBlit(Cursor.x, Cursor.y, Cursor.Source), target->Width(), target->Height(),
                       kSaveSize, kSaveSize, &area)) {
      platform::Rect picture = ToRect(area.source);
      platform::Rect screen{area.x, area.y, area.x + picture.Width(), area.y + picture.Height()};
      // The background must be saved before the cursor covers it.
      if (!BltFastRetry(saveSurface, 0, 0, target, screen, platform::BltFastWait)) return 0;
      if (!BltRetry(target, screen, Cursor.pSurface, picture, platform::BltKeySource | platform::BltWait)) {
        ReportError("Failed on Bltting of new cursor to surface");
        return 0;
      }
      // Records the clipped area, not the cursor's own position: a cursor 32 wide at x -5 is saved
      // as x 0 with width 27, which is the part the undo must copy.
      saved.x = area.x;
      saved.y = area.y;
      saved.Source = picture;
    }
  }
  bCursorDirty = 0;
  return 1;
}
