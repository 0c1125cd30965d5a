// The real-time art archive that kelvo-mkdata writes holds every picture the
// wait page names, the watch gauge included, whose name is longer than an
// archive entry can store.

#include <gtest/gtest.h>

#include "core/tamrel_file.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/wait_page_art.h"

namespace {

TEST(WaitPageArchive, EveryWaitPageNameIsFound) {
  kelvo_test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(writers::WriteArchive("RealTimeArt.tmr", writers::WaitPageEntries(), error)) << error;
  TamrelFile archive;
  ASSERT_EQ(archive.Open("RealTimeArt.tmr", 1), 1);

  std::vector<std::string> names = writers::WaitPictureNames();
  names.push_back(writers::kWatchPictureName);
  ASSERT_EQ(std::string(writers::kWatchPictureName).size(), 31u);
  for (const std::string& name : names) {
    ArchiveHandle* handle = archive.Find(name.c_str());
    ASSERT_NE(handle, nullptr) << name;
    uint8_t* data = archive.Load(handle, 0, 0);
    ASSERT_NE(data, nullptr) << name;
    EXPECT_EQ(data[0], 'B') << name;
    EXPECT_EQ(data[1], 'M') << name;
    archive.Unload(handle);
    archive.ReleaseHandle(handle);
  }
  archive.Close();
}

}  // namespace
