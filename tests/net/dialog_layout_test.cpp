// The connection dialogs as the player reads them at the default font: every
// text whole inside its control, every control inside its dialog and clear of
// the others.

#include <gtest/gtest.h>

#include <string>

#include "net/connection/dialog_resources.h"
#include "platform/dialog/dialog.h"
#include "platform/dialog/modal_dialog.h"

namespace {

using platform::dialog::Control;
using platform::dialog::ControlKind;
using platform::dialog::Dialog;

// Both tests run over this list alone, so a new dialog is checked only once its id is added here.
constexpr int kDialogs[] = {IDD_SESSION_NAME,         IDD_MODEM_JOIN,   IDD_LAN_SESSION,     IDD_CONNECTION,
                            IDD_PARTICIPATION_DENIED, IDD_LAN_SETTINGS, IDD_SERIAL_SETTINGS, IDD_MODEM_SETTINGS};

// Needs a loaded dialog font, which the first test asserts before measuring.
int Width(const std::string& text) {
  return platform::dialog::DialogFont()->Measure(text.c_str(), static_cast<int>(text.size())).width;
}

// Edges may coincide: a control that ends exactly at the border still counts as inside.
bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The comparisons are strict, so controls that only touch do not overlap: one ending at 50 and the
// next starting at 50 are clear of each other.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(DialogLayout, EveryTextFitsItsControlAtTheDialogFont) {
  ASSERT_NE(platform::dialog::DialogFont(), nullptr);
  for (int id : kDialogs) {
    Dialog dialog(DialogResource(id), nullptr);
    // The caption needs 6 units to spare beside its own width.
    EXPECT_LE(Width(dialog.Template().Caption) + 6, dialog.Frame().Width()) << id << " caption";
    for (const Control& control : dialog.Controls()) {
      const std::string what = std::to_string(id) + " \"" + control.Text + "\"";
      if (control.Template.Kind == ControlKind::Static) {
        // Wrapped text is checked both ways: the lines together must fit the height, and each line
        // the width.
        const auto lines = platform::dialog::StaticTextLines(control);
        EXPECT_LE(int(lines.size()) * platform::dialog::kListRowHeight, control.Bounds.Height()) << what;
        for (const std::string& line : lines) EXPECT_LE(Width(line), control.Bounds.Width()) << what << ": " << line;
      } else if (control.Template.Kind != ControlKind::Edit && control.Template.Kind != ControlKind::List) {
        // A text 46 wide needs a control at least 50 wide. Edit and list controls are left out of
        // the check.
        EXPECT_LE(Width(control.Text) + 4, control.Bounds.Width()) << what;
      }
    }
  }
}

TEST(DialogLayout, EveryControlLiesInsideItsDialogAndClearOfTheOthers) {
  for (int id : kDialogs) {
    Dialog dialog(DialogResource(id), nullptr);
    const platform::Rect frame = dialog.Frame();
    // The client area starts below the caption bar, so a control reaching into the bar fails.
    const platform::Rect client{frame.left, frame.top + platform::dialog::kCaptionHeight, frame.right, frame.bottom};
    const auto& controls = dialog.Controls();
    for (size_t a = 0; a < controls.size(); ++a) {
      EXPECT_TRUE(Inside(controls[a].Bounds, client)) << id << " \"" << controls[a].Text << "\"";
      // Starting at a + 1 compares each pair once and no control with itself: three controls give
      // 0-1, 0-2 and 1-2.
      for (size_t b = a + 1; b < controls.size(); ++b) {
        EXPECT_FALSE(Overlap(controls[a].Bounds, controls[b].Bounds))
            << id << " \"" << controls[a].Text << "\" and \"" << controls[b].Text << "\"";
      }
    }
  }
}

}  // namespace
