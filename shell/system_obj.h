#pragma once
// The system process (id 1, class 1, first in every frame) takes the system
// requests: start-up (0), delete the process in the data pointer (1), build a
// flight (2) and return to the menus (3). For 0, 2 and 3 it makes a set-up
// process and hands the request on as class 0x20 request 1, 2 or 3; while a
// set-up process is at work, any of them is refused, so no second one acts on
// a half-switched program. Deletions are noted once each and carried out after
// the inbox is drained, so no process is deleted while another still runs in
// the frame.

#include <vector>

#include "core/process.h"

class CSystemObj : public CProcessObj {
 public:

  // Posts its own start-up request, so that the first frame starts the menus.
  CSystemObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);

  int Execute() override;

  std::vector<CProcessObj*> DeleteList;

 private:
  void NoteDeletion(CProcessObj* process);
  bool IsNotedForDeletion(const CProcessObj* process) const;
  bool SetupProcessAtWork() const;
  void StartSetup(int32_t request);
  void DeleteNotedProcesses();
  bool IsLiveProcess(const CProcessObj* process) const;
};
