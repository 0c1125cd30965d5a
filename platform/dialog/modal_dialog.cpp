/*
 * Runs a dialog to its end in a loop of its own and paints it in software on a copy of the last
 * shown picture. A pass takes at most one window message, lets the dialog handle it, runs the due
 * timers, then redraws the whole dialog and presents it. The procedure is called with
 * WM_INITDIALOG before the first pass and WM_DESTROY after the last. Painting reads the dialog's
 * controls and focus afresh, so changes made by the procedure show in the same pass.
 */
#include "platform/dialog/modal_dialog.h"

#include <vector>

#include "platform/clock.h"
#include "platform/input/event_source.h"
#include "platform/input/window_messages.h"
#include "platform/text/gdi_context.h"
#include "platform/window/frame_capture.h"
#include "platform/window/headless.h"
#include "platform/window/presenter.h"

namespace platform::dialog {
namespace {

constexpr uint32_t kIdleWaitMs = 10;

const ColorRef kFace = Rgb(192, 192, 192);
const ColorRef kShadow = Rgb(128, 128, 128);
const ColorRef kLight = Rgb(255, 255, 255);
const ColorRef kDark = Rgb(0, 0, 0);
const ColorRef kCaption = Rgb(0, 0, 128);
const ColorRef kDisabledText = Rgb(128, 128, 128);

// An empty text with the opaque option paints only its background, which fills the rectangle.
void Fill(DeviceContext& dc, const Rect& rect, ColorRef color) {
  dc.SetBkColor(color);
  dc.ExtTextOut(rect.left, rect.top, TextOutOpaque, &rect, "", 0);
}

// The edges lie inside the rectangle. Bottom and right are drawn last, so they own the top right
// and bottom left corner pixels.
void Frame(DeviceContext& dc, const Rect& rect, ColorRef topLeft, ColorRef bottomRight) {
  Fill(dc, {rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
  Fill(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
  Fill(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  Fill(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void Text(DeviceContext& dc, int x, int y, const std::string& text, ColorRef color, const Rect& clip) {
  dc.SetTextColor(color);
  dc.SetBkMode(BackgroundTransparent);
  dc.ExtTextOut(x, y, TextOutClipped, &clip, text.c_str(), static_cast<int>(text.size()));
}

int TextWidth(DeviceContext& dc, const std::string& text) {
  TextSize size;
  dc.GetTextExtentPoint(text.c_str(), static_cast<int>(text.size()), size);
  return size.width;
}

void DrawStatic(DeviceContext& dc, const Control& control) {
  const Rect& r = control.Bounds;
  int y = r.top;
  for (const std::string& line : StaticTextLines(control)) {
    Text(dc, r.left, y, line, kDark, r);
    y += kListRowHeight;
  }
}

void DrawButton(DeviceContext& dc, const Control& control, bool focused) {
  const Rect& r = control.Bounds;
  Fill(dc, r, kFace);
  Frame(dc, r, kLight, kDark);
  // Draws over the bevel just made, so the default or focused button has a dark outline on four
  // sides.
  if (control.Template.Kind == ControlKind::DefaultButton || focused) Frame(dc, r, kDark, kDark);
  int x = r.left + (r.Width() - TextWidth(dc, control.Text)) / 2;
  Text(dc, x, r.top + (r.Height() - 13) / 2, control.Text, control.bEnabled ? kDark : kDisabledText, r);
}

void DrawEdit(DeviceContext& dc, const Control& control, bool focused) {
  const Rect& r = control.Bounds;
  Fill(dc, r, kLight);
  Frame(dc, r, kShadow, kLight);
  Rect inner{r.left + 2, r.top, r.right - 2, r.bottom};
  // The end of a long text stays in view, as with automatic scrolling.
  int overflow = TextWidth(dc, control.Text) - inner.Width() + 2;
  // For a 120-pixel text in a 100-pixel field the overflow is 120 - 100 + 2 = 22; the text starts
  // 22 pixels to the left and ends 2 before the inner edge, which leaves room for the caret.
  int x = inner.left - (overflow > 0 ? overflow : 0);
  Text(dc, x, r.top + (r.Height() - 13) / 2, control.Text, kDark, inner);
  if (focused) {
    int caret = x + TextWidth(dc, control.Text);
    if (caret < inner.right) Fill(dc, {caret, r.top + 2, caret + 1, r.bottom - 2}, kDark);
  }
}

void DrawList(DeviceContext& dc, const Control& control, bool focused) {
  const Rect& r = control.Bounds;
  Fill(dc, r, kLight);
  Frame(dc, r, kShadow, kLight);
  // The one-pixel border matches the 1 that Dialog::Click subtracts; rows drawn here and rows hit
  // there must keep the same origin and height.
  Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  for (size_t row = 0; row < control.Items.size(); ++row) {
    int y = inner.top + static_cast<int>(row) * kListRowHeight;
    if (y >= inner.bottom) break;
    // Cuts a last row that only partly fits, so that its highlight and text stay off the border.
    Rect line = Intersect({inner.left, y, inner.right, y + kListRowHeight}, inner);
    bool selected = static_cast<int>(row) == control.Selection;
    if (selected) Fill(dc, line, focused ? kCaption : kShadow);
    Text(dc, inner.left + 2, y, control.Items[row].Text, selected ? kLight : kDark, line);
  }
}

}  // namespace

const Font* DialogFont() {
  static const Font* font = Font::Create(13, 0, 400, "MS Sans Serif");
  return font;
}

// Fills lines greedily, word by word. Runs of spaces count as one, and an empty text still gives
// one empty line.
std::vector<std::string> StaticTextLines(const Control& control) {
  const auto width = [](const std::string& text) {
    // Without a font each width counts as 0, so nothing wraps.
    return DialogFont() ? DialogFont()->Measure(text.c_str(), static_cast<int>(text.size())).width : 0;
  };
  std::vector<std::string> lines;
  std::string line;
  const std::string& text = control.Text;
  // The end position is let in once: an empty text or trailing space yields an empty word there,
  // and at then moves past the size and ends the loop.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word wider than the control gets a line of its own, uncut; DrawStatic clips it.
    if (!line.empty() && width(longer) > control.Bounds.Width()) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  lines.push_back(line);
  return lines;
}

void DrawDialog(Dialog& dialog, const PixelBuffer& frame) {
  DeviceContext dc(frame, PixelFormat::Rgb565, nullptr);
  dc.SelectFont(DialogFont());
  Rect window = dialog.Frame();
  Fill(dc, window, kFace);
  Frame(dc, window, kLight, kDark);
  Rect caption{window.left + 2, window.top + 2, window.right - 2, window.top + kCaptionHeight - 1};
  Fill(dc, caption, kCaption);
  Text(dc, caption.left + 3, caption.top + 1, dialog.Template().Caption, kLight, caption);
  for (const Control& control : dialog.Controls()) {
    // With nothing focused FocusId is kStaticId, which static texts may carry too, so that id is
    // ruled out.
    bool focused = control.Template.Id != kStaticId && control.Template.Id == dialog.FocusId();
    switch (control.Template.Kind) {
      case ControlKind::Static: DrawStatic(dc, control); break;
      case ControlKind::Button:
      case ControlKind::DefaultButton: DrawButton(dc, control, focused); break;
      case ControlKind::Edit: DrawEdit(dc, control, focused); break;
      case ControlKind::List: DrawList(dc, control, focused); break;
    }
  }
}

namespace {

// Hands one window message to the dialog; false for a quit request.
bool Dispatch(Dialog& dialog, const WindowMessage& message, const DialogProc& proc) {
  switch (message.message) {
    case WM_QUIT:
    case WM_CLOSE: return false;
    case WM_LBUTTONDOWN: dialog.Click(MouseX(message.lParam), MouseY(message.lParam), proc); return true;
    case WM_KEYDOWN: dialog.Key(static_cast<int>(message.wParam), proc); return true;
    case WM_CHAR: dialog.Character(static_cast<char>(message.wParam)); return true;
    // Other messages are taken from the queue and dropped while the dialog runs.
    default: return true;
  }
}

}  // namespace

intptr_t RunModalDialog(const DialogTemplate& dialogTemplate, const DialogProc& proc, void* param) {
  Dialog dialog(dialogTemplate, param);
  std::vector<uint16_t> behind(kFrameWidth * kFrameHeight);
  const PixelBuffer backdrop = PackedPixels16(behind.data(), kFrameWidth, kFrameHeight);
  CopyShownFrame(backdrop);
  // Copied only after the shown frame has been fetched. The dialog is drawn on this copy, and
  // behind stays untouched for the end.
  std::vector<uint16_t> pixels = behind;
  PixelBuffer frame = PackedPixels16(pixels.data(), kFrameWidth, kFrameHeight);
  // If the procedure ends the dialog here, the loop is skipped and the dialog is never drawn, but
  // WM_DESTROY still follows.
  proc(dialog, WM_INITDIALOG, 0, 0);
  bool quit = false;
  while (!dialog.HasEnded()) {
    BeginMainLoopPass();
    WindowMessage message;
    if (PeekWindowMessage(message, IsHeadless() ? 0 : kIdleWaitMs) && !Dispatch(dialog, message, proc)) {
      quit = true;
      // The procedure gets the chance to cancel in its own way, and a result it sets stands;
      // otherwise the next line ends the dialog, so a quit can't be ignored.
      proc(dialog, WM_COMMAND, IDCANCEL, BN_CLICKED);
      if (!dialog.HasEnded()) dialog.End(IDCANCEL);
    }
    // The message may have ended the dialog, in which case no timer call follows.
    if (!dialog.HasEnded()) dialog.RunTimers(TimeGetTime(), proc);
    DrawDialog(dialog, frame);
    Present(frame);
    EndMainLoopPass();
  }
  // The result is read after this call, so an End made during WM_DESTROY still changes it.
  proc(dialog, WM_DESTROY, 0, 0);
  // The dialog is gone: what was behind it shows again.
  Present(backdrop);
  // Posted after the loop so that this dialog doesn't take it again. A WM_CLOSE is also passed on
  // as WM_QUIT.
  if (quit) PostWindowMessage({WM_QUIT, 0, 0});
  return dialog.Result();
}

}  // namespace platform::dialog
