#pragma once
// The career pages with their pilots on rows of player files in a
// temporary folder: a record written by the player-file writer and logged
// on from its row, so that what a page saves can be read back from the
// file; spots clicked by name or by their place in the list.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "tests/career/career_rooms_fixture.h"
#include "tests/support/temp_folder.h"
#include "tools/writers/player_file_writer.h"

namespace kelvo_test {

class FiledPilotTest : public CareerRoomTest {
 protected:
  static constexpr int32_t kRow = 1;

  // The service's record logged on from row 1 of a new player file.
  void FilePilot(int service, const writers::PilotRecord& pilot) {
    std::vector<writers::PilotRecord> rows = {writers::NewPilot(service, "Other"), pilot};
    const std::filesystem::path file = folder_.Path() / "PlayerData" / writers::PlayerFileName(service);
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    ASSERT_TRUE(writers::WritePlayerFile(file, service, rows, error)) << error;
    ASSERT_EQ(service == writers::kSoviet ? rus_.LoadData(kRow) : af_.LoadData(kRow), 1);
  }
  // A new pilot of the service with exactly these letters.
  static writers::PilotRecord WithMail(int service, const std::vector<int32_t>& queue) {
    writers::PilotRecord pilot = writers::NewPilot(service, "Reader");
    pilot.NumMail = 0;
    pilot.MailQue.fill(0);
    for (int32_t id : queue) pilot.QueueMail(MailOfNumber(id));
    return pilot;
  }
  // The 32-bit field at `offset` of row 1 of the service's file.
  int32_t FileField(int service, size_t offset) {
    const std::filesystem::path file = folder_.Path() / "PlayerData" / writers::PlayerFileName(service);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    EXPECT_NE(in, nullptr);
    if (!in) return -1;
    uint8_t bytes[4] = {};
    std::fseek(in, long(kRow * writers::PilotRecordSize(service) + offset), SEEK_SET);
    const size_t read = std::fread(bytes, 1, 4, in);
    std::fclose(in);
    EXPECT_EQ(read, 4u);
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
  }
  // The letters of row 1 as the file holds them (NumMail at 24, MailQue
  // from 28).
  std::vector<int32_t> QueueInFile(int service) {
    std::vector<int32_t> queue;
    const int32_t count = FileField(service, 24);
    for (int32_t k = 0; k < count && k < 25; ++k) queue.push_back(FileField(service, 28 + 4 * size_t(k)));
    return queue;
  }

  void ClickSpotNumber(PageId pageId, int32_t number) {
    const GridPageLayout* layout = FindGridLayout(pageId);
    const LayoutRect& r = layout->Spots[size_t(number)].Rect;
    DispatchPageClick(Page(pageId), Packed((r.left + r.right) / 2, (r.top + r.bottom) / 2), &world_.game);
  }
  // Clears the leave and animation flags a case before left behind.
  void Settle(PageId pageId) {
    CMenuPage* page = Page(pageId);
    page->bLeavePage = page->bConfirmAnim = page->bSkipPrevOnce = page->bPassPrevOn = 0;
    page->LeaveDelay = 0;
    recorder_->Inbox.clear();
  }

  TempFolder folder_;
};

}  // namespace kelvo_test
