/*
 * Each frame drains the inbox, passing set-up requests on as messages and collecting deletions in
 * a list that is worked off only after the loop.
 */
#include "core/shell/system_obj.h"

#include <algorithm>

#include "core/game.h"

namespace {

constexpr int32_t kStartUp = 0;
constexpr int32_t kDeleteProcess = 1;
constexpr int32_t kBuildFlight = 2;
constexpr int32_t kReturnToMenus = 3;
constexpr int32_t kSetupClass = 0x20;
constexpr int32_t kSetupProcessId = 5;

}  // namespace

CSystemObj::CSystemObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle)
    : CProcessObj(game, executeList, postOffice, gameHandle, kProcessId, 0, kClassMask) {
  Post(kClassMask, kStartUp, 0, 0, nullptr);
}

int CSystemObj::Execute() {
  // A message of class 0 marks the empty inbox.
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    switch (message.MsgId) {
      case kStartUp: StartSetup(1); break;
      case kDeleteProcess: NoteDeletion(static_cast<CProcessObj*>(message.pData)); break;
      case kBuildFlight: StartSetup(2); break;
      case kReturnToMenus:
        // Dropped while a set-up process is already present.
        if (!pGame || !pGame->FindProcess(kSetupProcessId)) StartSetup(3);
        break;
      default: break;
    }
  }
  std::vector<CProcessObj*> doomed;
  // The swap empties the member list before any destructor runs, so a process noted meanwhile
  // waits for the next pass instead of changing the vector being walked.
  doomed.swap(DeleteList);
  for (CProcessObj* process : doomed) delete process;
  return 1;
}

void CSystemObj::NoteDeletion(CProcessObj* process) {
  // The system process never deletes itself, and a process asked for twice is listed once, since a
  // second delete would be invalid.
  if (!process || process == this) return;
  if (std::find(DeleteList.begin(), DeleteList.end(), process) == DeleteList.end()) DeleteList.push_back(process);
}

// The set-up process that serves the request is made here once it exists;
// the request goes out on its class either way.
void CSystemObj::StartSetup(int32_t request) { Post(kSetupClass, request, 0, 0, nullptr); }
