#pragma once
// Records the picture copies of the cockpit's picture-swap devices while it
// lives: place and source rectangle of each, in order.

#include <cstdint>
#include <vector>

#include "cockpit/panels/picture_copy.h"

namespace kelvo_test {

struct PictureCopy {
  int32_t x, y;
  PanelRect rect;
  bool operator==(const PictureCopy&) const = default;
};

class PictureCopyRecorder {
 public:
  PictureCopyRecorder() {
    recorder_ = this;
    ObservePictureCopy = [](int32_t x, int32_t y, const PanelRect& rect) { recorder_->copies.push_back({x, y, rect}); };
  }
  ~PictureCopyRecorder() {
    ObservePictureCopy = nullptr;
    PictureCopiesBeforeFailure = -1;
    recorder_ = nullptr;
  }
  PictureCopyRecorder(const PictureCopyRecorder&) = delete;
  PictureCopyRecorder& operator=(const PictureCopyRecorder&) = delete;

  std::vector<PictureCopy> copies;

 private:
  static inline PictureCopyRecorder* recorder_ = nullptr;
};

}  // namespace kelvo_test
