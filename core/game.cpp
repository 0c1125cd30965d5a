/*
 * Keeps the program's processes in a doubly linked list, for lookup by id, ordered teardown and
 * passes over their DirectX objects. AppendProcess returns the node that RemoveProcess later
 * unlinks and frees. DeleteAllProcesses must run before the destructor, which frees leftover nodes
 * but deletes no process.
 */
#include "core/game.h"

#include <array>

#include "core/process.h"
#include "core/tamrel_file.h"

namespace {

// Deleted after every other process, in this order.
constexpr std::array<int32_t, 4> kDeletedLast = {3, 10, 2, 7};

bool IsDeletedLast(int32_t processId) {
  for (int32_t id : kDeletedLast) {
    if (id == processId) return true;
  }
  return false;
}

}  // namespace

CGame::CGame() {
  if (!platform::GetJoystickCaps(JoystickCaps)) bJoystickPresent = 0;
}

CGame::~CGame() {
  CloseRealTimeArt();
  // The processes are gone by now; only stray nodes remain to free.
  for (ProcessNode* node = pProcessHead; node;) {
    ProcessNode* next = node->pNext;
    // Cleared so that a process still alive does not point at the freed node.
    if (node->pProcess) node->pProcess->pGameNode = nullptr;
    delete node;
    node = next;
  }
}

ProcessNode* CGame::AppendProcess(CProcessObj* process) {
  ProcessNode* node = new ProcessNode{process, nullptr, pProcessTail};
  if (pProcessTail) pProcessTail->pNext = node;
  else pProcessHead = node;
  pProcessTail = node;
  return node;
}

void CGame::RemoveProcess(ProcessNode* node) {
  (node->pPrev ? node->pPrev->pNext : pProcessHead) = node->pNext;
  (node->pNext ? node->pNext->pPrev : pProcessTail) = node->pPrev;
  delete node;
}

CProcessObj* CGame::FindProcess(int32_t processId) const {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) {
    if (node->pProcess->ProcessId == processId) return node->pProcess;
  }
  return nullptr;
}

// Appends in list order without clearing what the caller's vector already holds.
void CGame::CollectProcesses(std::vector<CProcessObj*>& list, int32_t processId) const {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) {
    if (node->pProcess->ProcessId == processId) list.push_back(node->pProcess);
  }
}

// Both loops end only because a deleted process's node leaves the list; a node left behind would
// be found again and its process deleted twice.
void CGame::DeleteAllProcesses() {
  // A destructor may delete further processes and unlink their nodes, so the
  // walk starts again from the head after every deletion.
  while (CProcessObj* process = FirstProcessDeletedEarly()) delete process;
  // Several processes may share an id, so the inner loop repeats until FindProcess returns null
  // before the next id's turn.
  for (int32_t processId : kDeletedLast) {
    while (CProcessObj* process = FindProcess(processId)) delete process;
  }
  CloseRealTimeArt();
}

CProcessObj* CGame::FirstProcessDeletedEarly() const {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) {
    if (!IsDeletedLast(node->pProcess->ProcessId)) return node->pProcess;
  }
  return nullptr;
}

void CGame::CloseRealTimeArt() {
  if (!pRealTimeArt) return;
  pRealTimeArt->Close();
  delete pRealTimeArt;
  // The null pointer makes a second call harmless: DeleteAllProcesses and the destructor both come
  // here.
  pRealTimeArt = nullptr;
}

void CGame::ReleaseDirectXObjects() {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) node->pProcess->ReleaseDirectXObjects();
}

int CGame::InitDirectXObjects() {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) {
    // The first failure ends the walk; processes earlier in the list stay initialised and later
    // ones are not asked. An empty list gives 1.
    if (!node->pProcess->InitDirectXObjects()) return 0;
  }
  return 1;
}

int CGame::RestoreDirectXObjects() {
  for (ProcessNode* node = pProcessHead; node; node = node->pNext) {
    if (!node->pProcess->RestoreDirectXObjects()) return 0;
  }
  return 1;
}
