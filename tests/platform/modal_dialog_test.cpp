// A modal dialog shows over the picture the window showed before it: the
// page behind it stays in view around the dialog's frame, and shows whole
// again once the dialog has ended.

#include "platform/dialog/modal_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/frame_capture.h"
#include "platform/window/presenter.h"

namespace {

using namespace platform::dialog;

TEST(ModalDialog, ShowsThePageBehindItAroundItsFrame) {
  constexpr uint16_t kPage = 0x07E0;
  std::vector<uint16_t> page(kFrameWidth * kFrameHeight, kPage);
  ASSERT_TRUE(platform::Present(platform::PackedPixels16(page.data(), kFrameWidth, kFrameHeight)));
  const DialogTemplate dialogTemplate{
      1, "Backdrop", 100, 40, {{IDCANCEL, ControlKind::Button, "Cancel", 10, 10, 40, 14}}};
  const platform::Rect frame = Dialog(dialogTemplate, nullptr).Frame();
  // At its second timer tick the dialog has been shown: it looks, then ends.
  std::vector<uint16_t> open(kFrameWidth * kFrameHeight);
  int ticks = 0;
  RunModalDialog(
      dialogTemplate,
      [&](Dialog& dialog, uint32_t message, int, int) {
        if (message == WM_INITDIALOG) dialog.SetTimer(1, 1);
        if (message != WM_TIMER || ++ticks < 2) return;
        platform::CopyShownFrame(platform::PackedPixels16(open.data(), kFrameWidth, kFrameHeight));
        dialog.End(IDCANCEL);
      },
      nullptr);

  const auto at = [](const std::vector<uint16_t>& shown, int x, int y) { return shown[size_t(y) * kFrameWidth + x]; };
  EXPECT_EQ(at(open, 0, 0), kPage);
  EXPECT_EQ(at(open, frame.left - 1, frame.top - 1), kPage);
  EXPECT_EQ(at(open, frame.right, frame.bottom), kPage);
  EXPECT_NE(at(open, (frame.left + frame.right) / 2, frame.bottom - 3), kPage) << "the dialog's face";

  std::vector<uint16_t> after(kFrameWidth * kFrameHeight);
  ASSERT_TRUE(platform::CopyShownFrame(platform::PackedPixels16(after.data(), kFrameWidth, kFrameHeight)));
  EXPECT_EQ(after, page);
}

}  // namespace
