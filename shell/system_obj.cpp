#include "shell/system_obj.h"

#include <algorithm>

#include "core/game.h"
#include "shell/setup_obj.h"
#include "core/setup_requests.h"
#include "core/system_requests.h"

CSystemObj::CSystemObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, SYSTEM_PROCESS_ID, 0, SYSTEM_MESSAGE_CLASS) {
  Post(SYSTEM_MESSAGE_CLASS, kSystemStartUp);
}

int CSystemObj::Execute() {
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    switch (message.MsgId) {
      case kSystemDeleteProcess: NoteDeletion(static_cast<CProcessObj*>(message.pData)); break;
      case kSystemStartUp:
      case kSystemBuildFlight:
      case kSystemReturnToMenus: StartSetup(message.MsgId); break;
      default: break;
    }
  }
  DeleteNotedProcesses();
  return 1;
}

void CSystemObj::NoteDeletion(CProcessObj* process) {
  if (!process || process == this || IsNotedForDeletion(process)) return;
  DeleteList.push_back(process);
}

bool CSystemObj::IsNotedForDeletion(const CProcessObj* process) const {
  return std::find(DeleteList.begin(), DeleteList.end(), process) != DeleteList.end();
}

// A set-up process that has asked for its deletion is done and does not count.
bool CSystemObj::SetupProcessAtWork() const {
  for (ProcessNode* node = pGame->pProcessHead; node; node = node->pNext) {
    const CProcessObj* process = node->pProcess;
    if (process->ProcessId == SETUP_PROCESS_ID && !IsNotedForDeletion(process)) return true;
  }
  return false;
}

// Request 0, 2 or 3 becomes set-up request 1, 2 or 3.
void CSystemObj::StartSetup(int32_t request) {
  if (SetupProcessAtWork()) return;
  new CSetupObj(pGame, pExecuteList, pPostOffice, pGameHandle);
  Post(SETUP_MESSAGE_CLASS, request == kSystemStartUp ? kSetupStartMenus : request);
}

// A process that an earlier deletion of the list took along is no longer in
// the game's list and is skipped.
void CSystemObj::DeleteNotedProcesses() {
  std::vector<CProcessObj*> doomed;
  doomed.swap(DeleteList);
  for (CProcessObj* process : doomed) {
    if (IsLiveProcess(process)) delete process;
  }
}

bool CSystemObj::IsLiveProcess(const CProcessObj* process) const {
  for (ProcessNode* node = pGame->pProcessHead; node; node = node->pNext) {
    if (node->pProcess == process) return true;
  }
  return false;
}
