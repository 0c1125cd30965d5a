#pragma once
// A menu page record. The pages form a list that the game holds through its
// first record; deleting the first record deletes the whole list.

#include <cstdint>

class CMenuPage {
 public:
  explicit CMenuPage(int32_t pageId) : PageId(pageId) {}
  ~CMenuPage() { delete pNext; }
  CMenuPage(const CMenuPage&) = delete;
  CMenuPage& operator=(const CMenuPage&) = delete;

  int32_t PageId;
  CMenuPage* pNext = nullptr;
};
