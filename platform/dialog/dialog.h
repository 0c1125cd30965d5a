#pragma once
// A small modal dialog toolkit drawn inside the game window: static texts,
// push buttons, edit fields and sorted list boxes laid out in dialog units,
// and timers. A dialog procedure receives the messages of the Windows dialog
// interface (WM_INITDIALOG, WM_COMMAND with the control id and notification,
// WM_TIMER, WM_DESTROY) and works on the controls through Dialog. Keys: Enter
// is OK, Escape is Cancel, Space presses the focused button, Tab moves the
// focus, Up and Down move the selection of a list, typed characters go into
// the focused edit field.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface/rect.h"

namespace platform::dialog {

// The frame the dialogs are drawn on, the caption bar and a list row, in pixels.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr int kCaptionHeight = 18;
constexpr int kListRowHeight = 13;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int kStaticId = -1;

constexpr uint32_t WM_INITDIALOG = 0x0110;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_DESTROY = 0x0002;

constexpr int BN_CLICKED = 0;
constexpr int LBN_SELCHANGE = 1;
constexpr int LB_ERR = -1;

enum class ControlKind { Static, Button, DefaultButton, Edit, List };

struct ControlTemplate {
  int Id = kStaticId;
  ControlKind Kind = ControlKind::Static;
  std::string Text;
  int X = 0, Y = 0, Width = 0, Height = 0;  // dialog units
};

struct DialogTemplate {
  int ResourceId = 0;
  std::string Caption;
  int Width = 0, Height = 0;  // dialog units
  std::vector<ControlTemplate> Controls;
};

struct ListItem {
  std::string Text;
  std::any Data;  // empty: the entry has no item data
};

struct Control {
  ControlTemplate Template;
  Rect Bounds;  // pixels in the frame
  std::string Text;
  size_t TextLimit = 0;  // 0: no limit
  bool bEnabled = true;
  std::vector<ListItem> Items;  // kept sorted by text
  int Selection = LB_ERR;
};

class Dialog;
// The dialog procedure: message, control id (WM_COMMAND) or timer id
// (WM_TIMER), notification code.
using DialogProc = std::function<void(Dialog& dialog, uint32_t message, int id, int notification)>;

class Dialog {
 public:
  Dialog(const DialogTemplate& dialogTemplate, void* param);

  void* Param() const { return param_; }
  const DialogTemplate& Template() const { return template_; }
  std::vector<Control>& Controls() { return controls_; }
  Control* Find(int id);
  Rect Frame() const { return frame_; }

  // List boxes: the index the item took in sort order, or LB_ERR.
  int ListAdd(int id, const std::string& text);
  bool ListSetData(int id, int index, std::any data);
  const std::any* ListData(int id, int index);
  int ListCount(int id);
  int ListSelection(int id);
  bool ListSelect(int id, int index);
  void ListReset(int id);

  std::string Text(int id);
  void SetText(int id, const std::string& text);
  void LimitText(int id, size_t limit);
  void Enable(int id, bool enabled);

  void SetTimer(int timerId, uint32_t periodMs);
  void KillTimer(int timerId);

  void End(intptr_t result);
  bool HasEnded() const { return bEnded_; }
  intptr_t Result() const { return result_; }

  // Input as the modal loop hands it on; each may call the procedure.
  void Click(int x, int y, const DialogProc& proc);
  void Key(int virtualKey, const DialogProc& proc);
  void Character(char character);
  // Calls the procedure for every timer that is due at the time.
  void RunTimers(uint32_t nowMs, const DialogProc& proc);

  int FocusId() const { return focusId_; }

 private:
  struct Timer {
    int Id;
    uint32_t PeriodMs;
    uint32_t DueMs;
  };
  void MoveListSelection(int step, const DialogProc& proc);
  void FocusNext();

  DialogTemplate template_;
  void* param_;
  std::vector<Control> controls_;
  Rect frame_;
  std::vector<Timer> timers_;
  uint32_t nowMs_ = 0;
  int focusId_ = kStaticId;
  bool bEnded_ = false;
  intptr_t result_ = 0;
};

}  // namespace platform::dialog
