#pragma once
// A fresh folder under the system's temporary folder that the test makes the
// current folder while it lives (game paths are relative to the current
// folder); removed with everything in it afterwards.

#include <filesystem>

namespace kelvo_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace kelvo_test
