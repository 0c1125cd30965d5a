#pragma once
// The system process (id 1, class 1, first in every frame): takes the system
// requests. Id 1 asks to delete the process in the data pointer: each is
// noted once and deleted after the inbox is drained, so no process is deleted
// while another still runs in the frame. Ids 0 (start-up), 2 (build a flight)
// and 3 (return to the menus) are handed on to the set-up process as class
// 0x20 requests 1, 2 and 3.

#include <vector>

#include "core/process.h"

class CSystemObj : public CProcessObj {
 public:
  static constexpr int32_t kProcessId = 1;
  static constexpr uint32_t kClassMask = 0x1;

  // Posts its own start-up request, so that the first frame starts the menus.
  CSystemObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;

  std::vector<CProcessObj*> DeleteList;

 private:
  void NoteDeletion(CProcessObj* process);
  void StartSetup(int32_t request);
};
