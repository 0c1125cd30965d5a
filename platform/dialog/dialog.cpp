/*
 * Holds the state of one dialog and turns input and timer ticks into calls of its procedure. The
 * constructor lays the template out in frame pixels and picks the first focus; after that, clicks,
 * keys and characters change the focus, selection or text directly, and the procedure hears of
 * button presses and list changes as WM_COMMAND. Methods look controls up by id, and keyboard
 * input goes through the shared focus id. The time last given to RunTimers is the base for new
 * timers. Ending only sets a flag, which the loop that drives the dialog has to check.
 */
#include "platform/dialog/dialog.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/input/window_messages.h"

namespace platform::dialog {
namespace {

// Dialog units of an 8-point system font: 4 units across a 6-pixel average
// character, 8 units down a 13-pixel line.
int UnitsToPixelsX(int units) { return (units * 6 + 2) / 4; }
// Adding half the divisor rounds to the nearest pixel: 14 units give (182 + 4) / 8 = 23, for an
// exact 22.75.
int UnitsToPixelsY(int units) { return (units * 13 + 4) / 8; }

// Right and bottom edges are outside, so a pixel shared by two touching rectangles belongs to one
// of them only.
bool Contains(const Rect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool TakesFocus(const Control& control) {
  return control.bEnabled && control.Template.Kind != ControlKind::Static;
}

}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, void* param) : template_(dialogTemplate), param_(param) {
  int width = UnitsToPixelsX(template_.Width);
  // The caption comes on top of the template's height: 100 units make 163 + 18 = 181 pixels, so
  // top is (480 - 181) / 2 = 149.
  int height = UnitsToPixelsY(template_.Height) + kCaptionHeight;
  int left = (kFrameWidth - width) / 2;
  int top = (kFrameHeight - height) / 2;
  frame_ = {left, top, left + width, top + height};
  for (const ControlTemplate& control : template_.Controls) {
    int x = left + UnitsToPixelsX(control.X);
    int y = top + kCaptionHeight + UnitsToPixelsY(control.Y);
    controls_.push_back({control, {x, y, x + UnitsToPixelsX(control.Width), y + UnitsToPixelsY(control.Height)},
                         control.Text});
  }
  // The first list or edit field has the focus, else the first button.
  auto input = std::find_if(controls_.begin(), controls_.end(), [](const Control& c) {
    return c.Template.Kind == ControlKind::List || c.Template.Kind == ControlKind::Edit;
  });
  if (input != controls_.end()) focusId_ = input->Template.Id;
  else FocusNext();
  // Gives timers set before the first RunTimers a real time to count from.
  nowMs_ = TimeGetTime();
}

Control* Dialog::Find(int id) {
  for (Control& control : controls_) {
    // Static texts may share kStaticId, so it matches nothing; a focus id of kStaticId therefore
    // finds no control.
    if (control.Template.Id == id && id != kStaticId) return &control;
  }
  return nullptr;
}

int Dialog::ListAdd(int id, const std::string& text) {
  Control* list = Find(id);
  if (!list || list->Template.Kind != ControlKind::List) return LB_ERR;
  // upper_bound puts a text after its equals, so duplicates keep the order they were added in. The
  // comparison is by character code and so heeds case.
  auto at = std::upper_bound(list->Items.begin(), list->Items.end(), text,
                             [](const std::string& t, const ListItem& item) { return t < item.Text; });
  int index = static_cast<int>(at - list->Items.begin());
  list->Items.insert(at, ListItem{text, {}});
  // Keeps the same item selected: with selection 2, an insert at 1 makes it 3. LB_ERR is below any
  // index and stays.
  if (list->Selection >= index) ++list->Selection;
  return index;
}

bool Dialog::ListSetData(int id, int index, std::any data) {
  Control* list = Find(id);
  if (!list || index < 0 || index >= static_cast<int>(list->Items.size())) return false;
  list->Items[index].Data = std::move(data);
  return true;
}

// The pointer leads into the item vector, so a later ListAdd or ListReset can leave it dangling.
const std::any* Dialog::ListData(int id, int index) {
  Control* list = Find(id);
  if (!list || index < 0 || index >= static_cast<int>(list->Items.size())) return nullptr;
  return &list->Items[index].Data;
}

int Dialog::ListCount(int id) {
  Control* list = Find(id);
  return list ? static_cast<int>(list->Items.size()) : LB_ERR;
}

int Dialog::ListSelection(int id) {
  Control* list = Find(id);
  return list ? list->Selection : LB_ERR;
}

// An index out of range, such as LB_ERR, clears the selection and returns false. The procedure is
// not called, unlike for a selection made by mouse or key.
bool Dialog::ListSelect(int id, int index) {
  Control* list = Find(id);
  if (!list || index < 0 || index >= static_cast<int>(list->Items.size())) {
    if (list) list->Selection = LB_ERR;
    return false;
  }
  list->Selection = index;
  return true;
}

void Dialog::ListReset(int id) {
  if (Control* list = Find(id)) {
    list->Items.clear();
    list->Selection = LB_ERR;
  }
}

std::string Dialog::Text(int id) {
  Control* control = Find(id);
  return control ? control->Text : std::string();
}

void Dialog::SetText(int id, const std::string& text) {
  Control* control = Find(id);
  if (!control) return;
  control->Text = control->TextLimit ? text.substr(0, control->TextLimit) : text;
}

// Applies to later SetText calls and typing; text already in the control is not shortened.
void Dialog::LimitText(int id, size_t limit) {
  if (Control* control = Find(id)) control->TextLimit = limit;
}

void Dialog::Enable(int id, bool enabled) {
  Control* control = Find(id);
  if (!control) return;
  control->bEnabled = enabled;
  // The control is already marked disabled here, so FocusNext passes over it.
  if (!enabled && focusId_ == id) FocusNext();
}

void Dialog::SetTimer(int timerId, uint32_t periodMs) {
  // Setting a timer id again replaces the old timer, which keeps ids unique.
  KillTimer(timerId);
  timers_.push_back({timerId, periodMs, nowMs_ + periodMs});
}

void Dialog::KillTimer(int timerId) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.Id == timerId; });
}

void Dialog::End(intptr_t result) {
  bEnded_ = true;
  result_ = result;
}

void Dialog::Click(int x, int y, const DialogProc& proc) {
  for (Control& control : controls_) {
    // Static and disabled controls let the click through to later controls at the same point.
    if (!Contains(control.Bounds, x, y) || !TakesFocus(control)) continue;
    focusId_ = control.Template.Id;
    switch (control.Template.Kind) {
      case ControlKind::Button:
      case ControlKind::DefaultButton: proc(*this, WM_COMMAND, control.Template.Id, BN_CLICKED); return;
      case ControlKind::List: {
        // The 1 is the list's top border: a click 27 pixels below the top edge gives (27 - 1) / 13
        // = row 2, the third.
        int row = (y - control.Bounds.top - 1) / kListRowHeight;
        if (row >= 0 && row < static_cast<int>(control.Items.size()) && row != control.Selection) {
          control.Selection = row;
          proc(*this, WM_COMMAND, control.Template.Id, LBN_SELCHANGE);
        }
        return;
      }
      default: return;
    }
  }
}

void Dialog::Key(int virtualKey, const DialogProc& proc) {
  switch (virtualKey) {
    case VK_RETURN: proc(*this, WM_COMMAND, IDOK, BN_CLICKED); return;
    case VK_SPACE: {
      Control* focused = Find(focusId_);
      bool button = focused && (focused->Template.Kind == ControlKind::Button ||
                                focused->Template.Kind == ControlKind::DefaultButton);
      if (button) proc(*this, WM_COMMAND, focusId_, BN_CLICKED);
      return;
    }
    case VK_ESCAPE: proc(*this, WM_COMMAND, IDCANCEL, BN_CLICKED); return;
    case VK_TAB: FocusNext(); return;
    case VK_UP: MoveListSelection(-1, proc); return;
    case VK_DOWN: MoveListSelection(1, proc); return;
    case VK_BACK: {
      Control* focused = Find(focusId_);
      if (focused && focused->Template.Kind == ControlKind::Edit && !focused->Text.empty()) focused->Text.pop_back();
      return;
    }
    default: return;
  }
}

void Dialog::Character(char character) {
  Control* focused = Find(focusId_);
  // Control characters are dropped here; Backspace is handled in Key. The cast keeps codes from
  // 0x80 up from counting as negative where char is signed.
  if (!focused || focused->Template.Kind != ControlKind::Edit || static_cast<unsigned char>(character) < 0x20) return;
  if (focused->TextLimit && focused->Text.size() >= focused->TextLimit) return;
  focused->Text.push_back(character);
}

void Dialog::RunTimers(uint32_t nowMs, const DialogProc& proc) {
  nowMs_ = nowMs;
  // Ids are collected first because the procedure may set or kill timers, which changes the vector
  // being walked.
  std::vector<int> due;
  for (const Timer& timer : timers_) {
    // The signed difference survives the clock's wrap: due at 5 with now at 0xFFFFFFFB gives -10,
    // not yet due.
    if (static_cast<int32_t>(nowMs - timer.DueMs) >= 0) due.push_back(timer.Id);
  }
  for (int id : due) {
    auto timer = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.Id == id; });
    if (timer == timers_.end() || bEnded_) continue;
    // Set before the call, since the procedure may remove this timer. Counting from now means that
    // periods missed during a delay give one call, not several.
    timer->DueMs = nowMs + timer->PeriodMs;
    proc(*this, WM_TIMER, id, 0);
  }
}

void Dialog::MoveListSelection(int step, const DialogProc& proc) {
  Control* list = Find(focusId_);
  // With the focus elsewhere, the first enabled list takes it over, so the arrows work from a
  // button or edit field too.
  if (!list || list->Template.Kind != ControlKind::List) {
    auto first = std::find_if(controls_.begin(), controls_.end(),
                              [](const Control& c) { return c.Template.Kind == ControlKind::List && c.bEnabled; });
    if (first == controls_.end()) return;
    list = &*first;
    focusId_ = list->Template.Id;
  }
  int count = static_cast<int>(list->Items.size());
  if (count == 0) return;
  // Without a selection either arrow picks row 0. At the ends the clamp returns the current row,
  // and no notification is sent.
  int next = std::clamp(list->Selection < 0 ? 0 : list->Selection + step, 0, count - 1);
  if (next == list->Selection) return;
  list->Selection = next;
  proc(*this, WM_COMMAND, list->Template.Id, LBN_SELCHANGE);
}

void Dialog::FocusNext() {
  if (controls_.empty()) return;
  size_t start = 0;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].Template.Id == focusId_) start = i + 1;
  }
  // Starts after the focused control and wraps round, testing that control last, so it keeps the
  // focus when no other can take it.
  for (size_t step = 0; step < controls_.size(); ++step) {
    const Control& control = controls_[(start + step) % controls_.size()];
    if (TakesFocus(control)) {
      focusId_ = control.Template.Id;
      return;
    }
  }
  focusId_ = kStaticId;
}

}  // namespace platform::dialog
